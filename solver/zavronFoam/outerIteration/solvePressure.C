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

void Foam::outerIteration::solvePressure(PtrList<fvVectorMatrix>& UEqns)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();
    const phaseSystem::phaseModelPartialList& movingPhases =
        fluid_.movingPhases();

    // Face phase fractions
    const PtrList<surfaceScalarField> alphafs(faceFractions());

    // Face momentum diagonals: the matrix diagonal and the time term of
    // the residual fraction
    PtrList<surfaceScalarField> AUfs(phases.size());

    for (const phaseModel& phase : movingPhases)
    {
        const volScalarField& alpha = phase;

        AUfs.set
        (
            phase.index(),
            new surfaceScalarField
            (
                IOobject::groupName("AUf", phase.name()),
                fvc::interpolate
                (
                    UEqns[phase.index()].A()
                  + byDt
                    (
                        max(phase.residualAlpha() - alpha, scalar(0))
                       *phase.rho()
                    ),
                    "interpolate(AU." + phase.name() + ")"
                )
            )
        );
    }

    PtrList<surfaceScalarField> Cs;
    PtrList<surfaceVectorField> Vs;
    PtrList<surfaceScalarField> alpharAUfs;
    PtrList<surfaceScalarField> rAUfs;
    phaseCoefficients(AUfs, alphafs, Cs, Vs, alpharAUfs, rAUfs);

    while (pimple_.correct())
    {
        const PtrList<surfaceScalarField> phigFs(forceFluxes(Cs));

        // Predicted phase fluxes, which carry the phase fraction
        PtrList<surfaceScalarField> phiHbyAs(phases.size());
        {
            const PtrList<surfaceScalarField> ddtCorrs
            (
                fluid_.ddtCorrFluxes(alpharAUfs, false)
            );

            for (const phaseModel& phase : movingPhases)
            {
                const label i = phase.index();
                const volScalarField& alpha = phase;

                phiHbyAs.set
                (
                    i,
                    new surfaceScalarField
                    (
                        IOobject::groupName("phiHbyA", phase.name()),
                        alpharAUfs[i]
                       *fvc::flux
                        (
                            UEqns[i].H()
                          + byDt
                            (
                                max(phase.residualAlpha() - alpha, scalar(0))
                               *phase.rho()
                            )
                           *phase.U()().oldTime()
                        )
                      - phigFs[i]
                      - ddtCorrs[i]
                    )
                );
            }
        }
        fluid_.fillFields("phiHbyA", dimVolume/dimTime, phiHbyAs);

        // Fluxes are oriented; so are the zero fluxes of the other phases
        forAll(phiHbyAs, phasei)
        {
            phiHbyAs[phasei].setOriented();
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
            phiHbyA += phiHbyAs[phasei];
        }

        fluid_.MRF().makeRelative(phiHbyA);
        fvc::makeRelative(phiHbyA, movingPhases[0].U());

        correctPressure
        (
            phiHbyA,
            Cs,
            Vs,
            alphafs,
            false,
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

                    phase.phiRef() =
                        (phiHbyAs[i] + Cs[i]*mSfGradp)
                       /max(alphafs[i], phase.residualAlpha());
                    phase.alphaPhiRef() = alphafs[i]*phase.phi();
                    phase.alphaRhoPhiRef() =
                        fvc::interpolate(phase.rho())*phase.alphaPhi();
                }

                updateDilatation(pEqnComps);

                f_.p_rgh.relax();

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
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    fluid_.MRF().makeRelative(phase.phiRef());
                    fvc::makeRelative(phase.phiRef(), phase.U());
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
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
