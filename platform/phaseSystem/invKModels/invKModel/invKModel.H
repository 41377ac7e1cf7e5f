/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::invKModel

Description
    Base of the run-time selectable models of the inverse permeability of a
    stationary (rock) phase: a diagonal tensor in 1/m2 held as a vector
    field whose x, y and z components are the diagonal entries, with its
    face values and its face-normal value.

    A model is selected by the keyword "type" of the dictionary it is given
    (the "invK" sub-dictionary of the rock phase's entry in phaseProperties)
    and constructed from that dictionary and the phase. The phase system
    calls correct() once per outer iteration, when it corrects the phases.

SourceFiles
    invKModel.C

\*---------------------------------------------------------------------------*/

#ifndef invKModel_H
#define invKModel_H

#include "volFields.H"
#include "surfaceFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseModel;

/*---------------------------------------------------------------------------*\
                          Class invKModel Declaration
\*---------------------------------------------------------------------------*/

class invKModel
{
protected:

    // Protected Data

        //- The phase whose inverse permeability this is
        const phaseModel& phase_;

        //- The mesh whose registry holds the fields
        const fvMesh& mesh_;


public:

    //- Runtime type information
    TypeName("invKModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            invKModel,
            dictionary,
            (
                const dictionary& dict,
                const phaseModel& phase
            ),
            (dict, phase)
        );


    // Constructors

        //- Construct from the model's dictionary and the phase
        invKModel(const dictionary& dict, const phaseModel& phase);

        //- No copy construct
        invKModel(const invKModel&) = delete;

        //- No copy assignment
        void operator=(const invKModel&) = delete;


    // Selectors

        //- Select by the "type" of the dictionary
        static autoPtr<invKModel> New
        (
            const dictionary& dict,
            const phaseModel& phase
        );


    //- Destructor
    virtual ~invKModel() = default;


    // Member Functions

        //- The phase
        const phaseModel& phase() const
        {
            return phase_;
        }

        //- The mesh
        const fvMesh& mesh() const
        {
            return mesh_;
        }

        //- Inverse permeability (diagonal), 1/m2
        virtual tmp<volVectorField> invK() const = 0;

        //- Writable inverse permeability
        virtual volVectorField& invKRef() = 0;

        //- Inverse permeability on the faces (diagonal), 1/m2
        virtual tmp<surfaceVectorField> invKTf() const = 0;

        //- Inverse permeability normal to the faces, 1/m2
        virtual tmp<surfaceScalarField> invKf() const = 0;

        //- Update the inverse permeability
        virtual void correct() = 0;

        //- After mesh motion: the face values of the moved faces from the
        //  cell values, which move with the mesh
        virtual void movePoints() = 0;


    // Helpers for derived models

        //- Normal inverse permeability of a face field of the diagonal:
        //  |n & diag(invKTf) & n| per face
        static tmp<surfaceScalarField> normalInvK
        (
            const surfaceVectorField& invKTf
        );

        //- Stop with a fatal error naming the field and the cell or face
        //  when a component of an inverse permeability is not positive
        void checkPositive(const volVectorField& invK) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
