/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousFaceFluxes.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::porousFaceFluxes
(
    const label n,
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
    scalar* dFn
)
{
    // The total flux shared by the mobilities upstream of it; with no flux
    // the other phases of a pair term take the owner's
    const bool fromOwner = q >= 0;
    const scalar* Lv = fromOwner ? Lo : Ln;
    const scalar* dLv = fromOwner ? dLo : dLn;
    scalar* dFv = fromOwner ? dFo : dFn;
    scalar* dFu = fromOwner ? dFn : dFo;

    scalar LT = 0, dLT = 0;
    for (label k = 0; k < n; ++k)
    {
        LT += Lv[k];
        dLT += dLv[k];
    }

    const bool flows = q != 0 && LT > 0;
    for (label k = 0; k < n; ++k)
    {
        const scalar f = flows ? Lv[k]/LT : 0;
        F[k] = f*q;
        dFv[k] = flows ? (dLv[k] - f*dLT)/LT*q : 0;
        dFu[k] = 0;
    }

    // The drive of each pair: phase k moves against phase j the way the
    // difference of their drives pushes it, each with its mobility from
    // where it comes
    for (label k = 0; k < n; ++k)
    {
        for (label j = k + 1; j < n; ++j)
        {
            const scalar dH =
                (Hg[k] - Hg[j])
              - ((offn[k] - offo[k]) - (offn[j] - offo[j]))*dcS;
            const scalar ddHo = (doffo[k] - doffo[j])*dcS;
            const scalar ddHn = -(doffn[k] - doffn[j])*dcS;

            // No drive between the two
            if (dH == 0 && ddHo == 0 && ddHn == 0)
            {
                continue;
            }

            const bool kFromOwner = dH >= 0;
            const scalar Lk = kFromOwner ? Lo[k] : Ln[k];
            const scalar dLk = kFromOwner ? dLo[k] : dLn[k];
            const scalar Lj = kFromOwner ? Ln[j] : Lo[j];
            const scalar dLj = kFromOwner ? dLn[j] : dLo[j];
            scalar* dFk = kFromOwner ? dFo : dFn;
            scalar* dFj = kFromOwner ? dFn : dFo;

            scalar rest = 0, dRest = 0;
            for (label m = 0; m < n; ++m)
            {
                if (m != k && m != j)
                {
                    rest += Lv[m];
                    dRest += dLv[m];
                }
            }

            const scalar D = Lk + Lj + rest;
            if (D <= 0)
            {
                continue;
            }

            const scalar T = Lk*(Lj/D);
            F[k] += T*dH;
            F[j] -= T*dH;

            // Derivatives through the mobilities of the pair, of the other
            // phases and through the capillary drive
            const scalar dk = (Lj/D)*(1 - Lk/D)*dLk*dH;
            const scalar dj = (Lk/D)*(1 - Lj/D)*dLj*dH;
            const scalar dr = -(T/D)*dRest*dH;

            dFk[k] += dk;
            dFk[j] -= dk;
            dFj[k] += dj;
            dFj[j] -= dj;
            dFv[k] += dr;
            dFv[j] -= dr;

            dFo[k] += T*ddHo;
            dFo[j] -= T*ddHo;
            dFn[k] += T*ddHn;
            dFn[j] -= T*ddHn;
        }
    }
}


// ************************************************************************* //
