/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "byDt.H"
#include "fvcFlux.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::solvePressureFace(PtrList<fvVectorMatrix>& UEqns)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();
    const phaseSystem::phaseModelPartialList& movingPhases =
        fluid_.movingPhases();

    // Face phase fractions and old-time face phase masses
    const PtrList<surfaceScalarField> alphafs(faceFractions());

    PtrList<surfaceScalarField> alphaRho0fs(phases.size());
    forAll(phases, phasei)
    {
        const phaseModel& phase = phases[phasei];
        const volScalarField& alpha = phase;

        alphaRho0fs.set
        (
            phasei,
            fvc::interpolate
            (
                max(alpha.oldTime(), phase.residualAlpha())
               *phase.rho()().oldTime()
            ).ptr()
        );
    }

    // Face momentum diagonals: the interpolated matrix diagonal, the time
    // term of the face phase mass and the phase system's face term
    PtrList<surfaceScalarField> AUfs(phases.size());
    {
        const PtrList<surfaceScalarField> AFfs(fluid_.AFfs());

        for (const phaseModel& phase : movingPhases)
        {
            const label i = phase.index();

            AUfs.set
            (
                i,
                new surfaceScalarField
                (
                    IOobject::groupName("AUf", phase.name()),
                    byDt(alphaRho0fs[i])
                  + fvc::interpolate
                    (
                        UEqns[i].A(),
                        "interpolate(AU." + phase.name() + ")"
                    )
                  + AFfs[i]
                )
            );
        }
    }

    PtrList<surfaceScalarField> alpharAUfs;
    PtrList<surfaceScalarField> rAUfs;
    phaseCoefficients(AUfs, alphafs, alpharAUfs, rAUfs);
    const PtrList<surfaceScalarField>& Cs = fluid_.rAUfs();
    const PtrList<surfaceVectorField>& Vs = fluid_.rAUVfs();

    while (pimple_.correct())
    {
        const PtrList<surfaceScalarField> phigFs(forceFluxes(alpharAUfs));

        // Predicted phase fluxes (without the phase fraction)
        PtrList<surfaceScalarField> phiHbyAs(phases.size());

        for (const phaseModel& phase : movingPhases)
        {
            const label i = phase.index();

            const tmp<surfaceVectorField> tUf(phase.Uf());

            const surfaceScalarField phi0
            (
                tUf.valid()
              ? surfaceScalarField(mesh_.Sf() & tUf().oldTime())
              : surfaceScalarField
                (
                    fluid_.MRF().absolute(phase.phi()().oldTime())
                )
            );

            phiHbyAs.set
            (
                i,
                new surfaceScalarField
                (
                    IOobject::groupName("phiHbyA", phase.name()),
                    rAUfs[i]
                   *(
                       fvc::flux(UEqns[i].H())
                     + alphaRho0fs[i]*byDt(phi0)
                    )
                  - phigFs[i]
                )
            );
        }
        completePhaseFluxes(phiHbyAs);

        const PtrList<surfaceScalarField> explicitFluxes
        (
            fluid_.explicitFluxes(rAUfs)
        );

        forAll(phases, phasei)
        {
            if (explicitFluxes.set(phasei))
            {
                phiHbyAs[phasei] -= explicitFluxes[phasei];
            }
        }

        constrainBoundaryFluxes(phiHbyAs, nullptr);

        // The phase fluxes of this form are weighted by the face fractions
        const tmp<surfaceScalarField> tphiHbyA
        (
            totalFlux(phiHbyAs, &alphafs)
        );
        surfaceScalarField& phiHbyA = tphiHbyA.ref();

        correctPressure
        (
            phiHbyA,
            Cs,
            Vs,
            alphafs,
            true,
            [&]
            (
                const surfaceScalarField& mSfGradp,
                const PtrList<volScalarField>& compRates
            )
            {
                for (phaseModel& phase : fluid_.movingPhases())
                {
                    const label i = phase.index();

                    phase.phiRef() = phiHbyAs[i] + alpharAUfs[i]*mSfGradp;
                    setPhaseFluxes(phase, alphafs[i]);
                }

                setDilatation(compRates);

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    makeFluxRelative(phase);
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    reconstructVelocity(phase);
                    correctVelocity(phase);
                }
            }
        );
    }

    f_.mu = fluid_.mu();
    f_.U = fluid_.U();

    UEqns.clear();
}


// ************************************************************************* //
