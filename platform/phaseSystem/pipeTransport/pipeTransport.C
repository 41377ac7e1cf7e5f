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
#include "OStringStream.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(pipeTransport, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pipeTransport::pipeTransport(phaseSystem& fluid)
:
    fluid_(fluid),
    converged_(true),
    failure_()
{}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{

//- The first cell whose excess is beyond the round-off of the mass that
//  its balance moves (or is not a number); -1 when none is
static label beyondRoundOff(const scalarField& excess, const scalarField& moved)
{
    forAll(excess, celli)
    {
        if (!(mag(excess[celli]) <= pipeTransport::massRoundOff*moved[celli]))
        {
            return celli;
        }
    }
    return -1;
}

}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

bool Foam::pipeTransport::fail
(
    const label celli,
    const scalar value,
    const string& before,
    const string& after
)
{
    if (!returnReduce(celli >= 0, orOp<bool>()))
    {
        return false;
    }

    // The cell of the lowest processor that has one: its value and
    // position summed with the others' zeros (a value that is not a
    // number stays so)
    const fvMesh& mesh = fluid_.mesh();
    const label proc =
        returnReduce
        (
            celli >= 0 ? Pstream::myProcNo() : Pstream::nProcs(),
            minOp<label>()
        );
    const bool here = Pstream::myProcNo() == proc;
    const scalar v = returnReduce(here ? value : scalar(0), sumOp<scalar>());
    const vector C =
        returnReduce(here ? mesh.C()[celli] : vector::zero, sumOp<vector>());

    OStringStream os;
    os  << before.c_str() << v << after.c_str() << " at the cell at " << C;
    if (!Pstream::parRun())
    {
        os  << " (cell " << celli << ")";
    }

    converged_ = false;
    failure_ = os.str();
    return true;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::pipeTransport::solve
(
    List<scalarField>& Sm,
    const scalarField& deltaT
)
{
    converged_ = true;
    failure_.clear();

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

    UPtrList<phaseModel>& phases = fluid_.movingPhases();
    const label n = phases.size();

    // The densities, which the masses are divided by: positive and finite
    // in the cells and on the boundary faces
    PtrList<volScalarField> rhos(n);
    forAll(phases, k)
    {
        rhos.set(k, phases[k].thermo().rho().ptr());
        const volScalarField& rho = rhos[k];

        label bad = -1;
        scalar value = 0;
        const auto check = [&bad, &value](const scalar r, const label celli)
        {
            if (bad < 0 && !(r > 0 && r < GREAT))
            {
                bad = celli;
                value = r;
            }
        };

        forAll(rho, celli)
        {
            check(rho[celli], celli);
        }
        forAll(rho.boundaryField(), patchi)
        {
            const fvPatchScalarField& rhop = rho.boundaryField()[patchi];
            forAll(rhop, facei)
            {
                check(rhop[facei], rhop.patch().faceCells()[facei]);
            }
        }

        if
        (
            fail
            (
                bad,
                value,
                "phase " + phases[k].name() + " has the density ",
                " kg/m3, which is not positive and finite,"
            )
        )
        {
            return;
        }
    }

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

    // A sink takes the mixture as the pipe carries it: in each cell the
    // volume rate of all the phases' sinks, each phase at its fraction at
    // the end of the step (its mass per volume times that rate per volume)
    scalarField kSink(mesh.nCells(), Zero);
    forAll(phases, k)
    {
        const scalarField& S = Sm[k];
        forAll(S, celli)
        {
            if (S[celli] < 0)
            {
                kSink[celli] -= S[celli]/rhos[k][celli];
            }
        }
    }

    // Per phase, the solution c, the mass of its balance m, the source
    // applied and the face fluxes, kept until every phase has passed; and
    // per cell the mass that the balances move, all phases together
    List<scalarField> cs(n);
    List<scalarField> masses(n);
    List<scalarField> applied(n);
    PtrList<surfaceScalarField> alphaRhoPhis(n);
    PtrList<surfaceScalarField> alphaPhis(n);
    scalarField moved(mesh.nCells(), Zero);

    forAll(phases, k)
    {
        phaseModel& phase = phases[k];
        const volScalarField& alpha = phase;
        const volScalarField& rho = rhos[k];
        const tmp<surfaceScalarField> tF(phase.phi());
        const surfaceScalarField& F = tF();
        const scalarField& S = Sm[k];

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
        // fluxes with the upwind density. Per cell their divergence and
        // the mass they move in and out
        alphaRhoPhis.set(k, new surfaceScalarField(phase.alphaRhoPhi()));
        alphaPhis.set(k, new surfaceScalarField(phase.alphaPhi()));
        surfaceScalarField& alphaRhoPhi = alphaRhoPhis[k];
        surfaceScalarField& alphaPhi = alphaPhis[k];
        scalarField divG(V.size(), Zero);
        scalarField sumMagG(V.size(), Zero);

        forAll(owner, facei)
        {
            const scalar Ff = F[facei];
            const label up = Ff > 0 ? owner[facei] : neighbour[facei];
            const scalar G = Ff*max(c[up], scalar(0));
            alphaRhoPhi[facei] = G;
            alphaPhi[facei] = G/rho[up];
            divG[owner[facei]] += G;
            divG[neighbour[facei]] -= G;
            sumMagG[owner[facei]] += mag(G);
            sumMagG[neighbour[facei]] += mag(G);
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
                sumMagG[celli] += mag(Gp[facei]);
            }
        }

        // The source applied and the mass from the balance with these
        // fluxes: conservative whatever the solver left
        applied[k] = Sin - kSink*max(c.primitiveField(), scalar(0));
        masses[k] = c0 + deltaT*(applied[k] - divG/V);
        moved += mag(c0) + deltaT*(Sin - applied[k] + sumMagG/V);
        cs[k] = c.primitiveField();
    }

    forAll(phases, k)
    {
        const word& name = phases[k].name();
        const scalarField& m = masses[k];

        // A mass that is not finite, negative beyond round-off, or off the
        // linear solution beyond round-off (the solve did not converge)
        label bad = -1;
        forAll(m, celli)
        {
            if (!std::isfinite(m[celli]) || !std::isfinite(cs[k][celli]))
            {
                bad = celli;
                break;
            }
        }
        if
        (
            fail
            (
                bad,
                bad >= 0 ? m[bad] : scalar(0),
                "the pipe transport gives phase " + name + " the mass ",
                " kg/m3, which is not finite,"
            )
        )
        {
            return;
        }

        const scalarField negative(min(m, scalar(0)));
        bad = beyondRoundOff(negative, moved);
        if
        (
            fail
            (
                bad,
                bad >= 0 ? negative[bad] : scalar(0),
                "the pipe transport would leave phase " + name
              + " the negative mass ",
                " kg/m3"
            )
        )
        {
            return;
        }

        const scalarField off(m - max(cs[k], scalar(0)));
        bad = beyondRoundOff(off, moved);
        if
        (
            fail
            (
                bad,
                bad >= 0 ? off[bad] : scalar(0),
                "the linear solve of the pipe transport did not converge:"
                " the mass of phase " + name + " from its balance is off the"
                " solution by ",
                " kg/m3"
            )
        )
        {
            return;
        }
    }

    // Every phase passed: the step's fractions, fluxes and sources. A mass
    // below zero by round-off is none
    forAll(phases, k)
    {
        phaseModel& phase = phases[k];
        volScalarField& alpha = phase;
        alpha.primitiveFieldRef() =
            max(masses[k], scalar(0))/rhos[k].primitiveField();
        alpha.correctBoundaryConditions();

        phase.alphaRhoPhiRef() = alphaRhoPhis[k];
        phase.alphaPhiRef() = alphaPhis[k];
        Sm[k] = applied[k];
    }
}


// ************************************************************************* //
