/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "faceZoneSource.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "surfaceFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(faceZoneSource, 0);
    addToRunTimeSelectionTable(fvModel, faceZoneSource, dictionary);
}
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

void Foam::fv::faceZoneSource::addDeviceTerms
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm
) const
{
    vectorField& source = eqn.source();

    forAll(cells_, i)
    {
        const label celli = cells_[i];
        source[celli] += (alpha ? (*alpha)[celli] : 1.0)*Su_[i];
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::faceZoneSource::faceZoneSource
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    faceZoneDevice(name, modelType, dict, mesh),
    rhoName_(),
    muName_(),
    phiName_(),
    dpCurve_(Function1<scalar>::New("dp", dict)),
    Su_(cells_.size(), Zero),
    L_(0)
{
    readCoeffs();

    L_ = deviceLength();
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::faceZoneSource::checkDrop
(
    const scalar dp,
    const scalar speed
) const
{
    checkInRange
    (
        dict(), "dp", dp, inputRange::nonNegative(), "Model " + name(),
        "at the face speed " + Foam::name(speed) + " m/s"
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::faceZoneSource::correct()
{
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    const vectorField& Sf = mesh().faceAreas();
    const scalarField& V = mesh().V();

    forAll(faceZone_, i)
    {
        const label facei = faceZone_[i];
        const scalar magSf = mag(Sf[facei]);
        const vector n = Sf[facei]/magSf;

        // Face speed, floored; a speed that is not a number gives the floor
        const scalar u = mag(phi[facei]/magSf);
        const scalar U = (u >= 1e-4) ? u : 1e-4;

        const scalar h = dpCurve_->value(U);
        const scalar g = dpCurve_->value(0.999*U);

        // A pressure gain would drive the flow
        checkDrop(h, U);
        checkDrop(g, 0.999*U);

        const scalar s = (h - g)/(0.001*U);
        const scalar VbyL = V[cells_[i]]/L_;

        Sp_[i] = s*VbyL;
        Su_[i] = ((g/(0.999*U)) - s)*VbyL*0.999*U*n;
    }
}


void Foam::fv::faceZoneSource::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    muName_ = coeffs().get<word>("mu");
    phiName_ = coeffs().get<word>("phi");
    readUNames();
}


// ************************************************************************* //
