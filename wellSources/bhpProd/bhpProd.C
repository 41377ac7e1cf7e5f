/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "bhpProd.H"
#include "connectionCoefficients.H"
#include "fvMatrices.H"
#include "addToRunTimeSelectionTable.H"


// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(bhpProd, 0);
    addToRunTimeSelectionTable(fvModel, bhpProd, dictionary);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::bhpProd::readPbh()
{
    Pbh_ = Function1<scalar>::New("Pbh", coeffs());
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::bhpProd::bhpProd
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    fluid_(mesh.lookupObject<phaseSystem>(phaseSystem::propertiesName)),
    Pbh_(),
    well_(wellModel::New(coeffs(), mesh, mesh)),
    sources_(*this, fluid_, well_(), false)
{
    readPbh();

    // The pressure equation takes the rates at the saturations that the
    // transport has reached
    sources_.onTransported([this](){ setPhaseRates(true); });
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

defineConnectionSourcesOperations(bhpProd, sources_)


void Foam::fv::bhpProd::updateMesh(const mapPolyMesh&)
{}


void Foam::fv::bhpProd::setPhaseRates(const bool pressureOnly)
{
    const labelList& cells = well_->connectionCells();
    const scalarField& dp = sources_.dp();

    // Rates of the phases: the drive times the density and the well
    // coefficient summed over the rocks
    const PtrList<scalarField> coeffs
    (
        connectionCoefficients(fluid_, well_(), &sources_.rockIndices())
    );

    forAll(fluid_.movingPhases(), movingi)
    {
        const phaseModel& phase = fluid_.movingPhases()[movingi];
        const tmp<volScalarField> trho(phase.thermo().rho());
        const scalarField q(-dp*scalarField(trho(), cells)*coeffs[movingi]);

        if (pressureOnly)
        {
            sources_.setPressureRates(phase.name(), q);
        }
        else
        {
            sources_.setRates(phase.name(), q);
        }
    }
}


void Foam::fv::bhpProd::correct()
{
    sources_.requireFlow();

    const labelList& cells = well_->connectionCells();
    const scalar P = Pbh_->value(mesh().time().value());
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");

    // Drive of each connection, at least 1 Pa (1 Pa when not a number)
    scalarField& dp = sources_.dp();
    forAll(cells, i)
    {
        const scalar drive = p[cells[i]] - P;

        dp[i] = drive > 1 ? drive : 1;
    }
    sources_.pwRef() = P;
    sources_.pw() = scalarField(p, cells);

    setPhaseRates(false);

    // The transport shares the total rate that the pressure gives by the
    // mobilities at the end of the step
    sources_.setVolumeRates(true);
}


bool Foam::fv::bhpProd::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        sources_.readFieldValues(coeffs());
        readPbh();
        return true;
    }

    return false;
}


// ************************************************************************* //
