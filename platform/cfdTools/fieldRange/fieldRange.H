/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::checkFieldRange

Description
    Check the values of a field read from a case, in the cells and on the
    boundary faces, component by component, against an inputRange: a value
    outside the range, or one that is not a finite number (a field written
    in binary may hold any bit pattern), stops the run with a fatal error
    naming the field, its file, the cell or patch face, the value and the
    range, e.g.

        Field T.water (file <case>/0/T.water): T.water = -20 in cell 3 is
        out of range: it must lie in (0, inf)

    A tolerance widens the bounds by the round-off of the arithmetic that
    wrote the values (e.g. fractions a little below 0).

SourceFiles
    fieldRangeTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef fieldRange_H
#define fieldRange_H

#include "inputRange.H"
#include "GeometricField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Check every cell and boundary value of the field
template<class Type, template<class> class PatchField, class GeoMesh>
void checkFieldRange
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const inputRange& range,
    const scalar tolerance = 0
);

//- Check the values of the field in the listed cells; the owner (e.g.
//  "Model pipe") starts the message
template<class Type, template<class> class PatchField, class GeoMesh>
void checkFieldRange
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const labelUList& cells,
    const inputRange& range,
    const string& owner
);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "fieldRangeTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
