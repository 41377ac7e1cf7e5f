/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvOptionConstraint.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(fvOptionConstraint, 0);

    // The OpenFOAM 9 names of the constraints
    addNamedToRunTimeSelectionTable
    (
        fvConstraint, fvOptionConstraint, dictionary, limitTemperature
    );
    addNamedToRunTimeSelectionTable
    (
        fvConstraint, fvOptionConstraint, dictionary, limitVelocity
    );
    addNamedToRunTimeSelectionTable
    (
        fvConstraint, fvOptionConstraint, dictionary, fixedValueConstraint
    );
    addNamedToRunTimeSelectionTable
    (
        fvConstraint, fvOptionConstraint, dictionary, meanVelocityForce
    );
    addNamedToRunTimeSelectionTable
    (
        fvConstraint, fvOptionConstraint, dictionary, patchMeanVelocityForce
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::fvOptionConstraint::fvOptionConstraint
(
    const word& name,
    const word& constraintType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvConstraint(name, constraintType, dict, mesh),
    options_(name, constraintType, dict, mesh)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::fvOptionConstraint::constrainedFields() const
{
    return options_.fieldNames();
}


bool Foam::fv::fvOptionConstraint::constrainsField
(
    const word& fieldName
) const
{
    return options_.appliesTo(fieldName);
}


#define defineFvOptionConstrain(Type)                                          \
    bool Foam::fv::fvOptionConstraint::constrain                               \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        return options_.constrain(eqn, fieldName);                             \
    }                                                                          \
                                                                               \
    bool Foam::fv::fvOptionConstraint::constrain                               \
    (                                                                          \
        GeometricField<Type, fvPatchField, volMesh>& field                     \
    ) const                                                                    \
    {                                                                          \
        return options_.correct(field);                                        \
    }

defineFvOptionConstrain(scalar)
defineFvOptionConstrain(vector)
defineFvOptionConstrain(sphericalTensor)
defineFvOptionConstrain(symmTensor)
defineFvOptionConstrain(tensor)

#undef defineFvOptionConstrain


bool Foam::fv::fvOptionConstraint::read(const dictionary& dict)
{
    return
        fvConstraint::read(dict)
     && options_.read(constraintType(), dict, mesh());
}


// ************************************************************************* //
