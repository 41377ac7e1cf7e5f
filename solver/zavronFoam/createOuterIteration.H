// The outer iteration of the reservoir: its mesh, phase system, controls,
// models, constraints and fields
outerIteration outer
(
    mesh,
    fluid,
    pimple,
    fvModels,
    fvConstraints,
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
