// Start-up pressure: the hydrostatic initialisation at a fresh start of a
// compressible system, otherwise p = p_rgh + rho gh, or the pressure read
// when a run continues. p is written in every case.
{
    const bool fluidStaticInitialisation
    (
        pimple.dict().get<bool>("fluidStaticInitialisation")
    );

    // A continued run keeps the p it reads, which the densities of the
    // compressible phases follow (a step leaves p_rgh of the mixture
    // density of its end fractions, as this run computes it)
    if (!startsAtBeginTime(runTime))
    {}
    else if (fluid.incompressible() || !fluidStaticInitialisation)
    {
        p = p_rgh + fluid.rho()*gh;
    }
    else
    {
        #include "hydrostaticInitialisation.H"
    }

    p.write();
}
