/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::timeStepControl

Description
    Growth factor of the time step from the last step of a porous phase
    system: the smaller of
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
    stability: they set the accuracy.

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

Usage
    Optional sub-dictionary of constant/phaseProperties:
    \verbatim
    timeStepControl
    {
        maxDeltaAlpha   0.05;   // default 0.05
        maxCo           1;      // default 1
    }
    \endverbatim

SourceFiles
    timeStepControl.C

\*---------------------------------------------------------------------------*/

#ifndef timeStepControl_H
#define timeStepControl_H

#include "Time.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

/*---------------------------------------------------------------------------*\
                        Class timeStepControl Declaration
\*---------------------------------------------------------------------------*/

class timeStepControl
{
    // Private Data

        //- The time
        const Time& runTime_;

        //- The phase system
        const phaseSystem& fluid_;

        //- Largest allowed saturation change per step
        scalar maxDeltaAlpha_;

        //- Largest allowed porous Courant number
        scalar maxCo_;


    // Private Member Functions

        //- Read the limits
        void read();


public:

    //- Runtime type information
    ClassName("timeStepControl");

    //- Largest difference of a cell's fluid fractions from its porosity,
    //  relative to the porosity, in a step that stands
    static const scalar fillTolerance;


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
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
