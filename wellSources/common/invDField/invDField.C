/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "invDField.H"
#include "fvMesh.H"
#include "Time.H"
#include "fieldRange.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

const Foam::volScalarField& Foam::fv::invDField
(
    const fvMesh& mesh,
    const word& modelName
)
{
    static const word name("invD");

    const volScalarField* ptr = mesh.findObject<volScalarField>(name);

    if (ptr)
    {
        return *ptr;
    }

    IOobject io
    (
        name,
        mesh.time().timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    );

    if (!io.typeHeaderOk<volScalarField>(true))
    {
        FatalErrorInFunction
            << "Model " << modelName << " needs the field " << name
            << " (inverse hydraulic diameter, 1/m) of mesh " << mesh.name()
            << ", but the file " << io.objectPath() << " is not there"
            << exit(FatalError);
    }

    volScalarField* invDPtr = new volScalarField(io, mesh);

    if (invDPtr->dimensions() != dimless/dimLength)
    {
        FatalErrorInFunction
            << "Field " << name << " of mesh " << mesh.name()
            << " has the dimensions " << invDPtr->dimensions()
            << "; expected " << dimless/dimLength << " (1/m)"
            << exit(FatalError);
    }

    invDPtr->store();

    return *invDPtr;
}


const Foam::volScalarField& Foam::fv::invDField
(
    const fvMesh& mesh,
    const word& modelName,
    const labelUList& cells
)
{
    const volScalarField& invD = invDField(mesh, modelName);

    checkFieldRange(invD, cells, inputRange::positive(), "Model " + modelName);

    return invD;
}


// ************************************************************************* //
