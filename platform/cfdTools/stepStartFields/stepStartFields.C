/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "stepStartFields.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::UPtrList<Foam::fvMesh> Foam::stepStartFields::meshes() const
{
    HashTable<fvMesh*> table
    (
        const_cast<Time&>(runTime_).lookupClass<fvMesh>()
    );

    const wordList names(table.sortedToc());
    UPtrList<fvMesh> list(names.size());
    forAll(names, i)
    {
        list.set(i, table[names[i]]);
    }
    return list;
}


bool Foam::stepStartFields::kept(const regIOobject& field)
{
    const word& name = field.name();
    const bool oldTime =
        name.size() > 2 && name.compare(name.size() - 2, 2, "_0") == 0;

    return !oldTime && name != "meshPhi";
}


Foam::word Foam::stepStartFields::key(const fvMesh& mesh, const word& name)
{
    return mesh.name() + ':' + name;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::stepStartFields::stepStartFields(const Time& runTime)
:
    runTime_(runTime)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::stepStartFields::store()
{
    volScalars_.clear();
    volVectors_.clear();
    volSymmTensors_.clear();
    volTensors_.clear();
    surfaceScalars_.clear();
    surfaceVectors_.clear();

    for (const fvMesh& mesh : meshes())
    {
        store<volScalarField>(mesh, volScalars_);
        store<volVectorField>(mesh, volVectors_);
        store<volSymmTensorField>(mesh, volSymmTensors_);
        store<volTensorField>(mesh, volTensors_);
        store<surfaceScalarField>(mesh, surfaceScalars_);
        store<surfaceVectorField>(mesh, surfaceVectors_);
    }
}


void Foam::stepStartFields::restore()
{
    for (fvMesh& mesh : meshes())
    {
        restore<volScalarField>(mesh, volScalars_);
        restore<volVectorField>(mesh, volVectors_);
        restore<volSymmTensorField>(mesh, volSymmTensors_);
        restore<volTensorField>(mesh, volTensors_);
        restore<surfaceScalarField>(mesh, surfaceScalars_);
        restore<surfaceVectorField>(mesh, surfaceVectors_);
    }
}


// ************************************************************************* //
