/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "dynamicFvMesh.H"
#include "dynamicMeshTools.H"
#include "inputRange.H"
#include "byDt.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

const Foam::scalar Foam::outerIteration::refillTolerance = 1e-6;

const Foam::label Foam::outerIteration::maxRefills = 10;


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

        // The fractions whose mobilities and well shares this outer
        // iteration's pressure takes: those of the last one's transport
        if (mayRefill)
        {
            iterateFractions_.setSize(fluid_.movingPhases().size());
            forAll(fluid_.movingPhases(), movingi)
            {
                iterateFractions_[movingi] =
                    fluid_.movingPhases()[movingi].primitiveField();
            }
        }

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

        if (mayRefill)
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
