/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "modelDictionary.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Model>
Foam::IOobject Foam::modelDictionary<Model>::createIOobject
(
    const word& name,
    const word& instance,
    const fvMesh& mesh
)
{
    IOobject io
    (
        name,
        instance,
        mesh,
        IOobject::MUST_READ_IF_MODIFIED,
        IOobject::NO_WRITE
    );

    if (!io.typeHeaderOk<IOdictionary>(true))
    {
        io.readOpt() = IOobject::NO_READ;
    }

    return io;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

template<class Model>
Foam::modelDictionary<Model>::modelDictionary
(
    const word& name,
    const word& instance,
    const fvMesh& mesh
)
:
    IOdictionary(createIOobject(name, instance, mesh)),
    PtrList<Model>(),
    mesh_(mesh)
{
    const dictionary& dict = *this;

    label n = 0;
    for (const entry& e : dict)
    {
        n += e.isDict();
    }

    PtrList<Model>::setSize(n);

    n = 0;
    for (const entry& e : dict)
    {
        if (e.isDict())
        {
            PtrList<Model>::set(n++, Model::New(e.keyword(), e.dict(), mesh_));
        }
    }
}


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Table>
typename Table::mapped_type Foam::selectConstructor
(
    const Table* tablePtr,
    const word& type,
    const word& kind,
    const word& name,
    const dictionary& dict
)
{
    if (!tablePtr || !tablePtr->found(type))
    {
        FatalIOErrorInFunction(dict)
            << "Unknown " << kind << " type " << type
            << " for " << kind << ' ' << name << nl << nl
            << "Valid " << kind << " types are:" << nl
            << (tablePtr ? tablePtr->sortedToc() : wordList())
            << exit(FatalIOError);
    }

    return *tablePtr->cfind(type);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Model>
bool Foam::modelDictionary<Model>::read()
{
    if (!regIOobject::read())
    {
        return false;
    }

    const dictionary& dict = *this;

    for (Model& model : *this)
    {
        const dictionary* modelDict = dict.findDict(model.name());

        if (modelDict)
        {
            model.read(*modelDict);
        }
    }

    return true;
}


// ************************************************************************* //
