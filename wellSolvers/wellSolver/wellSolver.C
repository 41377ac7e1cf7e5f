/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolver.H"
#include "connectionCoefficients.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellSolver, 0);
    addToRunTimeSelectionTable(fvModel, wellSolver, dictionary);
}
}

const Foam::Enum<Foam::fv::wellSolver::wellType>
Foam::fv::wellSolver::wellTypeNames_
({
    { wellType::producer, "producer" },
    { wellType::injector, "injector" },
});


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

//- The index of the patch of the mesh named by the keyword of dict
Foam::label patchID
(
    const Foam::dictionary& dict,
    const Foam::word& key,
    const Foam::fvMesh& mesh
)
{
    const Foam::word patchName(dict.get<Foam::word>(key));
    const Foam::label patchi = mesh.boundaryMesh().findPatchID(patchName);

    if (patchi < 0)
    {
        FatalIOErrorInFunction(dict)
            << key << " " << patchName << ": the well region "
            << mesh.name() << " has no such patch; its patches are "
            << mesh.boundaryMesh().names() << Foam::exit(Foam::FatalIOError);
    }

    return patchi;
}

} // End anonymous namespace


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::fv::wellSolver::wellType Foam::fv::wellSolver::readWellType
(
    const word& modelType,
    const dictionary& dict
)
{
    return wellTypeNames_.get("typeOfWell", fvModel::coeffs(modelType, dict));
}


Foam::outerIteration::wellRegionSteps Foam::fv::wellSolver::regionSteps
(
    const wellType type
)
{
    // The region's fractions move in any case; its species are solved
    // only for a producer
    return {true, type == wellType::producer};
}


void Foam::fv::wellSolver::choke(const PtrList<scalarField>& rhoC)
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const scalarField& dp = sources_.dp();

    // The tubing's rate limit on the first phase, for the whole well, which
    // scales all the phases where it binds (below the first phase's cap)
    scalar tubingFactor = 1;
    if (tubingSource_ && tubingLimit() < maxMassFlowRate_)
    {
        const scalar Q0 = returnReduce(sum(dp*rhoC[0]), sumOp<scalar>());
        tubingFactor = Q0 > tubingLimit() ? tubingLimit()/Q0 : 1;
    }

    pressureHeld_.setSize(phases.size());
    tubingHeld_.setSize(phases.size());
    forAll(phases, phasei)
    {
        // The cap of the sector's rates
        const scalar cap =
            capFactor
            (
                returnReduce
                (
                    sum(-sectorFraction_*dp*rhoC[phasei]),
                    sumOp<scalar>()
                ),
                maxMassFlowRate_*sectorFraction_
            );
        caps_[phasei] = min(cap, tubingFactor);
        tubingHeld_[phasei] = tubingFactor < cap;

        // A phase at a limit holds its rates: they would follow the
        // pressure beyond it. The others follow the pressure, so that the
        // volume that the pressure makes room for is the one that the
        // transport shares at the pressure it reached. At a fresh start,
        // whose fluxes are not solved, a held rate would draw the
        // connection cells down to whatever pressure their storage alone
        // gives it, far below the well's: there the rates follow the
        // pressure, scaled to the limit
        pressureHeld_[phasei] =
            caps_[phasei] < 1 && reservoirFluid_.fluxesSolved();

        rates_[phasei] = -caps_[phasei]*dp*rhoC[phasei];
    }

    if (debug && tubingSource_)
    {
        Info<< type() << ' ' << name() << ": the tubing's factor "
            << tubingFactor << ", the caps " << caps_ << ", held "
            << pressureHeld_ << endl;
    }
}


