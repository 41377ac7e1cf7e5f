// Total flux of the phase system
surfaceScalarField& phi = fluid.phi();
