/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pipeTransport.H"
#include "dynamicMeshTools.H"
#include "phaseSystem.H"
#include "fvMatrices.H"
#include "lduMatrix.H"
#include "zeroGradientFvPatchFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(pipeTransport, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pipeTransport::pipeTransport(phaseSystem& fluid)
:
    fluid_(fluid)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::pipeTransport::solve
(
    List<scalarField>& Sm,
    const scalarField& deltaT
)
{
    const fvMesh& mesh = fluid_.mesh();
    const scalarField& V = mesh.V();
    const labelUList& owner = mesh.owner();
    const labelUList& neighbour = mesh.neighbour();

    // The linear solver of the mass balances, converged to round-off so
    // that no mass goes below zero by what it leaves
    dictionary controls;
    controls.add("solver", "PBiCGStab");
    controls.add("preconditioner", "DILU");
    controls.add("tolerance", 1e-15);
    controls.add("relTol", 0);
    controls.add("maxIter", 1000);

    // Where a phase's velocity is fixed its boundary flux is the velocity's
    fluid_.correctBoundaryFlux();

    // The mass of a phase per volume; its coupled patches carry the
    // solution across
    volScalarField c
    (
        IOobject
        (
            "pipeTransport:c",
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh,
        dimensionedScalar("zero", dimDensity, Zero),
        zeroGradientFvPatchScalarField::typeName
    );

    UPtrList<phaseModel>& phases = fluid_.movingPhases();

    // A sink takes the mixture as the pipe carries it: in each cell the
    // volume rate of all the phases' sinks, each phase at its fraction at
    // the end of the step (its mass per volume times that rate per volume)
    scalarField kSink(mesh.nCells(), Zero);
    forAll(phases, k)
    {
        const tmp<volScalarField> trho(phases[k].thermo().rho());
        const scalarField& S = Sm[k];
        forAll(S, celli)
        {
            if (S[celli] < 0)
            {
                kSink[celli] -= S[celli]/trho()[celli];
            }
        }
    }

    forAll(phases, k)
    {
        phaseModel& phase = phases[k];
        volScalarField& alpha = phase;
        const tmp<volScalarField> trho(phase.thermo().rho());
        const volScalarField& rho = trho();
        const tmp<surfaceScalarField> tF(phase.phi());
        const surfaceScalarField& F = tF();
        scalarField& S = Sm[k];

        // Mass at the start of the step, per volume of the cell now (on a
        // mesh that moves, the mass of the cell's volume of the start)
        const scalarField c0
        (
            alpha.oldTime().primitiveField()*rho.oldTime().primitiveField()
           *oldVolumes(mesh)/V
        );

        // Injections as given
        const scalarField Sin(max(S, scalar(0)));

        fvScalarMatrix eqn(c, dimMass/dimTime);
        scalarField& diag = eqn.diag();
        scalarField& source = eqn.source();
        scalarField& upper = eqn.upper();
        upper = 0;
        scalarField& lower = eqn.lower();
        lower = 0;

        diag = V/deltaT + kSink*V;
        source = V*(c0/deltaT + Sin);

        forAll(owner, facei)
        {
            const scalar Ff = F[facei];
            if (Ff > 0)
            {
                diag[owner[facei]] += Ff;
                lower[facei] = -Ff;
            }
            else
            {
                diag[neighbour[facei]] -= Ff;
                upper[facei] = Ff;
            }
        }

        forAll(mesh.boundary(), patchi)
        {
            const scalarField& Fp = F.boundaryField()[patchi];
            const labelUList& faceCells = mesh.boundary()[patchi].faceCells();
            scalarField& interfaceCoeffs = eqn.boundaryCoeffs()[patchi];
            eqn.internalCoeffs()[patchi] = 0;
            interfaceCoeffs = 0;

            const bool coupled = mesh.boundary()[patchi].coupled();
            const scalarField cb
            (
                alpha.boundaryField()[patchi]*rho.boundaryField()[patchi]
            );

            forAll(Fp, facei)
            {
                const label celli = faceCells[facei];
                if (Fp[facei] > 0)
                {
                    diag[celli] += Fp[facei];
                }
                else if (coupled)
                {
                    interfaceCoeffs[facei] = -Fp[facei];
                }
                else
                {
                    source[celli] -= Fp[facei]*cb[facei];
                }
            }
        }

        c.primitiveFieldRef() = c0;
        c.correctBoundaryConditions();
        lduMatrix::solver::New
        (
            c.name(),
            eqn,
            eqn.boundaryCoeffs(),
            eqn.internalCoeffs(),
            c.boundaryField().scalarInterfaces(),
            controls
        )->solve(c.primitiveFieldRef(), source);
        c.correctBoundaryConditions();

        // The face mass fluxes of the solution, upwind; the fraction
        // fluxes with the upwind density
        surfaceScalarField& alphaRhoPhi = phase.alphaRhoPhiRef();
        surfaceScalarField& alphaPhi = phase.alphaPhiRef();
        scalarField divG(V.size(), Zero);

        forAll(owner, facei)
        {
            const scalar Ff = F[facei];
            const label up = Ff > 0 ? owner[facei] : neighbour[facei];
            const scalar G = Ff*max(c[up], scalar(0));
            alphaRhoPhi[facei] = G;
            alphaPhi[facei] = G/rho[up];
            divG[owner[facei]] += G;
            divG[neighbour[facei]] -= G;
        }

        forAll(mesh.boundary(), patchi)
        {
            const scalarField& Fp = F.boundaryField()[patchi];
            const labelUList& faceCells = mesh.boundary()[patchi].faceCells();
            const fvPatchScalarField& cp = c.boundaryField()[patchi];
            const fvPatchScalarField& rhop = rho.boundaryField()[patchi];
            const bool coupled = cp.coupled();

            // Upwind across: the neighbour's mass and density on coupled
            // faces, the boundary's fraction and density elsewhere
            const scalarField cIn
            (
                coupled
              ? cp.patchNeighbourField()
              : alpha.boundaryField()[patchi]*rhop
            );
            const scalarField rhoIn
            (
                coupled ? rhop.patchNeighbourField()() : scalarField(rhop)
            );

            fvsPatchScalarField& Gp = alphaRhoPhi.boundaryFieldRef()[patchi];
            fvsPatchScalarField& phip = alphaPhi.boundaryFieldRef()[patchi];

            forAll(Fp, facei)
            {
                const label celli = faceCells[facei];
                const scalar Ff = Fp[facei];
                if (Ff > 0)
                {
                    Gp[facei] = Ff*max(c[celli], scalar(0));
                    phip[facei] = Gp[facei]/rho[celli];
                }
                else
                {
                    Gp[facei] = Ff*max(cIn[facei], scalar(0));
                    phip[facei] = Gp[facei]/rhoIn[facei];
                }
                divG[celli] += Gp[facei];
            }
        }

        // The source applied and the mass from the balance with these
        // fluxes: conservative whatever the solver left
        forAll(S, celli)
        {
            S[celli] = Sin[celli] - kSink[celli]*max(c[celli], scalar(0));

            const scalar m =
                c0[celli] + deltaT[celli]*(S[celli] - divG[celli]/V[celli]);

            alpha[celli] = max(m, scalar(0))/rho[celli];
        }
        alpha.correctBoundaryConditions();
    }
}


// ************************************************************************* //
