/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "CvKelmorSandivar.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

#include <limits>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(CvKelmorSandivar, 0);
    addToRunTimeSelectionTable(fvModel, CvKelmorSandivar, dictionary);
}
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

void Foam::fv::CvKelmorSandivar::getCOPLabels()
{
    const labelList& slaveCells = faceZone_.slaveCells();
    const labelList& own = mesh().faceOwner();

    bool found = false;

    // The last non-zone face of the first slave cell that another cell
    // owns
    for (const label facei : mesh().cells()[slaveCells.first()])
    {
        if (mesh().isInternalFace(facei) && faceZone_.whichFace(facei) < 0)
        {
            const label o = own[facei];
            if (!slaveCells.found(o))
            {
                copCell_ = o;
                copFace_ = facei;
                found = true;
            }
        }
    }

    if (!found)
    {
        FatalErrorInFunction
            << "Model " << name() << ": no column cell found beyond the"
            << " first slave cell " << slaveCells.first() << " of face zone "
            << faceZone_.name() << exit(FatalError);
    }

    checkNoProcessorFaces(labelList(1, copCell_));

    // Length of the column cell: between its first two internal non-zone
    // faces
    DynamicList<label> faces(2);
    for (const label facei : mesh().cells()[copCell_])
    {
        if (mesh().isInternalFace(facei) && faceZone_.whichFace(facei) < 0)
        {
            faces.append(facei);
            if (faces.size() == 2)
            {
                break;
            }
        }
    }

    if (faces.size() < 2)
    {
        FatalErrorInFunction
            << "Model " << name() << ": the column cell " << copCell_
            << " has fewer than two internal faces outside face zone "
            << faceZone_.name() << "; its length is undefined"
            << exit(FatalError);
    }

    const vectorField& Cf = mesh().faceCentres();
    copLength_ = mag(Cf[faces[0]] - Cf[faces[1]]);
}


void Foam::fv::CvKelmorSandivar::addDeviceTerms
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm form
) const
{
    if (!holdsValve())
    {
        return;
    }

    eqn.diag()[copCell_] -= (alpha ? (*alpha)[copCell_] : 1.0)*SpCop_;

    addDiscount(eqn, form, phiName_, UName_);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::CvKelmorSandivar::CvKelmorSandivar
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
    anularCoeffs_(Function1<symmTensor>::New("anularCoeffs", dict)),
    columnCoeffs_(Function1<symmTensor>::New("columnCoeffs", dict)),
    SpCop_(0),
    copLength_(std::numeric_limits<scalar>::quiet_NaN()),
    copCell_(0),
    copFace_(0)
{
    readCoeffs();

    checkValveCells();

    if (holdsValve())
    {
        calcCorrFactor();
        getCOPLabels();
        getDiscountCellLabels();
    }
}


void Foam::fv::CvKelmorSandivar::checkPressureDrop
(
    const word& keyword,
    const scalar P,
    const scalar Qa,
    const scalar Qc
) const
{
    // A negative pressure drop would turn the valve into a pump
    checkInRange
    (
        dict(), keyword, P, inputRange::nonNegative(), "Model " + name(),
        "(the polynomial at time " + mesh().time().timeName() + ", Qa = "
      + Foam::name(Qa) + " m3/s and Qc = " + Foam::name(Qc) + " m3/s)"
    );
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::CvKelmorSandivar::correct()
{
    const scalar t = mesh().time().value();

    const volScalarField& rho = mesh().lookupObject<volScalarField>(rhoName_);
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    // Annulus flow through the zone (collective)
    const scalar Qa = mag(gSum(zoneFaceValues(phi)));

    if (!holdsValve())
    {
        return;
    }

    const scalar Qc = mag(phi[copFace_]);

    const scalar PA = P(anularCoeffs_->value(t), Qa, Qc);
    checkPressureDrop("anularCoeffs", PA, Qa, Qc);

    const scalarField magU(cellSpeeds(U));
    const scalarField& V = mesh().V();

    forAll(cells_, i)
    {
        const label celli = cells_[i];
        Sp_[i] =
            PA*(rho[celli]/L_)/(max(magU[i], 1e-12)*corrFactor_)*V[celli];
    }

    if (Qc > 1e-10)
    {
        const label k = copCell_;
        const scalar PC = P(columnCoeffs_->value(t), Qa, Qc);
        checkPressureDrop("columnCoeffs", PC, Qa, Qc);
        SpCop_ = PC*(rho[k]/copLength_)/max(mag(U[k]), 1e-12)*V[k];
    }
}


void Foam::fv::CvKelmorSandivar::readCoeffs()
{
    rhoName_ = coeffs().get<word>("rho");
    phiName_ = coeffs().get<word>("phi");
    UName_ = coeffs().get<word>("U");
    readUNames();
}


// ************************************************************************* //
