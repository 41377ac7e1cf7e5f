/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pimpleFlowControl

Description
    PIMPLE control with switches for the parts of an outer iteration:
    "flow" (momentum and pressure), "models" (correction of the fvModels)
    and "thermophysics" (species and energy), all on by default, and
    "moveMeshOuterCorrectors" (mesh update in every outer iteration, off by
    default). The final-iteration test holds once the outer loop has
    converged or the outer corrector number reaches "nOuterCorrectors".

    Convergence is controlled as in OpenFOAM 9:

    - "outerCorrectorResidualControl": one dictionary per field name or
      regular expression with "tolerance" and "relTol". From the second
      outer corrector on, the loop has converged when, for every field
      listed and solved, the initial residual of its first solution in the
      last corrector is below "tolerance", or below "relTol" times that of
      its first solution in the time step. One more, final, corrector then
      follows.

      An entry "phi" controls the total flux instead: its residual in a
      corrector is the largest change of the registered total flux "phi"
      over the corrector, relative to the largest total flux, so that the
      loop goes on until the flux that the phases were moved with holds.

      A step whose outer loop ends at its last corrector without having
      converged, with a field of the control measured in it, is
      unconverged(): the solver cuts it when its time step is adjustable.

      The change of the total flux in the last corrector of a step is
      measured in every step; the first step (after the run's first) whose
      outer loop did not converge and whose last corrector moved it by more
      than the "phi" tolerance (without a "phi" entry, by more than
      defaultFluxTolerance) is warned of, once per run, on the reservoir
      mesh (a well region warns only with an entry of its own), unless the
      outer iteration checks the lag of its phases itself
      (checkHeldFlux(false)).

    - "residualControl": one tolerance per field name or regular
      expression. The run ends, writing the fields, at the first time step
      in which the initial residual of the first solution of every field
      listed and solved is below its tolerance.

    "nOuterCorrectors" and "nCorrectors" must be at least 1,
    "nNonOrthogonalCorrectors" at least 0.

    OpenFOAM v1912's pimpleControl, the base, would read "residualControl"
    as its own outer-loop control; it is therefore given a dictionary name
    that no case uses, and this class reads every control itself.

SourceFiles
    pimpleFlowControl.C

\*---------------------------------------------------------------------------*/

#ifndef pimpleFlowControl_H
#define pimpleFlowControl_H

#include "pimpleControl.H"
#include "wordRe.H"
#include "HashTable.H"
#include "surfaceFields.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class Time;

/*---------------------------------------------------------------------------*\
                      Class pimpleFlowControl Declaration
\*---------------------------------------------------------------------------*/

class pimpleFlowControl
:
    public pimpleControl
{
    // Private Data

        //- Name of the control dictionary in the solution dictionary
        const word dictName_;

        //- Solve momentum and pressure
        bool flow_;

        //- Correct the fvModels
        bool models_;

        //- Solve species and energy
        bool thermophysics_;

        //- Update the mesh in every outer iteration
        bool moveMeshOuterCorrectors_;

        //- Convergence of the outer correctors: field pattern, absolute
        //  and relative tolerance
        List<fieldData> corrResidualControl_;

        //- Convergence of the run: field pattern and absolute tolerance
        List<fieldData> runResidualControl_;

        //- Number of solutions of each controlled field in the time step
        //  at the start of the current outer corrector
        HashTable<label, word> solveIndex_;

        //- The total flux at the start of the current outer corrector
        autoPtr<surfaceScalarField> phiStart_;

        //- Change of the total flux, relative to the largest, in the first
        //  and in the last outer corrector of the time step (-1: none)
        scalar firstPhiChange_;
        scalar phiChange_;

        //- Whether the run has warned of a flux that did not hold
        bool warnedPhiChange_;

        //- Whether to warn of a flux that did not hold (not where the
        //  outer iteration solves its pressure before its transport, and
        //  checks the lag of its mobilities itself)
        bool checkHeldFlux_;

        //- Whether the outer loop of the last time step ended short of
        //  the convergence its control asked for
        bool unconverged_;


    // Private Member Functions

        //- Read the tolerances of a residual control dictionary
        List<fieldData> readResidualControl
        (
            const dictionary& dict,
            const word& name,
            const bool corrector
        ) const;

        //- The control of the field, or null
        static const fieldData* findControl
        (
            const List<fieldData>& controls,
            const word& fieldName
        );

        //- The initial residuals of the first solution of the field in the
        //  time step and of its solution number solvei; false when the
        //  field is not a volume field of the mesh
        bool initialResiduals
        (
            const entry& solverPerformance,
            const label solvei,
            scalar& first,
            scalar& ith,
            label& nSolves
        ) const;

        //- Measure the change of the total flux over the corrector that
        //  has just run, and keep the flux for the next
        void updatePhiChange();

        //- Warn, once per run, when the last corrector of a step that did
        //  not converge moved the total flux by more than its tolerance
        void checkPhiChange();

        //- Whether the outer correctors have converged; checked: whether
        //  a field of the control was measured
        bool corrCriteriaSatisfied(bool& checked) const;

        //- Record the number of solutions of the controlled fields
        void updateCorrSolution();

        //- Whether the last time step met the residual control of the run
        bool runConverged() const;


protected:

    // Protected Member Functions

        //- Read the controls
        virtual bool read();

        //- Not used: the convergence tests are this class's own
        virtual bool criteriaSatisfied();


public:

    //- Runtime type information
    TypeName("pimpleFlowControl");

    //- Relative change of the total flux in a step's last corrector above
    //  which the run warns, when no "phi" entry gives one
    static const scalar defaultFluxTolerance;


    // Constructors

        //- Construct from the mesh and the name of the control dictionary
        explicit pimpleFlowControl
        (
            fvMesh& mesh,
            const word& dictName = "PIMPLE"
        );


    //- Destructor
    virtual ~pimpleFlowControl() = default;


    // Member Functions

        //- The control dictionary
        const dictionary dict() const;

        //- Solve momentum and pressure
        bool flow() const
        {
            return flow_;
        }

        //- Correct the fvModels
        bool models() const
        {
            return models_;
        }

        //- Solve species and energy
        bool thermophysics() const
        {
            return thermophysics_;
        }

        //- Update the mesh in every outer iteration
        bool moveMeshOuterCorrectors() const
        {
            return moveMeshOuterCorrectors_;
        }

        //- Final outer iteration: converged, or the last corrector
        bool finalIter() const
        {
            return converged_ || corr_ >= nCorrPIMPLE_;
        }

        //- Whether the outer correctors of the time step have converged
        bool converged() const
        {
            return converged_;
        }

        //- Whether the outer correctors iterate to convergence: several,
        //  with an outerCorrectorResidualControl
        bool correctorsControlled() const
        {
            return nCorrPIMPLE_ > 1 && corrResidualControl_.size();
        }

        //- Whether the outer loop of the last time step ended without the
        //  convergence its control asked for: several correctors, an
        //  outerCorrectorResidualControl with a field measured in the
        //  last of them, and none converged
        bool unconverged() const
        {
            return unconverged_;
        }

        //- The tolerance of the total flux: that of the "phi" entry of
        //  "outerCorrectorResidualControl", else defaultFluxTolerance
        scalar fluxTolerance() const;

        //- Whether to warn of a flux that did not hold
        void checkHeldFlux(const bool check)
        {
            checkHeldFlux_ = check;
        }

        //- Outer corrector loop: whether another corrector follows
        virtual bool loop();

        //- Re-read the controls and end a run that has converged; whether
        //  the time loop goes on
        bool run(Time& time);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
