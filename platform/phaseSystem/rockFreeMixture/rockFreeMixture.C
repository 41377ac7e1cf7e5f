/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "rockFreeMixture.H"
#include "phaseSystem.H"
#include "noCapillaryPressure.H"
#include "uniformDimensionedFields.H"

// * * * * * * * * * * * * * * * Local Functions  * * * * * * * * * * * * * //

namespace Foam
{

//- The conductance |S|/|d| of a face times the squared sine of the angle
//  of its normal to gravity
static scalar acrossGravity
(
    const vector& gHat,
    const vector& S,
    const scalar magS,
    const scalar deltaCoeff
)
{
    return magS*deltaCoeff*(1 - sqr(gHat & S)/sqr(magS));
}


//- Each cell's conductance across gravity: the sum over its faces between
//  cells (coupled ones included)
static scalarField lateralConductance(const fvMesh& mesh, const vector& gHat)
{
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();
    const surfaceScalarField& magSf = mesh.magSf();
    const surfaceVectorField& Sf = mesh.Sf();
    const surfaceScalarField& deltaCoeffs = mesh.deltaCoeffs();

    scalarField lateral(mesh.nCells(), Zero);
    forAll(owner, facei)
    {
        const scalar c =
            acrossGravity(gHat, Sf[facei], magSf[facei], deltaCoeffs[facei]);
        lateral[owner[facei]] += c;
        lateral[neighbour[facei]] += c;
    }
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        if (!patch.coupled())
        {
            continue;
        }
        const scalarField& magSfp = magSf.boundaryField()[patchi];
        const vectorField& Sfp = Sf.boundaryField()[patchi];
        const scalarField& dcp = deltaCoeffs.boundaryField()[patchi];
        forAll(patch, facei)
        {
            lateral[patch.faceCells()[facei]] +=
                acrossGravity(gHat, Sfp[facei], magSfp[facei], dcp[facei]);
        }
    }

    return lateral;
}


//- The density difference of the composition across each face between
//  cells, neighbour less owner (inner faces, then each coupled patch's),
//  each phase at the mean of its densities on the two sides
static void compositionJumps
(
    const phaseSystem::phaseModelPartialList& phases,
    scalarField& drho,
    FieldField<Field, scalar>& drhop
)
{
    const fvMesh& mesh = phases[0].mesh();
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    drho.setSize(mesh.nInternalFaces(), Zero);
    drhop.setSize(mesh.boundary().size());
    forAll(mesh.boundary(), patchi)
    {
        drhop.set
        (
            patchi,
            new scalarField(mesh.boundary()[patchi].size(), Zero)
        );
    }

    for (const phaseModel& phase : phases)
    {
        const volScalarField& alpha = phase;
        const tmp<volScalarField> trho(phase.rho());
        const volScalarField& rho = trho();

        forAll(owner, facei)
        {
            const label P = owner[facei];
            const label N = neighbour[facei];
            drho[facei] += 0.5*(rho[P] + rho[N])*(alpha[N] - alpha[P]);
        }
        forAll(mesh.boundary(), patchi)
        {
            if (!mesh.boundary()[patchi].coupled())
            {
                continue;
            }
            const fvPatchScalarField& alphap = alpha.boundaryField()[patchi];
            const fvPatchScalarField& rhop = rho.boundaryField()[patchi];
            drhop[patchi] +=
                0.5*(rhop.patchInternalField() + rhop.patchNeighbourField())
               *(alphap.patchNeighbourField() - alphap.patchInternalField());
        }
    }
}


//- The circulation frequency squared through a face: |g & d| |drho| over
//  the mixture density, the smaller cell and the loop's resistance; zero
//  where a side has no faces across gravity
static scalar omega2
(
    const scalar gd,
    const scalar drho,
    const scalar rho,
    const scalar V,
    const scalar cf,
    const scalar lateralP,
    const scalar lateralN
)
{
    if (!(lateralP > 0) || !(lateralN > 0) || !(cf > 0))
    {
        return 0;
    }
    return gd*mag(drho)/(rho*V*(2/cf + 1/lateralP + 1/lateralN));
}


