/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Statoil.H"
#include "fvMesh.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(Statoil, 0);
    addToRunTimeSelectionTable(fvModel, Statoil, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::Statoil::Statoil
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
    rhoRef_(0),
    muRef_(0),
    A_(0),
    x_(0),
    y_(0),
    L_(0),
    zoneArea_(0)
{
    readCoeffs();

    L_ = deviceLength();
    zoneArea_ = returnReduce(localZoneArea(), sumOp<scalar>());
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::Statoil::correct()
{
    const volScalarField& rho = mesh().lookupObject<volScalarField>(rhoName_);
    const volScalarField& mu = mesh().lookupObject<volScalarField>(muName_);
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    // Collective on every processor, also one without zone faces
    const scalar rhoMean = gAverage(cellValues(rho));
    const scalar muMean = gAverage(cellValues(mu));
    scalar Q = gSum(mag(zoneFaceValues(phi)));

    if (cells_.empty())
    {
        return;
    }

    if (x_ < 1)
    {
        Q = max(Q, 1e-4*zoneArea_);
    }

    const scalar k =
        A_*(sqr(rhoMean)/rhoRef_)*pow(muRef_/muMean, y_)*pow(Q, x_ - 1)
       *zoneArea_/L_;

    // The floor also replaces a k that is not a number
    const scalar kFloored = (k >= 1e4) ? k : 1e4;

    const scalarField& V = mesh().V();
    forAll(cells_, i)
    {
        Sp_[i] = kFloored*V[cells_[i]];
    }
}


void Foam::fv::Statoil::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    muName_ = coeffs().get<word>("mu");
    phiName_ = coeffs().get<word>("phi");
    const string owner("Model " + name());
    rhoRef_ = readInRange<scalar>
    (
        coeffs(), "rhoRef", inputRange::positive(), owner
    );
    muRef_ = readInRange<scalar>
    (
        coeffs(), "muRef", inputRange::positive(), owner
    );
    A_ = readInRange<scalar>(coeffs(), "A", inputRange::nonNegative(), owner);
    x_ = readInRange<scalar>(coeffs(), "x", inputRange::positive(), owner);
    y_ = readInRange<scalar>(coeffs(), "y", inputRange::finite(), owner);
    readUNames();
}


// ************************************************************************* //
