/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pipeTransport

Description
    Implicit transport of several moving phases without rock (a pipe, such
    as a well region) over one time step, the flux of the last pressure
    solution held fixed.

    Without rock the phases move together, without slip: every phase takes
    the mixture's volumetric flux F, its mass per volume c = alpha rho
    upwind. Each phase's mass balance over the step of each cell,
        V (c - c^0)/dt + sum_f F_f c_upwind = V (S+ - k c),
    is linear in c: the matrix has the positive diagonal V/dt + outflow + k V
    and the inflows off the diagonal, negative; every column sums to at
    least V/dt, so its inverse is non-negative and no phase goes negative,
    at any time step. The mass sources S of the fvModels on the phase's
    density field (kg/m3/s) inject explicitly where positive; the sinks
    of a cell take the mixture as the pipe carries it: their volume rate
    per volume k = -sum S-/rho over the phases, each phase at its mass per
    volume at the end of the step, implicitly, so that none takes more than
    the cell holds and a phase that arrives in the step leaves with the
    others.

    After the linear solve the face mass fluxes G = F c_upwind of the
    solution are kept, and each phase's mass follows from its balance with
    them and the sources applied. The fraction is that mass over the
    phase's current density; the volume that the step leaves in excess or
    short of the pipe is the pressure equation's to give back.

    The step fails, and leaves the fractions, fluxes and sources as they
    were (converged() false, failure() naming the phase, the cell and the
    value) when a phase's density in a cell is not positive and finite,
    when a mass comes out non-finite, when a phase's mass from its balance
    would be negative beyond round-off, or when it differs from the linear
    solution beyond round-off (the linear solve did not converge there).
    Round-off is a share massRoundOff of the mass that the cell's balance
    moves in the step, all phases together: a mass within it below zero is
    set to zero, which changes the mass by no more than that round-off.

    Boundary faces: where a phase's velocity is fixed its flux is that of
    the velocity; inflow carries the boundary's fraction and density;
    coupled faces carry the neighbour's mass upwind, like inner faces.
    With local time stepping each cell advances by its own step.

SourceFiles
    pipeTransport.C

\*---------------------------------------------------------------------------*/

#ifndef pipeTransport_H
#define pipeTransport_H

#include "volFields.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

/*---------------------------------------------------------------------------*\
                        Class pipeTransport Declaration
\*---------------------------------------------------------------------------*/

class pipeTransport
{
    // Private Data

        //- The phase system
        phaseSystem& fluid_;

        //- Whether the last solve succeeded
        bool converged_;

        //- Why the last solve failed, naming the cell; empty when it
        //  succeeded
        string failure_;


    // Private Member Functions

        //- When any processor has a failing cell (celli >= 0), fail the
        //  step: the failure is the texts before and after the value at
        //  the cell, then the cell's position (of the lowest processor
        //  that has one); whether it did
        bool fail
        (
            const label celli,
            const scalar value,
            const string& before,
            const string& after
        );


public:

    //- Runtime type information
    ClassName("pipeTransport");

    //- Round-off of the phases' masses, relative to the mass that a
    //  cell's balance moves in the step
    static constexpr scalar massRoundOff = 1e-10;


    // Constructors

        //- Construct for the phase system
        explicit pipeTransport(phaseSystem& fluid);

        //- No copy construct
        pipeTransport(const pipeTransport&) = delete;

        //- No copy assignment
        void operator=(const pipeTransport&) = delete;


    // Member Functions

        //- Whether the last solve succeeded
        bool converged() const
        {
            return converged_;
        }

        //- Why the last solve failed, naming the cell; empty when it
        //  succeeded
        const string& failure() const
        {
            return failure_;
        }

        //- Advance the fractions of the moving phases over the step with
        //  their mass sources Sm (kg/m3/s, per moving phase in order; each
        //  set in place to the source applied) and the time step of each
        //  cell; sets each phase's fraction and its fraction and mass
        //  fluxes to those of the step. A step that fails changes nothing
        void solve(List<scalarField>& Sm, const scalarField& deltaT);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
