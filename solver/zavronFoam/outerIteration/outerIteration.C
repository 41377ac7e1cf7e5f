/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "dynamicFvMesh.H"
#include "dynamicMeshTools.H"
#include "inputRange.H"
#include "byDt.H"
#include "scalarMatrices.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

const Foam::scalar Foam::outerIteration::refillTolerance = 1e-6;

const Foam::label Foam::outerIteration::maxRefills = 10;

const Foam::label Foam::outerIteration::accelerationDepth = 5;

const Foam::scalar Foam::outerIteration::restartGrowth = 2;


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::outerIteration::outerIteration
(
    fvMesh& mesh,
    phaseSystem& fluid,
    pimpleFlowControl& pimple,
    fvModels& models,
    fvConstraints& constraints,
    const fields& flds,
    const pressureReference& pressureReference,
    const bool faceMomentum,
    const bool LTS
)
:
    mesh_(mesh),
    dynamicMesh_(dynamic_cast<dynamicFvMesh*>(&mesh)),
    fluid_(fluid),
    pimple_(pimple),
    fvModels_(models),
    fvConstraints_(constraints),
    f_(flds),
    pressureReference_(pressureReference),
    faceMomentum_(faceMomentum),
    LTS_(LTS),
    wellRegion_(false),
    steps_{true, true},
    transportFollows_(false),
    nEnergyCorrectors_(1),
    correctPhi_(meshIsDynamic(mesh)),
    checkMeshCourantNo_(false),
    warnedLag_(false),
    solvedSweptVolumes_()
{
    read();

    // Its outer iterations solve the pressure first: the lag of the
    // mobilities is checked here, not by the change of the flux
    pimple_.checkHeldFlux(!pressureFirst());

    // A continued run of a moving mesh: its total flux was solved with the
    // mesh flux read with it
    recordMeshMotion();
}


Foam::outerIteration::outerIteration
(
    fvMesh& mesh,
    phaseSystem& fluid,
    pimpleFlowControl& pimple,
    fvModels& models,
    fvConstraints& constraints,
    const fields& flds,
    const pressureReference& pressureReference,
    const bool LTS,
    const wellRegionSteps& steps
)
:
    mesh_(mesh),
    dynamicMesh_(nullptr),
    fluid_(fluid),
    pimple_(pimple),
    fvModels_(models),
    fvConstraints_(constraints),
    f_(flds),
    pressureReference_(pressureReference),
    faceMomentum_(true),
    LTS_(LTS),
    wellRegion_(true),
    steps_(steps),
    transportFollows_(false),
    nEnergyCorrectors_(1),
    correctPhi_(false),
    checkMeshCourantNo_(false),
    warnedLag_(false),
    solvedSweptVolumes_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::read()
{
    if (wellRegion_)
    {
        return;
    }

    const dictionary& pimpleDict = pimple_.dict();

    nEnergyCorrectors_ = readInRangeOrDefault<label>
    (
        pimpleDict, "nEnergyCorrectors", 1, inputRange::nonNegative()
    );
    correctPhi_ = pimpleDict.lookupOrDefault("correctPhi", correctPhi_);
    checkMeshCourantNo_ =
        pimpleDict.lookupOrDefault("checkMeshCourantNo", checkMeshCourantNo_);
}


void Foam::outerIteration::correctMixture()
{
    f_.rho = fluid_.rho();
    f_.mu = fluid_.mu();
    f_.U = fluid_.U();

    // p_rgh of the same density, so that p_rgh + rho gh is p, as the
    // pressure equation sets it; with the flow off both stay as they are
    if (flow())
    {
        f_.p_rgh = f_.p - f_.rho*f_.gh;
    }
}


