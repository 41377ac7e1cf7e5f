/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "maxMin.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Type, template<class> class PatchField, class GeoMesh>
void Foam::maxMin
(
    GeometricField<Type, PatchField, GeoMesh>& field,
    const Type& lower,
    const Type& upper
)
{
    Field<Type>& cells = field.primitiveFieldRef();
    cells = min(max(cells, lower), upper);

    for (auto& pf : field.boundaryFieldRef())
    {
        Field<Type>& faces = pf;
        faces = min(max(faces, lower), upper);
    }
}


// ************************************************************************* //
