/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolver.H"
#include "inputRange.H"

#include <cmath>

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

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

    // Whether the table's rate limit binds the first phase, for the whole
    // well, at the reservoir's pressures; the region is held at the target
    const scalar Q0 = returnReduce(sum(sources_.dp()*rates[0]), sumOp<scalar>());
    tubingLimits_ = Q0 > tubingLimit();

    tubingTarget_ = S;
    tubingBand_ = max(0.1*(pAvg - S), scalar(1000));
}


Foam::scalar Foam::fv::wellSolver::tubingLimit() const
{
    return tubingTable_->maxRate()*rhoStd_;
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


// ************************************************************************* //
