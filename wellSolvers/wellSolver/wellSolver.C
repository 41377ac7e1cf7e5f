/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolver.H"
#include "connectionCoefficients.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

#include <cmath>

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


void Foam::fv::wellSolver::readTubing(const word& sourceType)
{
    const dictionary& entry = dict();
    const fvMesh& regionMesh = region_.mesh();
    const string owner("Model " + name());

    const word zoneName(entry.get<word>("tubingZone"));

    // The near-well source gives the region the well's inflow, the
    // tubing's takes its outflow: one model cannot be both
    if (zoneName == nearWellSource_.name())
    {
        FatalIOErrorInFunction(entry)
            << "tubingZone " << zoneName << " is the nearWellZone "
            << nearWellSource_.name() << ": the tubing needs a cell zone and"
            << " a wellMassSource entry of its own in the well region "
            << regionMesh.name() << exit(FatalIOError);
    }

    const label zonei = regionMesh.cellZones().findZoneID(zoneName);
    if (zonei < 0)
    {
        FatalIOErrorInFunction(entry)
            << "tubingZone " << zoneName << ": the well region "
            << regionMesh.name() << " has no such cell zone; its cell zones"
            << " are " << regionMesh.cellZones().names()
            << exit(FatalIOError);
    }
    tubingZone_ = &regionMesh.cellZones()[zonei];

    if (returnReduce(tubingZone_->empty(), andOp<bool>()))
    {
        FatalIOErrorInFunction(entry)
            << "tubingZone " << zoneName << ": the cell zone " << zoneName
            << " of the well region " << regionMesh.name() << " has no cells"
            << exit(FatalIOError);
    }

    gor_ = readInRange<scalar>(entry, "gor", inputRange::nonNegative(), owner);
    whp_ = readInRange<scalar>(entry, "whp", inputRange::nonNegative(), owner);
    lfg_ = readInRangeOrDefault<scalar>
    (
        entry,
        "lfg",
        0,
        inputRange::nonNegative(),
        owner
    );
    rhoStd_ = readInRange<scalar>(entry, "rhoStd", inputRange::positive(), owner);

    tubingTable_.reset(new ptube1Table(entry));

    // Entry j of the tubing source model's table belongs to the zone's
    // cell j
    tubingSource_ = &regionSource(sourceType, entry, "tubingZone");
    if
    (
        returnReduce
        (
            tubingSource_->cells() != labelList(*tubingZone_),
            orOp<bool>()
        )
    )
    {
        FatalIOErrorInFunction(entry)
            << "tubingZone " << zoneName << ": the "
            << tubingSource_->cells().size() << " cells of its source model"
            << " are not the " << tubingZone_->size() << " cells of the"
            << " cell zone, in the same order" << exit(FatalIOError);
    }
}


