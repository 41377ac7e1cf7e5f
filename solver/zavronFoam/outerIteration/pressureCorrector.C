/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "surfaceInterpolate.H"
#include "fvcSnGrad.H"
#include "fvcReconstruct.H"
#include "fvcSurfaceIntegrate.H"
#include "extrapolatedCalculatedFvPatchFields.H"
#include "byDt.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::PtrList<Foam::surfaceScalarField>
Foam::outerIteration::faceFractions() const
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    PtrList<surfaceScalarField> alphafs(phases.size());

    forAll(phases, phasei)
    {
        const volScalarField& alpha = phases[phasei];

        alphafs.set(phasei, fvc::interpolate(alpha).ptr());
        alphafs[phasei].rename("pEqn" + alphafs[phasei].name());
    }

    return alphafs;
}


void Foam::outerIteration::phaseCoefficients
(
    PtrList<surfaceScalarField>& AUfs,
    const PtrList<surfaceScalarField>& alphafs,
    PtrList<surfaceScalarField>& Cs,
    PtrList<surfaceVectorField>& Vs,
    PtrList<surfaceScalarField>& alpharAUfs,
    PtrList<surfaceScalarField>& rAUfs
)
{
    const label nPhases = fluid_.phases().size();

    fluid_.fillFields("AUf", dimDensity/dimTime, AUfs);

    fluid_.setAUfs(AUfs, alphafs);
    Vs = fluid_.rAUVfContributions();
    Cs = fluid_.rAUfContributions();

    alpharAUfs.setSize(nPhases);
    rAUfs.setSize(nPhases);

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const label i = phase.index();
        const surfaceScalarField mf(max(alphafs[i], phase.residualAlpha()));

        alpharAUfs.set
        (
            i,
            new surfaceScalarField
            (
                IOobject::groupName("alpharAUf", phase.name()),
                Cs[i]/mf
            )
        );
        rAUfs.set
        (
            i,
            new surfaceScalarField
            (
                IOobject::groupName("rAUf", phase.name()),
                alpharAUfs[i]/mf
            )
        );
    }
    fluid_.fillFields("alpharAUfs", dimTime/dimDensity, alpharAUfs);
    fluid_.fillFields("rAUfs", dimTime/dimDensity, rAUfs);
}


void Foam::outerIteration::completePhaseFluxes
(
    PtrList<surfaceScalarField>& phiHbyAs
)
{
    fluid_.fillFields("phiHbyA", dimVolume/dimTime, phiHbyAs);

    forAll(phiHbyAs, phasei)
    {
        phiHbyAs[phasei].setOriented();
    }
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::totalFlux
(
    const PtrList<surfaceScalarField>& phiHbyAs,
    const PtrList<surfaceScalarField>* alphafs
) const
{
    tmp<surfaceScalarField> tphiHbyA
    (
        new surfaceScalarField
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
        )
    );
    surfaceScalarField& phiHbyA = tphiHbyA.ref();
    phiHbyA.setOriented();

    forAll(phiHbyAs, phasei)
    {
        if (alphafs)
        {
            phiHbyA += (*alphafs)[phasei]*phiHbyAs[phasei];
        }
        else
        {
            phiHbyA += phiHbyAs[phasei];
        }
    }

    // Relative to the rotating zones. The Darcy fluxes are relative to the
    // rock, which moves with the mesh: relative to the mesh already
    fluid_.MRF().makeRelative(phiHbyA);

    return tphiHbyA;
}


void Foam::outerIteration::setPhaseFluxes
(
    phaseModel& phase,
    const surfaceScalarField& alphaf
) const
{
    phase.alphaPhiRef() = alphaf*phase.phi();
    phase.alphaRhoPhiRef() = fvc::interpolate(phase.rho())*phase.alphaPhi();
}


