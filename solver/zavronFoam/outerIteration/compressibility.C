/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "fvcDdt.H"
#include "fvcDiv.H"
#include "fvmDdt.H"
#include "fvmSup.H"
#include "fixedFluxPressureFvPatchScalarField.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::PtrList<Foam::fvScalarMatrix>
Foam::outerIteration::assembleCompressibility()
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();
    volScalarField& p_rgh = f_.p_rgh;

    PtrList<fvScalarMatrix> pEqnComps(phases.size());

    PtrList<volScalarField> dmdts(fluid_.massTransferRates());
    PtrList<volScalarField> d2mdtdps(fluid_.massTransferPressureCoeffs());
    PtrList<volScalarField> d2mdtdp0s(fluid_.massTransferOldPressureCoeffs());

    const bool moving = mesh_.moving();

    forAll(phases, phasei)
    {
        const phaseModel& phase = phases[phasei];

        // The rock moves with the mesh, its fraction carried: only the
        // pores' volume changes with the cells'
        const bool dilates = moving && !phase.stationary();
        const volScalarField& alpha = phase;
        volScalarField& rho = const_cast<phaseModel&>(phase).thermoRef().rho();

        const bool hasMassTransfer =
            dmdts.set(phasei) || d2mdtdps.set(phasei) || d2mdtdp0s.set(phasei);
        const bool hasSource = fvModels_.addsSupToField(rho.name());

        if
        (
            phase.isochoric()
         && phase.pure()
         && !dilates
         && phase.incompressible()
         && !hasSource
         && !hasMassTransfer
        )
        {
            continue;
        }

        pEqnComps.set
        (
            phasei,
            new fvScalarMatrix(p_rgh, dimVolume/dimTime)
        );
        fvScalarMatrix& pEqnComp = pEqnComps[phasei];

        // Density change of the phase
        if (!phase.isochoric() || !phase.pure())
        {
            pEqnComp +=
                (
                    (fvc::ddt(alpha, rho) + fvc::div(phase.alphaRhoPhi()))
                  - (fvc::ddt(alpha) + fvc::div(phase.alphaPhi()))*rho
                )/rho;
        }

        // Mesh dilatation
        if (dilates)
        {
            pEqnComp += fvc::div(mesh_.phi())*alpha;
        }

        // Pressure compressibility, acting on the change of p_rgh
        if (!phase.incompressible())
        {
            const volScalarField coeff(alpha*phase.thermo().psi()/rho);
            pEqnComp += coeff()*correction(fvm::ddt(p_rgh));
        }

        // Mass sources of the fvModels, implicit in p_rgh
        if (hasSource)
        {
            const tmp<fvScalarMatrix> tS(fvModels_.source(alpha, rho));
            const fvScalarMatrix& S = tS();

            pEqnComp.source() -= S.source()/rho.primitiveField();

            if (S.hasDiag())
            {
                pEqnComp.diag() -= S.diag()/p_rgh.primitiveField();
            }

            const labelUList& own = mesh_.owner();
            const labelUList& nei = mesh_.neighbour();

            if (S.hasUpper())
            {
                scalarField& upper = pEqnComp.upper();
                const scalarField& SUpper = S.upper();

                forAll(upper, facei)
                {
                    upper[facei] -= SUpper[facei]/p_rgh[nei[facei]];
                }
            }

            if (S.hasLower())
            {
                // New lower coefficients start from zero, not from a copy
                // of the upper ones
                const bool newLower =
                    !pEqnComp.hasLower() && pEqnComp.hasUpper();

                scalarField& lower = pEqnComp.lower();

                if (newLower)
                {
                    lower = 0;
                }

                const scalarField& SLower = S.lower();

                forAll(lower, facei)
                {
                    lower[facei] -= SLower[facei]/p_rgh[own[facei]];
                }
            }
        }

        // Interphase mass transfer
        if (dmdts.set(phasei))
        {
            pEqnComp -= dmdts[phasei]/rho;
        }

        if (d2mdtdps.set(phasei))
        {
            pEqnComp -= correction(fvm::Sp(d2mdtdps[phasei]/rho, p_rgh));
        }

        if (d2mdtdp0s.set(phasei))
        {
            const fvScalarMatrix M(fvm::Sp(d2mdtdp0s[phasei]/rho, p_rgh));
            pEqnComp -= M - (M & p_rgh.oldTime());
        }
    }

    return pEqnComps;
}


void Foam::outerIteration::holdPressureBoundaries()
{
    volScalarField::Boundary& p_rghBf = f_.p_rgh.boundaryFieldRef();

    forAll(p_rghBf, patchi)
    {
        if (isA<fixedFluxPressureFvPatchScalarField>(p_rghBf[patchi]))
        {
            fixedFluxPressureFvPatchScalarField& p_rghp =
                refCast<fixedFluxPressureFvPatchScalarField>(p_rghBf[patchi]);

            p_rghp.updateSnGrad(scalarField(p_rghp.gradient()));
        }
    }
}


void Foam::outerIteration::updateDilatation
(
    const PtrList<fvScalarMatrix>& pEqnComps
)
{
    forAll(fluid_.phases(), phasei)
    {
        if (pEqnComps.set(phasei))
        {
            fluid_.phases()[phasei].setDilatationRate
            (
                (-pEqnComps[phasei]) & f_.p_rgh
            );
        }
    }
}


void Foam::outerIteration::setDilatation
(
    const PtrList<volScalarField>& compRates
)
{
    // (-M) & p_rgh is -(M & p_rgh): the matrix is linear, its rounding
    // symmetric
    forAll(fluid_.phases(), phasei)
    {
        if (compRates.set(phasei))
        {
            fluid_.phases()[phasei].setDilatationRate(-compRates[phasei]);
        }
    }
}


// ************************************************************************* //