void Foam::fv::wellSolver::tubingIteration(const PtrList<scalarField>& rates)
{
    const scalarField& pReservoir = sources_.pw();

    // The mean reservoir pressure of the connections of all processors (0
    // for a well without any, whose rates are none)
    const label nConnections =
        returnReduce(pReservoir.size(), sumOp<label>());
    const scalar pAvg =
        nConnections > 0
      ? returnReduce(sum(pReservoir), sumOp<scalar>())/nConnections
      : 0;

    // The tubing zone's p_rgh offset: the volume-weighted mean of rho gh,
    // of the region as the time step starts. Taken again in every outer
    // iteration from the region that the last one left, the target would
    // follow the region's own answer to it, and the two would swing
    // against each other
    const label timeIndex = mesh().time().timeIndex();
    if (timeIndex != tubingTimeIndex_)
    {
        tubingHydrostatic_ =
            tubingZoneMean
            (
                region_.rho().primitiveField()*region_.gh().primitiveField()
            );
        tubingTimeIndex_ = timeIndex;
    }

    // A region at a uniform p_rgh m gives connection i the drive pRes_i -
    // m - h_i, h_i the region's rho gh at its well cells less the
    // reservoir's at their height
    scalarField h(connectionMean(region_.rho()*region_.gh()));
    {
        const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
        const tmp<scalarField> tgh(connectionMean(region_.gh()));
        const labelList& cells = well_->connectionCells();
        forAll(cells, i)
        {
            h[i] -= rho[cells[i]]*tgh()[i];
        }
    }

    // The target at a region's p_rgh m: the table's bottom-hole pressure
    // at the rate of the first phase that flows there (capped, admitted by
    // the table), less the tubing zone's rho gh, at least 2000 Pa below
    // the reservoir's
    const scalar bound = pAvg - 2000;
    const auto target = [&](const scalar m)
    {
        scalar q = 0;
        forAll(pReservoir, i)
        {
            q += limitingPressure(pReservoir[i] - m - h[i])*rates[0][i];
        }
        q = min(returnReduce(q, sumOp<scalar>()), maxMassFlowRate_);

        const scalar qdot = tubingTable_->limitQdot(q/rhoStd_);
        return min
        (
            whp_ + tubingTable_->dpValue(qdot, gor_, 0, lfg_, whp_)
          - tubingHydrostatic_,
            bound
        );
    };

    // The region's p_rgh that is its own target, m = target(m). The target
    // lies at or below the bound, so m - target(m) is not negative there,
    // and below the lowest target it is negative: a bracket of a root,
    // then regula falsi (Illinois) kept within it, halving it where that
    // is slow. The target is continuous in m, so a root is found whatever
    // the region's pressure at the start, where moving trial pressures a
    // fraction of the way towards the target overshoots or stalls
    const scalar tolerance = 1e-12*max(mag(pAvg), scalar(1e5));
    label evaluations = 0;
    const auto excess = [&](const scalar m)
    {
        const scalar g = m - target(m);
        if (++evaluations > maxTubingPasses || !std::isfinite(g))
        {
            FatalErrorInFunction
                << "tubingTable: No convergence. Number of iterations"
                << " exceeded: " << type() << ' ' << name() << " at time "
                << mesh().time().timeName() << ": after " << evaluations
                << " evaluations no pressure of the region is its own tubing"
                << " target; the last target " << target(m) << " Pa at the"
                << " region's p_rgh " << m << " Pa (the mean reservoir p_rgh"
                << " of the connections is " << pAvg << " Pa)"
                << exit(FatalError);
        }
        return g;
    };

    scalar b = bound;
    scalar gb = excess(b);
    scalar a = b - max(gb, tolerance);
    scalar ga = excess(a);
    for (scalar width = b - a; ga > 0; )
    {
        b = a;
        gb = ga;
        width *= 2;
        a = b - width;
        ga = excess(a);
    }

    scalar m = gb == 0 ? b : a;
    scalar gm = gb == 0 ? 0 : ga;
    for (label side = 0; gm != 0 && b - a > tolerance; )
    {
        const scalar width = b - a;
        m = (a*gb - b*ga)/(gb - ga);
        if (!(m > a && m < b))
        {
            m = 0.5*(a + b);
        }
        gm = excess(m);

        if (gm > 0)
        {
            b = m;
            gb = gm;
            ga *= side == -1 ? 0.5 : 1;
            side = -1;
        }
        else
        {
            a = m;
            ga = gm;
            gb *= side == 1 ? 0.5 : 1;
            side = 1;
        }

        // Slow: halve the bracket instead
        if (b - a > 0.5*width && gm != 0)
        {
            m = 0.5*(a + b);
            gm = excess(m);
            (gm > 0 ? b : a) = m;
            (gm > 0 ? gb : ga) = gm;
            side = 0;
        }
    }

    const scalar S = m - gm;

    if (debug)
    {
        Info<< type() << ' ' << name() << ": tubing target " << S
            << " Pa after " << evaluations << " evaluations" << endl;
    }

    // The rate of the first phase that the table admits, for the whole
    // well, at the reservoir's pressures; the region is held at the target
    const scalar Q0 = returnReduce(sum(sources_.dp()*rates[0]), sumOp<scalar>());
    tubingAdmitted_ = tubingTable_->limitQdot(Q0/rhoStd_)*rhoStd_;
    tubingLimits_ = Q0 > tubingAdmitted_;

    tubingTarget_ = S;
    tubingBand_ = max(0.1*(pAvg - S), scalar(1000));
}


