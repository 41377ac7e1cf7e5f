/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "fixedFluxPressureFvPatchScalarField.H"
#include "findRefCell.H"
#include "fvcDiv.H"
#include "fvmLaplacian.H"
#include "byDt.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class FinalCorrector>
void Foam::outerIteration::correctPressure
(
    surfaceScalarField& phiHbyA,
    const PtrList<surfaceScalarField>& Cs,
    const PtrList<surfaceVectorField>& Vs,
    const PtrList<surfaceScalarField>& alphafs,
    const bool allPhasesInBoundaryFlux,
    const FinalCorrector& finalCorrector
)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    volScalarField& p = f_.p;
    volScalarField& p_rgh = f_.p_rgh;
    volScalarField& rho = f_.rho;

    const dimensionSet rAUDims(-1, 3, 1, 0, 0);

    // Sums of the phase coefficients
    surfaceScalarField rAUf
    (
        IOobject("rAUf", mesh_.time().timeName(), mesh_),
        mesh_,
        dimensionedScalar("zero", rAUDims, 0)
    );

    surfaceVectorField rAUVf
    (
        IOobject("rAUVf", mesh_.time().timeName(), mesh_),
        mesh_,
        dimensionedVector("zero", rAUDims, Zero)
    );

    forAll(phases, phasei)
    {
        rAUf += Cs[phasei];
        rAUVf += Vs[phasei];
    }

    // Normal gradient of the fixed-flux pressure boundaries from the
    // boundary flux of the phases
    {
        surfaceScalarField::Boundary phib
        (
            surfaceScalarField::Internal::null(),
            fluid_.phi().boundaryField()
        );
        phib = 0;

        forAll(phases, phasei)
        {
            const phaseModel& phase = phases[phasei];

            if (allPhasesInBoundaryFlux || !phase.excludedFromBoundaryFlux())
            {
                phib +=
                    alphafs[phasei].boundaryField()
                   *phase.phi()().boundaryField();
            }
        }

        setSnGrad<fixedFluxPressureFvPatchScalarField>
        (
            p_rgh.boundaryFieldRef(),
            (phiHbyA.boundaryField() - phib)
           /(mesh_.magSf().boundaryField()*rAUf.boundaryField())
        );
    }

    PtrList<fvScalarMatrix> pEqnComps(assembleCompressibility());

    // The volume the fluid fractions leave over or short of the pores,
    // given back within the step: the transport conserves each phase's
    // mass, and the fluxes of this pressure correct the volume it leaves
    tmp<volScalarField> tvolumeBalance;
    if (fluid_.movingPhases().size() > 1)
    {
        tmp<volScalarField> tporeVolume(fluid_.porosity()*1);
        for (const phaseModel& phase : fluid_.movingPhases())
        {
            tporeVolume.ref() -= phase;
        }
        tvolumeBalance = byDt(tporeVolume);

        // A closed incompressible system cannot change its volume: the
        // balance moves volume within it only
        if (p_rgh.needReference() && fluid_.incompressible())
        {
            tvolumeBalance.ref() -=
                tvolumeBalance().weightedAverage(mesh_.V());
        }
    }

    const volScalarField p_rgh_0(p_rgh);

    while (pimple_.correctNonOrthogonal())
    {
        fvScalarMatrix pEqnIncomp
        (
            fvc::div(phiHbyA)
          - fvm::laplacian(rAUVf, p_rgh)
        );

        {
            fvScalarMatrix pEqn(pEqnIncomp);

            forAll(pEqnComps, phasei)
            {
                if (pEqnComps.set(phasei))
                {
                    pEqn += pEqnComps[phasei];
                }
            }

            if (tvolumeBalance.valid())
            {
                pEqn += tvolumeBalance();
            }

            if (fluid_.incompressible())
            {
                pEqn.setReference
                (
                    pressureReference_.refCell(),
                    pressureReference_.refValue()
                );
            }

            pEqn.solve(mesh_.solver(p_rgh.select(pimple_.finalInnerIter())));
        }

        if (pimple_.finalNonOrthogonalIter())
        {
            fluid_.phi() = phiHbyA + pEqnIncomp.flux();

            const surfaceScalarField mSfGradp
            (
                "mSfGradp",
                pEqnIncomp.flux()/rAUf
            );

            finalCorrector(mSfGradp, pEqnComps);
        }
    }

    // Pressure and densities from the new p_rgh
    p = p_rgh + rho*f_.gh;
    fvConstraints_.constrain(p);

    if (p_rgh.needReference() && fluid_.incompressible())
    {
        p += dimensionedScalar
        (
            "p",
            p.dimensions(),
            pressureReference_.refValue()
          - getRefCellValue(p, pressureReference_.refCell())
        );
    }

    p_rgh = p - rho*f_.gh;

    // The densities follow the pressure; the moving phases keep their
    // masses
    forAll(phases, phasei)
    {
        phaseModel& phase = fluid_.phases()[phasei];
        volScalarField& rho = phase.thermoRef().rho();
        const volScalarField rho0(rho);

        rho += phase.thermo().psi()*(p_rgh - p_rgh_0);

        fluid_.keepMass(phase, rho0);
    }

    rho = fluid_.rho();
    p_rgh = p - rho*f_.gh;
    p_rgh.correctBoundaryConditions();
}


// ************************************************************************* //
