/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "CvTabulated.H"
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
    defineTypeNameAndDebug(CvTabulated, 0);
    addToRunTimeSelectionTable(fvModel, CvTabulated, dictionary);
}
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

void Foam::fv::CvTabulated::addDeviceTerms
(
    const volScalarField*,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm form
) const
{
    addDiscount(eqn, form, phiName_, UName_);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::CvTabulated::CvTabulated
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    valveDevice(name, modelType, dict, mesh),
    rhoName_(),
    phiName_(),
    UName_(),
    Cv_(Function1<scalar>::New("Cv", dict)),
    rhoRef_(0),
    valveScale_(0)
{
    readCoeffs();

    checkValveCells();

    if (holdsValve())
    {
        calcCorrFactor();
        valveScale_ = L_*rhoRef_*corrFactor_;
        getDiscountCellLabels();
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::CvTabulated::correct()
{
    const scalar t = mesh().time().value();

    const volScalarField& rho = mesh().lookupObject<volScalarField>(rhoName_);
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    // Signed flow through the zone (collective)
    const scalar Q = gSum(zoneFaceValues(phi));

    if (!holdsValve())
    {
        return;
    }

    // A closed valve (Cv = 0) would take an infinite coefficient
    const scalar Cv = Cv_->value(t);
    checkInRange
    (
        dict(), "Cv", Cv, inputRange::positive(), "Model " + name(),
        "at time " + mesh().time().timeName()
    );

    const scalarField rhoC(cellValues(rho));
    const scalarField magU(cellSpeeds(U));
    const scalarField& V = mesh().V();

    forAll(cells_, i)
    {
        Sp_[i] =
            rhoC[i]/(max(magU[i], 1e-12)*valveScale_)*sqr(Q/Cv)
           *V[cells_[i]];
    }
}


void Foam::fv::CvTabulated::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    phiName_ = coeffs().get<word>("phi");
    rhoRef_ = readInRange<scalar>
    (
        coeffs(), "rhoRef", inputRange::positive(), "Model " + name()
    );
    UName_ = coeffs().get<word>("U");
    readUNames();
}


// ************************************************************************* //
