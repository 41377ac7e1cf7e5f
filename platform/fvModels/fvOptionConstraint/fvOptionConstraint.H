/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::fvOptionConstraint

Description
    An fvConstraint that is one of OpenFOAM v1912's own finite-volume
    constraints, selected under its OpenFOAM 9 name (limitTemperature,
    limitVelocity, fixedValueConstraint, meanVelocityForce,
    patchMeanVelocityForce) and translated by fvOptionSet. A matrix is
    constrained by v1912's constrain of the options that act on its field;
    a field after its solution by their correct. The force of
    meanVelocityForce and patchMeanVelocityForce joins the equation that
    they constrain.

    Example (system/fvConstraints), the temperature of the water kept
    within 300 to 450 K:
    \verbatim
    limitT
    {
        type            limitTemperature;
        selectionMode   all;
        phase           water;
        min             300;
        max             450;
    }
    \endverbatim

SourceFiles
    fvOptionConstraint.C

\*---------------------------------------------------------------------------*/

#ifndef fvOptionConstraint_H
#define fvOptionConstraint_H

#include "fvConstraint.H"
#include "fvOptionSet.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                      Class fvOptionConstraint Declaration
\*---------------------------------------------------------------------------*/

class fvOptionConstraint
:
    public fvConstraint
{
    // Private Data

        //- The v1912 options
        mutable fvOptionSet options_;


public:

    //- Runtime type information
    TypeName("fvOptionConstraint");


    // Constructors

        //- Construct from the entry of an OpenFOAM 9 constraint type
        fvOptionConstraint
        (
            const word& name,
            const word& constraintType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~fvOptionConstraint() = default;


    // Member Functions

        //- Names of the fields the options act on
        virtual wordList constrainedFields() const;

        //- Whether an option acts on the field
        virtual bool constrainsField(const word& fieldName) const;

        #define declareFvOptionConstrain(Type)                                 \
            virtual bool constrain                                             \
            (                                                                  \
                fvMatrix<Type>& eqn,                                           \
                const word& fieldName                                          \
            ) const;                                                           \
                                                                               \
            virtual bool constrain                                             \
            (                                                                  \
                GeometricField<Type, fvPatchField, volMesh>& field             \
            ) const;

        declareFvOptionConstrain(scalar)
        declareFvOptionConstrain(vector)
        declareFvOptionConstrain(sphericalTensor)
        declareFvOptionConstrain(symmTensor)
        declareFvOptionConstrain(tensor)

        #undef declareFvOptionConstrain

        //- Read the entry again
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
