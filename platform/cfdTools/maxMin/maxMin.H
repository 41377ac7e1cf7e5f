/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::maxMin

Description
    Clip a field in place to [lower, upper], in the cells and on the
    boundary: f := min(max(f, lower), upper).

SourceFiles
    maxMinTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef maxMin_H
#define maxMin_H

#include "GeometricField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Clip the cell and boundary values of the field to [lower, upper]
template<class Type, template<class> class PatchField, class GeoMesh>
void maxMin
(
    GeometricField<Type, PatchField, GeoMesh>& field,
    const Type& lower,
    const Type& upper
);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "maxMinTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
