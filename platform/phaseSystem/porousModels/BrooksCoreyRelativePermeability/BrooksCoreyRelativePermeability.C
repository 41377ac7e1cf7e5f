/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "BrooksCoreyRelativePermeability.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{
    defineTypeNameAndDebug(BrooksCorey, 0);
    addToRunTimeSelectionTable
    (
        relativePermeabilityModel,
        BrooksCorey,
        dictionary
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::relativePermeabilityModels::BrooksCorey::BrooksCorey
(
    const dictionary& dict,
    const phasePair& pair
)
:
    relativePermeabilityModel(dict, pair),
    Smin_(read(dict, "Smin", inputRange(0, 1, false, true))),
    Smax_(read(dict, "Smax", inputRange(Smin_, 1, true, false))),
    lambda_(read(dict, "lambda", inputRange::positive())),
    wetting_(dict.get<bool>("wetting"))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::relativePermeabilityModels::BrooksCorey::kr(const scalar S) const
{
    const scalar Se = normalised(S, Smin_, Smax_);

    if (wetting_)
    {
        return pow(Se, (2 + 3*lambda_)/lambda_);
    }

    return sqr(Se)*(1 - pow(1 - Se, (2 + lambda_)/lambda_));
}


// ************************************************************************* //
