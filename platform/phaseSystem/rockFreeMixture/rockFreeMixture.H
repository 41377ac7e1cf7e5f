/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::rockFreeMixture

Description
    What several moving phases without rock can and cannot do: they move
    together, without slip, as one mixture (a pipe, such as a well region,
    or a reservoir mesh without rock).

    Buoyancy. The transport of a step moves the fractions with the flux of
    the last pressure solution, and the next pressure solution takes the
    buoyancy of the fractions the transport left: the buoyancy is explicit.
    Where water lies under oil, fluid that crosses the contact comes back
    in the next iterate with the buoyancy of its displacement, times
    (omega deltaT)^2 for the buoyancy (Brunt-Vaisala) frequency omega of
    the mixture's composition: beyond omega deltaT of order 1 the iterates
    grow instead of settling, and a column at rest overturns. Where the
    heavier phase lies above, the overturn is real and grows at the rate
    omega. Either way a step must resolve 1/omega: deltaT <=
    maxBuoyancyNumber/omega.

    On the face f between the cells P and N, centres d apart, the
    composition differs in density by
        drho = sum_k rhoBar_k (alpha_k,N - alpha_k,P),
    each phase at the mean of its densities on the two sides (the phases'
    densities follow the local pressure: only the composition moves
    density). Fluid that crosses f returns through the faces of P and of N
    that lie across gravity, whose conductances |S|/|d|, each times the
    squared sine of the angle of its normal to gravity, sum to lP and lN.
    The circulation through f and these faces has the frequency
        omega^2 = |g & d| |drho|/(rho V (2/c_f + 1/lP + 1/lN)),
    c_f = |S_f|/|d| being the face's own conductance, rho the mixture's
    density and V the smaller of the two cells. A column one cell wide (a
    pipe) has no faces across gravity: nothing overturns there, and omega
    is zero.

    Capillary pressure. A capillary pressure is the difference of the
    phases' pressures across the menisci in the pores of a rock. Without
    rock the phases share one flux and no momentum passes between them: a
    capillary pressure would only push the mixture where the fractions
    change. At a water-oil contact at rest, the entry pressure of a
    Brooks-Corey curve stirred the column at metres per second within a
    second. A reservoir mesh without rock whose capillaryPressure gives a
    pair any model other than none stops at start-up.

SourceFiles
    rockFreeMixture.C

\*---------------------------------------------------------------------------*/

#ifndef rockFreeMixture_H
#define rockFreeMixture_H

#include "scalarField.H"
#include "tmp.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

namespace rockFreeMixture
{

//- The largest product of the buoyancy frequency and the time step: the
//  iterates of a stratified mixture settle, an overturn is resolved
constexpr scalar maxBuoyancyNumber = 0.5;

//- The buoyancy frequency of the mixture in each cell, the largest of its
//  faces' (1/s); zero with rock, with fewer than two moving phases or
//  without gravity
tmp<scalarField> buoyancyFrequency(const phaseSystem& fluid);

//- Stop when the phases have no rock and a capillary pressure model other
//  than none, naming the pair
void checkCapillaryPressure(const phaseSystem& fluid);

} // End namespace rockFreeMixture
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
