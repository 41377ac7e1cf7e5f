/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvConstraint.H"
#include "fvModel.H"
#include "modelDictionary.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "volFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(fvConstraint, 0);
    defineRunTimeSelectionTable(fvConstraint, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvConstraint::fvConstraint
(
    const word& name,
    const word& constraintType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    name_(name),
    constraintType_(constraintType),
    mesh_(mesh),
    dict_(dict),
    coeffs_(fvModel::coeffs(constraintType, dict))
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::fvConstraint> Foam::fvConstraint::New
(
    const word& name,
    const dictionary& dict,
    const fvMesh& mesh
)
{
    const word constraintType(dict.get<word>("type"));

    Info<< indent
        << "Selecting finite volume constraint type " << constraintType
        << endl;

    return selectConstructor
    (
        dictionaryConstructorTablePtr_,
        constraintType,
        typeName,
        name,
        dict
    )(name, constraintType, dict, mesh);
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::fvConstraint::~fvConstraint()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fvConstraint::constrainedFields() const
{
    return wordList::null();
}


bool Foam::fvConstraint::constrainsField(const word& fieldName) const
{
    return constrainedFields().found(fieldName);
}


#define defineFvConstraintConstrain(Type)                                      \
    bool Foam::fvConstraint::constrain                                         \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        return false;                                                          \
    }                                                                          \
                                                                               \
    bool Foam::fvConstraint::constrain                                         \
    (                                                                          \
        GeometricField<Type, fvPatchField, volMesh>& field                     \
    ) const                                                                    \
    {                                                                          \
        return false;                                                          \
    }

defineFvConstraintConstrain(scalar)
defineFvConstraintConstrain(vector)
defineFvConstraintConstrain(sphericalTensor)
defineFvConstraintConstrain(symmTensor)
defineFvConstraintConstrain(tensor)

#undef defineFvConstraintConstrain


void Foam::fvConstraint::updateMesh(const mapPolyMesh&)
{}


bool Foam::fvConstraint::movePoints()
{
    return true;
}


bool Foam::fvConstraint::read(const dictionary& dict)
{
    dict_ = dict;
    coeffs_ = fvModel::coeffs(constraintType_, dict);
    return true;
}


// ************************************************************************* //
