/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystem.H"

// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>
Foam::phaseSystem::poreAverage
(
    const word& name,
    const dimensionSet& dims,
    tmp<GeometricField<Type, fvPatchField, volMesh>>
        (phaseModel::*property)() const
) const
{
    tmp<GeometricField<Type, fvPatchField, volMesh>> tavg
    (
        GeometricField<Type, fvPatchField, volMesh>::New
        (
            name,
            mesh_,
            dimensioned<Type>("zero", dims, Zero)
        )
    );

    volScalarField alphaSum
    (
        IOobject("alphaSum", mesh_.time().timeName(), mesh_),
        mesh_,
        dimensionedScalar("small", dimless, SMALL)
    );

    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        tavg.ref() += phase*(phase.*property)();
        alphaSum += phase;
    }

    tavg.ref() /= alphaSum;
    return tavg;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class modelType>
const modelType& Foam::phaseSystem::lookupSubModel(const phasePair& key) const
{
    const word name(IOobject::groupName(modelType::typeName, key.name()));

    if (key.ordered())
    {
        return mesh().lookupObject<modelType>(name);
    }

    if (mesh().foundObject<modelType>(name, true))
    {
        return mesh().lookupObject<modelType>(name, true);
    }

    return mesh().lookupObject<modelType>
    (
        IOobject::groupName(modelType::typeName, key.otherName())
    );
}


template<class GeoField>
void Foam::phaseSystem::fillFields
(
    const word& name,
    const dimensionSet& dims,
    PtrList<GeoField>& fieldList
) const
{
    if (fieldList.size() < phaseModels_.size())
    {
        fieldList.resize(phaseModels_.size());
    }

    forAll(phaseModels_, phasei)
    {
        if (fieldList.set(phasei))
        {
            continue;
        }

        const phaseModel& phase = phaseModels_[phasei];

        fieldList.set
        (
            phasei,
            new GeoField
            (
                IOobject
                (
                    IOobject::groupName(name, phase.name()),
                    mesh_.time().timeName(),
                    mesh_,
                    IOobject::NO_READ,
                    IOobject::NO_WRITE
                ),
                mesh_,
                dimensioned<typename GeoField::value_type>("zero", dims, Zero)
            )
        );
    }
}


// ************************************************************************* //
