/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The small and great numbers of the rock alteration and filtration
    models: the relative precision of a double (2^-52, about 2.2e-16) and
    its reciprocal (2^52). They guard divisions and bound values where the
    models add a smallest increment; OpenFOAM's own SMALL (1e-15) is
    coarser than the models rely on.

\*---------------------------------------------------------------------------*/

#ifndef doubleLimits_H
#define doubleLimits_H

#include "scalar.H"
#include <limits>

namespace Foam
{
namespace doubleLimits
{

//- Relative precision of a double
constexpr scalar small = std::numeric_limits<double>::epsilon();

//- Its reciprocal
constexpr scalar great = 1/small;

} // End namespace doubleLimits
} // End namespace Foam

#endif

// ************************************************************************* //
