/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "characteristicLength.H"
#include "phasePair.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(characteristicLength, 0);
    defineRunTimeSelectionTable(characteristicLength, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::characteristicLength::characteristicLength
(
    const dictionary& dict,
    const phasePair& pair
)
:
    pair_(pair)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::characteristicLength> Foam::characteristicLength::New
(
    const dictionary& dict,
    const phasePair& pair
)
{
    const dictionary& modelDict = dict.subDict(typeName);
    const word modelType(modelDict.get<word>("type"));

    Info<< "Selecting characteristic length " << modelType
        << " for " << pair.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(modelDict)
            << "Unknown characteristicLength type " << modelType << nl << nl
            << "Valid characteristicLength types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(modelDict, pair);
}


// ************************************************************************* //
