/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvOptionModel.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(fvOptionModel, 0);

    // The OpenFOAM 9 names of the sources
    addNamedToRunTimeSelectionTable
    (
        fvModel, fvOptionModel, dictionary, semiImplicitSource
    );
    addNamedToRunTimeSelectionTable
    (
        fvModel, fvOptionModel, dictionary, buoyancyForce
    );
    addNamedToRunTimeSelectionTable
    (
        fvModel, fvOptionModel, dictionary, buoyancyEnergy
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::fvOptionModel::fvOptionModel
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    options_(name, modelType, dict, mesh)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::fvOptionModel::addSupFields() const
{
    return options_.fieldNames();
}


bool Foam::fv::fvOptionModel::addsSupToField(const word& fieldName) const
{
    return options_.appliesTo(fieldName);
}


#define defineFvOptionModelAddSup(Type)                                        \
    void Foam::fv::fvOptionModel::addSup                                       \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        options_.addSup(eqn, fieldName);                                       \
    }                                                                          \
                                                                               \
    void Foam::fv::fvOptionModel::addSup                                       \
    (                                                                          \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        options_.addSup(eqn, fieldName, rho);                                  \
    }                                                                          \
                                                                               \
    void Foam::fv::fvOptionModel::addSup                                       \
    (                                                                          \
        const volScalarField& alpha,                                           \
        const volScalarField& rho,                                             \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        options_.addSup(eqn, fieldName, alpha, rho);                           \
    }

defineFvOptionModelAddSup(scalar)
defineFvOptionModelAddSup(vector)
defineFvOptionModelAddSup(sphericalTensor)
defineFvOptionModelAddSup(symmTensor)
defineFvOptionModelAddSup(tensor)

#undef defineFvOptionModelAddSup


bool Foam::fv::fvOptionModel::read(const dictionary& dict)
{
    return fvModel::read(dict) && options_.read(modelType(), dict, mesh());
}


// ************************************************************************* //
