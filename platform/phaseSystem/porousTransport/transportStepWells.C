/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "transportStep.H"
#include "vector2D.H"

// * * * * * * * * * * * * * * * Local Constants * * * * * * * * * * * * * //

namespace Foam
{

//- Relative departure from a well's rate cap to which a factor of a
//  phase's mobility is found at given saturations, and its iterations
static const scalar capTolerance = 1e-12;
static const label maxCapIterations = 60;

//- Least factor of a capped phase's mobility: a well whose other phases
//  cannot take the rest at it is left above its cap for the pressure to
//  correct
static const scalar minCapFactor = 0.5;


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void transportStep::wellMobilities
(
    const wellConnections& w,
    List<scalarField>& L,
    List<scalarField>& dL
) const
{
    const labelList& cells = w.cells();
    const List<scalarField>& WI = w.rockIndices();

    L.setSize(n);
    dL.setSize(n);
    for (label k = 0; k < n; ++k)
    {
        L[k].setSize(cells.size());
        dL[k].setSize(cells.size());
        forAll(cells, i)
        {
            const label celli = cells[i];
            scalar Lki = 0, dLki = 0;
            for (label r = 0; r < nRocks; ++r)
            {
                Lki += WI[r][i]*lambda[k][r][celli];
                dLki += WI[r][i]*dlambda[k][r][celli];
            }
            const scalar F = w.phaseFactors(k)[i];
            L[k][i] = F*Lki;
            dL[k][i] = F*dLki;
        }
    }
}


bool transportStep::capsRates() const
{
    for (const wellConnections& w : wells)
    {
        if (w.shareByMobility() && min(w.maxRates()) < VGREAT)
        {
            return true;
        }
    }
    return false;
}


bool transportStep::holdCaps(scalar& leak)
{
    bool changed = false;
    leak = 0;
    List<scalarField> L, dL;

    forAll(wells, seti)
    {
        const wellConnections& w = wells[seti];
        const List<scalar>& maxRates = w.maxRates();
        if (!w.shareByMobility() || min(maxRates) >= VGREAT)
        {
            continue;
        }

        const labelList& cells = w.cells();
        const scalarField& Q = w.volumeRates();
        scalarList& G = capFactors[seti];
        wellMobilities(w, L, dL);

        // What the well takes of phase j with its factor at Gj and the
        // others' at G, with the derivative in Gj; a connection where
        // nothing moves takes the fluid as it stands, whatever the factors
        const auto taken = [&]
        (
            const scalarList& G,
            const label j,
            const scalar Gj,
            scalar& dP
        )
        {
            vector2D P(Zero);
            forAll(cells, i)
            {
                const label celli = cells[i];
                const scalar q = -rho[j]()[celli]*Q[i];
                const scalar a = Gj*L[j][i];
                scalar b = 0;
                for (label k = 0; k < n; ++k)
                {
                    b += k != j ? G[k]*L[k][i] : scalar(0);
                }
                if (a + b > 0)
                {
                    P.x() += q*a/(a + b);
                    P.y() += q*L[j][i]*b/sqr(a + b);
                }
                else
                {
                    P.x() += q*(L[j][i] > 0 ? scalar(1) : s[j][celli]);
                }
            }
            reduce(P, sumOp<vector2D>());
            dP = P.y();
            return P.x();
        };

        // The factors of the current solution
        const scalarList G0(G);

        // Each capped phase's factor: at the current saturations, the
        // one that takes the cap; over the solutions that follow, a secant
        // on what the solutions took at their factors, within the bracket
        // they set
        for (label j = 0; j < n; ++j)
        {
            if (maxRates[j] >= VGREAT)
            {
                continue;
            }

            const scalar C = maxRates[j];
            capHistory& h = capHistories[seti][j];

            scalar dP = 0;
            const scalar P = taken(G0, j, G0[j], dP);
            leak = max(leak, (P - C)/C);
            if
            (
                mag(P - C) <= capSolutionTolerance*C
             || (G0[j] >= 1 && P <= C)
            )
            {
                continue;
            }
            (P > C ? h.hi : h.lo) = G0[j];

            // The factor that takes the cap at the current saturations;
            // where the phase alone moves no factor holds it, and the
            // total that the pressure gave it stands
            scalar Gs = G0[j];
            scalar dP0 = 0;
            if (taken(G, j, 0, dP0) < C)
            {
                scalar lo = 0, hi = 1, Gj = 1;
                scalar Pj = taken(G, j, Gj, dP);
                for (label iter = 0; iter < maxCapIterations; ++iter)
                {
                    (Pj > C ? hi : lo) = Gj;
                    if
                    (
                        mag(Pj - C) <= capTolerance*C
                     || hi - lo <= capTolerance*hi
                    )
                    {
                        break;
                    }
                    scalar next = dP > 0 ? Gj - (Pj - C)/dP : -1;
                    if (!(next > lo && next < hi))
                    {
                        next = 0.5*(lo + hi);
                    }
                    Gj = next;
                    Pj = taken(G, j, Gj, dP);
                }
                Gs = Pj > C && lo > 0 ? lo : Gj;
            }

            if (h.solutions > 0 && P != h.P)
            {
                const scalar secant =
                    G0[j] - (P - C)*(G0[j] - h.G)/(P - h.P);
                if (secant > h.lo && secant < h.hi)
                {
                    Gs = secant;
                }
            }
            if (!(Gs > h.lo && Gs < h.hi))
            {
                Gs = 0.5*(h.lo + h.hi);
            }

            // No lower than the least factor: the solutions stay near the
            // first, whose Newton iterations converged
            Gs = min(max(Gs, minCapFactor), scalar(1));

            h.G = G0[j];
            h.P = P;
            ++h.solutions;
            if (Gs != G0[j])
            {
                G[j] = Gs;
                changed = true;
            }
        }
    }

    return returnReduce(changed, orOp<bool>());
}


void transportStep::shareWellRates()
{
    const scalarField& V = mesh.V();

    forAll(wellSm, k)
    {
        wellSm[k] = 0;
        dWellAlpha[k] = 0;
    }

    scalarList Lc(n), dLc(n), sc(n), dsc(n), f(n), df(n);
    List<scalarField> L, dL;

    forAll(wells, seti)
    {
        const wellConnections& w = wells[seti];
        if (!w.shareByMobility())
        {
            continue;
        }

        const labelList& cells = w.cells();
        const scalarField& Q = w.volumeRates();
        const scalarList& G = capFactors[seti];
        wellMobilities(w, L, dL);

        forAll(cells, i)
        {
            const label celli = cells[i];

            for (label k = 0; k < n; ++k)
            {
                Lc[k] = G[k]*L[k][i];
                dLc[k] = G[k]*dL[k][i];
                sc[k] = s[k][celli];
                dsc[k] = e[k][celli];
            }

            wellConnections::share
            (
                n, Lc.cdata(), dLc.cdata(), sc.cdata(), f.data(), df.data(),
                dsc.cdata()
            );

            for (label k = 0; k < n; ++k)
            {
                const scalar q = rho[k]()[celli]*Q[i]*f[k];
                wellRates[seti][k][i] = q;
                wellSm[k][celli] += q/V[celli];
                dWellAlpha[k][celli] += deltaT[celli]*Q[i]*df[k]/V[celli];
            }
        }
    }
}

} // End namespace Foam


// ************************************************************************* //
