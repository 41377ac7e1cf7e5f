// Grow the time step by the factor of the time-step control, by at most
// 1 + 0.1 f and 1.2, and keep it below maxDeltaT. The growth starts from
// the step the rule gave last (the control's deltaTGrown, which a continued
// run reads back), not from a step shortened to land on a write time or
// the end time, so that landing never holds the step back; after a cut it
// starts from the step that stood. The factor, measured over the step
// taken, is scaled to that step.
//
// Steps land exactly on the end time and, with an adjustable run-time
// write control, on each write time: a step that would pass one is cut to
// reach it, and one that would leave less than a step to go shares the
// rest with the next, so that no step is cut to a sliver
{
    const scalar deltaT0 = runTime.deltaTValue();
    scalar deltaTGrown = timeStepControl->deltaTGrown();
    const scalar f =
        timeStepControl->timeStepGrowthFactor()*(deltaT0/deltaTGrown);

    deltaTGrown =
        min
        (
            min(min(f, 1 + 0.1*f), 1.2)*deltaTGrown,
            maxDeltaT
        );
    timeStepControl->setDeltaTGrown(deltaTGrown);

    scalar deltaT = deltaTGrown;

    const scalar t = runTime.value();
    scalar next = runTime.endTime().value();

    const dictionary& controlDict = runTime.controlDict();
    const word writeControl
    (
        controlDict.lookupOrDefault<word>("writeControl", "timeStep")
    );
    if (writeControl == "adjustableRunTime" || writeControl == "adjustable")
    {
        // The write time after the last one the time object has counted:
        // it counts a write time once a step ends within half a step of it
        const scalar interval = controlDict.get<scalar>("writeInterval");
        const scalar t0 = runTime.startTime().value();
        const label written =
            label((t - t0 + 0.5*min(deltaT0, interval))/interval);
        next = min(next, t0 + (written + 1)*interval);
    }

    const scalar rest = next - t;
    if (rest > 0)
    {
        if (deltaT >= rest)
        {
            deltaT = rest;
        }
        else if (2*deltaT > rest)
        {
            deltaT = rest/2;
        }
    }

    runTime.setDeltaT(deltaT, false);

    Info<< "deltaT = " << runTime.deltaTValue() << endl;
}
