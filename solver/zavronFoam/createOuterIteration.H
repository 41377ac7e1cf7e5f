// The outer iteration of the reservoir: its mesh, phase system, controls,
// models, constraints and fields
outerIteration outer
(
    mesh,
    fluid,
    pimple,
    fvModels::New(mesh),
    fvConstraints::New(mesh),
    outerIteration::fields
    {
        p,
        p_rgh,
        buoyancy,
        g,
        gh,
        ghf,
        ghRef,
        rho,
        mu,
        U
    },
    pressureReference,
    faceMomentum,
    LTS
);
