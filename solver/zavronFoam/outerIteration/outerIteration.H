/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::outerIteration

Description
    One PIMPLE outer iteration of a phase system on a mesh: the species,
    momentum, energy and pressure steps with the sources of the mesh's
    fvModels and the constraints of its fvConstraints.

    The component holds references to everything it works on and no state
    of its own beyond the options re-read every time step, so that it runs
    on the reservoir mesh of the solver and, in its face form, on any other
    mesh with its own phase system, controls and fields.

    In rock every outer iteration solves its pressure before its transport
    (sequential implicit): the pressure at the mobilities, densities and
    well shares of the fractions that the last outer iteration left (the
    step start's in the first), with the volume balance of the masses of
    the step's start, then the transport from the step's start with that
    pressure's fluxes. Outer iterations repeated until the total flux holds
    (the "phi" entry of outerCorrectorResidualControl) converge the
    mobilities. Under such a control, from a step's second outer
    iteration on, the fractions whose mobilities, densities and well
    shares the pressure takes are the Anderson mixing of the fractions
    that the step's last transports (up to accelerationDepth + 1)
    reached: the combination whose differences from the fractions their
    pressures took cancel best in the least-squares sense, each fraction
    moved from the last transport's by at most its own difference, held
    non-negative in each cell, started again when the difference grows
    by more than restartGrowth. The transport still starts from the
    masses of the step's start: the mixing changes no phase's mass. The
    last outer iteration of a step goes on while its
    fractions miss their pores by more than refillTolerance (beyond what
    the tolerance of the pressure's linear solver leaves) or a well takes
    a capped phase above its cap: it is solved again from the step's start
    at the same mobilities, the pressure taking the phase fluxes and
    densities of the last pass (the expansion of a gas whose share at a
    well changes) and the wells their rates at the shares that the
    transport reached, at most maxRefills times. A step whose outer loop
    ends short of convergence warns, once per run, where the mobilities of
    its end would move the total flux, or a well's rate, by more than the
    flux tolerance.

    Without rock (a pipe, a well region) an outer iteration solves the
    transport first and the pressure after it.

    On a mesh that moves, the rock moves with it: the phase fluxes and
    velocities are those relative to the rock, so to the mesh, and the
    pressure equation takes the change of the pores' volume.

    In the well-region mode (the outer iteration of a well solver's region,
    run once per reservoir outer iteration) the momentum and pressure are
    always solved in their face form and the fvModels are corrected in
    every outer iteration, whatever the PIMPLE switches say; there is one
    energy pass, no mesh motion and no turbulence correction, and the phase
    fractions and the species are solved as the well solver asks.

SourceFiles
    outerIteration.C
    warnOfLag.C
    meshMotion.C
    localTimeStep.C
    solveSpecies.C
    assembleMomentum.C
    solveEnergy.C
    solvePressure.C
    solvePressureFace.C
    compressibility.C
    pressureCorrector.C
    correctPressureTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef outerIteration_H
#define outerIteration_H

#include "phaseSystem.H"
#include "pimpleFlowControl.H"
#include "pressureReference.H"
#include "fvModels.H"
#include "fvConstraints.H"
#include "uniformDimensionedFields.H"
#include "surfaceFields.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class dynamicFvMesh;

/*---------------------------------------------------------------------------*\
                       Class outerIteration Declaration
\*---------------------------------------------------------------------------*/

class outerIteration
{
public:

    //- The fields an outer iteration works on, all held by reference
    struct fields
    {
        volScalarField& p;
        volScalarField& p_rgh;
        const volScalarField& buoyancy;
        const uniformDimensionedVectorField& g;
        volScalarField& gh;
        surfaceScalarField& ghf;
        const dimensionedScalar ghRef;
        volScalarField& rho;
        volScalarField& mu;
        volVectorField& U;
    };

    //- The steps a well region's outer iteration takes besides the models,
    //  momentum, energy and pressure
    struct wellRegionSteps
    {
        //- Solve the phase fractions (phaseSystem::solve)
        bool phaseFractions;

        //- Solve the species equations (with the thermophysics switch on)
        bool species;
    };


private:

    // Private Data

        //- The mesh
        fvMesh& mesh_;

        //- The mesh as a dynamic mesh, null when it cannot move
        dynamicFvMesh* dynamicMesh_;

        //- The phase system of the mesh
        phaseSystem& fluid_;

        //- PIMPLE control of the mesh
        pimpleFlowControl& pimple_;

        //- Source models of the mesh
        fvModels& fvModels_;

        //- Constraints of the mesh
        fvConstraints& fvConstraints_;

        //- Fields
        fields f_;

        //- Pressure reference
        const pressureReference& pressureReference_;

        //- Face form of momentum and pressure ("faceMomentum", fixed)
        const bool faceMomentum_;

        //- Local time stepping
        const bool LTS_;

        //- Well-region mode
        const bool wellRegion_;

        //- Steps of the well-region mode; both on for the reservoir
        const wellRegionSteps steps_;

        //- Whether the pressure being solved precedes a transport of the
        //  same outer iteration
        bool transportFollows_;

        //- Of the last such pressure: the volume rate per pore volume that
        //  its linear solver left unbalanced in each cell, which the
        //  fractions miss their pores by whatever the transport does
        scalarField solveImbalance_;


        // Options re-read every time step

            //- Energy corrector passes
            label nEnergyCorrectors_;

            //- Correct the flux after mesh motion
            bool correctPhi_;

            //- Print the mesh Courant number after mesh motion
            bool checkMeshCourantNo_;


        //- The fractions of the moving phases as the last outer iteration
        //  of a step began, whose mobilities and well shares its pressure
        //  takes in every pass
        List<scalarField> iterateFractions_;

        //- The fractions that the last pass's transport reached, from which
        //  a pass again starts its Newton iterations
        List<scalarField> lastTransportFractions_;

        //- Whether the run has warned that its outer iterations lag the
        //  mobilities
        bool warnedLag_;


        // Acceleration of the step's outer iterations: the moving phases'
        // fractions stacked phase by phase into one vector

            //- The fractions whose mobilities the last pressure took
            scalarField acceleratedIterate_;

            //- The fractions that the last transport reached, and their
            //  difference from those its pressure took
            scalarField lastTransport_;
            scalarField lastResidual_;

            //- Changes of the transports' fractions and of the differences
            //  between successive outer iterations, oldest first
            List<scalarField> transportChanges_;
            List<scalarField> residualChanges_;

        //- Volume per time that the mesh motion swept out of each cell
        //  when the total flux was last solved (empty: the mesh stood
        //  still), the pores' share of which the flux carries
        scalarField solvedSweptVolumes_;

        //- Face unit normals and the inverse of each cell's sum over its
        //  faces of Sf Sf/|Sf|, for the velocity reconstruction (kept
        //  until the mesh moves)
        mutable autoPtr<surfaceVectorField> faceNormals_;
        mutable autoPtr<volTensorField> reconstructionInverse_;


    // Private Member Functions

        //- Whether momentum and pressure are solved
        bool flow() const
        {
            return wellRegion_ || pimple_.flow();
        }

        //- Whether the fvModels are corrected
        bool correctModels() const
        {
            return wellRegion_ || pimple_.models();
        }

        //- Whether the outer iterations solve their pressure before their
        //  transport: in rock, in the reservoir
        bool pressureFirst() const;

        //- Set the fractions whose mobilities, densities and well shares
        //  the pressure of this outer iteration takes, and keep them as
        //  the iterate of a last outer iteration that may be solved again
        //  (first: the pressure is solved before the transport)
        void takeIterate(const bool first, const bool mayRefill);

        //- An outer iteration with the flow off: the fvModels and, with
        //  the thermophysics on, the transport at the total flux as it
        //  stands, species, energy and the phases' dilatation rates
        void solveWithoutFlow();

        //- Whether a step whose outer loop its control leaves unconverged
        //  is cut: the correctors under a control, the time step
        //  adjustable and not local
        bool cutsUnconverged() const;

        //- How far the last transport took a well's capped phase above its
        //  cap, relative to the cap (largest over the wells)
        scalar capExcess() const;

        //- After the transport of a step's last outer iteration (several
        //  moving phases, a mesh that stands still): whether to solve it
        //  again (pass refill + 1) because its fractions miss a cell's
        //  pores by more than refillTolerance beyond what the pressure's
        //  linear solver left, or a well takes a capped phase above its cap
        //  by more than refillTolerance of it; if so, the fractions are set
        //  back to those the outer iteration began with, whose mobilities
        //  the pressure takes again
        bool restartToFill(const label refill);

        //- Set the moving phases' fractions, one field per moving phase
        void setFractions(const List<scalarField>& fractions);

        //- The moving phases' fractions stacked phase by phase
        tmp<scalarField> stackedFractions() const;

        //- Before the pressure of each outer iteration of a step whose
        //  correctors iterate to convergence: in the first, record the
        //  fractions; after it, set the fractions whose mobilities,
        //  densities and well shares the pressure takes to the Anderson
        //  mixing of the last transports' answers that best cancels their
        //  differences from the fractions their pressures took, each moved
        //  from the last answer by at most its own difference, none
        //  negative
        void accelerateFractions();

        //- Mixing coefficients that minimise |residual - sum_j gamma_j
        //  residualChanges_[j]|, by Gram-Schmidt; a change that the
        //  earlier ones nearly span is dropped with those before it
        scalarField mixingCoefficients(const scalarField& residual);

        //- After the last transport of a step whose outer loop has not
        //  converged: warn, once per run, when the mobilities of the end of
        //  the step would move the total flux, or a well's rate, by more
        //  than the flux tolerance from what the last pressure took
        void warnOfLag();

        //- Mesh update of the first (or every) outer iteration
        void moveMesh();

        //- Record the volumes that the mesh motion sweeps while the total
        //  flux is solved
        void recordMeshMotion();

        //- Momentum, energy (when asked, once the fluxes are known) and
        //  pressure, and the kinematics after them
        void solveFlow(const bool energy);

        //- Face interpolates of the phase fractions, one per phase
        PtrList<surfaceScalarField> faceFractions() const;

        //- From the face momentum diagonals of the moving phases: the phase
        //  system's C and V (its rAUfs() and rAUVfs(), every phase), and
        //  the moving phases' alpharAUf = C/mf and, in the face form,
        //  rAUf = C/mf^2
        void phaseCoefficients
        (
            PtrList<surfaceScalarField>& AUfs,
            const PtrList<surfaceScalarField>& alphafs,
            PtrList<surfaceScalarField>& alpharAUfs,
            PtrList<surfaceScalarField>& rAUfs
        );

        //- Start of a pressure corrector: mixture density, p_rgh, boundary
        //  flux and the gravity, surface-tension and capillary flux of
        //  every phase, weighted by coeffs
        PtrList<surfaceScalarField> forceFluxes
        (
            const PtrList<surfaceScalarField>& coeffs
        );

        //- Whether a source implicit in the pressure (a compressibility
        //  matrix with a diagonal) fixes the pressure level
        bool sourcesFixLevel(const PtrList<fvScalarMatrix>& pEqnComps) const;

        //- The volume per time that the fluxes of the pressure are to give
        //  back to the pores (more than one moving phase; else invalid);
        //  with a free pressure level, only what moves within the domain
        tmp<volScalarField> volumeBalance(const bool freeLevel) const;

        //- Without rock: the pressure equation pEqn (pEqnIncomp + comp)
        //  solved for the increment of p_rgh, its residual and the flux
        //  taken from the differences of p_rgh across the faces. The
        //  mixture's face coefficient (dt/rho) makes the products of the
        //  coefficients with p_rgh exceed the flux that their difference
        //  gives by (dt/dx)^2/psi and more, beyond double precision: a pipe
        //  at rest would move by the round-off of p_rgh. A closed pipe of
        //  compressible phases takes the level of p_rgh from its volume
        //  balance alone, which the solver cannot resolve in its matrix.
        //  Returns the total flux: phiHbyA and that of the pressure, whose
        //  sum a force flux far larger would round away
        tmp<surfaceScalarField> solvePipePressure
        (
            const surfaceScalarField& phiHbyA,
            fvScalarMatrix& pEqnIncomp,
            const fvScalarMatrix& comp,
            const fvScalarMatrix& pEqn
        );

        //- One flux on both sides of every coupled face: the mean of the
        //  two sides' (each side sums terms far larger than the flux in
        //  its own order)
        void syncCoupledFlux(surfaceScalarField& flux) const;

        //- Face flux of a pressure matrix (symmetric) from the differences
        //  of psi across the faces; homogeneous: without the boundary
        //  values of psi and the non-orthogonal correction (an increment)
        tmp<surfaceScalarField> differenceFlux
        (
            fvScalarMatrix& M,
            const volScalarField& psi,
            const bool homogeneous
        ) const;

        //- The predicted fluxes of the phases without one get zero fluxes;
        //  all are oriented
        void completePhaseFluxes(PtrList<surfaceScalarField>& phiHbyAs);

        //- On the patches that fix a moving phase's velocity, its predicted
        //  flux is that of the velocity (times the face fraction when
        //  given)
        void constrainBoundaryFluxes
        (
            PtrList<surfaceScalarField>& phiHbyAs,
            const PtrList<surfaceScalarField>* alphafs
        ) const;

        //- The registered total predicted flux "phiHbyA": the sum of the
        //  phase fluxes, weighted by the face fractions when given, made
        //  relative to the rotating zones (the phase fluxes are relative
        //  to the rock, which moves with the mesh)
        tmp<surfaceScalarField> totalFlux
        (
            const PtrList<surfaceScalarField>& phiHbyAs,
            const PtrList<surfaceScalarField>* alphafs
        ) const;

        //- The time term of a phase's residual fraction in the cell form,
        //  byDt(max(residualAlpha - alpha, 0) rho): of its momentum
        //  diagonal and of its predicted flux
        tmp<volScalarField> residualDdt(const phaseModel& phase) const;

        //- Predicted flux of a phase in the cell form, which carries the
        //  phase fraction: alpharAUf flux(H + residualDdt U.oldTime())
        //  - phigF - ddtCorr
        tmp<surfaceScalarField> predictedFlux
        (
            const fvVectorMatrix& UEqn,
            const phaseModel& phase,
            const volScalarField& residualDdt,
            const surfaceScalarField& alpharAUf,
            const surfaceScalarField& phigF,
            const surfaceScalarField& ddtCorr
        ) const;

        //- Flux of a phase in the cell form from its predicted flux and
        //  the pressure's: (phiHbyA + C mSfGradp)/max(alphaf, residualAlpha)
        tmp<surfaceScalarField> phaseFlux
        (
            const surfaceScalarField& phiHbyA,
            const surfaceScalarField& C,
            const surfaceScalarField& mSfGradp,
            const surfaceScalarField& alphaf,
            const scalar residualAlpha
        ) const;

        //- The fraction flux alphaf phi and the mass flux of a phase from
        //  its flux
        void setPhaseFluxes
        (
            phaseModel& phase,
            const surfaceScalarField& alphaf
        ) const;

        //- Cell vectors from face fluxes, as fvc::reconstruct
        tmp<volVectorField> reconstruct
        (
            const surfaceScalarField& flux
        ) const;

        //- Phase velocity, relative to the rock, from its fraction flux
        void reconstructVelocity(phaseModel& phase) const;

        //- Phase flux relative to the rotating zones
        void makeFluxRelative(phaseModel& phase) const;

        //- Boundary conditions, face velocity and constraints of a phase
        //  velocity
        void correctVelocity(phaseModel& phase) const;

        //- Keep the gradients of the fixed-flux pressure boundaries of
        //  p_rgh as they are for this time step (for the compressibility
        //  without a pressure solution)
        void holdPressureBoundaries();

        //- Rest of a pressure corrector, shared by both forms: the sums of
        //  the coefficients, the fixed-flux pressure gradients, the
        //  compressibility matrices, the non-orthogonal correctors with,
        //  in the last, the total flux and then
        //  finalCorrector(mSfGradp, compRates) (the compressibility
        //  matrices' volume rates at p_rgh), and the pressure and density
        //  update
        template<class FinalCorrector>
        void correctPressure
        (
            surfaceScalarField& phiHbyA,
            const PtrList<surfaceScalarField>& Cs,
            const PtrList<surfaceVectorField>& Vs,
            const PtrList<surfaceScalarField>& alphafs,
            const bool allPhasesInBoundaryFlux,
            const FinalCorrector& finalCorrector
        );


public:

    // Static Data Members

        //- The largest share of a cell's pores by which a step that solves
        //  its pressure first may miss them without being solved again
        static const scalar refillTolerance;

        //- The most passes of such a step after its first
        static const label maxRefills;

        //- The most earlier outer iterations of a step that the
        //  acceleration mixes
        static const label accelerationDepth;

        //- Growth of the difference between the fractions a transport
        //  reached and those its pressure took, from one outer iteration to
        //  the next, beyond which the acceleration starts again
        static const scalar restartGrowth;


    // Constructors

        //- Construct from the objects of a mesh; mesh may be moved when it
        //  is a dynamicFvMesh of a moving type
        outerIteration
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
        );

        //- Construct the well-region mode from the objects of a well region
        outerIteration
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
        );

        //- No copy construct
        outerIteration(const outerIteration&) = delete;

        //- No copy assignment
        void operator=(const outerIteration&) = delete;


    // Member Functions

        //- Re-read the options of the time step from the PIMPLE dictionary
        //  (a well region reads none)
        void read();

        //- Set the local time step (local time stepping only)
        void setLocalTimeStep();

        //- One outer iteration
        void solveOuterIteration();

        //- The mixture's density, viscosity and velocity of the phases as
        //  a step that stood leaves them, and p_rgh of that density, as a
        //  run continued from its time takes them: the pressure equation
        //  set them before the transport
        void correctMixture();


        // Steps

            //- Species equations of every multicomponent phase
            void solveSpecies();

            //- Momentum matrices of the moving phases, one slot per phase
            PtrList<fvVectorMatrix> assembleMomentum();

            //- Energy equations of the anisothermal phases
            void solveEnergy();

            //- Pressure equation, cell-momentum form; frees UEqns
            void solvePressure(PtrList<fvVectorMatrix>& UEqns);

            //- Pressure equation, face-momentum form; frees UEqns
            void solvePressureFace(PtrList<fvVectorMatrix>& UEqns);

            //- Compressibility matrices of p_rgh, one slot per phase
            PtrList<fvScalarMatrix> assembleCompressibility();

            //- Dilatation rates of the phases with a compressibility matrix
            void updateDilatation
            (
                const PtrList<fvScalarMatrix>& compressibilityMatrices
            );

            //- Dilatation rates of the phases with a compressibility matrix
            //  from the matrices' volume rates at p_rgh (M & p_rgh)
            void setDilatation(const PtrList<volScalarField>& compRates);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "correctPressureTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