void Foam::fv::wellSolver::choke
(
    const PtrList<scalarField>& rhoC,
    const bool transport
)
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const scalarField& dp = sources_.dp();

    // The transport takes what the last pressure solution made room for,
    // so that the cells fill their pores: the rates it held, connection by
    // connection, or its semi-implicit rates at the pressure it reached,
    // whose reference moved with the mixture density of the cell as its
    // p_rgh did (none where the pressure fell below the well's: a producer
    // gives nothing there)
    if (transport && pressureRates_.size())
    {
        const scalarField& p = sources_.pw();
        const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
        const volScalarField& gh = mesh().lookupObject<volScalarField>("gh");
        const labelList& cells = well_->connectionCells();
        forAll(phases, phasei)
        {
            caps_[phasei] = pressureCaps_[phasei];
            rates_[phasei] = pressureRates_[phasei];
            if (!pressureHeld_[phasei])
            {
                forAll(cells, i)
                {
                    const label c = cells[i];
                    const scalar pwRef =
                        pressurePwRef_[i]
                      + (pressureRhoRef_[i] - rho[c])*gh[c];
                    rates_[phasei][i] *=
                        max(p[i] - pwRef, scalar(0))/pressureDp_[i];
                }
            }
        }
        return;
    }

    // The cap of the sector's rates, and the tubing's rate limit on the
    // first phase, which scales them all
    scalar tubingFactor = 1;
    if (tubingSource_)
    {
        const scalar Q0 = returnReduce(sum(dp*rhoC[0]), sumOp<scalar>());
        tubingFactor =
            tubingLimits_ && Q0 > tubingAdmitted_ ? tubingAdmitted_/Q0 : 1;
    }

    pressurePwRef_ = sources_.pwRef();
    pressureRhoRef_ =
        scalarField
        (
            mesh().lookupObject<volScalarField>("rho"),
            well_->connectionCells()
        );
    pressureDp_ = dp;
    pressureCaps_.setSize(phases.size());
    pressureHeld_.setSize(phases.size());
    pressureRates_.setSize(phases.size());
    forAll(phases, phasei)
    {
        caps_[phasei] =
            min
            (
                capFactor
                (
                    returnReduce
                    (
                        sum(-sectorFraction_*dp*rhoC[phasei]),
                        sumOp<scalar>()
                    ),
                    maxMassFlowRate_*sectorFraction_
                ),
                tubingFactor
            );

        // A producer's phase at a limit holds its rates: they would follow
        // the pressure beyond it. The others follow the pressure, so that
        // the volume that the pressure makes room for is the one that the
        // transport shares at the pressure it reached. At a fresh start,
        // whose fluxes are not solved, a held rate would draw the
        // connection cells down to whatever pressure their storage alone
        // gives it, far below the well's: there the rates follow the
        // pressure, scaled to the limit
        pressureHeld_[phasei] =
            producer() && caps_[phasei] < 1 && reservoirFluid_.fluxesSolved();
        sources_.holdRates(phases[phasei].name(), pressureHeld_[phasei]);

        pressureCaps_[phasei] = caps_[phasei];
        rates_[phasei] = -caps_[phasei]*dp*rhoC[phasei];
        pressureRates_.set(phasei, new scalarField(rates_[phasei]));
    }

    if (debug && tubingSource_)
    {
        Info<< type() << ' ' << name() << ": the tubing's factor "
            << tubingFactor << ", the caps " << caps_ << ", held "
            << pressureHeld_ << endl;
    }
}


