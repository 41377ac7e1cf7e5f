/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    zavronFoam

Description
    Transient multiphase flow in porous rock with its wells: the fluid and
    rock phases of a phase system, the pressure p_rgh initialised
    hydrostatically with the porosity of the rock, and the wells acting as
    finite-volume models.

    With -postProcess the program builds the fields of every selected time
    and executes the configured function objects on them.

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "dynamicFvMesh.H"
#include "dynamicMeshTools.H"
#include "phaseSystem.H"
#include "timeStepControl.H"
#include "localEulerDdtScheme.H"
#include "pimpleFlowControl.H"
#include "pressureReference.H"
#include "beginTime.H"
#include "maxMin.H"
#include "fvModels.H"
#include "fvConstraints.H"
#include "timeSelector.H"
#include "functionObjectList.H"
#include "timeStepLimits.H"
#include "timeControls.H"
#include "fieldRange.H"
#include "stepStartFields.H"
#include "outerIteration.H"
#include "rockFreeMixture.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    #include "postProcess.H"

    #include "addListOptions.H"
    #include "setRootCase.H"
    #include "listOutput.H"

    checkControlDict(args);
    #include "createTime.H"
    checkEndTime(runTime);

    #include "createDynamicFvMesh.H"
    #include "createDyMControls.H"
    #include "createFields.H"
    #include "createFieldRefs.H"

    fluid.checkInitialState(startsAtBeginTime(runTime));
    rockFreeMixture::checkCapillaryPressure(fluid);
    #include "createFvModels.H"

    if (!LTS)
    {
        #include "CourantNo.H"
        #include "setInitialDeltaT.H"
    }

    // The step the growth rule gave last, before it was shortened to land
    // on a write time or the end time: the next step grows from it. A run
    // continued from a time that this program wrote reads it back
    if (!(timeStepControl->deltaTGrown() > 0))
    {
        timeStepControl->setDeltaTGrown(runTime.deltaTValue());
    }

    #include "createRDeltaTf.H"
    #include "createOuterIteration.H"

    Info<< "\nStarting time loop\n" << endl;

    while (pimple.run(runTime))
    {
        #include "readTimeControls.H"
        outer.read();

        if (LTS)
        {
            outer.setLocalTimeStep();
        }
        else if (adjustTimeStep)
        {
            #include "setDeltaT.H"
        }

        #include "solveTimeStep.H"

        runTime.write();

        Info<< "ExecutionTime = " << runTime.elapsedCpuTime() << " s"
            << "  ClockTime = " << runTime.elapsedClockTime() << " s"
            << nl << nl << endl;
    }

    Info<< "End\n" << endl;

    return 0;
}


// ************************************************************************* //
