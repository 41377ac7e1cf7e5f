/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::modelDictionary

Description
    An optional dictionary of a mesh whose sub-dictionary entries each select
    one model by its "type", constructed in dictionary order. The file is
    watched when it exists; on a change every model re-reads its entry.

    Model must provide New(name, dict, mesh), name() and read(dict).

SourceFiles
    modelDictionary.C

\*---------------------------------------------------------------------------*/

#ifndef modelDictionary_H
#define modelDictionary_H

#include "IOdictionary.H"
#include "PtrList.H"
#include "fvMesh.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class modelDictionary Declaration
\*---------------------------------------------------------------------------*/

template<class Model>
class modelDictionary
:
    public IOdictionary,
    public PtrList<Model>
{
    // Private Data

        //- Reference to the mesh
        const fvMesh& mesh_;


    // Private Member Functions

        //- The IOobject of the dictionary, watched when the file exists
        static IOobject createIOobject
        (
            const word& name,
            const word& instance,
            const fvMesh& mesh
        );


public:

    // Constructors

        //- Construct from the file name and instance and the mesh, reading
        //  the models of the file if present
        modelDictionary
        (
            const word& name,
            const word& instance,
            const fvMesh& mesh
        );

        //- No copy construct
        modelDictionary(const modelDictionary&) = delete;

        //- No copy assignment
        void operator=(const modelDictionary&) = delete;


    //- Destructor
    virtual ~modelDictionary() = default;


    // Member Functions

        // The list of models, not the dictionary entries

            using PtrList<Model>::begin;
            using PtrList<Model>::end;
            using PtrList<Model>::cbegin;
            using PtrList<Model>::cend;
            using PtrList<Model>::size;
            using PtrList<Model>::empty;
            using PtrList<Model>::operator[];

        //- The mesh
        const fvMesh& mesh() const
        {
            return mesh_;
        }

        //- Re-read the dictionary and let every model re-read its entry
        virtual bool read();
};


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

//- The constructor that a run-time selection table holds for the type of
//  the model named name; the table is absent while no type is registered.
//  An unknown type stops with the fatal input error "Unknown <kind> type"
//  at dict, listing the valid types
template<class Table>
typename Table::mapped_type selectConstructor
(
    const Table* tablePtr,
    const word& type,
    const word& kind,
    const word& name,
    const dictionary& dict
);


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "modelDictionary.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
