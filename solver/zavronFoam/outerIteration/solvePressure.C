/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "byDt.H"
#include "fvcFlux.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::outerIteration::residualDdt
(
    const phaseModel& phase
) const
{
    const volScalarField& alpha = phase;
    const tmp<volScalarField> trho(phase.rho());
    const scalar residualAlpha = phase.residualAlpha().value();

    tmp<volScalarField> tresidualMass
    (
        volScalarField::New
        (
            IOobject::groupName("residualMass", phase.name()),
            mesh_,
            dimensionedScalar("zero", trho().dimensions(), Zero)
        )
    );

    // max(residualAlpha - alpha, 0) rho, cells and patches in one pass
    const auto mass = [residualAlpha]
    (
        const scalarField& alpha,
        const scalarField& rho,
        scalarField& m
    )
    {
        forAll(m, i)
        {
            m[i] = max(residualAlpha - alpha[i], scalar(0))*rho[i];
        }
    };
    mass(alpha, trho(), tresidualMass.ref().primitiveFieldRef());
    forAll(mesh_.boundary(), patchi)
    {
        mass
        (
            alpha.boundaryField()[patchi],
            trho().boundaryField()[patchi],
            tresidualMass.ref().boundaryFieldRef()[patchi]
        );
    }

    return byDt(tresidualMass);
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::predictedFlux
(
    const fvVectorMatrix& UEqn,
    const phaseModel& phase,
    const volScalarField& residualDdt,
    const surfaceScalarField& alpharAUf,
    const surfaceScalarField& phigF,
    const surfaceScalarField& ddtCorr
) const
{
    // H + residualDdt U.oldTime(), cells and patches in one pass
    tmp<volVectorField> tH(UEqn.H());
    {
        const volVectorField& U0 = phase.U()().oldTime();
        const auto add = []
        (
            const scalarField& residualDdt,
            const vectorField& U0,
            vectorField& H
        )
        {
            forAll(H, i)
            {
                H[i] += residualDdt[i]*U0[i];
            }
        };
        add(residualDdt, U0, tH.ref().primitiveFieldRef());
        forAll(mesh_.boundary(), patchi)
        {
            add
            (
                residualDdt.boundaryField()[patchi],
                U0.boundaryField()[patchi],
                tH.ref().boundaryFieldRef()[patchi]
            );
        }
    }

    const tmp<surfaceScalarField> tflux(fvc::flux(tH));

    tmp<surfaceScalarField> tphiHbyA
    (
        surfaceScalarField::New
        (
            IOobject::groupName("phiHbyA", phase.name()),
            mesh_,
            dimensionedScalar
            (
                "zero",
                alpharAUf.dimensions()*tflux().dimensions(),
                Zero
            )
        )
    );
    surfaceScalarField& phiHbyA = tphiHbyA.ref();
    phiHbyA.setOriented();

    // alpharAUf flux - phigF - ddtCorr, face by face
    const auto combine = []
    (
        const scalarField& alpharAUf,
        const scalarField& flux,
        const scalarField& phigF,
        const scalarField& ddtCorr,
        scalarField& phiHbyA
    )
    {
        forAll(phiHbyA, facei)
        {
            phiHbyA[facei] =
                alpharAUf[facei]*flux[facei] - phigF[facei] - ddtCorr[facei];
        }
    };

    combine
    (
        alpharAUf,
        tflux(),
        phigF,
        ddtCorr,
        phiHbyA.primitiveFieldRef()
    );
    forAll(mesh_.boundary(), patchi)
    {
        combine
        (
            alpharAUf.boundaryField()[patchi],
            tflux().boundaryField()[patchi],
            phigF.boundaryField()[patchi],
            ddtCorr.boundaryField()[patchi],
            phiHbyA.boundaryFieldRef()[patchi]
        );
    }

    return tphiHbyA;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::solvePressure(PtrList<fvVectorMatrix>& UEqns)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();
    const phaseSystem::phaseModelPartialList& movingPhases =
        fluid_.movingPhases();

    // Face phase fractions
    const PtrList<surfaceScalarField> alphafs(faceFractions());

    // The time term of the residual fraction, byDt(max(residualAlpha -
    // alpha, 0) rho), of the momentum diagonal and of the predicted flux
    PtrList<volScalarField> residualDdts(phases.size());

    // Face momentum diagonals: the matrix diagonal and the time term of
    // the residual fraction
    PtrList<surfaceScalarField> AUfs(phases.size());

    for (const phaseModel& phase : movingPhases)
    {
        residualDdts.set(phase.index(), residualDdt(phase).ptr());

        AUfs.set
        (
            phase.index(),
            new surfaceScalarField
            (
                IOobject::groupName("AUf", phase.name()),
                fvc::interpolate
                (
                    UEqns[phase.index()].A() + residualDdts[phase.index()],
                    "interpolate(AU." + phase.name() + ")"
                )
            )
        );
    }

    PtrList<surfaceScalarField> alpharAUfs;
    PtrList<surfaceScalarField> rAUfs;
    phaseCoefficients(AUfs, alphafs, alpharAUfs, rAUfs);
    const PtrList<surfaceScalarField>& Cs = fluid_.rAUfs();
    const PtrList<surfaceVectorField>& Vs = fluid_.rAUVfs();

    bool firstCorrector = true;
    while (pimple_.correct())
    {
        // The densities have followed the pressure of the last corrector:
        // the predicted fluxes take the residual term anew
        if (!firstCorrector)
        {
            for (const phaseModel& phase : movingPhases)
            {
                residualDdts.set(phase.index(), residualDdt(phase).ptr());
            }
        }
        firstCorrector = false;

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

                phiHbyAs.set
                (
                    i,
                    predictedFlux
                    (
                        UEqns[i],
                        phase,
                        residualDdts[i],
                        alpharAUfs[i],
                        phigFs[i],
                        ddtCorrs[i]
                    ).ptr()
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
                        phaseFlux
                        (
                            phiHbyAs[i],
                            Cs[i],
                            mSfGradp,
                            alphafs[i],
                            phase.residualAlpha().value()
                        );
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
