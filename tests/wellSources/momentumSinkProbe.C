/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    momentumSinkProbe

Description
    Test program: reads the scalar and vector fields and "phi" of the start
    time (among them "rho" and "U"), builds the case's fvModels, corrects
    them once and writes the implicit momentum sink coefficient per unit
    volume that they add to the equation of U as the field "Sp", with the
    other fields the models write. Serial and decomposed runs of a case
    must write the same fields.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "fvModels.H"
#include "IOobjectList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    // Every scalar and vector field of the start time, and "phi"
    const IOobjectList objects(mesh, runTime.timeName());

    PtrList<volScalarField> scalarFields;
    for (const word& name : objects.sortedNames(volScalarField::typeName))
    {
        scalarFields.append(new volScalarField(*objects.lookup(name), mesh));
    }
    PtrList<volVectorField> vectorFields;
    for (const word& name : objects.sortedNames(volVectorField::typeName))
    {
        vectorFields.append(new volVectorField(*objects.lookup(name), mesh));
    }
    const surfaceScalarField phi(*objects.lookup("phi"), mesh);

    const volScalarField& rho = mesh.lookupObject<volScalarField>("rho");
    const volVectorField& U = mesh.lookupObject<volVectorField>("U");

    fvModels& models = fvModels::New(mesh);
    models.correct();

    tmp<fvVectorMatrix> tS = models.source(rho, U);

    volScalarField Sp
    (
        IOobject
        (
            "Sp",
            runTime.timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        mesh,
        dimensionedScalar("Sp", tS().dimensions()/dimVolume/dimVelocity, 0)
    );
    Sp.primitiveFieldRef() = -tS().diag()/mesh.V();

    runTime.writeNow();

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