Foam::tmp<Foam::volVectorField> Foam::outerIteration::reconstruct
(
    const surfaceScalarField& flux
) const
{
    // The face normals and the inverse of each cell's sum of Sf Sf/|Sf|
    // depend on the mesh alone (dropped when it moves)
    if (!reconstructionInverse_.valid())
    {
        faceNormals_.reset
        (
            new surfaceVectorField("SfHat", mesh_.Sf()/mesh_.magSf())
        );
        reconstructionInverse_.reset
        (
            new volTensorField
            (
                "invSfSf",
                inv(fvc::surfaceSum(faceNormals_()*mesh_.Sf()))
            )
        );
    }

    tmp<volVectorField> tU
    (
        new volVectorField
        (
            IOobject
            (
                "volIntegrate(" + flux.name() + ')',
                flux.instance(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            reconstructionInverse_()
          & fvc::surfaceSum(faceNormals_()*flux),
            extrapolatedCalculatedFvPatchVectorField::typeName
        )
    );
    tU.ref().correctBoundaryConditions();

    return tU;
}


void Foam::outerIteration::reconstructVelocity(phaseModel& phase) const
{
    const volScalarField& alpha = phase;

    // The velocity relative to the rock, which moves with the mesh
    phase.URef() =
        reconstruct(fluid_.MRF().absolute(phase.alphaPhi()))
       /max(alpha, phase.residualAlpha());
}


void Foam::outerIteration::makeFluxRelative(phaseModel& phase) const
{
    fluid_.MRF().makeRelative(phase.phiRef());
}


void Foam::outerIteration::correctVelocity(phaseModel& phase) const
{
    phase.URef().correctBoundaryConditions();
    phase.correctFaceVelocity();
    fvConstraints_.constrain(phase.URef());
}


Foam::tmp<Foam::volScalarField> Foam::outerIteration::volumeBalance() const
{
    if (fluid_.movingPhases().size() < 2)
    {
        return tmp<volScalarField>();
    }

    // The transport conserves each phase's mass; the fluxes of this
    // pressure are to give back the volume that its fractions leave over
    // or short of the pores. After the final outer iteration of a step the
    // next transport starts from the fractions of now, less the density
    // change of the step that the compressibility matrices count; after
    // the others it starts again from those of the old time
    const bool fromNow = pimple_.finalIter();

    tmp<volScalarField> tvolume(volScalarField::New("volume", fluid_.porosity()));
    volScalarField& volume = tvolume.ref();

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const volScalarField& alpha = phase;

        if (!fromNow)
        {
            volume -= alpha.oldTime();
            continue;
        }

        volume -= alpha;
        if (!phase.isochoric() || !phase.pure())
        {
            const volScalarField& rho = phase.thermo().rho();
            volume -= alpha.oldTime()*(rho - rho.oldTime())/rho;
        }
    }

    tmp<volScalarField> tbalance(byDt(tvolume));

    // A closed incompressible system cannot change its volume: the balance
    // moves volume within it only
    if (f_.p_rgh.needReference() && fluid_.incompressible())
    {
        tbalance.ref() -= tbalance().weightedAverage(mesh_.V());
    }

    return tbalance;
}


Foam::PtrList<Foam::surfaceScalarField> Foam::outerIteration::forceFluxes
(
    const PtrList<surfaceScalarField>& coeffs
)
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    volScalarField& rho = f_.rho;

    rho = fluid_.rho();
    f_.p_rgh = f_.p - rho*f_.gh;

    fluid_.correctBoundaryFlux();

    PtrList<surfaceScalarField> phigFs(phases.size());

    const surfaceScalarField ghSnGradRho
    (
        "ghSnGradRho",
        f_.ghf*fvc::snGrad(rho)*mesh_.magSf()
    );

    const surfaceScalarField gSf(f_.g & mesh_.Sf());

    forAll(phases, phasei)
    {
        const phaseModel& phase = phases[phasei];

        // Capillarity is asked for before surface tension
        const tmp<surfaceScalarField> capillarity(fluid_.capillarity(phase));
        const tmp<surfaceScalarField> surfaceTension
        (
            fluid_.surfaceTension(phase)
        );

        phigFs.set
        (
            phasei,
            (
                coeffs[phasei]
               *(
                   (
                       (
                           ghSnGradRho
                         - fvc::interpolate(f_.buoyancy*(phase.rho() - rho))
                          *gSf
                       )
                     - surfaceTension*mesh_.magSf()
                   )
                 - capillarity*mesh_.magSf()
                )
            ).ptr()
        );
    }

    return phigFs;
}


// ************************************************************************* //
