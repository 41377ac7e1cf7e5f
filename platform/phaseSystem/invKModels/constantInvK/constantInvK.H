/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::invKModels::constant

Description
    Inverse permeability read from the case: the field "invK." followed by
    the phase name (1/m2, the diagonal as a vector), read from the start time
    and written at write times; it does not change during the run.

    The face values are the linear interpolates of the inverse permeability,
    so that across a permeability contrast the face permeability is the
    harmonic (series) mean of the two cells.

Usage
    In the rock phase's entry of phaseProperties:
    \verbatim
    invK
    {
        type    constant;
    }
    \endverbatim

SourceFiles
    constantInvK.C

\*---------------------------------------------------------------------------*/

#ifndef constantInvK_H
#define constantInvK_H

#include "invKModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace invKModels
{

/*---------------------------------------------------------------------------*\
                          Class constant Declaration
\*---------------------------------------------------------------------------*/

class constant
:
    public invKModel
{
    // Private Data

        //- Inverse permeability
        volVectorField invK_;

        //- Face inverse permeability
        surfaceVectorField invKTf_;

        //- Face-normal inverse permeability
        surfaceScalarField invKf_;


    // Private Member Functions

        //- Face values from the cell values
        void update();


public:

    //- Runtime type information
    TypeName("constant");


    // Constructors

        //- Construct from the model's dictionary and the phase
        constant(const dictionary& dict, const phaseModel& phase);


    //- Destructor
    virtual ~constant() = default;


    // Member Functions

        virtual tmp<volVectorField> invK() const;

        virtual volVectorField& invKRef();

        virtual tmp<surfaceVectorField> invKTf() const;

        virtual tmp<surfaceScalarField> invKf() const;

        //- The field does not change; face values follow a change made
        //  through invKRef()
        virtual void correct();

        //- Face values from the cell values, on the faces as they are
        //  (after a motion of the mesh)
        virtual void movePoints();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace invKModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