void Foam::outerIteration::solveOuterIteration()
{
    if (flow())
    {
        if
        (
            !wellRegion_
         && (pimple_.firstIter() || pimple_.moveMeshOuterCorrectors())
        )
        {
            moveMesh();
        }

        // In rock every outer iteration solves its pressure before its
        // transport (sequential implicit): the pressure at the mobilities,
        // densities and well shares of the latest iterate, with the
        // volume balance of the step start's masses, then the transport
        // from the step's start with that pressure's fluxes. The last one
        // goes on while its fractions miss their pores or a well takes a
        // capped phase above its cap
        const bool first = pressureFirst();
        const bool mayRefill =
            first
         && pimple_.finalIter()
         && fluid_.movingPhases().size() > 1
         && !mesh_.moving();

        takeIterate(first, mayRefill);

        for (label refill = 0; ; ++refill)
        {
            // A fresh start, or a pass that solves its pressure first: the
            // pressure and the fluxes of the fields as they are, with the
            // models corrected to them (a correction that is not the final
            // one of the step), so that the transport moves the phases with
            // the fluxes and sources of a pressure solution. A well region
            // does so at the start of every step: its well solver has given
            // it new rates, which many times its volume may pass in a step,
            // and its first transport is to move them with the fluxes that
            // take them
            if
            (
                (
                    !fluid_.fluxesSolved()
                 || first
                 || (wellRegion_ && pimple_.firstIter())
                )
             && steps_.phaseFractions
            )
            {
                if (correctModels())
                {
                    const bool final = fluid_.finalOuterIteration();
                    fluid_.finalOuterIteration() = false;
                    fvModels_.correct();
                    fluid_.finalOuterIteration() = final;
                }

                // The transport starts from the masses of the step's start:
                // the fractions stay through this pressure as they are, and
                // with them the saturations at which the wells take their
                // share of the volume that it makes room for. The energy of
                // a pass that solves its pressure first follows its
                // transport, with the phase fluxes that moved the phases
                transportFollows_ = !wellRegion_;
                solveFlow(!first);
                transportFollows_ = false;
            }

            if (correctModels())
            {
                fvModels_.correct();
            }

            if (steps_.phaseFractions)
            {
                // A pass again starts its Newton iterations from the last
                // pass's answer, which it moves little
                if (refill > 0)
                {
                    setFractions(lastTransportFractions_);
                }

                fluid_.finalTransport() =
                    pimple_.finalIter()
                 && (!mayRefill || refill == maxRefills);
                fluid_.solve();
                fluid_.finalTransport() = true;

                // A transport that failed leaves the step to be cut: nothing
                // more is solved on its fractions
                if (!fluid_.transportConverged())
                {
                    return;
                }
            }
            fluid_.correct();
            fluid_.correctContinuityError();

            if (pimple_.thermophysics() && steps_.species)
            {
                solveSpecies();
            }

            if (first)
            {
                if (pimple_.thermophysics())
                {
                    solveEnergy();
                }
            }
            else
            {
                solveFlow(true);
                break;
            }

            if (!mayRefill || !restartToFill(refill))
            {
                break;
            }
        }

        // An adjustable step that its control leaves unconverged is cut:
        // the lag of its end is none of the run's
        if (mayRefill && !cutsUnconverged())
        {
            warnOfLag();
        }

        if (!wellRegion_ && pimple_.turbCorr())
        {
            fluid_.correctTurbulence();
        }
    }
    else
    {
        solveWithoutFlow();
    }
}


void Foam::outerIteration::takeIterate
(
    const bool first,
    const bool mayRefill
)
{
    // Those of the last outer iteration's transport, mixed with those of
    // the ones before it when the outer loop iterates to convergence
    if
    (
        first
     && fluid_.movingPhases().size() > 1
     && !mesh_.moving()
     && pimple_.correctorsControlled()
    )
    {
        accelerateFractions();
    }

    if (mayRefill)
    {
        iterateFractions_.setSize(fluid_.movingPhases().size());
        forAll(fluid_.movingPhases(), movingi)
        {
            iterateFractions_[movingi] =
                fluid_.movingPhases()[movingi].primitiveField();
        }
    }
}


void Foam::outerIteration::solveWithoutFlow()
{
    // The mesh does not move in this branch, whatever it did before
    mesh_.moving(false);
    solvedSweptVolumes_.clear();

    if (pimple_.models())
    {
        fvModels_.correct();
    }

    if (pimple_.thermophysics())
    {
        fluid_.solve();
        fluid_.correct();
        fluid_.correctContinuityError();

        solveSpecies();
        solveEnergy();

        // Without a pressure solution p_rgh and its boundary gradients
        // stay: the pressure parts of the compressibility vanish and
        // each phase gets the dilatation rate of its density change,
        // its sources and its mass transfer
        holdPressureBoundaries();

        PtrList<fvScalarMatrix> compressibilityMatrices
        (
            assembleCompressibility()
        );
        updateDilatation(compressibilityMatrices);
    }
}


bool Foam::outerIteration::cutsUnconverged() const
{
    return
        pimple_.correctorsControlled()
     && !LTS_
     && mesh_.time().controlDict().lookupOrDefault("adjustTimeStep", false);
}


