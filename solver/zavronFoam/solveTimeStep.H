// Advance the time and run the outer iterations of the step. A step that
// does not stand (its transport did not converge, or it overfills a cell's
// pores) is repeated from its start with half the time step, and so, when
// the step is adjustable, is one whose outer correctors did not converge
// under their control; one that changed a saturation by far more than the
// time-step control's target with the target over the change, at most
// maxStepCuts times, every field of every mesh set back to its value at
// the start of the step; with a fixed time step, or local time stepping,
// the run stops instead, naming the cell and the time
{
    const label maxStepCuts = 10;

    const TimeState stepStart(runTime);

    // Only a step that may be cut needs its start
    stepStartFields startFields(runTime);
    if (adjustTimeStep && !LTS)
    {
        startFields.store();
    }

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

        // An adjustable step whose outer correctors did not converge, or
        // that changed a saturation by far more than the control's target,
        // is repeated shorter: by half, or by the target over the change
        string why;
        scalar cutFactor = 0.5;
        const bool adjustable = adjustTimeStep && !LTS;
        bool stands = timeStepControl->stepStands(why, pimple.flow());
        if (stands && adjustable && pimple.unconverged())
        {
            why =
                "its outer correctors did not converge within "
              + Foam::name(pimple.nCorrPIMPLE()) + " at time "
              + runTime.timeName();
            stands = false;
        }
        if (stands && adjustable)
        {
            stands = timeStepControl->changeStands(why, cutFactor);
        }
        if (stands)
        {
            // The next step grows from the one that stood
            if (cut)
            {
                timeStepControl->setDeltaTGrown(runTime.deltaTValue());
            }
            outer.correctMixture();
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

        // The fields first, while the time is that of the failed attempt
        // (their old times stay those of the step's start); the step is
        // shortened as it is, without fitting it to the write times
        startFields.restore();
        const scalar deltaT = cutFactor*runTime.deltaTValue();
        static_cast<TimeState&>(runTime) = stepStart;
        runTime.setDeltaT(deltaT, false);

        Info<< "Step cut: " << why.c_str() << "; repeated from time "
            << runTime.timeName() << " with deltaT = " << runTime.deltaTValue()
            << nl << endl;
    }
}
