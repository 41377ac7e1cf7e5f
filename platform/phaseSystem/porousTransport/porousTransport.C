/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousTransport.H"
#include "transportStep.H"
#include "fvMatrices.H"
#include "lduMatrix.H"
#include "IStringStream.H"
#include "OStringStream.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(porousTransport, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{

//- Largest Newton iterations of one step
static const label maxNewtonIterations = 40;

//- Newton iterations without halving the largest correction after which
//  the iterations of a step, or of a sub-step that can still be halved,
//  have stalled
static const label stallIterations = 25;

//- The most halvings of a step into sub-steps
static const label maxHalvings = 4;

//- Saturation change a Newton correction would make, below which the
//  iterations have converged
static const scalar saturationTolerance = 1e-12;

//- The most solutions of one step at new cap factors
static const label maxCapPasses = 12;

//- Linear solver of the Newton corrections
static dictionary newtonSolverControls()
{
    return dictionary
    (
        IStringStream
        (
            "solver PBiCGStab; preconditioner DILU; tolerance 1e-15;"
            " relTol 1e-6; maxIter 1000;"
        )()
    );
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::porousTransport::porousTransport(const phaseSystem& fluid)
:
    fluid_(fluid),
    kr_(fluid.movingPhases().size()),
    pcChain_(fluid.movingPhases().size()),
    pcWetting_(fluid.movingPhases().size()),
    pcKinks_(fluid.movingPhases().size()),
    converged_(true),
    nIterations_(0),
    nSubSteps_(1),
    failure_()
{
    const UPtrList<phaseModel>& phases = fluid.movingPhases();
    const UPtrList<phaseModel>& rocks = fluid.stationaryPhases();

    // Moving index of each phase
    labelList movingIndex(fluid.phases().size(), -1);
    forAll(phases, k)
    {
        movingIndex[phases[k].index()] = k;
    }

    forAll(phases, k)
    {
        kr_[k].setSize(rocks.size());
        forAll(rocks, r)
        {
            kr_[k].set
            (
                r,
                &fluid.lookupSubModel<porousModel>
                (
                    orderedPhasePair(phases[k], rocks[r])
                ).relativePermeability()
            );
        }

        // Down the chain of non-wetting partners (the phase system has
        // checked that it ends)
        const phaseModel* phase = &phases[k];
        bool wetting = true;
        while (wetting)
        {
            wetting = false;
            forAllConstIters(fluid.capillaryPressureModels(), iter)
            {
                const capillaryPressureModel& pc = iter()();
                if (&pc.pair().phase1() == phase)
                {
                    pcChain_[k].append(&pc);
                    pcWetting_[k].append(movingIndex[phase->index()]);
                    phase = &pc.pair().phase2();
                    wetting = true;
                    break;
                }
            }
        }

        // The law of which the phase is the wetting phase heads its chain
        if (pcChain_[k].size())
        {
            pcKinks_[k] = pcChain_[k][0].kinks();
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::porousTransport::movePoints()
{
    dcS_.clear();
}


bool Foam::porousTransport::newton
(
    transportStep& step,
    const label stallWindow
)
{
    const fvMesh& mesh = fluid_.mesh();
    const label n = step.n;
    const dictionary controls(newtonSolverControls());

    // The correction of the unknown saturation; no boundary condition of
    // its own beyond the coupling of the patches
    const tmp<volScalarField> tds
    (
        transportStep::workField(mesh, "transportDs")
    );
    volScalarField& ds = tds.ref();

    // Newton iterations. In each sweep every cell takes the phase that
    // holds the most as its reference, and the other phases take turns
    // against it, so that neither the order of the phases nor a phase that
    // is absent holds a correction back. They have converged when a sweep
    // finds every residual below what a correction of the saturation
    // tolerance would remove (the residual over the Newton diagonal): the
    // fractions and fluxes of that sweep are those of the final saturations
    converged_ = false;
    failure_.clear();
    // A well's cap is held by the factors of its phases' mobilities, found
    // over solutions from the step's start (holdCaps); the one that takes
    // least beyond the caps is kept
    const bool capsRates = step.capsRates();
    label capPasses = 0;
    label passStart = nIterations_;
    scalar bestLeak = VGREAT;
    scalar lastLeak = VGREAT;
    List<scalarField> startSolution(capsRates ? n : 0);
    List<scalarField> bestSolution(capsRates ? n : 0);
    List<scalarList> bestFactors;
    forAll(startSolution, k)
    {
        startSolution[k] = step.s[k].primitiveField();
    }
    const auto restore = [&step](const List<scalarField>& solution)
    {
        forAll(solution, k)
        {
            step.s[k].primitiveFieldRef() = solution[k];
            step.s[k].correctBoundaryConditions();
        }
    };

    // The Newton matrix of the unknown saturations, reused
    fvScalarMatrix eqn(ds, dimless);

    // The least of the sweeps' largest corrections, each at most half the
    // one before, and the iteration it came at: the iterations have
    // stalled when stallWindow iterations do not halve it
    scalar least = VGREAT;
    label leastAt = nIterations_;

    while (!converged_ && failure_.empty())
    {
        converged_ = true;
        step.chooseReference();
        scalar sweepResidual = 0;

        for (label turn = 0; turn < n - 1; ++turn)
        {
            step.setTurn(turn);
            clear(eqn);
            step.evaluate(&eqn);

            // The largest correction a residual asks for; a diagonal that
            // is zero or not a number has no correction (a cell emptied of
            // its fluid, or a step far beyond what the transport can take)
            scalar residual = 0;
            label worst = -1;
            label singular = -1;
            forAll(eqn.source(), celli)
            {
                const scalar d = eqn.diag()[celli];
                const scalar r = eqn.source()[celli];
                if (!std::isfinite(d) || !std::isfinite(r) || d == 0)
                {
                    singular = celli;
                    break;
                }

                const scalar c = mag(r)/mag(d);
                if (c > residual)
                {
                    residual = c;
                    worst = celli;
                }
            }

            if (returnReduce(singular >= 0, orOp<bool>()))
            {
                converged_ = false;
                failure_ =
                    "the Newton matrix of the phase transport has a zero or"
                    " non-finite diagonal at the cell at "
                  + cellPosition(singular, 1);
                break;
            }

            const scalar maxResidual = returnReduce(residual, maxOp<scalar>());
            if (maxResidual < saturationTolerance)
            {
                continue;
            }

            // Out of iterations, or stalled: the fractions and fluxes are
            // those of the last saturations
            converged_ = false;
            sweepResidual = max(sweepResidual, maxResidual);
            const bool stalled =
                stallWindow > 0 && nIterations_ - leastAt >= stallWindow;
            if (nIterations_ - passStart == maxNewtonIterations || stalled)
            {
                failure_ =
                    "the phase transport did not converge in "
                  + Foam::name(nIterations_ - passStart)
                  + " Newton iterations"
                  + (stalled ? " (stalled" : " (")
                  + (stalled ? "; a" : "a") + " saturation correction of "
                  + Foam::name(maxResidual) + " left at the cell at "
                  + cellPosition(worst, residual == maxResidual) + ")";
                break;
            }

            ds.primitiveFieldRef() = 0;
            ds.correctBoundaryConditions();
            lduMatrix::solver::New
            (
                ds.name(),
                eqn,
                eqn.boundaryCoeffs(),
                eqn.internalCoeffs(),
                ds.boundaryField().scalarInterfaces(),
                controls
            )->solve(ds.primitiveFieldRef(), eqn.source());

            step.sweep = nIterations_ - passStart;
            step.correct(ds);
        }

        if
        (
            !converged_
         && failure_.empty()
         && nIterations_++ - passStart == maxNewtonIterations
        )
        {
            break;
        }
        if (sweepResidual < 0.5*least)
        {
            least = sweepResidual;
            leastAt = nIterations_;
        }

        // Converged at the wells' factors: a well whose capped phase the
        // end of the step takes beyond its cap is given new factors, and
        // the step solved again
        if (converged_ && capsRates)
        {
            scalar leak = 0;
            const List<scalarList> factors(step.capFactors);
            const bool changed = step.holdCaps(leak);
            if (leak < bestLeak)
            {
                bestLeak = leak;
                bestFactors = factors;
                forAll(bestSolution, k)
                {
                    bestSolution[k] = step.s[k].primitiveField();
                }
            }

            // Solutions that from the third on do not halve what the last
            // took beyond the caps approach what cannot be taken: the best
            // so far stands
            const bool approaching = capPasses < 2 || leak < 0.5*lastLeak;
            lastLeak = leak;

            if
            (
                changed
             && approaching
             && leak > transportStep::capSolutionTolerance
             && capPasses < maxCapPasses
            )
            {
                // Solved again from the step's start at the new factors, so
                // that every solution follows the same path
                ++capPasses;
                converged_ = false;
                passStart = nIterations_;
                least = VGREAT;
                leastAt = nIterations_;
                restore(startSolution);
            }
            else if (bestLeak < leak)
            {
                restore(bestSolution);
                step.capFactors = bestFactors;
                step.evaluate(nullptr);
            }
            else
            {
                // The current solution stands, with its factors
                step.capFactors = factors;
            }
        }
        else if (!converged_ && !failure_.empty() && capPasses > 0)
        {
            // At the new factors the transport failed: the solution that
            // took least beyond the caps stands, and the next pressure
            // solution corrects the well's rates
            restore(bestSolution);
            step.capFactors = bestFactors;
            step.evaluate(nullptr);
            failure_.clear();
            converged_ = true;
        }
    }


    return converged_;
}


bool Foam::porousTransport::subSteps
(
    transportStep& step,
    const scalarField& deltaT
)
{
    const fvMesh& mesh = fluid_.mesh();
    const label n = step.n;
    const scalarField& V = mesh.V();

    // The state at the start of the step: each phase's mass per volume and
    // its fraction
    List<scalarField> m0(step.m0);
    List<scalarField> start(n);
    forAll(start, k)
    {
        start[k] = fluid_.movingPhases()[k].primitiveField();
    }

    // What the sub-steps moved, by their share of the step: the phases'
    // face fluxes, mass sources and the wells' rates
    List<scalarField> F(n, scalarField(mesh.nInternalFaces(), Zero));
    List<FieldField<Field, scalar>> Fb(n);
    List<scalarField> Sm(n, scalarField(V.size(), Zero));
    List<List<scalarField>> wellRates(step.wellRates);
    forAll(Fb, k)
    {
        Fb[k].setSize(mesh.boundary().size());
        forAll(mesh.boundary(), patchi)
        {
            Fb[k].set
            (
                patchi,
                new scalarField(mesh.boundary()[patchi].size(), Zero)
            );
        }
    }
    forAll(wellRates, seti)
    {
        forAll(wellRates[seti], k)
        {
            wellRates[seti][k] = 0;
        }
    }

    // Sub-steps, each halved where its Newton iterations stall, down to
    // 2^-maxHalvings of the step, and doubled again where a sub-step of
    // twice the length would have ended
    label halvings = 1;
    label done = 0;
    const label whole = 1 << maxHalvings;
    nSubSteps_ = 0;
    while (done < whole)
    {
        const label size = min(whole >> halvings, whole - done);
        const scalar share = scalar(size)/whole;
        step.deltaT = share*deltaT;
        step.m0 = m0;
        step.startFrom(start);

        if
        (
            !newton
            (
                step,
                halvings < maxHalvings ? stallIterations : 0
            )
        )
        {
            if (halvings == maxHalvings)
            {
                return false;
            }
            ++halvings;
            continue;
        }

        // The sub-step stands: its end is the next one's start
        done += size;
        ++nSubSteps_;
        forAll(F, k)
        {
            F[k] += share*step.F[k];
            forAll(Fb[k], patchi)
            {
                Fb[k][patchi] += share*step.Fb[k][patchi];
            }
            Sm[k] += share*step.Sm[k];
            start[k] = step.alpha[k];
            m0[k] = step.alpha[k]*step.rho[k]().primitiveField();
        }
        forAll(wellRates, seti)
        {
            forAll(wellRates[seti], k)
            {
                wellRates[seti][k] += share*step.wellRates[seti][k];
            }
        }

        // Where it ends a sub-step of twice its length, the next may take
        // that length again
        if (halvings > 1 && done % (whole >> (halvings - 1)) == 0)
        {
            --halvings;
        }
    }

    // The step's fluxes, sources and well rates are the sub-steps'
    step.F.transfer(F);
    step.Fb.transfer(Fb);
    step.Sm = Sm;
    step.wellRates = wellRates;

    Info<< "Phase transport: the step's Newton iterations stalled; "
        << nSubSteps_ << " sub-steps" << endl;

    return true;
}


void Foam::porousTransport::solve
(
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates
)
{
    const fvMesh& mesh = fluid_.mesh();
    UPtrList<phaseModel>& phases =
        const_cast<phaseSystem&>(fluid_).movingPhases();
    const label n = phases.size();

    transportStep step
    (
        fluid_, kr_, pcChain_, pcWetting_, pcKinks_, dcS(), Sm, deltaT,
        wells, wellRates
    );

    nIterations_ = 0;
    nSubSteps_ = 1;

    // The whole step, its Newton iterations held to what a step that
    // converges takes; where they stall the step is sub-stepped
    if (!newton(step, stallIterations))
    {
        subSteps(step, deltaT);
    }

    // A cell that the step would leave without fluid
    if (converged_)
    {
        label emptied = -1;
        forAll(mesh.V(), celli)
        {
            scalar sum = 0;
            for (label k = 0; k < n; ++k)
            {
                sum += step.alpha[k][celli];
            }
            if (!(sum > 0))
            {
                emptied = celli;
                break;
            }
        }

        if (returnReduce(emptied >= 0, orOp<bool>()))
        {
            converged_ = false;
            failure_ =
                "the phase transport would empty the cell at "
              + cellPosition(emptied, 1) + " of its fluid";
        }
    }

    // A transport that failed leaves the fractions as they were: the step
    // is repeated or the run stops
    if (!converged_)
    {
        if (failure_.empty())
        {
            failure_ = "the phase transport did not converge";
        }
        return;
    }

    forAll(phases, k)
    {
        phaseModel& phase = phases[k];
        volScalarField& alpha = phase;
        alpha.primitiveFieldRef() = step.alpha[k];
        alpha.correctBoundaryConditions();

        surfaceScalarField& alphaPhi = phase.alphaPhiRef();
        surfaceScalarField& alphaRhoPhi = phase.alphaRhoPhiRef();
        alphaPhi.primitiveFieldRef() = step.F[k];
        alphaRhoPhi.primitiveFieldRef() =
            step.rhof[k].primitiveField()*step.F[k];

        forAll(mesh.boundary(), patchi)
        {
            alphaPhi.boundaryFieldRef()[patchi] == step.Fb[k][patchi];
            alphaRhoPhi.boundaryFieldRef()[patchi] ==
                step.rhof[k].boundaryField()[patchi]*step.Fb[k][patchi];
        }
    }
}


void Foam::porousTransport::linearise
(
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates,
    const List<scalarField>& s,
    const label turn,
    fvScalarMatrix& eqn
)
{
    transportStep step
    (
        fluid_, kr_, pcChain_, pcWetting_, pcKinks_, dcS(), Sm, deltaT,
        wells, wellRates
    );
    forAll(s, k)
    {
        step.s[k].primitiveFieldRef() = s[k];
        step.s[k].correctBoundaryConditions();
    }
    step.chooseReference();
    step.setTurn(turn);
    clear(eqn);
    step.evaluate(&eqn);
}


const Foam::surfaceScalarField& Foam::porousTransport::dcS()
{
    // The coefficient of the face difference of the capillary pressures
    // depends on the mesh alone
    if (!dcS_.valid())
    {
        const fvMesh& mesh = fluid_.mesh();
        dcS_.reset
        (
            new surfaceScalarField
            (
                "dcS",
                mesh.nonOrthDeltaCoeffs()*mesh.magSf()
            )
        );
    }
    return dcS_();
}


void Foam::porousTransport::clear(fvScalarMatrix& eqn)
{
    eqn.diag() = 0;
    eqn.upper() = 0;
    eqn.lower() = 0;
    eqn.source() = 0;
    forAll(eqn.boundaryCoeffs(), patchi)
    {
        eqn.boundaryCoeffs()[patchi] = 0;
        eqn.internalCoeffs()[patchi] = 0;
    }
}


Foam::string Foam::porousTransport::cellPosition
(
    const label celli,
    const bool here
) const
{
    // The cell of the processor that has it, or of the lowest that does
    const fvMesh& mesh = fluid_.mesh();
    const bool has = here && celli >= 0;
    const label proc =
        returnReduce(has ? Pstream::myProcNo() : Pstream::nProcs(), minOp<label>());
    const vector C =
        returnReduce
        (
            Pstream::myProcNo() == proc ? mesh.C()[celli] : vector::min,
            maxOp<vector>()
        );

    OStringStream os;
    os  << C;
    if (!Pstream::parRun())
    {
        os  << " (cell " << celli << ")";
    }
    return os.str();
}


// ************************************************************************* //