//- A cell field of the values given, its coupled patches holding the
//  values of the cells across them
static tmp<volScalarField> cellField
(
    const fvMesh& mesh,
    const word& name,
    const scalarField& values
)
{
    tmp<volScalarField> tvf
    (
        volScalarField::New(name, mesh, dimensionedScalar(dimless, Zero))
    );
    tvf.ref().primitiveFieldRef() = values;
    tvf.ref().correctBoundaryConditions();
    return tvf;
}

}


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::scalarField> Foam::rockFreeMixture::buoyancyFrequency
(
    const phaseSystem& fluid
)
{
    const fvMesh& mesh = fluid.mesh();

    tmp<scalarField> tomega(new scalarField(mesh.nCells(), Zero));
    scalarField& omega = tomega.ref();

    const uniformDimensionedVectorField* gPtr =
        mesh.findObject<uniformDimensionedVectorField>("g");

    if
    (
        !fluid.stationaryPhases().empty()
     || fluid.movingPhases().size() < 2
     || !gPtr
     || mag(gPtr->value()) == 0
    )
    {
        return tomega;
    }

    const vector& g = gPtr->value();
    const scalarField lateral(lateralConductance(mesh, g/mag(g)));

    scalarField drho;
    FieldField<Field, scalar> drhop;
    compositionJumps(fluid.movingPhases(), drho, drhop);

    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();
    const surfaceScalarField& magSf = mesh.magSf();
    const surfaceScalarField& deltaCoeffs = mesh.deltaCoeffs();
    const volVectorField& C = mesh.C();
    const scalarField& V = mesh.V();
    const tmp<volScalarField> trho(fluid.rho());
    const volScalarField& rho = trho();

    forAll(owner, facei)
    {
        const label P = owner[facei];
        const label N = neighbour[facei];
        const scalar w2 = omega2
        (
            mag(g & (C[N] - C[P])),
            drho[facei],
            0.5*(rho[P] + rho[N]),
            min(V[P], V[N]),
            magSf[facei]*deltaCoeffs[facei],
            lateral[P],
            lateral[N]
        );
        omega[P] = max(omega[P], w2);
        omega[N] = max(omega[N], w2);
    }

    // Across the coupled patches, the values of the cells on the far side
    const tmp<volScalarField> tlateralField
    (
        cellField(mesh, "lateralConductance", lateral)
    );
    const tmp<volScalarField> tVField(cellField(mesh, "V", V));

    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        if (!patch.coupled())
        {
            continue;
        }

        const labelUList& faceCells = patch.faceCells();
        const vectorField d(patch.delta());
        const scalarField rhoN
        (
            rho.boundaryField()[patchi].patchNeighbourField()
        );
        const scalarField VN
        (
            tVField().boundaryField()[patchi].patchNeighbourField()
        );
        const scalarField lateralN
        (
            tlateralField().boundaryField()[patchi].patchNeighbourField()
        );
        const scalarField& magSfp = magSf.boundaryField()[patchi];
        const scalarField& dcp = deltaCoeffs.boundaryField()[patchi];

        forAll(patch, facei)
        {
            const label P = faceCells[facei];
            const scalar w2 = omega2
            (
                mag(g & d[facei]),
                drhop[patchi][facei],
                0.5*(rho[P] + rhoN[facei]),
                min(V[P], VN[facei]),
                magSfp[facei]*dcp[facei],
                lateral[P],
                lateralN[facei]
            );
            omega[P] = max(omega[P], w2);
        }
    }

    omega = sqrt(omega);

    return tomega;
}


void Foam::rockFreeMixture::checkCapillaryPressure(const phaseSystem& fluid)
{
    if (!fluid.stationaryPhases().empty())
    {
        return;
    }

    forAllConstIters(fluid.capillaryPressureModels(), iter)
    {
        if (!isA<capillaryPressureModels::none>(*iter()))
        {
            FatalIOErrorInFunction(fluid)
                << "capillaryPressure gives the pair " << iter.key()
                << " a capillary pressure, but its phases share their"
                << " cells without rock. A capillary pressure acts across"
                << " the menisci in the pores of a rock; without rock the"
                << " moving phases move together, without slip, and no"
                << " momentum passes between them: it would only push"
                << " the mixture where the fractions change, and stir a"
                << " water-oil contact at rest. Remove the pair from"
                << " capillaryPressure (or give it type none), or add a"
                << " rock phase" << exit(FatalIOError);
        }
    }
}


// ************************************************************************* //
