// Start-up pressure: the hydrostatic initialisation at a fresh start of a
// compressible system, otherwise p = p_rgh + rho gh, or the pressure read
// when a run continues. p is written in every case.
{
    const bool fluidStaticInitialisation
    (
        pimple.dict().get<bool>("fluidStaticInitialisation")
    );

    // A continued run keeps the p it reads, which the densities of the
    // compressible phases follow, and takes p_rgh of it at the mixture
    // density of the fractions it reads (a step leaves them so; a version
    // that wrote p_rgh of the pressure solution's density did not)
    if (!startsAtBeginTime(runTime))
    {
        if (pimple.flow())
        {
            p_rgh = p - fluid.rho()*gh;
        }
    }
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
