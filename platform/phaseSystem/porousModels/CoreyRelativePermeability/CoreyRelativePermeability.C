/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "CoreyRelativePermeability.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{
    defineTypeNameAndDebug(Corey, 0);
    addToRunTimeSelectionTable
    (
        relativePermeabilityModel,
        Corey,
        dictionary
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::relativePermeabilityModels::Corey::Corey
(
    const dictionary& dict,
    const phasePair& pair
)
:
    relativePermeabilityModel(dict, pair),
    Smin_(read(dict, "Smin", inputRange(0, 1, false, true))),
    Smax_(read(dict, "Smax", inputRange(Smin_, 1, true, false))),
    krMax_(read(dict, "krMax", inputRange(0, 1, true, false))),
    n_(read(dict, "n", inputRange::positive()))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::relativePermeabilityModels::Corey::kr(const scalar S) const
{
    const scalar Se = normalised(S, Smin_, Smax_);
    return krMax_*pow(Se, n_);
}


Foam::scalar Foam::relativePermeabilityModels::Corey::dkrdS
(
    const scalar S
) const
{
    if (S < Smin_ || S > Smax_)
    {
        return 0;
    }

    // Keep Se^(n - 1) finite at Se = 0 for n < 1
    const scalar Se = max(normalised(S, Smin_, Smax_), scalar(1e-12));
    return krMax_*n_*pow(Se, n_ - 1)/(Smax_ - Smin_);
}


// ************************************************************************* //