Foam::PtrList<Foam::scalarField> Foam::fv::wellSolver::takenRates() const
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");
    const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
    const volScalarField& gh = mesh().lookupObject<volScalarField>("gh");
    const labelList& cells = well_->connectionCells();

    // The rates it held, connection by connection, or its semi-implicit
    // rates at the pressure it reached, whose reference moved with the
    // mixture density of the cell as its p_rgh did (none where the
    // pressure passed the well's: a producer gives nothing there). The
    // pressure equation took each mass rate as a volume at the phase's
    // density then, which the phase's density now fills with a different
    // mass: the transport takes that volume, so that the cells fill their
    // pores however far the pressure moved a compressible phase's density
    PtrList<scalarField> taken(phases.size());
    forAll(phases, phasei)
    {
        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        taken.set
        (
            phasei,
            new scalarField
            (
                pressureRates_[phasei]*scalarField(trho(), cells)
               /pressureDensities_[phasei]
            )
        );

        if (!pressureHeld_[phasei])
        {
            scalarField& q = taken[phasei];
            forAll(cells, i)
            {
                const label c = cells[i];
                const scalar pwRef =
                    pressurePwRef_[i] + (pressureRhoRef_[i] - rho[c])*gh[c];
                q[i] *= max(p[c] - pwRef, scalar(0))/pressureDp_[i];
            }
        }
    }

    return taken;
}


void Foam::fv::wellSolver::setPressureSources()
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    pressurePwRef_ = sources_.pwRef();
    pressureRhoRef_ =
        scalarField
        (
            mesh().lookupObject<volScalarField>("rho"),
            well_->connectionCells()
        );
    pressureDp_ = sources_.dp();
    pressureCaps_ = caps_;
    pressureRates_.setSize(phases.size());
    pressureDensities_.setSize(phases.size());
    forAll(phases, phasei)
    {
        sources_.holdRates(phases[phasei].name(), pressureHeld_[phasei]);
        sources_.setPressureRates(phases[phasei].name(), rates_[phasei]);
        pressureRates_.set(phasei, new scalarField(rates_[phasei]));

        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        pressureDensities_.set
        (
            phasei,
            new scalarField(trho(), well_->connectionCells())
        );
    }
    pressureTimeIndex_ = mesh().time().timeIndex();
    pressureTime_ = mesh().time().value();
}


bool Foam::fv::wellSolver::pressureSourcesOfThisStep() const
{
    return
        pressureRates_.size()
     && pressureTimeIndex_ == mesh().time().timeIndex()
     && pressureTime_ == mesh().time().value();
}


void Foam::fv::wellSolver::setRefillRates()
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const labelList& cells = well_->connectionCells();
    const scalarField& Q = sources_.volumeRates();

    // What the transport took of each phase over the whole well
    scalarField taken(phases.size());
    forAll(phases, phasei)
    {
        taken[phasei] =
            -returnReduce
            (
                sum(sources_.wellConnections::rates(phasei)),
                sumOp<scalar>()
            );
    }

    forAll(phases, phasei)
    {
        // A phase newly held: the rates of the end of the step
        refillRates_.set(phasei, new scalarField(rates_[phasei]));
        if (!pressureHeld_[phasei] || !transportHeld_[phasei])
        {
            continue;
        }

        const scalarField& H = transportRates_[phasei];
        const scalarField& T = sources_.wellConnections::rates(phasei);
        refillRates_[phasei] = H;

        // At the tubing's rate limit the phases keep their composition:
        // the held rates scaled by the limit over what the transport took
        // of the first phase, which at the same shares takes the limit
        if (tubingHeld_[phasei])
        {
            if (taken[0] > 0)
            {
                refillRates_[phasei] *= tubingLimit()/taken[0];
            }
            continue;
        }

        // A phase that the transport took beyond its cap: a Newton step on
        // its held rates, which the transport shares with the other phases
        // of each connection by the phase's share of the connection's
        // volume, f_i. From the held rates H_i, dH_i = -E H_i/sum_i(H_i
        // f_i) moves what the transport takes of it by the excess E, the
        // other phases' rates held (at most down to none: where the
        // transport takes little of the phase, a step would be far larger
        // than the rates). Below its cap the transport holds no more of it
        // than the pressure gave it room for: its rates stay
        const scalar E = taken[phasei] - maxMassFlowRate_;
        if (E <= outerIteration::refillTolerance*maxMassFlowRate_)
        {
            continue;
        }

        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        scalar Hf = 0;
        forAll(cells, i)
        {
            if (Q[i] != 0)
            {
                Hf += H[i]*T[i]/(trho()[cells[i]]*Q[i]);
            }
        }
        reduce(Hf, sumOp<scalar>());

        // The rates and Hf are negative for production
        if (Hf < 0)
        {
            refillRates_[phasei] *= max(1 + E/Hf, scalar(0));
        }
    }
}


