/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fieldRange.H"

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{
namespace fieldRangeDetail
{

//- The position of the first value of the list outside the range and the
//  component, or -1
template<class Type>
label firstOutside
(
    const UList<Type>& values,
    const labelUList* cells,
    const inputRange& range,
    const scalar tolerance,
    direction& cmpt
)
{
    const label n = cells ? cells->size() : values.size();

    for (label i = 0; i < n; ++i)
    {
        const Type& v = values[cells ? (*cells)[i] : i];

        for (cmpt = 0; cmpt < pTraits<Type>::nComponents; ++cmpt)
        {
            if (!range.contains(component(v, cmpt), tolerance))
            {
                return cells ? (*cells)[i] : i;
            }
        }
    }

    return -1;
}


//- Stop with the fatal error of a bad value of the field
template<class Type, template<class> class PatchField, class GeoMesh>
void badValue
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const scalar value,
    const direction cmpt,
    const string& where,
    const inputRange& range,
    const string& owner
)
{
    FatalErrorInFunction;

    OSstream& os = FatalError;

    if (owner.empty())
    {
        os  << "Field ";
    }
    else
    {
        os  << owner.c_str() << ": field ";
    }

    os  << field.name() << " (file " << field.objectPath().c_str() << "): "
        << field.name();

    if (pTraits<Type>::nComponents > 1)
    {
        os  << " component " << pTraits<Type>::componentNames[cmpt];
    }

    os  << " = " << inputRange::text(value).c_str() << ' ' << where.c_str()
        << " is out of range: it must lie in " << range;

    FatalError << exit(FatalError);
}


//- Check the cell values, of the listed cells or of all
template<class Type, template<class> class PatchField, class GeoMesh>
void checkCells
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const labelUList* cells,
    const inputRange& range,
    const scalar tolerance,
    const string& owner
)
{
    direction cmpt = 0;

    const label celli =
        firstOutside(field.primitiveField(), cells, range, tolerance, cmpt);

    if (celli >= 0)
    {
        badValue
        (
            field,
            component(field.primitiveField()[celli], cmpt),
            cmpt,
            "in cell " + Foam::name(celli),
            range,
            owner
        );
    }
}

} // End namespace fieldRangeDetail
} // End namespace Foam


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Type, template<class> class PatchField, class GeoMesh>
void Foam::checkFieldRange
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const inputRange& range,
    const scalar tolerance
)
{
    using namespace fieldRangeDetail;

    checkCells(field, nullptr, range, tolerance, string::null);

    direction cmpt = 0;

    forAll(field.boundaryField(), patchi)
    {
        const auto& pf = field.boundaryField()[patchi];

        const label facei = firstOutside(pf, nullptr, range, tolerance, cmpt);

        if (facei >= 0)
        {
            badValue
            (
                field,
                component(pf[facei], cmpt),
                cmpt,
                "on face " + Foam::name(facei) + " of patch "
              + pf.patch().name(),
                range,
                string::null
            );
        }
    }
}


template<class Type, template<class> class PatchField, class GeoMesh>
void Foam::checkFieldRange
(
    const GeometricField<Type, PatchField, GeoMesh>& field,
    const labelUList& cells,
    const inputRange& range,
    const string& owner
)
{
    fieldRangeDetail::checkCells(field, &cells, range, 0, owner);
}


// ************************************************************************* //
