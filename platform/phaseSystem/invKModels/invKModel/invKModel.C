/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "invKModel.H"
#include "phaseModel.H"
#include "phaseSystem.H"
#include "fieldRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(invKModel, 0);
    defineRunTimeSelectionTable(invKModel, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::invKModel::invKModel(const dictionary& dict, const phaseModel& phase)
:
    phase_(phase),
    mesh_(phase.mesh())
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::invKModel> Foam::invKModel::New
(
    const dictionary& dict,
    const phaseModel& phase
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting inverse permeability model " << modelType
        << " for phase " << phase.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(dict)
            << "Unknown invKModel type " << modelType
            << " for phase " << phase.name() << nl << nl
            << "Valid invKModel types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(dict, phase);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField> Foam::invKModel::normalInvK
(
    const surfaceVectorField& invKTf
)
{
    const fvMesh& mesh = invKTf.mesh();
    const surfaceVectorField n(mesh.Sf()/mesh.magSf());

    tmp<surfaceScalarField> tinvKf(mag(cmptMultiply(n, invKTf) & n));
    tinvKf.ref().oriented().setOriented(false);
    return tinvKf;
}


void Foam::invKModel::checkPositive(const volVectorField& invK) const
{
    checkFieldRange(invK, inputRange::positive());
}


// ************************************************************************* //
