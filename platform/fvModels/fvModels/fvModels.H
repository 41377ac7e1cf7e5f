/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvModels

Description
    The finite-volume source models of a mesh, read from the mesh's optional
    "constant/fvModels" dictionary: one model per sub-dictionary entry,
    selected by its "type" and constructed in dictionary order.

    There is one fvModels per mesh, registered in the mesh's registry and
    found or created with fvModels::New(mesh). The dictionary is re-read
    when its file changes on disk, and every model re-reads its entry.

    source(field), source(rho, field) and source(alpha, rho, field) build an
    empty matrix of the field whose dimensions are those of the field times
    the density and phase-fraction arguments per unit volume and time, and
    hand it to the matching addSup of every model that accepts the field's
    name, in dictionary order.

SourceFiles
    fvModels.C
    fvModelsTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef fvModels_H
#define fvModels_H

#include "fvModel.H"
#include "modelDictionary.H"
#include "volFields.H"
#include "fvMatrix.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class fvModels Declaration
\*---------------------------------------------------------------------------*/

class fvModels
:
    public modelDictionary<fvModel>
{
    // Private Member Functions

        //- Matrix of the sources of every model accepting fieldName
        template<class Type, class... AlphaRhoFieldTypes>
        tmp<fvMatrix<Type>> sourceTerm
        (
            const GeometricField<Type, fvPatchField, volMesh>& field,
            const word& fieldName,
            const dimensionSet& ds,
            const AlphaRhoFieldTypes&... alphaRhos
        ) const;


public:

    //- Runtime type information
    TypeName("fvModels");


    // Constructors

        //- Construct from the mesh, reading the dictionary if present
        explicit fvModels(const fvMesh& mesh);

        //- No copy construct
        fvModels(const fvModels&) = delete;

        //- No copy assignment
        void operator=(const fvModels&) = delete;


    // Selectors

        //- The fvModels of the mesh, created and registered on first use
        static fvModels& New(const fvMesh& mesh);


    //- Destructor
    virtual ~fvModels() = default;


    // Member Functions

        //- Whether any model adds a source to the named field
        bool addsSupToField(const word& fieldName) const;


        // Sources

            //- Sources of a field
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const GeometricField<Type, fvPatchField, volMesh>& field
            ) const;

            //- Sources of a field, asked for under the given name
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const GeometricField<Type, fvPatchField, volMesh>& field,
                const word& fieldName
            ) const;

            //- Sources of a field of an equation with a density
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const volScalarField& rho,
                const GeometricField<Type, fvPatchField, volMesh>& field
            ) const;

            //- Sources of a field of an equation with a density, asked for
            //  under the given name
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const volScalarField& rho,
                const GeometricField<Type, fvPatchField, volMesh>& field,
                const word& fieldName
            ) const;

            //- Sources of a field of a phase equation
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                const GeometricField<Type, fvPatchField, volMesh>& field
            ) const;

            //- Sources of a field of a phase equation, asked for under the
            //  given name
            template<class Type>
            tmp<fvMatrix<Type>> source
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                const GeometricField<Type, fvPatchField, volMesh>& field,
                const word& fieldName
            ) const;


        // Mesh changes and evaluation (every model, in dictionary order)

            //- Prepare for a mesh update
            void preUpdateMesh();

            //- Update for a change of the mesh topology
            void updateMesh(const mapPolyMesh& mpm);

            //- Update for mesh motion
            bool movePoints();

            //- Correct every model
            void correct();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "fvModelsTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
