/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "transportStep.H"
#include "porousFaceFluxes.H"
#include "surfaceInterpolate.H"
#include "linear.H"
#include "uniformDimensionedFields.H"
#include "fvMatrices.H"
#include "dynamicMeshTools.H"

// * * * * * * * * * * * * * * * Local Constants * * * * * * * * * * * * * //

namespace Foam
{

//- Largest saturation change of one Newton iteration
static const scalar maxSaturationChange = 0.2;

//- The Newton sweep of a step from which a single correction that turns
//  back the last one shrinks a cell's trust radius
static const label cyclingSweeps = 5;

} // End namespace Foam


// * * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::transportStep::workField
(
    const fvMesh& mesh,
    const word& name
)
{
    return tmp<volScalarField>
    (
        new volScalarField
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh,
            dimensionedScalar("zero", dimless, Zero),
            "zeroGradient"
        )
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

namespace Foam
{

transportStep::transportStep
(
    const phaseSystem& fluid,
    const List<UPtrList<const relativePermeabilityModel>>& kr,
    const List<UPtrList<const capillaryPressureModel>>& pcChain,
    const List<labelList>& pcWetting,
    const List<scalarList>& pcKinks,
    const surfaceScalarField& dcS,
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates
)
:
    fluid(fluid),
    mesh(fluid.mesh()),
    n(fluid.movingPhases().size()),
    nRocks(fluid.stationaryPhases().size()),
    kr(kr),
    pcChain(pcChain),
    pcWetting(pcWetting),
    pcKinks(pcKinks),
    deltaT(deltaT),
    Sm(Sm),
    wells(wells),
    wellRates(wellRates),
    rho(n),
    rhof(n),
    mu(n),
    Sm0(unsharedSources(fluid.mesh(), Sm, wells)),
    m0(n),
    Hg(n),
    wK(nRocks),
    dcS(dcS),
    fixesFlux(n),
    fixedFlux(n),
    s(n),
    lambda(n),
    dlambda(n),
    off(n, scalarField(mesh.nCells(), Zero)),
    doff(n, scalarField(mesh.nCells(), Zero)),
    div(n, scalarField(mesh.nCells(), Zero)),
    wellSm(n, scalarField(mesh.nCells(), Zero)),
    dWellAlpha(n, scalarField(mesh.nCells(), Zero)),
    capFactors(wells.size(), scalarList(n, scalar(1))),
    capHistories(wells.size(), List<capHistory>(n)),
    alpha(n, scalarField(mesh.nCells(), Zero)),
    F(n, scalarField(mesh.nInternalFaces(), Zero)),
    Fb(n),
    reference(mesh.nCells(), 0),
    unknown(mesh.nCells(), 0),
    jacobianWeight(n, scalarField(mesh.nCells(), Zero)),
    e(n),
    turn(0),
    lastCorrection(max(n - 1, 1), scalarField(mesh.nCells(), Zero)),
    cycling(max(n - 1, 1)),
    radius
    (
        max(n - 1, 1),
        scalarField(mesh.nCells(), maxSaturationChange)
    ),
    sweep(0)
{
    const UPtrList<phaseModel>& phases = fluid.movingPhases();
    const label nPatches = mesh.boundary().size();

    const bool gravity =
        mesh.foundObject<uniformDimensionedVectorField>("g");
    const volScalarField* buoyancyPtr =
        mesh.findObject<volScalarField>("buoyancy");

    tmp<surfaceScalarField> tgSf;
    if (gravity)
    {
        tgSf =
            mesh.lookupObject<uniformDimensionedVectorField>("g")
          & mesh.Sf();
    }

    forAll(phases, k)
    {
        const phaseModel& phase = phases[k];

        rho[k] = phase.thermo().rho();
        rhof.set(k, linearInterpolate(rho[k]()).ptr());
        mu[k] = phase.mu();

        // per volume of the cell now: a cell that the mesh motion changed
        // holds the mass of its old volume
        m0[k] =
            max(phase.oldTime().primitiveField(), scalar(0))
           *phase.thermo().rho()().oldTime().primitiveField()
           *oldVolumes(mesh)/mesh.V().field();

        if (gravity)
        {
            Hg.set
            (
                k,
                (
                    buoyancyPtr
                  ? linearInterpolate(*buoyancyPtr*rho[k]())*tgSf()
                  : rhof[k]*tgSf()
                ).ptr()
            );
        }
        else
        {
            Hg.set(k, new surfaceScalarField("Hg", 0*rhof[k]));
        }

        // The phase fluxes of the patches that fix the phase's velocity
        const volVectorField::Boundary& UBf = phase.U()().boundaryField();
        fixesFlux[k].setSize(nPatches, false);
        fixedFlux[k].setSize(nPatches);
        Fb[k].setSize(nPatches);
        forAll(mesh.boundary(), patchi)
        {
            const fvPatch& patch = mesh.boundary()[patchi];
            Fb[k].set(patchi, new scalarField(patch.size(), Zero));

            if (!UBf[patchi].coupled() && UBf[patchi].fixesValue())
            {
                fixesFlux[k][patchi] = true;
                fixedFlux[k][patchi] =
                    phase.boundaryField()[patchi]
                   *(patch.Sf() & UBf[patchi]);
            }
        }

        s.set
        (
            k,
            workField
            (
                mesh,
                IOobject::groupName("transportS", phase.name())
            ).ptr()
        );

        e.set
        (
            k,
            workField
            (
                mesh,
                IOobject::groupName("transportE", phase.name())
            ).ptr()
        );

        lambda[k].setSize(nRocks, scalarField(mesh.nCells()));
        dlambda[k].setSize(nRocks, scalarField(mesh.nCells()));
    }

    // The bends of the fractional flows, on a grid of saturations, with
    // the first rock's laws and the mean viscosities
    {
        const label N = 1000;
        scalarList muMean(n), f(N + 1);
        forAll(mu, k)
        {
            muMean[k] = gAverage(mu[k]().primitiveField());
        }
        bends.setSize(n, List<scalarList>(n));
        for (label u = 0; u < n && nRocks; ++u)
        {
            for (label r = 0; r < n; ++r)
            {
                if (r == u)
                {
                    continue;
                }
                forAll(f, j)
                {
                    const scalar S = scalar(j)/N;
                    const scalar lu = kr[u][0].kr(S)/muMean[u];
                    const scalar lr = kr[r][0].kr(1 - S)/muMean[r];
                    f[j] = lu + lr > 0 ? lu/(lu + lr) : 0;
                }
                DynamicList<scalar> b;
                scalar sign = 0;
                for (label j = 1; j < N; ++j)
                {
                    const scalar d2 = f[j + 1] - 2*f[j] + f[j - 1];
                    if (mag(d2) < 1e-12)
                    {
                        continue;
                    }
                    if (sign*d2 < 0)
                    {
                        b.append(scalar(j)/N);
                    }
                    sign = d2;
                }
                bends[u][r].transfer(b);
            }
        }
    }

    // The rates of the wells that do not share theirs are those of their
    // density sources
    forAll(wells, seti)
    {
        wellRates[seti].setSize(n);
        forAll(wellRates[seti], k)
        {
            wellRates[seti][k] = wells[seti].densityRates(k);
        }
    }

    // The rocks' face permeability normal to the faces, by their share of
    // the solid
    forAll(fluid.stationaryPhases(), rocki)
    {
        if (nRocks == 1)
        {
            wK[rocki] = fluid.faceNormalPermeability(rocki);
        }
        else
        {
            wK[rocki] =
                fluid.faceRockShare(rocki)*fluid.faceNormalPermeability(rocki);
        }
    }

    // Start from the current fractions
    List<scalarField> fractions(n);
    forAll(phases, k)
    {
        fractions[k] = phases[k].primitiveField();
    }
    startFrom(fractions);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

List<scalarField> transportStep::unsharedSources
(
    const fvMesh& mesh,
    const List<scalarField>& Sm,
    const UPtrList<wellConnections>& wells
)
{
    List<scalarField> S(Sm);
    const scalarField& V = mesh.V();

    for (const wellConnections& w : wells)
    {
        if (!w.shareByMobility())
        {
            continue;
        }

        forAll(w.cells(), i)
        {
            const label celli = w.cells()[i];
            forAll(S, k)
            {
                S[k][celli] -= w.densityRates(k)[i]/V[celli];
            }
        }
    }

    return S;
}


void transportStep::startFrom(const List<scalarField>& fractions)
{
    const volScalarField& porosity = fluid.porosity();
    forAll(mesh.C(), celli)
    {
        scalar sum = 0;
        for (label k = 0; k < n; ++k)
        {
            sum += max(fractions[k][celli], scalar(0));
        }
        for (label k = 0; k < n; ++k)
        {
            s[k][celli] =
                sum > SMALL*porosity[celli]
              ? max(fractions[k][celli], scalar(0))/sum
              : scalar(1)/n;
        }
    }
    forAll(s, k)
    {
        s[k].correctBoundaryConditions();
    }

    // A fresh start of the trust radii and of the wells' cap factors
    forAll(radius, t)
    {
        lastCorrection[t] = 0;
        cycling[t].setSize(mesh.nCells());
        cycling[t] = false;
        radius[t] = maxSaturationChange;
    }
    forAll(capFactors, seti)
    {
        capFactors[seti] = 1;
        capHistories[seti] = capHistory();
    }
}


void transportStep::chooseReference()
{
    forAll(reference, celli)
    {
        label r = 0;
        for (label k = 1; k < n; ++k)
        {
            if (s[k][celli] > s[r][celli])
            {
                r = k;
            }
        }
        reference[celli] = r;
    }
}


void transportStep::setTurn(const label t)
{
    turn = t;
    forAll(e, k)
    {
        e[k].primitiveFieldRef() = 0;
    }
    forAll(unknown, celli)
    {
        const label r = reference[celli];
        const label u = t < r ? t : t + 1;
        unknown[celli] = u;
        e[u][celli] = 1;
        e[r][celli] = -1;
    }
    forAll(e, k)
    {
        e[k].correctBoundaryConditions();
    }
}


void transportStep::correct(const volScalarField& ds)
{
    // Limited to the largest change of one iteration, to the saturations
    // of the unknown and the reference within [0, 1], to the first bend of
    // their fractional flow on the way and to the first kink of a capillary
    // law of either (the reference's saturation moves by -dc). A correction
    // stopped at a kink ends exactly on it, where the law's slope is that
    // of its curved side, so that the next correction sees the capillary
    // pressure it would cross into from the flat one
    scalarField& last = lastCorrection[turn];
    scalarField& rad = radius[turn];
    boolList& turnedBack = cycling[turn];
    forAll(ds, celli)
    {
        const label u = unknown[celli], r = reference[celli];
        scalar& su = s[u][celli];
        scalar& sr = s[r][celli];

        // A correction that turns back the last one without halving it
        // shows the linearisation failing across a bend of the flux
        // (where buoyancy turns a phase's flux back, or it stops at its
        // end saturation): from the sweep cyclingSweeps on, or the second
        // in a row before it (the first sweeps overshoot and come back once
        // where they converge), the cell's trust radius shrinks to half
        // the last correction. One that does not turn back restores it
        const scalar d = ds[celli];
        if (d*last[celli] < 0 && mag(d) > 0.5*mag(last[celli]))
        {
            if (turnedBack[celli] || sweep >= cyclingSweeps)
            {
                rad[celli] = 0.5*mag(last[celli]);
            }
            turnedBack[celli] = true;
        }
        else
        {
            turnedBack[celli] = false;
            if (d*last[celli] > 0)
            {
                rad[celli] = maxSaturationChange;
            }
        }
        const scalar dl = min(max(d, -rad[celli]), rad[celli]);
        scalar dc = min(max(dl, -su), sr);
        for (const scalar b : bends[u][r])
        {
            if ((su - b)*(su + dc - b) < 0)
            {
                dc = b - su;
            }
        }

        // The kink a correction stops at: of u (+1) or of r (-1)
        label onKink = 0;
        scalar kink = 0;
        for (const scalar b : pcKinks[u])
        {
            if ((su - b)*(su + dc - b) < 0)
            {
                dc = b - su;
                onKink = 1;
                kink = b;
            }
        }
        for (const scalar b : pcKinks[r])
        {
            if ((sr - b)*(sr - dc - b) < 0)
            {
                dc = sr - b;
                onKink = -1;
                kink = b;
            }
        }

        last[celli] = dc;
        su += dc;
        sr -= dc;
        if (onKink == 1)
        {
            su = kink;
        }
        else if (onKink == -1)
        {
            sr = kink;
        }
    }
    forAll(s, k)
    {
        s[k].correctBoundaryConditions();
    }
}


void transportStep::cellMobilities()
{
    const label nCells = mesh.nCells();
    forAll(s, k)
    {
        const scalar* const sk = s[k].primitiveField().cdata();
        const scalar* const muk = mu[k]().primitiveField().cdata();
        const scalar* const ek = e[k].primitiveField().cdata();
        for (label r = 0; r < nRocks; ++r)
        {
            const relativePermeabilityModel& law = kr[k][r];
            scalar* const lam = lambda[k][r].data();
            scalar* const dlam = dlambda[k][r].data();
            for (label celli = 0; celli < nCells; ++celli)
            {
                if (ek[celli] == 0)
                {
                    lam[celli] = law.kr(sk[celli])/muk[celli];
                    dlam[celli] = 0;
                    continue;
                }
                scalar kr, dkr;
                law.kr(sk[celli], kr, dkr);
                lam[celli] = kr/muk[celli];
                dlam[celli] = ek[celli]*dkr/muk[celli];
            }
        }

        scalar* const offk = off[k].data();
        scalar* const doffk = doff[k].data();
        off[k] = 0;
        doff[k] = 0;
        forAll(pcChain[k], pci)
        {
            const capillaryPressureModel& law = pcChain[k][pci];
            const label w = pcWetting[k][pci];
            const scalar* const sw = s[w].primitiveField().cdata();
            const scalar* const ew = e[w].primitiveField().cdata();
            for (label celli = 0; celli < nCells; ++celli)
            {
                if (ew[celli] != 0)
                {
                    scalar pc, dpc;
                    law.pc(sw[celli], pc, dpc);
                    offk[celli] -= pc;
                    doffk[celli] -= ew[celli]*dpc;
                }
                else
                {
                    offk[celli] -= law.pc(sw[celli]);
                }
            }
        }
    }
}


void transportStep::jacobianWeights()
{
    // (delta_ku - s_u) of the cell, u its unknown phase, times -deltaT/V
    const scalarField& V = mesh.V();
    forAll(V, celli)
    {
        const label u = unknown[celli];
        const scalar su = s[u][celli];
        const scalar co = -deltaT[celli]/V[celli];
        for (label k = 0; k < n; ++k)
        {
            jacobianWeight[k][celli] = ((k == u ? 1 : 0) - su)*co;
        }
    }
}


void transportStep::evaluate(fvScalarMatrix* eqnPtr)
{
    // Mobilities and offsets in the cells
    cellMobilities();

    // The wells' shares of their total rates
    shareWellRates();

    // Net mass outflow of each phase, and the derivatives of each phase's
    // fraction, weighted as they enter the residual of the cell's unknown
    // phase u: (delta_ku - s_u) of the cell times the fraction's derivative
    forAll(div, k)
    {
        div[k] = 0;
    }
    if (eqnPtr)
    {
        jacobianWeights();
    }

    // The inner faces, with the loops over two or three phases unrolled
    switch (n)
    {
        case 2:
            innerFaces<2>(eqnPtr);
            break;
        case 3:
            innerFaces<3>(eqnPtr);
            break;
        default:
            innerFaces<0>(eqnPtr);
    }

    boundaryFaces(eqnPtr);
    fractions();

    if (eqnPtr)
    {
        fvScalarMatrix& eqn = *eqnPtr;
        scalarField& diag = eqn.diag();
        scalarField& R = eqn.source();
        forAll(R, celli)
        {
            scalar sum = 0;
            for (label k = 0; k < n; ++k)
            {
                sum += alpha[k][celli];
            }
            diag[celli] -= sum;

            // The wells' shares
            const label u = unknown[celli];
            const scalar su = s[u][celli];
            for (label k = 0; k < n; ++k)
            {
                diag[celli] += ((k == u ? 1 : 0) - su)*dWellAlpha[k][celli];
            }

            // J ds = -R, with the source on the right-hand side
            R[celli] = -(alpha[u][celli] - su*sum);
        }
    }
}


void transportStep::boundaryFaces(fvScalarMatrix* eqnPtr)
{
    const surfaceScalarField& phi = fluid.phi();
    scalarList Lo(n), Ln(n), dLo(n), dLn(n), offo(n), offn(n);
    scalarList doffo(n), doffn(n), Hf(n), Ff(n), dFo(n), dFn(n);
    scalarList sc(n), muc(n);

    const scalarList noValues(n, Zero);

    // Each phase's flux upstream of its own potential
    porousFaceFluxes faceFluxes(n);

    // Boundary faces
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        const labelUList& faceCells = patch.faceCells();
        const scalarField& phip = phi.boundaryField()[patchi];

        if (patch.coupled())
        {
            // Like inner faces, the far cell's values from across
            List<scalarField> sNb(n), muNb(n), eNb(n);
            forAll(s, k)
            {
                sNb[k] = s[k].boundaryField()[patchi].patchNeighbourField();
                muNb[k] =
                    mu[k]().boundaryField()[patchi].patchNeighbourField();
                eNb[k] = e[k].boundaryField()[patchi].patchNeighbourField();
            }
            scalarList ec(n);

            forAll(faceCells, facei)
            {
                const label o = faceCells[facei];

                mobilities
                (
                    o, noValues, noValues, noValues, Lo, dLo, offo, doffo,
                    facei, patchi
                );
                forAll(sc, k)
                {
                    sc[k] = sNb[k][facei];
                    muc[k] = muNb[k][facei];
                    ec[k] = eNb[k][facei];
                    Hf[k] = Hg[k].boundaryField()[patchi][facei];
                }
                mobilities
                (
                    -1, sc, muc, ec, Ln, dLn, offn, doffn, facei, patchi
                );

                faceFluxes
                (
                    phip[facei], dcS.boundaryField()[patchi][facei],
                    Hf.cdata(),
                    Lo.cdata(), Ln.cdata(), dLo.cdata(), dLn.cdata(),
                    offo.cdata(), offn.cdata(), doffo.cdata(), doffn.cdata(),
                    Ff.data(), dFo.data(), dFn.data()
                );

                for (label k = 0; k < n; ++k)
                {
                    Fb[k][patchi][facei] = Ff[k];
                    div[k][o] +=
                        rhof[k].boundaryField()[patchi][facei]*Ff[k];
                }

                if (eqnPtr)
                {
                    fvScalarMatrix& eqn = *eqnPtr;
                    for (label k = 0; k < n; ++k)
                    {
                        const scalar wo =
                            jacobianWeight[k][o]
                           *rhof[k].boundaryField()[patchi][facei]
                           /rho[k]()[o];
                        eqn.diag()[o] += wo*dFo[k];

                        // The coupled coefficient enters with a minus
                        eqn.boundaryCoeffs()[patchi][facei] -= wo*dFn[k];
                    }
                }
            }
            continue;
        }

        // Fixed phase velocities give their fluxes; the rest of the total
        // boundary flux is shared by the mobilities upstream: of the cell
        // where it leaves, of the boundary fractions where it enters
        boolList free(n);
        label nFree = 0;
        forAll(free, k)
        {
            free[k] = !fixesFlux[k][patchi];
            nFree += free[k];
        }

        const scalarField sum
        (
            [&]()
            {
                scalarField alphab(patch.size(), Zero);
                forAll(s, k)
                {
                    alphab +=
                        max(fluid.movingPhases()[k].boundaryField()[patchi],
                            scalar(0));
                }
                return alphab;
            }()
        );

        forAll(faceCells, facei)
        {
            const label o = faceCells[facei];

            scalar qRest = phip[facei];
            for (label k = 0; k < n; ++k)
            {
                if (!free[k])
                {
                    Ff[k] = fixedFlux[k][patchi][facei];
                    qRest -= Ff[k];
                }
            }

            // Upstream mobilities of the free phases: of the cell where the
            // flux leaves, of the boundary fractions where it enters; where
            // none of them can move upstream, of the other side
            bool fromCell = qRest > 0;
            scalar LT = 0, dLT = 0;
            for (label side = 0; side < 2 && nFree && LT <= 0; ++side)
            {
                if (side == 1)
                {
                    if (qRest == 0)
                    {
                        break;
                    }
                    fromCell = !fromCell;
                }
                if (fromCell)
                {
                    mobilities
                    (
                        o, noValues, noValues, noValues, Lo, dLo, offo,
                        doffo, facei, patchi
                    );
                }
                else
                {
                    forAll(sc, k)
                    {
                        sc[k] =
                            sum[facei] > 0
                          ? max
                            (
                                fluid.movingPhases()[k]
                               .boundaryField()[patchi][facei],
                                scalar(0)
                            )/sum[facei]
                          : scalar(0);
                        muc[k] = mu[k]().boundaryField()[patchi][facei];
                    }
                    mobilities
                    (
                        -1, sc, muc, noValues, Lo, dLo, offo, doffo, facei,
                        patchi
                    );
                    dLo = 0;
                }
                LT = 0;
                dLT = 0;
                for (label k = 0; k < n; ++k)
                {
                    if (free[k])
                    {
                        LT += Lo[k];
                        dLT += dLo[k];
                    }
                }
            }

            for (label k = 0; k < n; ++k)
            {
                dFo[k] = 0;
                if (free[k])
                {
                    if (LT > 0 && qRest != 0)
                    {
                        const scalar f = Lo[k]/LT;
                        Ff[k] = f*qRest;
                        dFo[k] = (dLo[k] - f*dLT)/LT*qRest;
                    }
                    else
                    {
                        Ff[k] = 0;
                    }
                }

                Fb[k][patchi][facei] = Ff[k];
                div[k][o] += rhof[k].boundaryField()[patchi][facei]*Ff[k];
            }

            if (eqnPtr && fromCell)
            {
                scalarField& diag = eqnPtr->diag();
                for (label k = 0; k < n; ++k)
                {
                    diag[o] +=
                        jacobianWeight[k][o]
                       *rhof[k].boundaryField()[patchi][facei]*dFo[k]
                       /rho[k]()[o];
                }
            }
        }
    }

}


void transportStep::fractions()
{
    const scalarField& V = mesh.V();

    // The fractions from the mass balances, the wells' shares included. A
    // sink takes no more than the cell holds after its fluxes; the volume
    // it cannot take comes from the other phases that the source takes, so
    // that the cell gives the volume the pressure equation took out of it
    scalarList q(n), room(n);
    boolList emptied(n);
    forAll(V, celli)
    {
        const scalar dt = deltaT[celli];

        bool sink = false;
        for (label k = 0; k < n; ++k)
        {
            sink = sink || Sm0[k][celli] < 0;
        }
        if (!sink)
        {
            for (label k = 0; k < n; ++k)
            {
                Sm[k][celli] = Sm0[k][celli] + wellSm[k][celli];
                alpha[k][celli] =
                    (
                        m0[k][celli] - dt*div[k][celli]/V[celli]
                      + dt*Sm[k][celli]
                    )/rho[k]()[celli];
            }
            continue;
        }

        scalar missing = 0;
        for (label k = 0; k < n; ++k)
        {
            const scalar rhok = rho[k]()[celli];
            const scalar mk =
                max
                (
                    m0[k][celli]
                  - dt*(div[k][celli]/V[celli] - wellSm[k][celli]),
                    scalar(0)
                );
            q[k] = max(-Sm0[k][celli], scalar(0))/rhok;
            room[k] = mk/(rhok*dt) - q[k];
            emptied[k] = room[k] <= 0 && q[k] > 0;
            if (room[k] < 0)
            {
                missing -= room[k];
                q[k] += room[k];
                room[k] = 0;
            }
        }

        // Shared by the phases the source takes that have more to give,
        // by their rates
        if (missing > 0)
        {
            scalar W = 0;
            for (label k = 0; k < n; ++k)
            {
                W += room[k] > 0 ? q[k] : 0;
            }
            for (label k = 0; k < n && W > 0; ++k)
            {
                if (room[k] > 0)
                {
                    q[k] += min(missing*q[k]/W, room[k]);
                }
            }
        }

        for (label k = 0; k < n; ++k)
        {
            const scalar rhok = rho[k]()[celli];
            Sm[k][celli] =
                (Sm0[k][celli] < 0 ? -q[k]*rhok : Sm0[k][celli])
              + wellSm[k][celli];

            alpha[k][celli] =
                emptied[k]
              ? 0
              : (
                    m0[k][celli] - dt*div[k][celli]/V[celli]
                  + dt*Sm[k][celli]
                )/rhok;
        }
    }
}

} // End namespace Foam


// ************************************************************************* //
