// Advance the time and run the outer iterations of the step. A step that
// does not stand (its transport did not converge, or it overfills a cell's
// pores) is repeated from its start with half the time step, at most
// maxStepCuts times; with a fixed time step, or local time stepping, the
// run stops instead, naming the cell and the time
{
    const label maxStepCuts = 10;

    const TimeState stepStart(runTime);

    for (label cut = 0; ; ++cut)
    {
        runTime++;

        Info<< "Time = " << runTime.timeName() << nl << endl;

        // Once a transport has failed, the step's remaining outer
        // iterations do nothing
        bool failed = false;
        while (pimple.loop())
        {
            fluid.finalOuterIteration() = pimple.finalIter();

            if (!failed)
            {
                outer.solveOuterIteration();
                failed = !fluid.transportConverged();
            }
        }

        string why;
        if (timeStepControl->stepStands(why))
        {
            break;
        }

        if (LTS)
        {
            FatalErrorInFunction
                << "The step cannot stand: " << why.c_str()
                << ". A local time step cannot be cut: lower maxDeltaT"
                << " (now "
                << pimple.dict().lookupOrDefault<scalar>
                   (
                       "maxDeltaT",
                       timeStepLimits::great
                   )
                << " s) or maxCo in"
                << " the PIMPLE dictionary" << exit(FatalError);
        }
        if (!adjustTimeStep)
        {
            FatalErrorInFunction
                << "The step cannot stand: " << why.c_str()
                << "; shorten the time step, or switch adjustTimeStep on"
                << " for the run to cut such a step"
                << exit(FatalError);
        }
        if (cut == maxStepCuts)
        {
            FatalErrorInFunction
                << "The step cannot stand after " << maxStepCuts
                << " cuts: " << why.c_str() << exit(FatalError);
        }

        const scalar deltaT = 0.5*runTime.deltaTValue();
        static_cast<TimeState&>(runTime) = stepStart;
        runTime.setDeltaT(deltaT);

        Info<< "Step cut: " << why.c_str() << "; repeated from time "
            << runTime.timeName() << " with deltaT = " << runTime.deltaTValue()
            << nl << endl;
    }
}
