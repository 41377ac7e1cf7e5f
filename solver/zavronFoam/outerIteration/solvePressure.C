/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "byDt.H"
#include "fvcFlux.H"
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
        completePhaseFluxes(phiHbyAs);
        constrainBoundaryFluxes(phiHbyAs, &alphafs);

        // The phase fluxes of this form carry the phase fraction
        const tmp<surfaceScalarField> tphiHbyA
        (
            totalFlux(phiHbyAs, nullptr)
        );
        surfaceScalarField& phiHbyA = tphiHbyA.ref();

        correctPressure
        (
            phiHbyA,
            Cs,
            Vs,
            alphafs,
            false,
            [&]
            (
                const surfaceScalarField& mSfGradp,
                const PtrList<volScalarField>& compRates
            )
            {
                for (phaseModel& phase : fluid_.movingPhases())
                {
                    const label i = phase.index();

                    phase.phiRef() =
                        (phiHbyAs[i] + Cs[i]*mSfGradp)
                       /max(alphafs[i], phase.residualAlpha());
                    setPhaseFluxes(phase, alphafs[i]);
                }

                setDilatation(compRates);

                f_.p_rgh.relax();

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    reconstructVelocity(phase);
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
                    makeFluxRelative(phase);
                }

                for (phaseModel& phase : fluid_.movingPhases())
                {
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
