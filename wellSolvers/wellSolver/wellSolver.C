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
    const scalarField& pWellEffective = sources_.pwRef();

    const scalar pAvg =
        returnReduce(sum(pReservoir), sumOp<scalar>())
       /returnReduce(pReservoir.size(), sumOp<label>());

    // The tubing zone's p_rgh offset: the volume-weighted mean of rho gh
    const scalarField& V = region_.mesh().V();
    const volScalarField& rho = region_.rho();
    const volScalarField& gh = region_.gh();
    scalar zoneV = 0;
    scalar rhoGhV = 0;
    for (const label celli : *tubingZone_)
    {
        zoneV += V[celli];
        rhoGhV += rho[celli]*gh[celli]*V[celli];
    }
    reduce(zoneV, sumOp<scalar>());
    reduce(rhoGhV, sumOp<scalar>());
    const scalar hydrostatic = rhoGhV/zoneV;

    // A phase's mass rate over the connections of all processors at the
    // trial pressures
    scalarField m(pWellEffective);
    const auto rate = [&](const scalarField& r)
    {
        scalar q = 0;
        forAll(m, i)
        {
            q += limitingPressure(pReservoir[i] - m[i])*r[i];
        }
        return returnReduce(q, sumOp<scalar>());
    };

    scalar qdot = 0;
    scalar S = 0;
    for (label passes = 1; ; ++passes)
    {
        qdot = tubingTable_->limitQdot(rate(rates[0])/rhoStd_);
        S = whp_ + tubingTable_->dpValue(qdot, gor_, 0, lfg_, whp_)
          - hydrostatic;

        if (S > pAvg)
        {
            S = pAvg - 2000;
        }

        bool moved = false;
        forAll(m, i)
        {
            moved = relaxTowards(m[i], S) || moved;
        }

        if (passes == maxTubingPasses)
        {
            WarningInFunction
                << "tubingTable: No convergence. Number of iterations"
                << " exceeded " << endl;
            break;
        }

        if (!returnReduce(moved, orOp<bool>()))
        {
            break;
        }
    }

    // The first phase at the admitted rate, the others in their ratio to
    // it, over the zone's cells by volume
    wellMassSource::sourcesTable& table = tubingSource_->sourcesRef();
    const labelList& cells = tubingSource_->cells();

    const scalar Q0 = rate(rates[0]);
    const scalar W0 = Q0 > 0 ? qdot*rhoStd_*sectorFraction_/Q0 : 0;

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    forAll(phases, phasei)
    {
        const scalar W = W0*rate(rates[phasei]);
        const phaseModel& wellPhase = this->wellPhase(phases[phasei]);
        scalarField& entry = *table[wellPhase.name()];

        // Its species leave with it, at the zone's cells' own fractions
        forAll(cells, j)
        {
            entry[j] = -W*V[cells[j]]/zoneV;
        }
    }

    SubList<scalar>(*table["dp"], cells.size()) = S;
    SubList<scalar>(*table["pwRef"], cells.size()) = Zero;
}


void Foam::fv::wellSolver::writeRegionRates
(
    const phaseModel& phase,
    const scalarField& q,
    const PtrList<scalarField>&,
    const scalarField&
)
{
    const phaseModel& wellPhase = this->wellPhase(phase);

    // An injector gives the reservoir's phases: it cannot give one that
    // its region does not hold
    if (!producer() && returnReduce(sum(q), sumOp<scalar>()) > 0)
    {
        scalar held = 0;
        for (const label celli : well_->wellCells())
        {
            held = max(held, wellPhase[celli]);
        }

        if (!returnReduce(held > 0, orOp<bool>()))
        {
            FatalErrorInFunction
                << type() << " " << name() << " injects the phase "
                << phase.name() << " of the reservoir, but its well region "
                << region_.mesh().name() << " holds none of it at its well"
                << " cells. An injector of the region's own fluid is"
                << " injectorSolver." << exit(FatalError);
        }
    }

    writeRateEntry(*nearWellSource_.sourcesRef()[wellPhase.name()], q);
}


void Foam::fv::wellSolver::setReservoirRates
(
    const phaseModel& phase,
    const scalarField& rates,
    const PtrList<scalarField>&,
    const scalarField&
)
{
    sources_.setRates(phase.name(), rates);

    // An injector's phases carry the region's species
    if (!producer())
    {
        carryWellSpecies(phase, rates);
    }
}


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
    // In the columns of the header: what leaves the region through its
    // outlet, each phase and its species, or the tubing's phase rates
    DynamicList<scalar> values;
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        const phaseModel& wellPhase = this->wellPhase(phase);

        if (tubingSource_)
        {
            const scalarField& entry =
                *tubingSource_->sources()[wellPhase.name()];
            const labelList& cells = tubingSource_->cells();

            values.append(gSum(entry));

            for (const volScalarField& Yi : phase.Y())
            {
                const scalarField Yw
                (
                    wellPhase.Y(IOobject::member(Yi.name())),
                    cells
                );
                values.append(gSum(entry*Yw));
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
    const labelList& cells = well_->connectionCells();

    setConnectionPressures(limit);

    // Mass rate of every phase per unit of drive, rho C
    const PtrList<scalarField> coeffs
    (
        connectionCoefficients(reservoirFluid_, well())
    );
    PtrList<scalarField> rhoC(phases.size());
    forAll(phases, phasei)
    {
        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        rhoC.set
        (
            phasei,
            new scalarField(scalarField(trho(), cells)*coeffs[phasei])
        );
    }

    if (tubingSource_)
    {
        tubingIteration(rhoC);
    }

    // The rates that the region receives: the sector's share, capped
    const scalarField dp(sources_.dp());
    scalarField caps(phases.size());
    forAll(phases, phasei)
    {
        scalarField q(-sectorFraction_*dp*rhoC[phasei]);

        caps[phasei] =
            capFactor
            (
                returnReduce(sum(q), sumOp<scalar>()),
                maxMassFlowRate_*sectorFraction_
            );
        q *= caps[phasei];

        writeRegionRates(phases[phasei], q, coeffs, dp);
    }

    writePressureEntries(limit);

    region_.solve(name());

    setConnectionPressures(limit);

    // What the reservoir gives, for the whole well, at the region's new
    // pressure and with the cap of the region's rates
    forAll(phases, phasei)
    {
        setReservoirRates
        (
            phases[phasei],
            -caps[phasei]*sources_.dp()*rhoC[phasei],
            coeffs,
            dp
        );
    }

    if (reservoirFluid_.finalOuterIteration())
    {
        storeWellData();
    }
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
    tubingZone_(nullptr),
    tubingSource_(nullptr),
    tubingTable_(),
    gor_(0),
    whp_(0),
    lfg_(0),
    rhoStd_(0),
    outletPatchID_(-1),
    wellDataFile_(name, mesh, wellDataColumns(reservoirFluid_))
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


bool Foam::fv::wellSolver::relaxTowards(scalar& m, const scalar S)
{
    if (m < S - 0.01*mag(S) || m > S + 0.1*mag(S))
    {
        m = 0.98*m + 0.02*S;
        return true;
    }

    return false;
}


// ************************************************************************* //
