// Start-up pressure: the hydrostatic initialisation at a fresh start of a
// compressible system, otherwise p = p_rgh + rho gh, or the pressure read
// when a run continues. p is written in every case.
{
    const bool fluidStaticInitialisation
    (
        pimple.dict().get<bool>("fluidStaticInitialisation")
    );

    if (fluid.incompressible() || !fluidStaticInitialisation)
    {
        p = p_rgh + fluid.rho()*gh;
    }
    else if (startsAtBeginTime(runTime))
    {
        #include "hydrostaticInitialisation.H"
    }

    p.write();
}
