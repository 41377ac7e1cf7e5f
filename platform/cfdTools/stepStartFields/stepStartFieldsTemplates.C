/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "stepStartFields.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class GeoField>
void Foam::stepStartFields::store
(
    const fvMesh& mesh,
    copyTable<typename GeoField::value_type>& copies
)
{
    const HashTable<const GeoField*> fields(mesh.lookupClass<GeoField>());

    for (const word& name : fields.sortedToc())
    {
        const GeoField& field = *fields[name];

        if (!kept(field) || field.nOldTimes())
        {
            continue;
        }

        List<Field<typename GeoField::value_type>> values
        (
            field.boundaryField().size() + 1
        );
        values[0] = field.primitiveField();
        forAll(field.boundaryField(), patchi)
        {
            values[patchi + 1] = field.boundaryField()[patchi];
        }
        copies.insert(key(mesh, name), std::move(values));
    }
}


template<class GeoField>
void Foam::stepStartFields::restore
(
    fvMesh& mesh,
    const copyTable<typename GeoField::value_type>& copies
)
{
    HashTable<GeoField*> fields(mesh.lookupClass<GeoField>());

    for (const word& name : fields.sortedToc())
    {
        GeoField& field = *fields[name];

        if (!kept(field))
        {
            continue;
        }

        const auto copy = copies.cfind(key(mesh, name));
        if (copy.found())
        {
            const List<Field<typename GeoField::value_type>>& values = *copy;

            field.primitiveFieldRef() = values[0];
            typename GeoField::Boundary& bf = field.boundaryFieldRef();
            forAll(bf, patchi)
            {
                bf[patchi] == values[patchi + 1];
            }
        }
        else if (field.nOldTimes())
        {
            // The first change of the field in the step stored its value
            // at the start of the step as its old time (or stores it now,
            // when nothing changed it)
            const GeoField& old = field.oldTime();

            field.primitiveFieldRef() = old.primitiveField();
            typename GeoField::Boundary& bf = field.boundaryFieldRef();
            forAll(bf, patchi)
            {
                bf[patchi] == old.boundaryField()[patchi];
            }
        }
    }
}


// ************************************************************************* //
