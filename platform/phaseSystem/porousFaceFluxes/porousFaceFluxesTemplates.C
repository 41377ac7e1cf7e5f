/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousFaceFluxes.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<Foam::label N>
inline void Foam::porousFaceFluxes::fluxes
(
    const label nPhases,
    const scalar q,
    const scalar dcS,
    const scalar* Hg,
    const scalar* Lo,
    const scalar* Ln,
    const scalar* dLo,
    const scalar* dLn,
    const scalar* offo,
    const scalar* offn,
    const scalar* doffo,
    const scalar* doffn,
    scalar* F,
    scalar* dFo,
    scalar* dFn,
    scalar* G,
    bool* up
)
{
    const label n = N ? N : nPhases;

    bool driven = false;
    for (label k = 0; k < n; ++k)
    {
        G[k] = Hg[k] - (offn[k] - offo[k])*dcS;
        driven =
            driven || G[k] != G[0] || doffo[k] != 0 || doffn[k] != 0;
    }

    // Without a drive of one phase against another every phase flows with
    // the total flux, by its share of the mobilities upstream of it
    if (!driven)
    {
        // Upstream of the total flux; where nothing can move there, the
        // flux takes the phases that can move on the other side
        scalar LTo = 0, LTn = 0;
        for (label k = 0; k < n; ++k)
        {
            LTo += Lo[k];
            LTn += Ln[k];
        }
        const bool fromOwner = (q > 0) == ((q > 0 ? LTo : LTn) > 0);
        const scalar* L = fromOwner ? Lo : Ln;
        const scalar* dL = fromOwner ? dLo : dLn;
        scalar* dFu = fromOwner ? dFo : dFn;
        scalar* dFd = fromOwner ? dFn : dFo;

        scalar LT = 0, dLT = 0;
        for (label k = 0; k < n; ++k)
        {
            up[k] = fromOwner;
            LT += L[k];
            dLT += dL[k];
        }
        const scalar qByLT = LT > 0 ? q/LT : 0;
        const scalar dLTByLT = LT > 0 ? dLT/LT : 0;
        for (label k = 0; k < n; ++k)
        {
            F[k] = L[k]*qByLT;
            dFu[k] = (dL[k] - L[k]*dLTByLT)*qByLT;
            dFd[k] = 0;
        }
        return;
    }

    // The upstream side of each phase: from the owner where the phases'
    // fluxes at P = G_k fall short of q (phase k's own adds nothing).
    // Phases of equal drive decide alike, so the sides are consistent
    for (label k = 0; k < n; ++k)
    {
        scalar Qk = 0;
        for (label j = 0; j < n; ++j)
        {
            if (j != k)
            {
                const scalar dG = G[j] - G[k];
                Qk += dG*(dG > 0 ? Lo[j] : Ln[j]);
            }
        }
        up[k] = Qk < q;
    }

    // The common pressure difference that gives the total flux. Where no
    // phase can move on its upstream side the total flux takes the phases
    // that can move on the other sides
    scalar LT = 0, LG = 0;
    for (label flip = 0; flip < 2 && LT <= 0; ++flip)
    {
        LT = 0;
        LG = 0;
        for (label k = 0; k < n; ++k)
        {
            up[k] = up[k] != (flip == 1);
            const scalar L = up[k] ? Lo[k] : Ln[k];
            LT += L;
            LG += L*G[k];
        }
        if (q == 0)
        {
            break;
        }
    }

    if (LT <= 0)
    {
        for (label k = 0; k < n; ++k)
        {
            F[k] = 0;
            dFo[k] = 0;
            dFn[k] = 0;
        }
        return;
    }

    const scalar P = (LG - q)/LT;

    // P's derivatives to each side's unknown through the upstream
    // mobilities and the offsets
    scalar dPo = 0, dPn = 0;
    for (label k = 0; k < n; ++k)
    {
        const scalar L = up[k] ? Lo[k] : Ln[k];
        const scalar dL = up[k] ? dLo[k] : dLn[k];
        const scalar dLG = dL*(G[k] - P);
        if (up[k])
        {
            dPo += dLG;
        }
        else
        {
            dPn += dLG;
        }
        dPo += L*doffo[k]*dcS;
        dPn -= L*doffn[k]*dcS;
    }
    dPo /= LT;
    dPn /= LT;

    for (label k = 0; k < n; ++k)
    {
        const scalar L = up[k] ? Lo[k] : Ln[k];
        const scalar dL = up[k] ? dLo[k] : dLn[k];
        const scalar drive = G[k] - P;

        F[k] = L*drive;
        dFo[k] = L*(doffo[k]*dcS - dPo);
        dFn[k] = L*(-doffn[k]*dcS - dPn);
        (up[k] ? dFo[k] : dFn[k]) += dL*drive;
    }
}


// ************************************************************************* //