bool Foam::fv::wellSolver::startsAgain() const
{
    if (!pressureSourcesOfThisStep() || transportedFractions_.empty())
    {
        return false;
    }

    const labelList& cells = well_->connectionCells();
    bool again = false;
    forAll(transportedFractions_, phasei)
    {
        const volScalarField& alpha = reservoirFluid_.movingPhases()[phasei];
        forAll(cells, i)
        {
            again = again || alpha[cells[i]] != transportedFractions_[phasei][i];
        }
    }

    return returnReduce(again, orOp<bool>());
}


void Foam::fv::wellSolver::setReservoirRates
(
    const phaseModel& phase,
    const scalarField& rates
)
{
    sources_.setRates(phase.name(), rates);

    // An injector's phases carry the region's species
    if (!producer())
    {
        carryWellSpecies(phase, rates);
    }
}


void Foam::fv::wellSolver::setSpeciesRates(const phaseModel&, const scalarField&)
{}


Foam::wordList Foam::fv::wellSolver::wellDataColumns
(
    const phaseSystem& fluid
)
{
    wordList columns;
    for (const phaseModel& phase : fluid.movingPhases())
    {
        columns.append(phase.name());

        for (const volScalarField& Yi : phase.Y())
        {
            columns.append(Yi.name());
        }
    }
    return columns;
}


void Foam::fv::wellSolver::storeWellData()
{
    if (!reservoirFluid_.finalOuterIteration())
    {
        return;
    }

    // In the columns of the header: what leaves the region, through its
    // outlet or its tubing, each phase and its species
    DynamicList<scalar> values;
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        const phaseModel& wellPhase = this->wellPhase(phase);

        if (tubingSource_)
        {
            const tmp<scalarField> ttaken
            (
                regionTaken(*tubingSource_, wellPhase)
            );
            const labelList& cells = tubingSource_->cells();

            values.append(gSum(ttaken()));

            for (const volScalarField& Yi : phase.Y())
            {
                const scalarField Yw
                (
                    wellPhase.Y(IOobject::member(Yi.name())),
                    cells
                );
                values.append(gSum(ttaken()*Yw));
            }
            continue;
        }

        const tmp<surfaceScalarField> talphaRhoPhi(wellPhase.alphaRhoPhi());
        const scalarField& outflow =
            talphaRhoPhi().boundaryField()[outletPatchID_];

        values.append(gSum(outflow));

        for (const volScalarField& Yi : phase.Y())
        {
            const volScalarField& Yw =
                wellPhase.Y(IOobject::member(Yi.name()));

            values.append
            (
                gSum(outflow*Yw.boundaryField()[outletPatchID_])
            );
        }
    }

    wellDataFile_.hold(values);
}


