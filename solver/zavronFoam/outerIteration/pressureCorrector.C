/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "surfaceInterpolate.H"
#include "fvcSnGrad.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::PtrList<Foam::surfaceScalarField>
Foam::outerIteration::faceFractions() const
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    PtrList<surfaceScalarField> alphafs(phases.size());

    forAll(phases, phasei)
    {
        const volScalarField& alpha = phases[phasei];

        alphafs.set(phasei, fvc::interpolate(alpha).ptr());
        alphafs[phasei].rename("pEqn" + alphafs[phasei].name());
    }

    return alphafs;
}


void Foam::outerIteration::phaseCoefficients
(
    PtrList<surfaceScalarField>& AUfs,
    const PtrList<surfaceScalarField>& alphafs,
    PtrList<surfaceScalarField>& Cs,
    PtrList<surfaceVectorField>& Vs,
    PtrList<surfaceScalarField>& alpharAUfs,
    PtrList<surfaceScalarField>& rAUfs
)
{
    const label nPhases = fluid_.phases().size();

    fluid_.fillFields("AUf", dimDensity/dimTime, AUfs);

    fluid_.setAUfs(AUfs, alphafs);
    Vs = fluid_.rAUVfContributions();
    Cs = fluid_.rAUfContributions();

    alpharAUfs.setSize(nPhases);
    rAUfs.setSize(nPhases);

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const label i = phase.index();
        const surfaceScalarField mf(max(alphafs[i], phase.residualAlpha()));

        alpharAUfs.set
        (
            i,
            new surfaceScalarField
            (
                IOobject::groupName("alpharAUf", phase.name()),
                Cs[i]/mf
            )
        );
    }
    fluid_.fillFields("alpharAUfs", dimTime/dimDensity, alpharAUfs);

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const label i = phase.index();
        const surfaceScalarField mf(max(alphafs[i], phase.residualAlpha()));

        rAUfs.set
        (
            i,
            new surfaceScalarField
            (
                IOobject::groupName("rAUf", phase.name()),
                alpharAUfs[i]/mf
            )
        );
    }
    fluid_.fillFields("rAUfs", dimTime/dimDensity, rAUfs);
}


Foam::PtrList<Foam::surfaceScalarField> Foam::outerIteration::forceFluxes
(
    const PtrList<surfaceScalarField>& coeffs
)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    volScalarField& rho = f_.rho;

    rho = fluid_.rho();
    f_.p_rgh = f_.p - rho*f_.gh;

    fluid_.correctBoundaryFlux();

    PtrList<surfaceScalarField> phigFs(phases.size());

    const surfaceScalarField ghSnGradRho
    (
        "ghSnGradRho",
        f_.ghf*fvc::snGrad(rho)*mesh_.magSf()
    );

    const surfaceScalarField gSf(f_.g & mesh_.Sf());

    forAll(phases, phasei)
    {
        const phaseModel& phase = phases[phasei];

        // Capillarity is asked for before surface tension
        const tmp<surfaceScalarField> capillarity(fluid_.capillarity(phase));
        const tmp<surfaceScalarField> surfaceTension
        (
            fluid_.surfaceTension(phase)
        );

        phigFs.set
        (
            phasei,
            (
                coeffs[phasei]
               *(
                   (
                       (
                           ghSnGradRho
                         - fvc::interpolate(f_.buoyancy*(phase.rho() - rho))
                          *gSf
                       )
                     - surfaceTension*mesh_.magSf()
                   )
                 - capillarity*mesh_.magSf()
                )
            ).ptr()
        );
    }

    return phigFs;
}


// ************************************************************************* //
