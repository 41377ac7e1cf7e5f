/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousFaceFluxes.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::porousFaceFluxes::porousFaceFluxes(const label n)
:
    n_(n),
    G_(n),
    fromOwner_(n)
{}


// * * * * * * * * * * * * * * * Member Operators  * * * * * * * * * * * * * //

void Foam::porousFaceFluxes::operator()
(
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
    // Two and three phases with their loops unrolled
    switch (n_)
    {
        case 2:
            fluxes<2>
            (
                n_, q, dcS, Hg, Lo, Ln, dLo, dLn, offo, offn, doffo, doffn,
                F, dFo, dFn, G_.data(), fromOwner_.data()
            );
            break;
        case 3:
            fluxes<3>
            (
                n_, q, dcS, Hg, Lo, Ln, dLo, dLn, offo, offn, doffo, doffn,
                F, dFo, dFn, G_.data(), fromOwner_.data()
            );
            break;
        default:
            fluxes<0>
            (
                n_, q, dcS, Hg, Lo, Ln, dLo, dLn, offo, offn, doffo, doffn,
                F, dFo, dFn, G_.data(), fromOwner_.data()
            );
    }
}


// ************************************************************************* //