bool Foam::outerIteration::pressureFirst() const
{
    return !wellRegion_ && !fluid_.stationaryPhases().empty();
}


Foam::scalar Foam::outerIteration::capExcess() const
{
    scalar excess = 0;
    for (const wellConnections& w : fluid_.wellConnectionSets())
    {
        excess = max(excess, w.capExcess());
    }
    return excess;
}


bool Foam::outerIteration::restartToFill(const label refill)
{
    // The miss beyond the pressure's own imbalance over the step
    scalarField miss(mag(fluid_.poreFill() - 1));
    if (solveImbalance_.size() == miss.size())
    {
        const tmp<volScalarField> tperDt
        (
            byDt
            (
                volScalarField::New
                (
                    "one",
                    mesh_,
                    dimensionedScalar("one", dimless, 1)
                )
            )
        );
        miss -= solveImbalance_/tperDt().primitiveField();
    }

    const scalar maxMiss = gMax(miss);

    // The wells' caps: a phase above its cap takes more than the pressure
    // of the last pass gave room for at the shares the transport reached
    const scalar maxExcess = capExcess();

    if (maxMiss <= refillTolerance && maxExcess <= refillTolerance)
    {
        return false;
    }

    if (refill == maxRefills)
    {
        Info<< "Step left after " << maxRefills << " passes again: its"
            << " fractions miss their pores by up to " << maxMiss
            << ", a well's capped phase is " << maxExcess << " of its cap"
            << " above it" << endl;
        return false;
    }

    Info<< "Step solved again from its start: its fractions miss their"
        << " pores by up to " << maxMiss << ", a well's capped phase is "
        << maxExcess << " of its cap above it" << endl;

    // The pressure takes the mobilities of the fractions the outer
    // iteration began with; the transport starts from those it reached
    lastTransportFractions_.setSize(fluid_.movingPhases().size());
    forAll(fluid_.movingPhases(), movingi)
    {
        lastTransportFractions_[movingi] =
            fluid_.movingPhases()[movingi].primitiveField();
    }
    setFractions(iterateFractions_);

    return true;
}


void Foam::outerIteration::setFractions(const List<scalarField>& fractions)
{
    forAll(fluid_.movingPhases(), movingi)
    {
        volScalarField& alpha = fluid_.movingPhases()[movingi];
        alpha.primitiveFieldRef() = fractions[movingi];
        alpha.correctBoundaryConditions();
    }
}


Foam::tmp<Foam::scalarField> Foam::outerIteration::stackedFractions() const
{
    const label nCells = mesh_.nCells();
    const auto& phases = fluid_.movingPhases();

    tmp<scalarField> tstacked(new scalarField(phases.size()*nCells));
    scalarField& stacked = tstacked.ref();
    forAll(phases, movingi)
    {
        SubField<scalar>(stacked, nCells, movingi*nCells) =
            phases[movingi].primitiveField();
    }
    return tstacked;
}


