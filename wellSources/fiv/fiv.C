/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fiv.H"
#include "fvMesh.H"
#include "volFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(fiv, 0);
    addToRunTimeSelectionTable(fvModel, fiv, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::fiv::fiv
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    faceZoneDevice(name, modelType, dict, mesh),
    rhoName_(),
    UName_(),
    Cexp_(Function1<scalar>::New("Cexp", dict)),
    L_(0)
{
    readCoeffs();

    L_ = deviceLength();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::fiv::correct()
{
    const scalar t = mesh().time().value();

    const volScalarField& rho = mesh().lookupObject<volScalarField>(rhoName_);
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);

    // Collective on every processor, also one without zone faces
    const scalar rhoMean = gAverage(cellValues(rho));

    const scalar C = Cexp_->value(t);

    // A negative loss coefficient would drive the flow
    checkInRange
    (
        dict(), "Cexp", C, inputRange::nonNegative(), "Model " + name(),
        "at time " + mesh().time().timeName()
    );

    if (cells_.empty())
    {
        return;
    }

    const scalar k = C*0.5*rhoMean/L_;

    const scalarField magU(cellSpeeds(U));
    const scalarField& V = mesh().V();

    forAll(cells_, i)
    {
        Sp_[i] = magU[i]*k*V[cells_[i]];
    }
}


void Foam::fv::fiv::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    UName_ = coeffs().get<word>("U");
    readUNames();
}


// ************************************************************************* //
