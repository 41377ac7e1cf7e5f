/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::timeStepControl

Description
    The time step of a porous phase system by its accuracy: a target on
    the largest change of a moving phase's saturation in a step
    (maxDeltaAlpha), as reservoir simulators set theirs, and an optional
    limit on the porous Courant number (maxCo).

    The growth factor of the next step is the smaller of
        maxDeltaAlpha/(largest change of a moving phase's saturation in the
        last step)
    and
        maxCo/(largest porous Courant number of the last step),
    the porous Courant number of a cell being 0.5 deltaT (sum over its faces
    of the larger of |phi| and the moving phases' |alphaPhi|)/(porosity V),
    and, for several moving phases without rock, maxBuoyancyNumber/(omega
    deltaT), omega the largest buoyancy frequency of their mixture
    (rockFreeMixture): beyond it a stratified mixture overturns.
    A factor below 1 asks for a shorter step. When nothing changed and
    nothing flows the factor is GREAT; the solver bounds the growth itself.
    The transport being implicit, neither of the first two limits is one of
    stability: they set the accuracy, and by default only the saturation
    change does (maxCo is unbounded).

    A step that changed a saturation by more than twice the target does
    not keep it (changeStands): the solver repeats it, shortened by the
    target over the change, so that the target governs the first step of a
    run and the steps after a cut as well as those it grows.

    A step stands when its phase transport converged and every cell's fluid
    fractions fill its pores to within fillTolerance: a cell that holds
    too much and one that falls short are both steps that did not
    converge; the solver repeats such a step with a shorter one. On a mesh
    that moves, a cell may fall short by the largest share of a cell's
    volume that the step's motion took as well (the pressure at the step's
    end has risen to compress the fluid for that motion; the next step
    fills the pores). With the flow switched off, no pressure solution
    gives back the volume of a cell that falls short, so only a cell that
    holds too much fails the step.

    The control carries over a restart what the growth of the next step
    takes from the steps before it: the step that the growth rule gave last
    (before it was shortened to land on a write time or the end time) and
    the largest saturation change of the last step. Both are written with
    the fields, to <time>/uniform/timeStepControl, and read back by a run
    continued from that time, so that it takes the steps of the
    uninterrupted run (the fractions it reads carry no old time).

Usage
    Optional sub-dictionary of constant/phaseProperties:
    \verbatim
    timeStepControl
    {
        maxDeltaAlpha   0.2;    // target saturation change; default 0.2
        maxCo           10;     // default: no limit
    }
    \endverbatim

SourceFiles
    timeStepControl.C

\*---------------------------------------------------------------------------*/

#ifndef timeStepControl_H
#define timeStepControl_H

#include "Time.H"
#include "regIOobject.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

/*---------------------------------------------------------------------------*\
                        Class timeStepControl Declaration
\*---------------------------------------------------------------------------*/

class timeStepControl
:
    public regIOobject
{
    // Private Data

        //- The time
        const Time& runTime_;

        //- The phase system
        const phaseSystem& fluid_;

        //- The step that the growth rule gave last, from which the next
        //  step grows (not yet set: 0)
        scalar deltaTGrown_;

        //- Largest saturation change of the step before a continued run's
        //  first, as written by the run it continues (none: negative)
        scalar restartSaturationChange_;

        //- Largest allowed saturation change per step
        scalar maxDeltaAlpha_;

        //- Largest allowed porous Courant number
        scalar maxCo_;


    // Private Member Functions

        //- Read the limits
        void readLimits();

        //- Read the state written with the fields of the start time, if
        //  any
        void readState();


public:

    //- Runtime type information
    ClassName("timeStepControl");

    //- Largest difference of a cell's fluid fractions from its porosity,
    //  relative to the porosity, in a step that stands
    static const scalar fillTolerance;

    //- The largest saturation change that a step keeps, relative to the
    //  target maxDeltaAlpha
    static const scalar maxChangeRatio;

    //- Default target of the largest saturation change of a step
    static const scalar defaultMaxDeltaAlpha;


    // Constructors

        //- Construct from the time and the phase system
        timeStepControl(const Time& runTime, const phaseSystem& fluid);

        //- No copy construct
        timeStepControl(const timeStepControl&) = delete;

        //- No copy assignment
        void operator=(const timeStepControl&) = delete;


    // Selectors

        //- The time-step control of a phase system
        static autoPtr<timeStepControl> New
        (
            const Time& runTime,
            const phaseSystem& fluid
        );


    //- Destructor
    virtual ~timeStepControl() = default;


    // Member Functions

        //- Largest allowed saturation change per step
        scalar maxDeltaAlpha() const
        {
            return maxDeltaAlpha_;
        }

        //- Largest allowed porous Courant number
        scalar maxCo() const
        {
            return maxCo_;
        }

        //- Largest saturation change of a moving phase in the last step
        scalar maxSaturationChange() const;

        //- The step that the growth rule gave last, before it was shortened
        //  to land on a write time or the end time; 0 before the first
        scalar deltaTGrown() const
        {
            return deltaTGrown_;
        }

        //- Set the step from which the next step grows
        void setDeltaTGrown(const scalar deltaT)
        {
            deltaTGrown_ = deltaT;
        }

        //- Largest porous Courant number at the current time step
        scalar CourantNumber() const;

        //- Factor by which the next step may grow (or must shrink); the
        //  limits are re-read first
        scalar timeStepGrowthFactor();

        //- Whether the step just solved stands; when not, why, naming the
        //  cell and the time. Without a pressure solution (the flow
        //  switched off), which would give back the volume that the step
        //  leaves short of the pores, only an overfilled cell fails it
        bool stepStands(string& why, const bool pressureSolved = true) const;

        //- Whether the step just solved changed no saturation by more than
        //  maxChangeRatio times the target; when it did, why (the phase,
        //  the cell, the change and the time) and the factor by which to
        //  shorten it (the target over the change)
        bool changeStands(string& why, scalar& factor) const;


        // Write

            //- The state is written as a dictionary
            virtual const word& type() const
            {
                return dictionary::typeName;
            }

            //- The state a continued run reads: the grown step and the
            //  largest saturation change of the last step, at full
            //  precision
            virtual bool writeData(Ostream& os) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
