/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "BrooksCoreyCapillaryPressure.H"
#include "relativePermeabilityModel.H"
#include "addToRunTimeSelectionTable.H"
#include "DynamicList.H"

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
    pcMax_(readOrDefault(dict, "pcMax", 100*pd_, inputRange::atLeast(pd_))),
    SeCap_(pow(pd_/pcMax_, lambda_)),
    Scap_(Smin_ + (Smax_ - Smin_)*SeCap_),
    halfPowers_(0)
{
    const scalar m = 2/lambda_;
    if (m >= 1 && m <= 8 && m == std::round(m))
    {
        halfPowers_ = label(m);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::capillaryPressureModels::BrooksCorey::pc
(
    const scalar Sw
) const
{
    if (Sw <= Scap_)
    {
        return pcMax_;
    }

    const scalar Se =
        relativePermeabilityModel::normalised(Sw, Smin_, Smax_);

    return min(curve(Se), pcMax_);
}


Foam::scalar Foam::capillaryPressureModels::BrooksCorey::dpcdS
(
    const scalar Sw
) const
{
    if (Sw < Scap_ || Sw > Smax_)
    {
        return 0;
    }

    // d(pd Se^(-1/lambda))/dSw, at the cap that of the curve
    const scalar Se =
        max
        (
            relativePermeabilityModel::normalised(Sw, Smin_, Smax_),
            SeCap_
        );

    return -curve(Se)/(lambda_*Se*(Smax_ - Smin_));
}


void Foam::capillaryPressureModels::BrooksCorey::pc
(
    const scalar Sw,
    scalar& pc,
    scalar& dpcdS
) const
{
    const scalar Se =
        relativePermeabilityModel::normalised(Sw, Smin_, Smax_);

    // Between the cap and Smax the law and its slope share Se^(-1/lambda)
    if (Sw > Scap_ && Sw <= Smax_ && Se >= SeCap_)
    {
        const scalar p = curve(Se);
        pc = min(p, pcMax_);
        dpcdS = -p/(lambda_*Se*(Smax_ - Smin_));
        return;
    }

    pc = this->pc(Sw);
    dpcdS = this->dpcdS(Sw);
}


Foam::scalarList Foam::capillaryPressureModels::BrooksCorey::kinks() const
{
    DynamicList<scalar> k(2);
    if (Scap_ > 0 && Scap_ < 1)
    {
        k.append(Scap_);
    }
    if (Smax_ < 1 && Smax_ > Scap_)
    {
        k.append(Smax_);
    }
    return scalarList(std::move(k));
}


// ************************************************************************* //
