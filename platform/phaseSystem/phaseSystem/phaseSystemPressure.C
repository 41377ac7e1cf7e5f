/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystem.H"
#include "surfaceInterpolate.H"
#include "nonOrthCorrection.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::PtrList<Foam::surfaceScalarField> Foam::phaseSystem::AFfs() const
{
    return zeroMovingPhaseFields("AFf", dimDensity/dimTime);
}


void Foam::phaseSystem::setAUfs
(
    const PtrList<surfaceScalarField>& AUfs,
    const PtrList<surfaceScalarField>& alphafs
)
{
    const dimensionSet dimC(dimTime/dimDensity);

    // Without rock the moving phases move together: the mixture's face
    // momentum diagonal is the sum of the phases'
    tmp<surfaceScalarField> tsumAUf;
    if (stationaryPhaseModels_.empty())
    {
        tsumAUf = surfaceScalarField::New
        (
            "sumAUf",
            mesh_,
            dimensionedScalar("zero", dimDensity/dimTime, Zero)
        );
        forAll(movingPhaseModels_, movingi)
        {
            tsumAUf.ref() += AUfs[movingPhaseModels_[movingi].index()];
        }
    }

    rAUfs_.clear();
    rAUVfs_.clear();
    rAUfs_.setSize(phaseModels_.size());
    rAUVfs_.setSize(phaseModels_.size());

    // The Darcy conductances of the moving phases through the rock,
    // normal (Lambda) and the diagonal vector (LambdaVec),
    PtrList<surfaceScalarField> Lambdas(phaseModels_.size());
    PtrList<surfaceVectorField> LambdaVecs(phaseModels_.size());
    // and the coefficient of the change of the pressure from the pressure
    // as it stands
    changeVf_.clear();
    changeP0_.clear();
    if (stationaryPhaseModels_.size())
    {
        conductances(Lambdas, LambdaVecs, &changeVf_);
    }
    if (changeVf_.valid())
    {
        changeP0_.reset
        (
            new volScalarField("changeP0", phaseModels_[0].thermo().p())
        );
    }

    forAll(phaseModels_, phasei)
    {
        const phaseModel& phase = phaseModels_[phasei];

        const IOobject CIo
        (
            IOobject::groupName("rAUfContribution", phase.name()),
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        );
        const IOobject VIo
        (
            IOobject::groupName("rAUVfContribution", phase.name()),
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        );

        if (phase.stationary())
        {
            rAUfs_.set
            (
                phasei,
                new surfaceScalarField
                (
                    CIo,
                    mesh_,
                    dimensionedScalar("zero", dimC, Zero)
                )
            );
            rAUVfs_.set
            (
                phasei,
                new surfaceVectorField
                (
                    VIo,
                    mesh_,
                    dimensionedVector("zero", dimC, Zero)
                )
            );
            continue;
        }

        if (tsumAUf.valid())
        {
            // No rock: the phase's share of the mixture's coefficient
            rAUfs_.set
            (
                phasei,
                new surfaceScalarField
                (
                    CIo,
                    max(alphafs[phasei], scalar(0))/tsumAUf()
                )
            );
            rAUVfs_.set
            (
                phasei,
                new surfaceVectorField
                (
                    VIo,
                    rAUfs_[phasei]
                   *dimensionedVector("one", dimless, vector::one)
                )
            );
            continue;
        }

        rAUfs_.set
        (
            phasei,
            new surfaceScalarField
            (
                CIo,
                mesh_,
                dimensionedScalar("zero", dimC, Zero)
            )
        );
        rAUVfs_.set
        (
            phasei,
            new surfaceVectorField
            (
                VIo,
                mesh_,
                dimensionedVector("zero", dimC, Zero)
            )
        );

        DarcyCoefficients
        (
            phase,
            alphafs[phasei],
            Lambdas[phasei],
            LambdaVecs[phasei],
            AUfs[phasei],
            rAUfs_[phasei],
            rAUVfs_[phasei]
        );
    }
}


void Foam::phaseSystem::DarcyCoefficients
(
    const phaseModel& phase,
    const surfaceScalarField& alphaf,
    const surfaceScalarField& Lambda,
    const surfaceVectorField& LambdaVec,
    const surfaceScalarField& AUf,
    surfaceScalarField& C,
    surfaceVectorField& V
) const
{
    // Per face, with mf2 = max(alphaf, residualAlpha)^2:
    // C = mf2 Lambda/(mf2 + Lambda AUf) and V = C LambdaVec/Lambda
    const scalar residualAlpha = phase.residualAlpha().value();
    const auto coefficients = [residualAlpha]
    (
        const scalarField& alphaf,
        const scalarField& Lambda,
        const vectorField& LambdaVec,
        const scalarField& AUf,
        scalarField& C,
        vectorField& V
    )
    {
        forAll(C, facei)
        {
            const scalar mf2 = sqr(max(alphaf[facei], residualAlpha));

            C[facei] =
                mf2*Lambda[facei]/(mf2 + Lambda[facei]*AUf[facei]);
            V[facei] = C[facei]*LambdaVec[facei]/Lambda[facei];
        }
    };

    coefficients
    (
        alphaf,
        Lambda,
        LambdaVec,
        AUf,
        C.primitiveFieldRef(),
        V.primitiveFieldRef()
    );
    forAll(mesh_.boundary(), patchi)
    {
        coefficients
        (
            alphaf.boundaryField()[patchi],
            Lambda.boundaryField()[patchi],
            LambdaVec.boundaryField()[patchi],
            AUf.boundaryField()[patchi],
            C.boundaryFieldRef()[patchi],
            V.boundaryFieldRef()[patchi]
        );
    }
}


