// Form of the momentum and pressure equations; with local time stepping
// the face form also needs the reciprocal local time step on the faces

const Switch faceMomentum
(
    pimple.dict().lookupOrDefault<Switch>("faceMomentum", false)
);

tmp<surfaceScalarField> trDeltaTf;

if (LTS && faceMomentum)
{
    trDeltaTf = tmp<surfaceScalarField>
    (
        new surfaceScalarField
        (
            IOobject
            (
                fv::localEulerDdt::rDeltaTfName,
                runTime.timeName(),
                mesh,
                IOobject::READ_IF_PRESENT,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedScalar("one", dimless/dimTime, 1)
        )
    );
}
