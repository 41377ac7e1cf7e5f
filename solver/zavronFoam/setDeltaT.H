// Grow the time step by the factor of the time-step control, by at most
// 1 + 0.1 f and 1.2, and keep it below maxDeltaT
{
    const scalar f = timeStepControl->timeStepGrowthFactor();

    runTime.setDeltaT
    (
        min
        (
            min(min(f, 1 + 0.1*f), 1.2)*runTime.deltaTValue(),
            maxDeltaT
        )
    );

    Info<< "deltaT = " << runTime.deltaTValue() << endl;
}
