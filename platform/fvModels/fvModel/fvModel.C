/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvModel.H"
#include "modelDictionary.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "volFields.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(fvModel, 0);
    defineRunTimeSelectionTable(fvModel, dictionary);
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

const Foam::dictionary& Foam::fvModel::coeffs
(
    const word& modelType,
    const dictionary& dict
)
{
    return dict.optionalSubDict(modelType + "Coeffs");
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvModel::fvModel
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    name_(name),
    modelType_(modelType),
    mesh_(mesh),
    dict_(dict),
    coeffs_(coeffs(modelType, dict))
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::fvModel> Foam::fvModel::New
(
    const word& name,
    const dictionary& dict,
    const fvMesh& mesh
)
{
    const word modelType(dict.get<word>("type"));

    Info<< indent
        << "Selecting finite volume model type " << modelType << endl;

    return selectConstructor
    (
        dictionaryConstructorTablePtr_,
        modelType,
        typeName,
        name,
        dict
    )(name, modelType, dict, mesh);
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::fvModel::~fvModel()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fvModel::addSupFields() const
{
    return wordList::null();
}


bool Foam::fvModel::addsSupToField(const word& fieldName) const
{
    return addSupFields().found(fieldName);
}


#define defineFvModelAddSup(Type)                                     \
    void Foam::fvModel::addSup                                                 \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {}                                                                         \
                                                                               \
    void Foam::fvModel::addSup                                                 \
    (                                                                          \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {}                                                                         \
                                                                               \
    void Foam::fvModel::addSup                                                 \
    (                                                                          \
        const volScalarField& alpha,                                           \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {}

defineFvModelAddSup(scalar)
defineFvModelAddSup(vector)
defineFvModelAddSup(sphericalTensor)
defineFvModelAddSup(symmTensor)
defineFvModelAddSup(tensor)

#undef defineFvModelAddSup


void Foam::fvModel::preUpdateMesh()
{}


void Foam::fvModel::updateMesh(const mapPolyMesh&)
{}


bool Foam::fvModel::movePoints()
{
    return true;
}


void Foam::fvModel::correct()
{}


bool Foam::fvModel::read(const dictionary& dict)
{
    dict_ = dict;
    coeffs_ = coeffs(modelType_, dict);
    return true;
}


// ************************************************************************* //
