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
    sources_(*this, fluid_, well_(), false),
    solvedPbh_(0),
    stepStartPbh_(0),
    correctedTimeIndex_(mesh.time().timeIndex()),
    correctedTime_(mesh.time().value())
{
    readPbh();

    // The p_rgh of the start time (read, or solved at the start of a
    // fresh run) is that of its own bottom-hole pressure
    solvedPbh_ = Pbh_->value(mesh.time().value());
    stepStartPbh_ = solvedPbh_;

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


void Foam::fv::bhpProd::setDrives(const scalar P)
{
    const labelList& cells = well_->connectionCells();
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
}


Foam::scalar Foam::fv::bhpProd::solvedPbh()
{
    const Time& runTime = mesh().time();

    if (runTime.timeIndex() != correctedTimeIndex_)
    {
        // A new step: it starts from the pressure of the last one's end
        stepStartPbh_ = solvedPbh_;
    }
    else if (runTime.value() != correctedTime_)
    {
        // A step cut and repeated: its fields are back at its start
        solvedPbh_ = stepStartPbh_;
    }

    correctedTimeIndex_ = runTime.timeIndex();
    correctedTime_ = runTime.value();

    return solvedPbh_;
}


void Foam::fv::bhpProd::correct()
{
    sources_.requireFlow();

    const scalar P = Pbh_->value(mesh().time().value());

    // The transport shares by the mobilities at the end of the step the
    // total rate that the last pressure solution gave the well
    setDrives(solvedPbh());
    setPhaseRates(false);
    sources_.setVolumeRates(true);

    // The pressure equation takes the rates at the bottom-hole pressure of
    // now
    setDrives(P);
    setPhaseRates(false);
    solvedPbh_ = P;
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
