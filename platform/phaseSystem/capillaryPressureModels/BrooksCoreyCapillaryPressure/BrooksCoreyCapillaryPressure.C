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
    pd_(readPositive(dict, "pd")),
    lambda_(readPositive(dict, "lambda")),
    Smin_(dict.get<scalar>("Smin")),
    Smax_(dict.get<scalar>("Smax")),
    pcMax_(dict.getOrDefault<scalar>("pcMax", 100*pd_))
{
    if (Smin_ < 0 || Smin_ >= Smax_ || Smax_ > 1)
    {
        FatalIOErrorInFunction(dict)
            << "Capillary pressure of " << pair_.name()
            << ": Smin = " << Smin_ << " and Smax = " << Smax_
            << " must satisfy 0 <= Smin < Smax <= 1" << exit(FatalIOError);
    }
    if (pcMax_ < pd_)
    {
        FatalIOErrorInFunction(dict)
            << "Capillary pressure of " << pair_.name()
            << ": pcMax = " << pcMax_ << " is below pd = " << pd_
            << exit(FatalIOError);
    }
}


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