void Foam::fv::wellSolver::writeTubingEntries
(
    const PtrList<scalarField>& inflow
)
{
    wellMassSource::sourcesTable& table = tubingSource_->sourcesRef();
    const labelList& cells = tubingSource_->cells();
    const scalarField& V = region_.mesh().V();

    scalar zoneV = 0;
    for (const label celli : cells)
    {
        zoneV += V[celli];
    }
    reduce(zoneV, sumOp<scalar>());

    // The volume that the region receives, at the tubing cells' densities,
    // leaves through the tubing as the mixture of its cells, each phase at
    // its fraction and density, its species with it at the cells' own
    // fractions: at the target the tubing takes the mass that enters
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    scalar Qt = 0;
    forAll(phases, phasei)
    {
        const scalar rhoTubing =
            tubingZoneMean(wellPhase(phases[phasei]).thermo().rho()());

        Qt -= returnReduce(sum(inflow[phasei]), sumOp<scalar>())/rhoTubing;
    }

    // Each phase's entry is its mass per volume in the cell, at least its
    // residual fraction: the region's transport then takes every phase at
    // the tubing's volume rate times its fraction at the end of the step,
    // a phase that has just arrived as any other
    forAll(phases, phasei)
    {
        const phaseModel& wellPhase = this->wellPhase(phases[phasei]);
        const tmp<volScalarField> trho(wellPhase.thermo().rho());
        const scalar residual = wellPhase.residualAlpha().value();
        scalarField& entry = *table[wellPhase.name()];
        forAll(cells, j)
        {
            const label celli = cells[j];
            entry[j] =
                -Qt*max(wellPhase[celli], residual)*trho()[celli]
               *V[celli]/zoneV;
        }
    }

    // Held at the target: the sink takes that volume at the target and
    // none a band below it (at zero pressure for a positive target), so
    // that the tubing cells' pressure departs from the target by the band
    // times the inflow's departure from that volume
    SubList<scalar>(*table["dp"], cells.size()) = tubingBand_;
    SubList<scalar>(*table["pwRef"], cells.size()) =
        tubingTarget_ - tubingBand_;
}


Foam::scalar Foam::fv::wellSolver::tubingZoneMean(const scalarField& f) const
{
    const scalarField& V = region_.mesh().V();

    scalar zoneV = 0;
    scalar fV = 0;
    for (const label celli : *tubingZone_)
    {
        zoneV += V[celli];
        fV += f[celli]*V[celli];
    }

    return returnReduce(fV, sumOp<scalar>())/returnReduce(zoneV, sumOp<scalar>());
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

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    const bool limited = setConnectionPressures(limit);

    // Mass rate of every phase per unit of drive, rho C
    PtrList<scalarField> rhoC;
    phaseCoefficients(rhoC);

    if (tubingSource_)
    {
        tubingIteration(rhoC);
    }

    choke(rhoC, true);

    if (producer())
    {
        // What the reservoir gives: its rates at the region's pressure, the
        // total shared by the transport among the phases; the region takes
        // it once shared (transported)
        // The transport starts from the factors of the choke and holds
        // each phase at the cap at the mobilities of the end of the step
        forAll(phases, phasei)
        {
            setReservoirRates(phases[phasei], rates_[phasei]);
            sources_.phaseFactors(phasei) = caps_[phasei];
            sources_.maxRates()[phasei] = maxMassFlowRate_;
        }
        sources_.setVolumeRates(true);
        return;
    }

    // An injector: the reservoir takes the region's fluid at the rates of
    // the pressure as it stands, which the last pressure solution made room
    // for; the region gives it once transported
    setInjectionRates(injectionVolumeRates(limited), false);
    warnMinimumDrive(limited);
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
        if (rate > maxMassFlowRate_*(1 + 1e-6))
        {
            WarningInFunction
                << type() << ' ' << name() << ": " << phases[phasei].name()
                << " left the reservoir at " << rate << " kg/s in the step to "
                << mesh().time().timeName() << ", above maxMassFlowRate "
                << maxMassFlowRate_ << ": the last outer corrector's pressure"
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
        choke(rhoC, false);
        forAll(phases, phasei)
        {
            sources_.setPressureRates(phases[phasei].name(), rates_[phasei]);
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
    tubingTarget_(0),
    tubingBand_(1000),
    tubingAdmitted_(0),
    tubingLimits_(false),
    rates_(caps_.size()),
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
