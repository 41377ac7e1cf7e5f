/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "fixedFluxPressureFvPatchScalarField.H"
#include "zeroGradientFvPatchFields.H"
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

    // Where the phase system gives a face a coefficient of the change of
    // the pressure (a contact in the first pressure solution, no phase
    // able to move upstream of its buoyancy): the face passes a change of
    // the pressure as its cells' total mobility would (changeEqn), and no
    // more than the phases' own coefficients at the pressure the change
    // is taken from (changeP0, as p_rgh of this corrector's density),
    // whose flux of that coefficient goes into phiHbyAc. The phases'
    // fluxes are those of their own coefficients, which the next solution
    // takes them upstream of
    const surfaceVectorField* changeVfPtr = fluid_.changeVf();
    const word changeScheme
    (
        "laplacian(" + rAUVf.name() + ',' + p_rgh.name() + ')'
    );
    tmp<surfaceScalarField> tphiHbyAc(phiHbyA);
    if (changeVfPtr)
    {
        // with the neighbours' values on the coupled patches (the other
        // patches have no change coefficient)
        wordList types(p_rgh.boundaryField().types());
        forAll(types, patchi)
        {
            if (!p_rgh.boundaryField()[patchi].coupled())
            {
                types[patchi] = zeroGradientFvPatchScalarField::typeName;
            }
        }
        volScalarField p_rgh_c
        (
            IOobject("p_rgh_c", mesh_.time().timeName(), mesh_),
            p_rgh,
            types
        );
        p_rgh_c.primitiveFieldRef() =
            fluid_.changeP0()->primitiveField()
          - rho.primitiveField()*f_.gh.primitiveField();
        p_rgh_c.correctBoundaryConditions();
        mesh_.setFluxRequired(p_rgh_c.name());

        tphiHbyAc = phiHbyA
          + fvm::laplacian(*changeVfPtr, p_rgh_c, changeScheme)().flux();
    }
    const surfaceScalarField& phiHbyAc = tphiHbyAc();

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
            fvc::div(phiHbyAc)
          - fvm::laplacian(rAUVf, p_rgh)
        );
        tmp<fvScalarMatrix> tchangeEqn;
        if (changeVfPtr)
        {
            tchangeEqn = fvm::laplacian(*changeVfPtr, p_rgh, changeScheme);
            pEqnIncomp -= tchangeEqn();
        }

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
                fluid_.phi() = phiHbyAc + pEqnIncomp.flux();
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

            // (the flux of the phases' own coefficients)
            const tmp<surfaceScalarField> tphiHbyAp
            (
                tchangeEqn.valid()
              ? phiHbyAc - tchangeEqn().flux()
              : tmp<surfaceScalarField>(phiHbyA)
            );
            const surfaceScalarField& phiHbyAp = tphiHbyAp();

            divide(fluid_.phi(), phiHbyAp, rAUf, mSfGradp.primitiveFieldRef());
            forAll(mesh_.boundary(), patchi)
            {
                divide
                (
                    fluid_.phi().boundaryField()[patchi],
                    phiHbyAp.boundaryField()[patchi],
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
