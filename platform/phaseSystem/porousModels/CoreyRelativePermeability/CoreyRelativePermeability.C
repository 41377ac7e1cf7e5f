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
    return krMax_*(n_ == 2 ? Se*Se : pow(Se, n_));
}


Foam::scalar Foam::relativePermeabilityModels::Corey::dkrdS
(
    const scalar S
) const
{
    scalar kr, dkrdS;
    this->kr(S, kr, dkrdS);
    return dkrdS;
}


void Foam::relativePermeabilityModels::Corey::kr
(
    const scalar S,
    scalar& kr,
    scalar& dkrdS
) const
{
    const scalar Se = normalised(S, Smin_, Smax_);

    // Se^(n - 1), kept finite at Se = 0 for n < 1; the common quadratic
    // law without a power
    const scalar p = n_ == 2 ? Se : pow(max(Se, scalar(1e-12)), n_ - 1);

    kr = Se > 0 ? krMax_*Se*p : 0;
    dkrdS =
        S < Smin_ || S > Smax_ ? 0 : krMax_*n_*p/(Smax_ - Smin_);
}


// ************************************************************************* //
