/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Vantrell.H"
#include "fvMesh.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "fieldRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(Vantrell, 0);
    addToRunTimeSelectionTable(fvModel, Vantrell, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::Vantrell::Vantrell
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    valveDevice(name, modelType, dict, mesh),
    rhoName_(),
    muName_(),
    phiName_(),
    nHoles_(Function1<scalar>::New("nHoles", dict)),
    di_(Function1<scalar>::New("di", dict)),
    zoneArea_(0)
{
    readCoeffs();

    checkValveCells();

    zoneArea_ = returnReduce(localZoneArea(), sumOp<scalar>());

    if (holdsValve())
    {
        calcCorrFactor();
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::Vantrell::correct()
{
    const scalar t = mesh().time().value();

    if (!holdsValve())
    {
        return;
    }

    const volScalarField& mu = mesh().lookupObject<volScalarField>(muName_);
    const volScalarField& rho = mesh().lookupObject<volScalarField>(rhoName_);
    const volVectorField& U =
        mesh().lookupObject<volVectorField>(UNames_.first());
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    const scalar holes = nHoles_->value(t);
    const scalar d = di_->value(t);

    const string owner("Model " + name());
    const string when("at time " + mesh().time().timeName());
    checkInRange(dict(), "nHoles", holes, inputRange::positive(), owner, when);
    checkInRange(dict(), "di", d, inputRange::positive(), owner, when);

    // The discharge factor takes a root of the viscosity
    checkFieldRange(mu, cells_, inputRange::positive(), owner);

    // Holes per unit zone area
    const scalar n = holes/zoneArea_;

    const vectorField& Sf = mesh().faceAreas();
    const scalarField& V = mesh().V();

    forAll(faceZone_, i)
    {
        const label facei = faceZone_[i];
        const label celli = cells_[i];

        const scalar ni = n*mag(Sf[facei]);
        const scalar E = Cd(d, mu[celli])*ni*sqr(d);

        Sp_[i] =
            max
            (
                0.81*rho[celli]*sqr(phi[facei])/(sqr(E)*L_*corrFactor_)
               /max(mag(U[celli]), 1e-12),
                1e7
            )*V[celli];
    }
}


void Foam::fv::Vantrell::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    muName_ = coeffs().get<word>("mu");
    phiName_ = coeffs().get<word>("phi");
    readUNames();
}


// ************************************************************************* //
