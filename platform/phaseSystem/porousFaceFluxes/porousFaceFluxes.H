/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::porousFaceFluxes

Description
    The face fluxes of the moving phases of a porous medium on one face,
    with their derivatives, for the implicit transport (porousTransport):
    the total flux shared by the mobilities upstream of it, plus the
    gravity and capillary drive of each pair of phases.

SourceFiles
    porousFaceFluxes.C

\*---------------------------------------------------------------------------*/

#ifndef porousFaceFluxes_H
#define porousFaceFluxes_H

#include "label.H"
#include "scalar.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Face fluxes of the phases from the two sides of a face: the mobilities
//  times the face permeability (L) and their derivatives along the unknown
//  (dL), the pressure offsets and their derivatives, the total flux q, the
//  gravity drives Hg and the face coefficient of the offsets' difference
//  dcS; gives the fluxes F and their derivatives to each side's unknown
void porousFaceFluxes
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
);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