void Foam::fv::wellSolver::couple()
{
    const auto limit = [this](const scalar dp)
    {
        return limitingPressure(dp);
    };

    if (!producer())
    {
        // An injector: the reservoir takes the region's fluid at the rates
        // of the pressure as it stands, which the last pressure solution
        // made room for; the region gives it once transported
        const bool limited = setConnectionPressures(limit);
        setInjectionRates(injectionVolumeRates(limited), false);
        warnMinimumDrive(limited);
        return;
    }

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    // The transport takes what the last pressure solution of this step made
    // room for (before its first, the rates at the drives)
    const bool solved = pressureSourcesOfThisStep();
    const PtrList<scalarField> taken
    (
        solved ? takenRates() : PtrList<scalarField>()
    );
    const scalarField takenCaps(pressureCaps_);
    const boolList heldAtEnd
    (
        solved ? pressureHeld_ : boolList(phases.size(), false)
    );

    setConnectionPressures(limit);

    // Mass rate of every phase per unit of drive, rho C
    PtrList<scalarField> rhoC;
    phaseCoefficients(rhoC);

    if (tubingSource_)
    {
        tubingIteration(rhoC);
    }

    // The rates that the next pressure solution takes: at the drives and
    // the mobilities of the fractions as they stand, whose mobilities the
    // faces take too (the saturations that the last transport reached, or
    // in a pass that solves the step again from its start, those it starts
    // from: taken at the end of each pass, the mobilities would swing from
    // pass to pass with the pressure that the last one solved). A phase
    // that the end of the last transport holds at a limit keeps its rates
    // at the saturations it reached, scaled to the limit; in a pass solved
    // again, those less what that transport took beyond the limit
    // (setRefillRates)
    choke(rhoC);
    const bool again = startsAgain();
    forAll(phases, phasei)
    {
        if (heldAtEnd[phasei])
        {
            caps_[phasei] = takenCaps[phasei];
            rates_[phasei] = again ? refillRates_[phasei] : taken[phasei];
            pressureHeld_[phasei] = true;
        }
    }

    // What the reservoir gives: the transport shares the total among the
    // phases by their mobilities at the end of the step, starting from the
    // factors that the pressure took and holding each phase at its cap;
    // the region takes it once shared (transported)
    transportHeld_ = solved ? heldAtEnd : pressureHeld_;
    forAll(phases, phasei)
    {
        transportRates_.set
        (
            phasei,
            new scalarField(solved ? taken[phasei] : rates_[phasei])
        );
        setReservoirRates(phases[phasei], transportRates_[phasei]);
        sources_.phaseFactors(phasei) =
            solved ? takenCaps[phasei] : caps_[phasei];
        sources_.maxRates()[phasei] = phaseCap(phasei);
    }
    sources_.setVolumeRates(true);

    setPressureSources();
}


Foam::scalar Foam::fv::wellSolver::phaseCap(const label movingi) const
{
    return
        tubingSource_ && movingi == 0
      ? min(maxMassFlowRate_, tubingLimit())
      : maxMassFlowRate_;
}


void Foam::fv::wellSolver::warnCap()
{
    // Once the step stands: a step that holds a phase above its cap is
    // solved again while it may be
    if
    (
        warnedCap_
     || !reservoirFluid_.finalOuterIteration()
     || !reservoirFluid_.finalTransport()
    )
    {
        return;
    }

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    forAll(phases, phasei)
    {
        const scalar rate =
            -returnReduce
            (
                sum(sources_.wellConnections::rates(phasei)),
                sumOp<scalar>()
            );
        const scalar cap = phaseCap(phasei);
        if (rate > cap*(1 + 1e-6))
        {
            WarningInFunction
                << type() << ' ' << name() << ": " << phases[phasei].name()
                << " left the reservoir at " << rate << " kg/s in the step to "
                << mesh().time().timeName() << ", above "
                << (
                       cap < maxMassFlowRate_
                     ? "the tubing table's rate limit "
                     : "maxMassFlowRate "
                   )
                << cap << ": the last outer corrector's pressure"
                << " gave the well more than its other phases could take."
                << " More outer correctors, with an entry phi { tolerance"
                << " ...; relTol 0; } in PIMPLE.outerCorrectorResidualControl,"
                << " hold the cap (warned once per well)" << endl;
            warnedCap_ = true;
            return;
        }
    }
}


