/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "relativePermeabilityModel.H"
#include "phasePair.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(relativePermeabilityModel, 0);
    defineRunTimeSelectionTable(relativePermeabilityModel, dictionary);
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

Foam::scalar Foam::relativePermeabilityModel::read
(
    const dictionary& dict,
    const word& keyword,
    const inputRange& range
) const
{
    return readInRange<scalar>
    (
        dict,
        keyword,
        range,
        "Relative permeability of " + pairName_
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::relativePermeabilityModel::relativePermeabilityModel
(
    const dictionary& dict,
    const phasePair& pair
)
:
    pairName_(pair.name())
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::relativePermeabilityModel>
Foam::relativePermeabilityModel::New
(
    const dictionary& dict,
    const phasePair& pair
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting relative permeability " << modelType << " for "
        << pair.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(dict)
            << "Unknown relative permeability type " << modelType
            << " for " << pair.name() << nl << nl
            << "Valid relative permeability types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(dict, pair);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::scalarField> Foam::relativePermeabilityModel::kr
(
    const scalarField& S
) const
{
    tmp<scalarField> tkr(new scalarField(S.size()));
    scalarField& kr = tkr.ref();

    forAll(S, i)
    {
        kr[i] = this->kr(S[i]);
    }

    return tkr;
}


Foam::scalar Foam::relativePermeabilityModel::dkrdS(const scalar S) const
{
    // Differences within [0, 1], where the laws are defined
    const scalar h = 1e-7;
    const scalar Sa = max(S - h, scalar(0));
    const scalar Sb = min(S + h, scalar(1));

    return Sb > Sa ? (this->kr(Sb) - this->kr(Sa))/(Sb - Sa) : 0;
}


// ************************************************************************* //
