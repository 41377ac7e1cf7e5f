/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "fixedFluxPressureFvPatchScalarField.H"
#include "findRefCell.H"
#include "fvcDiv.H"
#include "fvmLaplacian.H"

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

    // (the rock's are zero)
    for (const phaseModel& phase : fluid_.movingPhases())
    {
        rAUf += Cs[phase.index()];
        rAUVf += Vs[phase.index()];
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

    // The level of the pressure is free where no boundary fixes it, the
    // phases are incompressible and no source is implicit in the pressure
    // (a well at a bottom-hole pressure fixes it)
    const bool freeLevel =
        p_rgh.needReference()
     && fluid_.incompressible()
     && !sourcesFixLevel(pEqnComps);

    // The volume the next transport would leave over or short of the pores
    const tmp<volScalarField> tvolumeBalance(volumeBalance(freeLevel));

    const volScalarField p_rgh_0(p_rgh);

    while (pimple_.correctNonOrthogonal())
    {
        fvScalarMatrix pEqnIncomp
        (
            fvc::div(phiHbyA)
          - fvm::laplacian(rAUVf, p_rgh)
        );

        // The total flux, where not phiHbyA + pEqnIncomp.flux()
        tmp<surfaceScalarField> tphi;

        {
            // The compressibility, sources and volume balance
            fvScalarMatrix comp(p_rgh, dimVolume/dimTime);

            forAll(pEqnComps, phasei)
            {
                if (pEqnComps.set(phasei))
                {
                    comp += pEqnComps[phasei];
                }
            }

            if (tvolumeBalance.valid())
            {
                comp += tvolumeBalance();
            }

            fvScalarMatrix pEqn(pEqnIncomp + comp);

            if (freeLevel)
            {
                pEqn.setReference
                (
                    pressureReference_.refCell(),
                    pressureReference_.refValue()
                );
            }

            if (fluid_.stationaryPhases().empty())
            {
                tphi = solvePipePressure(phiHbyA, pEqnIncomp, comp, pEqn);
            }
            else
            {
                pEqn.solve
                (
                    mesh_.solver(p_rgh.select(pimple_.finalInnerIter()))
                );
            }
        }

        if (pimple_.finalNonOrthogonalIter())
        {
            if (tphi.valid())
            {
                fluid_.phi() = tphi();
            }
            else
            {
                fluid_.phi() = phiHbyA + pEqnIncomp.flux();
            }

            // The volume rate of each phase's compressibility and sources
            // at the solved p_rgh, which its dilatation gives back
            PtrList<volScalarField> compRates(pEqnComps.size());
            forAll(pEqnComps, phasei)
            {
                if (pEqnComps.set(phasei))
                {
                    compRates.set(phasei, (pEqnComps[phasei] & p_rgh).ptr());
                }
            }

            // The volume rate per pore volume that the linear solver left
            // unbalanced in each cell: the flux's outflow, the
            // compressibility and sources and the volume balance
            if (transportFollows_)
            {
                volScalarField imbalance(fvc::div(fluid_.phi()));
                forAll(compRates, phasei)
                {
                    if (compRates.set(phasei))
                    {
                        imbalance += compRates[phasei];
                    }
                }
                if (tvolumeBalance.valid())
                {
                    imbalance += tvolumeBalance();
                }
                solveImbalance_ =
                    mag(imbalance.primitiveField())
                   /fluid_.porosity().primitiveField();
            }

            // The pressure's flux over the summed coefficient, face by face
            tmp<surfaceScalarField> tmSfGradp
            (
                surfaceScalarField::New
                (
                    "mSfGradp",
                    mesh_,
                    dimensionedScalar
                    (
                        "zero",
                        fluid_.phi().dimensions()/rAUf.dimensions(),
                        Zero
                    )
                )
            );
            surfaceScalarField& mSfGradp = tmSfGradp.ref();
            mSfGradp.setOriented();

            const auto divide = []
            (
                const scalarField& phi,
                const scalarField& phiHbyA,
                const scalarField& rAUf,
                scalarField& mSfGradp
            )
            {
                forAll(mSfGradp, facei)
                {
                    mSfGradp[facei] = (phi[facei] - phiHbyA[facei])/rAUf[facei];
                }
            };

            divide(fluid_.phi(), phiHbyA, rAUf, mSfGradp.primitiveFieldRef());
            forAll(mesh_.boundary(), patchi)
            {
                divide
                (
                    fluid_.phi().boundaryField()[patchi],
                    phiHbyA.boundaryField()[patchi],
                    rAUf.boundaryField()[patchi],
                    mSfGradp.boundaryFieldRef()[patchi]
                );
            }

            finalCorrector(mSfGradp, compRates);
        }
    }

    // Pressure and densities from the new p_rgh
    p = p_rgh + rho*f_.gh;
    fvConstraints_.constrain(p);

    if (freeLevel)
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
    const volScalarField dp_rgh(p_rgh - p_rgh_0);
    forAll(phases, phasei)
    {
        phaseModel& phase = fluid_.phases()[phasei];
        volScalarField& rho = phase.thermoRef().rho();

        if (!fluid_.keepsMass(phase) || transportFollows_)
        {
            rho += phase.thermo().psi()*dp_rgh;
            continue;
        }

        const volScalarField rho0(rho);
        rho += phase.thermo().psi()*dp_rgh;
        fluid_.keepMass(phase, rho0);
    }

    rho = fluid_.rho();
    p_rgh = p - rho*f_.gh;
    p_rgh.correctBoundaryConditions();
}


// ************************************************************************* //