Foam::scalar Foam::fv::wellSolver::injectionCap(const scalarField& I) const
{
    // Capped as a whole, so that the fluid keeps its composition: the
    // factor of the phase that the cap bounds most
    scalar cap = 1;
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        cap = min
        (
            cap,
            capFactor
            (
                returnReduce(sum(injectedRates(phase, I)()), sumOp<scalar>()),
                maxMassFlowRate_
            )
        );
    }
    return cap;
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolver::injectionVolumeRates
(
    const bool limited
)
{
    // The region's fluid at the total volumetric rate of the reservoir's
    // mobilities
    PtrList<scalarField> rhoC;
    tmp<scalarField> tI
    (
        -sources_.dp()*totalCoefficient(phaseCoefficients(rhoC))
    );
    const scalar cap = injectionCap(tI());
    tI.ref() *= cap;

    // At its minimum drive at every connection, or at its cap, the well
    // holds its rates: the pressure equation then makes room for the
    // rates that the transport injects
    sources_.holdRates(limited || cap < 1);

    return tI;
}


void Foam::fv::wellSolver::transported()
{
    const auto limit = [this](const scalar dp)
    {
        return limitingPressure(dp);
    };

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    // The region takes (producer) or gives (injector) what the reservoir's
    // transport gave, for its sector, as fixed rates
    const PtrList<scalarField> q(writeTransportedRates());

    if (producer())
    {
        warnCap();
    }

    if (tubingSource_ && producer())
    {
        writeTubingEntries(q);
    }

    region_.solve(name());

    reportTransported(q);

    // The reservoir's pressure takes the rates at the region's new
    // pressure and the saturations that the transport reached
    const bool limited = setConnectionPressures(limit);

    if (producer())
    {
        forAll(phases, phasei)
        {
            setSpeciesRates
            (
                phases[phasei],
                sources_.rates(phases[phasei].name())
            );
        }

        PtrList<scalarField> rhoC;
        phaseCoefficients(rhoC);
        choke(rhoC);
        setRefillRates();
        setPressureSources();

        // The fractions that the transport left at the connections: a pass
        // that starts from others solves the step again from its start
        transportedFractions_.setSize(phases.size());
        forAll(phases, phasei)
        {
            transportedFractions_.set
            (
                phasei,
                new scalarField(phases[phasei], well_->connectionCells())
            );
        }
    }
    else
    {
        setInjectionRates(injectionVolumeRates(limited), true);
    }

    storeWellData();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellSolver::wellSolver
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh,
    const word& sourceType,
    const outerIteration::wellRegionSteps& steps
)
:
    wellSolverBase(name, modelType, dict, mesh, sourceType, steps),
    wellType_(readWellType(modelType, dict)),
    maxMassFlowRate_
    (
        readInRange<scalar>
        (
            coeffs(),
            "maxMassFlowRate",
            inputRange::positive(),
            "Model " + name
        )
    ),
    warnedCap_(false),
    tubingZone_(nullptr),
    tubingSource_(nullptr),
    tubingTable_(),
    gor_(0),
    whp_(0),
    lfg_(0),
    rhoStd_(0),
    outletPatchID_(-1),
    wellDataFile_(name, mesh, wellDataColumns(reservoirFluid_)),
    caps_(reservoirFluid_.movingPhases().size(), 1),
    rates_(caps_.size()),
    pressureTimeIndex_(-1),
    pressureTime_(0),
    transportRates_(caps_.size()),
    transportHeld_(caps_.size(), false),
    refillRates_(caps_.size()),
    transportedFractions_(),
    tubingTarget_(0),
    tubingBand_(1000),
    tubingLimits_(false),
    tubingHydrostatic_(0),
    tubingTimeIndex_(-1)
{
    if (this->dict().found("tubingZone"))
    {
        readTubing(sourceType);
    }
    else
    {
        outletPatchID_ =
            patchID(this->dict(), "outletPatchName", region_.mesh());
    }

    region_.writePressure();
}


Foam::fv::wellSolver::wellSolver
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    wellSolver
    (
        name,
        modelType,
        dict,
        mesh,
        wellMassSource::typeName,
        regionSteps(readWellType(modelType, dict))
    )
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::fv::wellSolver::capFactor
(
    const scalar total,
    const scalar cap
)
{
    return mag(total) > cap ? cap/mag(total) : 1;
}


// ************************************************************************* //
