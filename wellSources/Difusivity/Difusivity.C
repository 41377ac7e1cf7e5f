/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Difusivity.H"
#include "UNames.H"
#include "fvMatrices.H"
#include "fvmLaplacian.H"
#include "fvcDiv.H"
#include "fvcGrad.H"
#include "OStringStream.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(Difusivity, 0);
    addToRunTimeSelectionTable(fvModel, Difusivity, dictionary);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::Difusivity::readCoeffs()
{
    const dictionary& dict = coeffs();

    muName_ = dict.get<word>("mu");
    alphaName_ = dict.get<word>("alpha");
    UName_ = dict.get<word>("U");

    UNames_ = fv::readUNames(dict);
}


void Foam::fv::Difusivity::addSink
(
    const volScalarField* alphaPtr,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm
) const
{
    const volScalarField& alpha =
        alphaPtr
      ? *alphaPtr
      : mesh().lookupObject<volScalarField>(alphaName_);

    const volScalarField& mu = mesh().lookupObject<volScalarField>(muName_);
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);

    const volScalarField D(alpha*mu);

    eqn += explicitStress(D*dev2(T(fvc::grad(U)))) + fvm::laplacian(D, U);
}


Foam::tmp<Foam::volVectorField> Foam::fv::Difusivity::explicitStress
(
    const volTensorField& stress
) const
{
    // The case's divergence scheme must interpolate the stress without a
    // flux: the upwind-type default of a Darcy case does not, and OpenFOAM
    // would only report the end of its entry
    const bool throwing = FatalIOError.throwExceptions();

    try
    {
        tmp<volVectorField> tdiv(fvc::div(stress));
        FatalIOError.throwExceptions(throwing);
        return tdiv;
    }
    catch (const IOerror& err)
    {
        FatalIOError.throwExceptions(throwing);

        const word schemeName("div(" + stress.name() + ")");

        OStringStream scheme;
        for (const token& t : mesh().divScheme(schemeName))
        {
            scheme << ' ' << t;
        }

        FatalErrorInFunction
            << "Model " << name() << ": the divergence scheme of the"
            << " viscous stress, " << schemeName << scheme.str().c_str()
            << " in "
            << mesh().schemesDict().name().c_str() << ", cannot interpolate it:"
            << nl << "    " << err.message().c_str() << nl
            << "The stress needs a scheme that interpolates without a flux,"
            << " such as Gauss linear: add" << nl
            << "    " << schemeName << " Gauss linear;" << nl
            << "to divSchemes" << exit(FatalError);
    }

    return tmp<volVectorField>();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::Difusivity::Difusivity
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    momentumSink(name, modelType, dict, mesh),
    muName_(),
    alphaName_(),
    UName_()
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::Difusivity::updateMesh(const mapPolyMesh&)
{}


void Foam::fv::Difusivity::correct()
{}


bool Foam::fv::Difusivity::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        readCoeffs();
        return true;
    }

    return false;
}


// ************************************************************************* //
