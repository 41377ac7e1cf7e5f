/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "transportStep.H"
#include "porousFaceFluxes.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<Foam::label N>
void Foam::transportStep::innerFaces(fvScalarMatrix* eqnPtr)
{
    const label nk = N ? N : n;
    const labelUList& own = mesh.owner();
    const labelUList& nei = mesh.neighbour();

    // A face's values per phase: on the stack for a fixed number of
    // phases
    const label nValues = 14;
    scalar fixedRoom[N ? nValues*N : 1];
    bool fixedUp[N ? N : 1];
    scalarList room(N ? 0 : nValues*n);
    boolList upRoom(N ? 0 : n);
    scalar* const values = N ? fixedRoom : room.data();
    bool* const up = N ? fixedUp : upRoom.data();

    scalar* const Lo = values;
    scalar* const Ln = Lo + nk;
    scalar* const dLo = Ln + nk;
    scalar* const dLn = dLo + nk;
    scalar* const offo = dLn + nk;
    scalar* const offn = offo + nk;
    scalar* const doffo = offn + nk;
    scalar* const doffn = doffo + nk;
    scalar* const Hf = doffn + nk;
    scalar* const Ff = Hf + nk;
    scalar* const dFo = Ff + nk;
    scalar* const dFn = dFo + nk;
    scalar* const G = dFn + nk;

    // The fields' arrays: the mobilities of a phase on a face are the
    // rocks' face permeabilities times the cells' mobilities
    List<const scalar*> wKf(nRocks), lam(n*nRocks), dlam(n*nRocks);
    List<const scalar*> offc(n), doffc(n), Hgf(n), rhofk(n), rhok(n);
    List<const scalar*> wc(n);
    List<scalar*> Fk(n), divk(n);
    for (label r = 0; r < nRocks; ++r)
    {
        wKf[r] = wK[r]().primitiveField().cdata();
    }
    for (label k = 0; k < n; ++k)
    {
        for (label r = 0; r < nRocks; ++r)
        {
            lam[k*nRocks + r] = lambda[k][r].cdata();
            dlam[k*nRocks + r] = dlambda[k][r].cdata();
        }
        offc[k] = off[k].cdata();
        doffc[k] = doff[k].cdata();
        Hgf[k] = Hg[k].primitiveField().cdata();
        rhofk[k] = rhof[k].primitiveField().cdata();
        rhok[k] = rho[k]().primitiveField().cdata();
        wc[k] = jacobianWeight[k].cdata();
        Fk[k] = F[k].data();
        divk[k] = div[k].data();
    }
    const scalar* const phif = fluid.phi().primitiveField().cdata();
    const scalar* const dcSf = dcS.primitiveField().cdata();
    scalar* const diag = eqnPtr ? eqnPtr->diag().data() : nullptr;
    scalar* const upper = eqnPtr ? eqnPtr->upper().data() : nullptr;
    scalar* const lower = eqnPtr ? eqnPtr->lower().data() : nullptr;

    forAll(own, facei)
    {
        const label o = own[facei], nb = nei[facei];

        for (label k = 0; k < nk; ++k)
        {
            scalar lo = 0, ln = 0, dlo = 0, dln = 0;
            for (label r = 0; r < nRocks; ++r)
            {
                const scalar w = wKf[r][facei];
                const label kr = k*nRocks + r;
                lo += w*lam[kr][o];
                ln += w*lam[kr][nb];
                dlo += w*dlam[kr][o];
                dln += w*dlam[kr][nb];
            }
            Lo[k] = lo;
            Ln[k] = ln;
            dLo[k] = dlo;
            dLn[k] = dln;
            offo[k] = offc[k][o];
            offn[k] = offc[k][nb];
            doffo[k] = doffc[k][o];
            doffn[k] = doffc[k][nb];
            Hf[k] = Hgf[k][facei];
        }

        porousFaceFluxes::fluxes<N>
        (
            nk, phif[facei], dcSf[facei], Hf, Lo, Ln, dLo, dLn,
            offo, offn, doffo, doffn, Ff, dFo, dFn, G, up
        );

        for (label k = 0; k < nk; ++k)
        {
            Fk[k][facei] = Ff[k];
            const scalar Gk = rhofk[k][facei]*Ff[k];
            divk[k][o] += Gk;
            divk[k][nb] -= Gk;
        }

        // The derivatives of each phase's fraction in the cells' residuals;
        // the face's flux leaves the owner and enters the neighbour
        if (eqnPtr)
        {
            scalar upperf = 0, lowerf = 0;
            for (label k = 0; k < nk; ++k)
            {
                const scalar gk = rhofk[k][facei];
                const scalar wo = wc[k][o]*gk/rhok[k][o];
                const scalar wn = -wc[k][nb]*gk/rhok[k][nb];
                diag[o] += wo*dFo[k];
                upperf += wo*dFn[k];
                diag[nb] += wn*dFn[k];
                lowerf += wn*dFo[k];
            }
            upper[facei] = upperf;
            lower[facei] = lowerf;
        }
    }
}


// ************************************************************************* //
