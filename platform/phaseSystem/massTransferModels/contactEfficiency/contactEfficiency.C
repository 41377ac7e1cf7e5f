/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "contactEfficiency.H"
#include "phasePair.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(contactEfficiency, 0);
    defineRunTimeSelectionTable(contactEfficiency, dictionary);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::contactEfficiency::contactEfficiency
(
    const dictionary& dict,
    const phasePair& pair
)
:
    pair_(pair)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::contactEfficiency> Foam::contactEfficiency::New
(
    const dictionary& dict,
    const phasePair& pair
)
{
    const dictionary& modelDict = dict.subDict(typeName);
    const word modelType(modelDict.get<word>("type"));

    Info<< "Selecting contact efficiency " << modelType
        << " for " << pair.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(modelDict)
            << "Unknown contactEfficiency type " << modelType << nl << nl
            << "Valid contactEfficiency types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(modelDict, pair);
}


// ************************************************************************* //
