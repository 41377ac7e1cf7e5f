// Grow the time step by the factor of the time-step control, by at most
// 1 + 0.1 f and 1.2, and keep it below maxDeltaT. The last steps end
// exactly at endTime: a step that would pass it is cut to reach it, and
// one that would leave less than a step to go shares the rest with the
// next, so that no step is cut to a sliver and the run never stops short
{
    const scalar f = timeStepControl->timeStepGrowthFactor();

    scalar deltaT =
        min
        (
            min(min(f, 1 + 0.1*f), 1.2)*runTime.deltaTValue(),
            maxDeltaT
        );

    const scalar rest = runTime.endTime().value() - runTime.value();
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

    runTime.setDeltaT(deltaT);

    Info<< "deltaT = " << runTime.deltaTValue() << endl;
}
