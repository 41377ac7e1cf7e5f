/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "BrooksCoreyCapillaryPressure.H"
#include "relativePermeabilityModel.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace capillaryPressureModels
{
    defineTypeNameAndDebug(BrooksCorey, 0);
    addToRunTimeSelectionTable(capillaryPressureModel, BrooksCorey, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::capillaryPressureModels::BrooksCorey::BrooksCorey
(
    const dictionary& dict,
    const phaseModel& wetting,
    const phaseModel& nonWetting
)
:
    capillaryPressureModel(dict, wetting, nonWetting),
    pd_(read(dict, "pd", inputRange::positive())),
    lambda_(read(dict, "lambda", inputRange::positive())),
    Smin_(read(dict, "Smin", inputRange(0, 1, false, true))),
    Smax_(read(dict, "Smax", inputRange(Smin_, 1, true, false))),
    pcMax_(readOrDefault(dict, "pcMax", 100*pd_, inputRange::atLeast(pd_)))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::capillaryPressureModels::BrooksCorey::pc(const scalar Sw) const
{
    const scalar Se =
        relativePermeabilityModel::normalised(Sw, Smin_, Smax_);

    // pc reaches pcMax at Se = (pd/pcMax)^lambda
    if (Se <= pow(pd_/pcMax_, lambda_))
    {
        return pcMax_;
    }

    return pd_*pow(Se, -1/lambda_);
}


// ************************************************************************* //
