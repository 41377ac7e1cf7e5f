/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::porousTransport

Description
    Implicit (sequential-implicit) transport of the moving phases of a
    porous phase system over one time step, the total flux phi of the last
    pressure solution held fixed.

    Each phase's mass is conserved to round-off: its new fraction is
        alpha_i = (m_i^0/V + dt (S_i - div(rho_i F_i)/V))/rho_i,
    with m_i^0 the mass at the start of the step, S_i its mass sources and
    F_i its face fluxes. On each face the fluxes follow each phase's own
    potential at the fixed total flux q (porousFaceFluxes):
        F_i = Lambda_i (G_i - P),   sum_i F_i = q,
        G_i = (b rho_i)_f (g & Sf) - snGrad(pc offset of i) |Sf|,
    Lambda_i being phase i's mobility lambda = kr/mu (of the saturations
    at the end of the step) times the face permeability normal to the
    face, taken from the side that phase i's potential drives it out of
    (phase-potential upwinding), and P the common pressure difference that
    makes the fluxes sum to q. Where no phase can move on its upstream side
    the phases take their mobilities from the other sides, so that the
    total flux is carried; with no mobility on either side nothing moves.

    The saturations
        s_i = alpha_i/(sum of the fluid fractions)
    solve R_i = alpha_i - s_i sum_k alpha_k = 0 by Newton's method,
    capillarity included: no Courant or capillary limit holds the step. In
    each sweep every cell takes the phase that holds the most as its
    reference; the other phases take turns (n - 1 of them, the t-th other
    phase of each cell in turn t), each turn solving one linear system for
    its saturations against the reference's, so that neither the order of
    the phases nor an absent phase holds a correction back. A correction is
    limited to the cell's trust radius (0.2 at most), to the saturations of
    the two phases within [0, 1], and stops at the first bend it would
    cross of the two phases' fractional flow (its inflection points and the
    kinks of the relative permeabilities, found once per step on the first
    rock's laws and the mean viscosities): the Newton iteration of a steep,
    highly mobile phase (gas) then converges where a full correction would
    overshoot.
    It stops likewise, exactly on it, at the first kink of the capillary
    law of either phase (capillaryPressureModel::kinks: where Brooks-Corey
    reaches its cap pcMax), whose slope there is that of the curved side:
    from the flat, capped side a correction would not see the capillary
    pressure it crosses into, land high up the steep end and be thrown
    back below the cap, cycling between the two sides of the kink.

    Where buoyancy drives the phases counter-current the flux of a face bends
    also where gravity turns a phase back and where a phase stops at its end
    saturation, points that move with the ratio of buoyancy to the total flux
    on each face; a cell whose correction turns back the last one without
    halving it (from the fifth sweep on; before, twice in a row) has crossed
    one, and its trust radius shrinks to half that last correction, until a
    correction goes on the same way. The two-cycles across such a point (gas
    at its end saturation under a gas tongue, with oil draining through it)
    then converge.

    Where the iterations of the whole step still stall (25 iterations that do
    not halve the largest correction), the step is solved again from its start
    in sub-steps at the same total flux, each sub-step halved where its own
    iterations stall, down to a sixteenth of the step (whose iterations run to
    the limit of 40), and doubled again where a sub-step of twice its length
    would have ended. Each sub-step starts from the masses the one before
    left, so that each phase's mass still changes by exactly the step's net
    inflow and sources: the step's phase fluxes, limited sources and the
    wells' shares are the sub-steps' means, weighted by their lengths.

    Boundary faces: where a phase's velocity is fixed, its flux is that of
    the velocity and its boundary fraction; elsewhere the total boundary
    flux is split by the mobilities of the cell (outflow) or of the boundary
    fractions (inflow), by the other's where these have none; coupled
    faces are faces like the inner ones.

    On a mesh that moves, the fluxes are relative to the mesh and m_i^0 is
    the mass of the cell's volume at the start of the step.

    Wells. A well's connections (wellConnections) that share their total
    rate by mobility take, in their cells, the total rate shared by the
    mobilities of the saturations at the end of the step, in place of the
    rates of their density sources, inside the same Newton iterations.

    A step whose Newton iterations do not converge in its smallest
    sub-steps, whose Newton matrix
    meets a zero or non-finite diagonal, or that would leave a cell without
    fluid, is reported (converged() false, failure() naming the cell) for
    the time loop to cut and repeat; the fractions stay as they were.

SourceFiles
    porousTransport.C

\*---------------------------------------------------------------------------*/

#ifndef porousTransport_H
#define porousTransport_H

