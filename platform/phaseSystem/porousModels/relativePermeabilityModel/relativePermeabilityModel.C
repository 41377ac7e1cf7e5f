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

Foam::scalar Foam::relativePermeabilityModel::readBounded
(
    const dictionary& dict,
    const word& keyword,
    const scalar min,
    const scalar max,
    const bool minOpen,
    const bool maxOpen
) const
{
    const scalar value = dict.get<scalar>(keyword);

    const bool below = minOpen ? value <= min : value < min;
    const bool above = maxOpen ? value >= max : value > max;

    if (below || above)
    {
        FatalIOErrorInFunction(dict)
            << "Relative permeability of " << pairName_ << ": " << keyword
            << " = " << value << " is outside "
            << (minOpen ? "(" : "[") << min << ", " << max
            << (maxOpen ? ")" : "]")
            << exit(FatalIOError);
    }

    return value;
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
