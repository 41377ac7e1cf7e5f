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
    Smin_(readBounded(dict, "Smin", 0, 1, false, true)),
    Smax_(readBounded(dict, "Smax", Smin_, 1, true, false)),
    lambda_(readBounded(dict, "lambda", 0, GREAT, true, false)),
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
