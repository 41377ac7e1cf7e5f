// Fields of the case at the current time, in the order the models rely on;
// the post-processing mode builds them for every selected time.

#include "createRDeltaT.H"
#include "readGravitationalAcceleration.H"
#include "readhRef.H"

Info<< "Creating phaseSystem\n" << endl;

autoPtr<phaseSystem> fluidPtr(phaseSystem::New(mesh));
phaseSystem& fluid = fluidPtr();

#include "gh.H"

volScalarField& p = fluid.phases()[0].thermoRef().p();

Info<< "Reading field p_rgh\n" << endl;
volScalarField p_rgh
(
    IOobject
    (
        "p_rgh",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

volScalarField buoyancy
(
    IOobject
    (
        "buoyancy",
        runTime.timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::AUTO_WRITE
    ),
    mesh
);

checkFieldRange(p_rgh, inputRange::finite());

// A negative factor would turn gravity round
checkFieldRange(buoyancy, inputRange::nonNegative());

// The pressure limits are no longer read from the phase properties
if (fluid.found("pMin"))
{
    IOWarningInFunction(fluid)
        << "Pressure limits, pMin and pMax, are now read from "
        << pimple.dict().name() << endl;
}

pressureReference pressureReference
(
    p,
    p_rgh,
    pimple.dict(),
    fluid.incompressible()
);

#include "setInitialPressure.H"

mesh.setFluxRequired(p_rgh.name());

#include "createMixtureFields.H"

autoPtr<timeStepControl> timeStepControl
(
    timeStepControl::New(runTime, fluid)
);
