/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvModel

Description
    Base class of the finite-volume source models of a mesh.

    A model is created by type name from an entry of the mesh's fvModels
    dictionary. Its coefficients are the sub-dictionary named after the type
    followed by "Coeffs" when present, otherwise the entry itself.

    The matrix handed to addSup is the source matrix of one field psi that
    fvModels::source builds and that is placed on the right-hand side of the
    field's equation: per cell it stands for diag*psi - source, so adding X to
    its source removes X from the cell and adding D to its diagonal adds D*psi.

SourceFiles
    fvModel.C

\*---------------------------------------------------------------------------*/

#ifndef fvModel_H
#define fvModel_H

#include "fvMatricesFwd.H"
#include "volFieldsFwd.H"
#include "dictionary.H"
#include "wordList.H"
#include "runTimeSelectionTables.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class fvMesh;
class mapPolyMesh;

/*---------------------------------------------------------------------------*\
                           Class fvModel Declaration
\*---------------------------------------------------------------------------*/

class fvModel
{
    // Private Data

        //- Name of the model (its fvModels entry)
        const word name_;

        //- Type of the model
        const word modelType_;

        //- Reference to the mesh
        const fvMesh& mesh_;

        //- The model's whole dictionary entry
        dictionary dict_;

        //- Coefficients: the "<type>Coeffs" sub-dictionary or the entry
        dictionary coeffs_;


public:

    //- Runtime type information
    TypeName("fvModel");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            fvModel,
            dictionary,
            (
                const word& name,
                const word& modelType,
                const dictionary& dict,
                const fvMesh& mesh
            ),
            (name, modelType, dict, mesh)
        );


    // Static Member Functions

        //- The coefficient dictionary of a model type within its entry
        static const dictionary& coeffs
        (
            const word& modelType,
            const dictionary& dict
        );


    // Constructors

        //- Construct from components
        fvModel
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        fvModel(const fvModel&) = delete;

        //- No copy assignment
        void operator=(const fvModel&) = delete;


    // Selectors

        //- Select the model named by the "type" entry of dict
        static autoPtr<fvModel> New
        (
            const word& name,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~fvModel();


    // Member Functions

        // Access

            //- Name of the model
            const word& name() const
            {
                return name_;
            }

            //- Type name given in the model's entry
            const word& modelType() const
            {
                return modelType_;
            }

            //- The mesh
            const fvMesh& mesh() const
            {
                return mesh_;
            }

            //- The model's whole dictionary entry
            const dictionary& dict() const
            {
                return dict_;
            }

            //- The model's coefficients
            const dictionary& coeffs() const
            {
                return coeffs_;
            }


        // Checks

            //- Names of the fields to which the model adds sources
            virtual wordList addSupFields() const;

            //- Whether the model adds a source to the named field
            virtual bool addsSupToField(const word& fieldName) const;


        // Sources (the base forms add nothing)

            virtual void addSup
            (
                fvMatrix<scalar>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                fvMatrix<vector>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                fvMatrix<sphericalTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                fvMatrix<symmTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                fvMatrix<tensor>& eqn,
                const word& fieldName
            ) const;


        // Sources of an equation with a density

            virtual void addSup
            (
                const volScalarField& rho,
                fvMatrix<scalar>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& rho,
                fvMatrix<vector>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& rho,
                fvMatrix<sphericalTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& rho,
                fvMatrix<symmTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& rho,
                fvMatrix<tensor>& eqn,
                const word& fieldName
            ) const;


        // Sources of a phase equation with a fraction and a density

            virtual void addSup
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                fvMatrix<scalar>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                fvMatrix<vector>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                fvMatrix<sphericalTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                fvMatrix<symmTensor>& eqn,
                const word& fieldName
            ) const;

            virtual void addSup
            (
                const volScalarField& alpha,
                const volScalarField& rho,
                fvMatrix<tensor>& eqn,
                const word& fieldName
            ) const;


        // Mesh changes

            //- Prepare for a mesh update
            virtual void preUpdateMesh();

            //- Update for a change of the mesh topology
            virtual void updateMesh(const mapPolyMesh&);

            //- Update for mesh motion; return true when the model
            //  followed the motion
            virtual bool movePoints();


        // Evaluation

            //- Update the model's state; once per outer iteration
            virtual void correct();


        // IO

            //- Read a new dictionary entry; true when the model was
            //  re-read
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam


// * * * * * * * * * * * * * * * * * Macros  * * * * * * * * * * * * * * * * //

//- Declare the three addSup forms of a field type in a derived model
#define declareFvModelAddSup(Type)                                             \
    virtual void addSup                                                        \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const;                                                                   \
                                                                               \
    virtual void addSup                                                        \
    (                                                                          \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const;                                                                   \
                                                                               \
    virtual void addSup                                                        \
    (                                                                          \
        const volScalarField& alpha,                                           \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const;

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
