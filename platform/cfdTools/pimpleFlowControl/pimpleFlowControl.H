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

SourceFiles
    pimpleFlowControl.C

\*---------------------------------------------------------------------------*/

#ifndef pimpleFlowControl_H
#define pimpleFlowControl_H

#include "pimpleControl.H"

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

        //- Solve momentum and pressure
        bool flow_;

        //- Correct the fvModels
        bool models_;

        //- Solve species and energy
        bool thermophysics_;

        //- Update the mesh in every outer iteration
        bool moveMeshOuterCorrectors_;


protected:

    // Protected Member Functions

        //- Read the controls
        virtual bool read();


public:

    //- Runtime type information
    TypeName("pimpleFlowControl");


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

        //- Re-read the controls; whether the time loop goes on
        bool run(Time& time);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
