// Time-step controls of the control dictionary

adjustTimeStep =
    runTime.controlDict().lookupOrDefault("adjustTimeStep", false);

maxCo = runTime.controlDict().lookupOrDefault<scalar>("maxCo", 1);

maxDeltaT = runTime.controlDict().lookupOrDefault<scalar>
(
    "maxDeltaT",
    timeStepLimits::great
);
