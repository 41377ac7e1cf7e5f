/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvConstraint

Description
    Base class of the finite-volume constraints of a mesh: a constraint
    modifies the matrix of a field before it is solved, or the field after
    it is solved. Created by type name from an entry of the mesh's
    fvConstraints dictionary.

SourceFiles
    fvConstraint.C

\*---------------------------------------------------------------------------*/

#ifndef fvConstraint_H
#define fvConstraint_H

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
                        Class fvConstraint Declaration
\*---------------------------------------------------------------------------*/

class fvConstraint
{
    // Private Data

        //- Name of the constraint (its fvConstraints entry)
        const word name_;

        //- Type of the constraint
        const word constraintType_;

        //- Reference to the mesh
        const fvMesh& mesh_;

        //- The constraint's whole dictionary entry
        dictionary dict_;

        //- Coefficients: the "<type>Coeffs" sub-dictionary or the entry
        dictionary coeffs_;


public:

    //- Runtime type information
    TypeName("fvConstraint");


    // Declare run-time constructor selection table

        declareRunTimeSelectionTable
        (
            autoPtr,
            fvConstraint,
            dictionary,
            (
                const word& name,
                const word& constraintType,
                const dictionary& dict,
                const fvMesh& mesh
            ),
            (name, constraintType, dict, mesh)
        );


    // Constructors

        //- Construct from components
        fvConstraint
        (
            const word& name,
            const word& constraintType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        fvConstraint(const fvConstraint&) = delete;

        //- No copy assignment
        void operator=(const fvConstraint&) = delete;


    // Selectors

        //- Select the constraint named by the "type" entry of dict
        static autoPtr<fvConstraint> New
        (
            const word& name,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~fvConstraint();


    // Member Functions

        // Access

            const word& name() const
            {
                return name_;
            }

            const word& constraintType() const
            {
                return constraintType_;
            }

            const fvMesh& mesh() const
            {
                return mesh_;
            }

            const dictionary& dict() const
            {
                return dict_;
            }

            const dictionary& coeffs() const
            {
                return coeffs_;
            }


        // Checks

            //- Names of the fields that the constraint acts on
            virtual wordList constrainedFields() const;

            //- Whether the constraint acts on the named field
            virtual bool constrainsField(const word& fieldName) const;


        // Constrain a matrix; true when something was changed

            virtual bool constrain
            (
                fvMatrix<scalar>& eqn,
                const word& fieldName
            ) const;

            virtual bool constrain
            (
                fvMatrix<vector>& eqn,
                const word& fieldName
            ) const;

            virtual bool constrain
            (
                fvMatrix<sphericalTensor>& eqn,
                const word& fieldName
            ) const;

            virtual bool constrain
            (
                fvMatrix<symmTensor>& eqn,
                const word& fieldName
            ) const;

            virtual bool constrain
            (
                fvMatrix<tensor>& eqn,
                const word& fieldName
            ) const;


        // Constrain a field; true when something was changed

            virtual bool constrain(volScalarField& field) const;

            virtual bool constrain(volVectorField& field) const;

            virtual bool constrain(volSphericalTensorField& field) const;

            virtual bool constrain(volSymmTensorField& field) const;

            virtual bool constrain(volTensorField& field) const;


        // Mesh changes

            virtual void updateMesh(const mapPolyMesh&);

            virtual bool movePoints();


        // IO

            //- Read a new dictionary entry; true when re-read
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
