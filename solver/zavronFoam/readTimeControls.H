// Time-step controls of the control dictionary

adjustTimeStep =
    runTime.controlDict().lookupOrDefault("adjustTimeStep", false);

maxCo = readInRangeOrDefault<scalar>
(
    runTime.controlDict(),
    "maxCo",
    1,
    inputRange::positive()
);

maxDeltaT = readInRangeOrDefault<scalar>
(
    runTime.controlDict(),
    "maxDeltaT",
    timeStepLimits::great,
    inputRange::positive()
);
