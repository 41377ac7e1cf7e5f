/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "byDt.H"
#include "fvcFlux.H"
#include "fvcMeshPhi.H"
#include "fvcReconstruct.H"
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

    PtrList<surfaceScalarField> Cs;
    PtrList<surfaceVectorField> Vs;
    PtrList<surfaceScalarField> alpharAUfs;
    PtrList<surfaceScalarField> rAUfs;
    phaseCoefficients(AUfs, alphafs, Cs, Vs, alpharAUfs, rAUfs);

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
        fluid_.fillFields("phiHbyA", dimVolume/dimTime, phiHbyAs);

        // Fluxes are oriented; so are the zero fluxes of the other phases
        forAll(phiHbyAs, phasei)
        {
            phiHbyAs[phasei].setOriented();
        }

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

        surfaceScalarField phiHbyA
        (
            IOobject
            (
                "phiHbyA",
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh_,
            dimensionedScalar("zero", dimVolume/dimTime, 0)
        );
        phiHbyA.setOriented();

        forAll(phases, phasei)
        {
            phiHbyA += alphafs[phasei]*phiHbyAs[phasei];
        }

        fluid_.MRF().makeRelative(phiHbyA);
        fvc::makeRelative(phiHbyA, phases[0].U());

        correctPressure
        (
            phiHbyA,
            Cs,
            Vs,
            alphafs,
            true,
            [&]
            (
                const fvScalarMatrix& pEqnIncomp,
                const surfaceScalarField& rAUf,
                const PtrList<fvScalarMatrix>& pEqnComps
            )
            {
                fluid_.phi() = phiHbyA + pEqnIncomp.flux();

                const surfaceScalarField mSfGradp
                (
                    "mSfGradp",
                    pEqnIncomp.flux()/rAUf
                );

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    const label i = phase.index();

                    phase.phiRef() = phiHbyAs[i] + alpharAUfs[i]*mSfGradp;
                    phase.alphaPhiRef() = alphafs[i]*phase.phi();
                    phase.alphaRhoPhiRef() =
                        fvc::interpolate(phase.rho())*phase.alphaPhi();
                }

                updateDilatation(pEqnComps);

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    fluid_.MRF().makeRelative(phase.phiRef());
                    fvc::makeRelative(phase.phiRef(), phase.U());
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    const volScalarField& alpha = phase;

                    phase.URef() =
                        fvc::reconstruct
                        (
                            fvc::absolute
                            (
                                fluid_.MRF().absolute(phase.alphaPhi()),
                                phase.U()
                            )
                        )
                       /max(alpha, phase.residualAlpha());

                    phase.URef().correctBoundaryConditions();
                    phase.correctFaceVelocity();
                    fvConstraints_.constrain(phase.URef());
                }
            }
        );
    }

    f_.mu = fluid_.mu();
    f_.U = fluid_.U();

    UEqns.clear();
}


// ************************************************************************* //