Foam::PtrList<Foam::surfaceVectorField>
Foam::phaseSystem::rAUVfContributions() const
{
    PtrList<surfaceVectorField> list(rAUVfs_.size());
    forAll(rAUVfs_, phasei)
    {
        list.set(phasei, new surfaceVectorField(rAUVfs_[phasei]));
    }
    return list;
}


Foam::PtrList<Foam::surfaceScalarField>
Foam::phaseSystem::rAUfContributions() const
{
    PtrList<surfaceScalarField> list(rAUfs_.size());
    forAll(rAUfs_, phasei)
    {
        list.set(phasei, new surfaceScalarField(rAUfs_[phasei]));
    }
    return list;
}


Foam::PtrList<Foam::surfaceScalarField> Foam::phaseSystem::ddtCorrFluxes
(
    const PtrList<surfaceScalarField>& alpharAUfs,
    const bool includeVirtualMass
) const
{
    return zeroMovingPhaseFields("ddtCorr", dimVolume/dimTime);
}


Foam::PtrList<Foam::surfaceScalarField> Foam::phaseSystem::explicitFluxes
(
    const PtrList<surfaceScalarField>& rAUfs
) const
{
    return PtrList<surfaceScalarField>(phaseModels_.size());
}


Foam::PtrList<Foam::volScalarField>
Foam::phaseSystem::massTransferRates() const
{
    PtrList<volScalarField> dmdts(phaseModels_.size());

    forAll(massTransferPairs_, pairi)
    {
        const phasePair& pair = massTransferPairs_[pairi];
        const tmp<volScalarField> tdmdt(dmdt(pairi));

        const labelPair phaseis(pair.phase1().index(), pair.phase2().index());
        for (const label phasei : phaseis)
        {
            if (!dmdts.set(phasei))
            {
                dmdts.set
                (
                    phasei,
                    volScalarField::New
                    (
                        IOobject::groupName
                        (
                            "dmdt",
                            phaseModels_[phasei].name()
                        ),
                        mesh_,
                        dimensionedScalar("zero", dimDensity/dimTime, Zero)
                    ).ptr()
                );
            }
        }

        dmdts[pair.phase1().index()] += tdmdt();
        dmdts[pair.phase2().index()] -= tdmdt();
    }

    return dmdts;
}


Foam::PtrList<Foam::volScalarField>
Foam::phaseSystem::massTransferPressureCoeffs() const
{
    return PtrList<volScalarField>(phaseModels_.size());
}


Foam::PtrList<Foam::volScalarField>
Foam::phaseSystem::massTransferOldPressureCoeffs() const
{
    return PtrList<volScalarField>(phaseModels_.size());
}


void Foam::phaseSystem::correctBoundaryFlux()
{
    forAll(movingPhaseModels_, movingi)
    {
        phaseModel& phase = movingPhaseModels_[movingi];
        const volVectorField::Boundary& UBf = phase.URef().boundaryField();
        surfaceScalarField::Boundary& phiBf = phase.phiRef().boundaryFieldRef();

        forAll(mesh_.boundary(), patchi)
        {
            if (!UBf[patchi].coupled() && UBf[patchi].fixesValue())
            {
                phiBf[patchi] == (mesh_.Sf().boundaryField()[patchi] & UBf[patchi]);
            }
        }
    }
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::capillarity
(
    const phaseModel& phase
) const
{
    // A phase that is wetting in no pair has the pressure p
    if (!wetting(phase))
    {
        return zeroGradientField
        (
            IOobject::groupName("capillarity", phase.name())
        );
    }

    tmp<surfaceScalarField> tcap
    (
        -nonOrthCorrection::snGrad(pressureOffset(phase)())
    );
    tcap.ref().rename(IOobject::groupName("capillarity", phase.name()));
    return tcap;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::surfaceTension
(
    const phaseModel& phase
) const
{
    return zeroGradientField
    (
        IOobject::groupName("surfaceTension", phase.name())
    );
}


// ************************************************************************* //