void Foam::outerIteration::accelerateFractions()
{
    if (pimple_.firstIter())
    {
        acceleratedIterate_ = stackedFractions();
        lastTransport_.clear();
        lastResidual_.clear();
        transportChanges_.clear();
        residualChanges_.clear();
        return;
    }

    // The last outer iteration: the fractions its transport reached and
    // their difference from those its pressure took. Plain repetition
    // takes the former; the mixing takes the combination of the earlier
    // answers whose differences cancel best, which for a map that is
    // linear near its fixed point is the answer of GMRES on it
    const scalarField transport(stackedFractions());
    const scalarField residual(transport - acceleratedIterate_);

    // A difference that grew past twice the last one: the map is far from
    // linear over the span of the earlier iterates, which are dropped
    if
    (
        lastResidual_.size()
     && gSumSqr(residual) > sqr(restartGrowth)*gSumSqr(lastResidual_)
    )
    {
        lastResidual_.clear();
        transportChanges_.clear();
        residualChanges_.clear();
    }

    if (lastResidual_.size())
    {
        if (residualChanges_.size() == accelerationDepth)
        {
            for (label j = 1; j < accelerationDepth; ++j)
            {
                residualChanges_[j - 1].transfer(residualChanges_[j]);
                transportChanges_[j - 1].transfer(transportChanges_[j]);
            }
            residualChanges_.setSize(accelerationDepth - 1);
            transportChanges_.setSize(accelerationDepth - 1);
        }
        residualChanges_.append(scalarField(residual - lastResidual_));
        transportChanges_.append(scalarField(transport - lastTransport_));
    }
    lastTransport_ = transport;
    lastResidual_ = residual;

    // The mixing moves each fraction from the transport's by at most that
    // fraction's own difference: near a well whose rate follows the
    // mobilities steeply, a larger extrapolation sent the next pressure's
    // rate far out of range and failed the transport
    scalarField iterate(transport);
    const scalarField gamma(mixingCoefficients(residual));
    forAll(gamma, j)
    {
        iterate -= gamma[j]*transportChanges_[j];
    }
    forAll(iterate, i)
    {
        const scalar bound = mag(residual[i]);
        iterate[i] =
            transport[i]
          + max(min(iterate[i] - transport[i], bound), -bound);
    }

    // A fraction that the mixing takes below zero is set to zero, the
    // cell's others scaled down to keep their sum, that of the mixing;
    // where that sum is not positive the cell keeps the transport's
    const label nCells = mesh_.nCells();
    const label nMoving = fluid_.movingPhases().size();
    for (label celli = 0; celli < nCells; ++celli)
    {
        scalar sum = 0;
        scalar positiveSum = 0;
        for (label movingi = 0; movingi < nMoving; ++movingi)
        {
            const scalar a = iterate[movingi*nCells + celli];
            sum += a;
            positiveSum += max(a, scalar(0));
        }

        if (positiveSum == sum)
        {
            continue;
        }

        for (label movingi = 0; movingi < nMoving; ++movingi)
        {
            const label i = movingi*nCells + celli;
            iterate[i] =
                sum > 0
              ? max(iterate[i], scalar(0))*sum/positiveSum
              : transport[i];
        }
    }

    List<scalarField> fractions(nMoving);
    forAll(fractions, movingi)
    {
        fractions[movingi] = SubField<scalar>(iterate, nCells, movingi*nCells);
    }
    setFractions(fractions);
    acceleratedIterate_.transfer(iterate);
}


Foam::scalarField Foam::outerIteration::mixingCoefficients
(
    const scalarField& residual
)
{
    // A change whose part beyond the span of the earlier ones is below
    // this share of it leaves the least-squares problem ill-conditioned
    const scalar dependence = 1e-8;

    for (;;)
    {
        const label m = residualChanges_.size();

        // Modified Gram-Schmidt: changes = Q R, and Q^T residual
        List<scalarField> Q(m);
        scalarSquareMatrix R(m, Zero);
        scalarField QtResidual(m, Zero);
        scalarField rest(residual);
        label dependent = -1;

        for (label j = 0; j < m; ++j)
        {
            Q[j] = residualChanges_[j];
            const scalar size = sqrt(gSumSqr(Q[j]));
            for (label i = 0; i < j; ++i)
            {
                R(i, j) = gSumProd(Q[i], Q[j]);
                Q[j] -= R(i, j)*Q[i];
            }
            R(j, j) = sqrt(gSumSqr(Q[j]));

            if (R(j, j) <= dependence*size)
            {
                dependent = j;
                break;
            }

            Q[j] /= R(j, j);
            QtResidual[j] = gSumProd(Q[j], rest);
            rest -= QtResidual[j]*Q[j];
        }

        if (dependent < 0)
        {
            scalarField gamma(m, Zero);
            for (label i = m - 1; i >= 0; --i)
            {
                scalar sum = QtResidual[i];
                for (label j = i + 1; j < m; ++j)
                {
                    sum -= R(i, j)*gamma[j];
                }
                gamma[i] = sum/R(i, i);
            }
            return gamma;
        }

        // Keep the changes after the dependent one
        const label kept = m - dependent - 1;
        for (label j = 0; j < kept; ++j)
        {
            residualChanges_[j].transfer(residualChanges_[dependent + 1 + j]);
            transportChanges_[j].transfer(transportChanges_[dependent + 1 + j]);
        }
        residualChanges_.setSize(kept);
        transportChanges_.setSize(kept);
    }
}


void Foam::outerIteration::solveFlow(const bool energy)
{
    PtrList<fvVectorMatrix> UEqns(assembleMomentum());

    if (energy && pimple_.thermophysics() && fluid_.fluxesSolved())
    {
        solveEnergy();
    }

    if (faceMomentum_)
    {
        solvePressureFace(UEqns);
    }
    else
    {
        solvePressure(UEqns);
    }
    recordMeshMotion();

    fluid_.correctKinematics();
}


// ************************************************************************* //
