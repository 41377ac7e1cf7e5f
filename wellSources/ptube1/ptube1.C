/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "ptube1.H"
#include "invDField.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(ptube1, 0);
    addToRunTimeSelectionTable(fvModel, ptube1, dictionary);
}
}


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

void Foam::fv::ptube1::addDeviceTerms
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word& fieldName,
    const sourceForm form
) const
{
    if (form != sourceForm::phase)
    {
        return;
    }

    const volVectorField& Ueq = mesh().lookupObject<volVectorField>(fieldName);
    vectorField& source = eqn.source();

    forAll(cells_, i)
    {
        const label celli = cells_[i];
        source[celli] += (*alpha)[celli]*SpExplicit_[i]*Ueq[celli];
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::ptube1::ptube1
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    faceZoneDevice
    (
        name,
        modelType,
        dict,
        mesh,
        lookupZone(mesh.cellZones(), "cell zone", name)
    ),
    cellZone_(lookupZone(mesh.cellZones(), "cell zone", name)),
    phiName_(),
    UName_(),
    Bo_
    (
        readInRangeOrDefault<scalar>
        (
            coeffs(), "Bo", 1.0, inputRange::positive(), "Model " + name
        )
    ),
    rate_
    (
        readInRangeOrDefault<scalar>
        (
            coeffs(), "LIQ0", 0.0552, inputRange::positive(), "Model " + name
        )
    ),
    WCUT0_(coeffs().getOrDefault<scalar>("WCUT0", 0)),
    GOR0_(coeffs().get<scalar>("GOR0")),
    LFG0_(coeffs().get<scalar>("LFG0")),
    WHP0_(coeffs().get<scalar>("WHP0")),
    sectorFraction_
    (
        readInRange<scalar>
        (
            coeffs(),
            "angTotal",
            inputRange(0, 360, true, false),
            "Model " + name
        )/360
    ),
    SpExplicit_(cells_.size(), Zero),
    invPipeArea_(cells_.size(), Zero),
    cellLength_(cells_.size(), Zero),
    nCellsTotal_(returnReduce(cells_.size(), sumOp<label>())),
    unsettled_(true),
    table_(dict)
{
    readCoeffs();

    const volScalarField& invD = invDField(mesh, name, cells_);
    const scalarField& V = mesh.V();

    forAll(cells_, i)
    {
        const label celli = cells_[i];

        invPipeArea_[i] = 1.2732395*sqr(invD[celli]);
        cellLength_[i] = V[celli]*invPipeArea_[i]/sectorFraction_;
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::ptube1::correct()
{
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>(phiName_);

    // Signed flux through the zone, over all processors
    const scalar Q = gSum(zoneFaceValues(phi));

    // Measured rate c against the carried rate b: move at most 10 % per
    // call, settled within 4 %
    const scalar c = Q/sectorFraction_;
    scalar b = rate_;

    if (c <= 0)
    {
        unsettled_ = true;
    }
    else if (c/b > 0.999 && c/b < 1.001)
    {
        unsettled_ = false;
    }
    else if (c/b > 0.96 && c/b < 1.04)
    {
        b = c;
        unsettled_ = false;
    }
    else if (c > 1.1*b)
    {
        b = 1.1*b;
        unsettled_ = true;
    }
    else if (c < 0.9*b)
    {
        b = 0.9*b;
        unsettled_ = true;
    }
    else
    {
        b = c;
        unsettled_ = true;
    }

    rate_ = b;

    const scalar q = rate_/Bo_;

    const scalar dpHi = table_.dpValue(1.01*q, GOR0_, WCUT0_, LFG0_, WHP0_);
    const scalar dpLo = table_.dpValue(0.99*q, GOR0_, WCUT0_, LFG0_, WHP0_);

    Info<< dpHi << " - " << dpLo << " - " << q << " - "
        << label(unsettled_) << endl;

    // Secant laws: the table's drop at the rate itself
    const bool linearised = !unsettled_ && dpHi >= dpLo;
    const scalar dp =
        linearised ? 0 : table_.dpValue(q, GOR0_, WCUT0_, LFG0_, WHP0_);

    const scalarField magU(cellSpeeds(U));
    const scalarField& V = mesh().V();

    forAll(cells_, i)
    {
        // Share of the whole pressure drop force: the sector's tubing
        // cross-section over the number of tubing cells
        const scalar m = V[cells_[i]]/nCellsTotal_/cellLength_[i];

        if (unsettled_)
        {
            Sp_[i] = dp/(q*invPipeArea_[i])*m;
            SpExplicit_[i] = 0;
        }
        else if (linearised)
        {
            const scalar U0 = magU[i];
            const scalar slope = (dpHi - dpLo)/max(0.02*U0, 1e-8);
            Sp_[i] = m*slope;
            SpExplicit_[i] = (dpLo/max(0.99*U0, 1e-6) - slope)*m*0.99;
        }
        else
        {
            Sp_[i] = dp/max(magU[i], 1e-6)*m;
            SpExplicit_[i] = 0;
        }
    }
}


void Foam::fv::ptube1::readCoeffs()
{
    phiName_ = coeffs().get<word>("phi");
    UName_ = coeffs().get<word>("U");
    readUNames();
}


// ************************************************************************* //
