// The first time step of a fresh start keeps the Courant number below maxCo

if
(
    adjustTimeStep
 && runTime.timeIndex() == 0
 && CoNum > timeStepLimits::small
)
{
    runTime.setDeltaT
    (
        min
        (
            maxCo*runTime.deltaTValue()/CoNum,
            min(runTime.deltaTValue(), maxDeltaT)
        )
    );
}