#include "volFields.H"
#include "surfaceFields.H"
#include "UPtrList.H"
#include "wellConnections.H"
#include "fvMatricesFwd.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;
class phaseModel;
class capillaryPressureModel;
class relativePermeabilityModel;
class transportStep;

/*---------------------------------------------------------------------------*\
                       Class porousTransport Declaration
\*---------------------------------------------------------------------------*/

class porousTransport
{
    // Private Data

        //- The phase system
        const phaseSystem& fluid_;

        //- Relative permeability law of each (moving phase, rock) pair,
        //  moving phase first
        List<UPtrList<const relativePermeabilityModel>> kr_;

        //- Per moving phase, the capillary models down its chain of
        //  non-wetting partners with the moving index of each model's
        //  wetting phase
        List<UPtrList<const capillaryPressureModel>> pcChain_;
        List<labelList> pcWetting_;

        //- Per moving phase, the saturations at which the slope of a
        //  capillary law of which it is the wetting phase jumps, in
        //  increasing order
        List<scalarList> pcKinks_;

        //- Face coefficient of the difference of the pressure offsets,
        //  the face area over the distance of the cells (kept until the
        //  mesh moves)
        autoPtr<surfaceScalarField> dcS_;

        //- Whether the last solve converged
        bool converged_;

        //- Newton iterations of the last solve
        label nIterations_;

        //- Sub-steps of the last solve
        label nSubSteps_;

        //- Why the last solve failed, with the cell where it did; empty
        //  when it converged
        string failure_;


    // Private Member Functions

        //- The position of a cell for a message: the cell of this
        //  processor when here, else of the processor that has one
        string cellPosition(const label celli, const bool here) const;

        //- The coefficient of the face difference of the pressure offsets
        const surfaceScalarField& dcS();

        //- Zero the coefficients and source of a matrix
        static void clear(fvScalarMatrix& eqn);

        //- Newton's iterations of a step from its start saturations;
        //  whether they converged (failure_ says why not). With stallWindow
        //  > 0 they stop as stalled when so many iterations do not halve
        //  the largest correction
        bool newton(transportStep& step, const label stallWindow);

        //- The step again from its start in sub-steps of the total flux
        //  (deltaT the whole step's), each halved where its iterations
        //  stall; on success the step holds the last sub-step's fractions
        //  and the sub-steps' mean fluxes, sources and well rates
        bool subSteps(transportStep& step, const scalarField& deltaT);


public:

    //- Runtime type information
    ClassName("porousTransport");


    // Constructors

        //- Construct for the phase system
        explicit porousTransport(const phaseSystem& fluid);

        //- No copy construct
        porousTransport(const porousTransport&) = delete;

        //- No copy assignment
        void operator=(const porousTransport&) = delete;


    // Member Functions

        //- After mesh motion: drop the coefficients of the old geometry
        void movePoints();

        //- Advance the fractions of the moving phases over the step with
        //  their mass sources Sm (kg/m3/s, per moving phase in order; a
        //  sink is limited in place to what its cell holds, and the wells'
        //  shares are added) and the time step of each cell; sets each
        //  phase's fraction and its fraction and mass fluxes to those of
        //  the step. The wells that share their total rates by mobility
        //  get their phase rates in wellRates (per set, per moving phase,
        //  per connection, kg/s). A solve that fails leaves the fractions
        //  and fluxes as they were
        void solve
        (
            List<scalarField>& Sm,
            const scalarField& deltaT,
            const UPtrList<wellConnections>& wells,
            List<List<scalarField>>& wellRates
        );

        //- The Newton matrix and residual of a state, as solve builds them
        //  (for tests of the Jacobian): with the saturations s (per moving
        //  phase) at the end of the step, the matrix of turn "turn" (0 to
        //  the number of moving phases less 2) and its source, minus the
        //  residual. The matrix's field gives the coupled patches
        void linearise
        (
            List<scalarField>& Sm,
            const scalarField& deltaT,
            const UPtrList<wellConnections>& wells,
            List<List<scalarField>>& wellRates,
            const List<scalarField>& s,
            const label turn,
            fvScalarMatrix& eqn
        );

        //- Whether the last solve converged
        bool converged() const
        {
            return converged_;
        }

        //- Newton iterations of the last solve
        label nIterations() const
        {
            return nIterations_;
        }

        //- Sub-steps of the last solve: 1 unless its Newton iterations
        //  stalled over the whole step
        label nSubSteps() const
        {
            return nSubSteps_;
        }

        //- Why the last solve failed, naming the cell; empty when it
        //  converged
        const string& failure() const
        {
            return failure_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
