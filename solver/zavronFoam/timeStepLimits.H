/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Bounds of the time-step control: the smallest Courant number that
    adjusts the time step (the relative precision of a double, 2^-52) and
    the default largest time step (its reciprocal, 2^52 s).

\*---------------------------------------------------------------------------*/

#ifndef timeStepLimits_H
#define timeStepLimits_H

#include "scalar.H"
#include <limits>

namespace Foam
{
namespace timeStepLimits
{

//- Courant numbers at or below this leave the time step alone
constexpr scalar small = std::numeric_limits<scalar>::epsilon();

//- Default of "maxDeltaT"
constexpr scalar great = 1/small;

} // End namespace timeStepLimits
} // End namespace Foam

#endif

// ************************************************************************* //
