/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::stepStartFields

Description
    The fields of every mesh of a time as they were at the start of a time
    step, so that a step that failed can be repeated from them: the solved
    fields (the fractions, pressures, fluxes, temperatures, species) and
    those derived from them (densities, viscosities, rates), of the
    reservoir and of every well region.

    store(), called before the time is advanced, copies the fields that
    keep no old time; restore(), called while the time is still that of the
    failed attempt, gives every field its old-time value, or the copy where
    it keeps none. The old times themselves are left as they were at the
    start of the step. The mesh's own fields (its motion flux) are left
    alone.

SourceFiles
    stepStartFields.C
    stepStartFieldsTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef stepStartFields_H
#define stepStartFields_H

#include "fvMesh.H"
#include "HashTable.H"
#include "volFields.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class stepStartFields Declaration
\*---------------------------------------------------------------------------*/

class stepStartFields
{
    // Private Data

        //- The time whose meshes hold the fields
        const Time& runTime_;

        //- Values of the fields without an old time, by mesh and name:
        //  the internal field, then those of the patches
        template<class Type>
        using copyTable = HashTable<List<Field<Type>>>;

        copyTable<scalar> volScalars_;
        copyTable<vector> volVectors_;
        copyTable<symmTensor> volSymmTensors_;
        copyTable<tensor> volTensors_;
        copyTable<scalar> surfaceScalars_;
        copyTable<vector> surfaceVectors_;


    // Private Member Functions

        //- The meshes of the time
        UPtrList<fvMesh> meshes() const;

        //- Whether a field is one of those kept: not an old time, not the
        //  mesh's own
        static bool kept(const regIOobject& field);

        //- Key of a field in the tables
        static word key(const fvMesh& mesh, const word& name);

        //- Copy the fields of a type without an old time
        template<class GeoField>
        void store
        (
            const fvMesh& mesh,
            copyTable<typename GeoField::value_type>& copies
        );

        //- Give the fields of a type their value at the start of the step
        template<class GeoField>
        void restore
        (
            fvMesh& mesh,
            const copyTable<typename GeoField::value_type>& copies
        );


public:

    // Constructors

        //- Construct for the meshes of a time
        explicit stepStartFields(const Time& runTime);

        //- No copy construct
        stepStartFields(const stepStartFields&) = delete;

        //- No copy assignment
        void operator=(const stepStartFields&) = delete;


    // Member Functions

        //- Copy the fields without an old time; call before the time is
        //  advanced
        void store();

        //- Give every field its value at the start of the step; call
        //  before the time is set back
        void restore();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "stepStartFieldsTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
