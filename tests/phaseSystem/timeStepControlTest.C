/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The growth factor of timeStepControl: the saturation-change and porous
    Courant limits of the case, whichever is tighter.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "timeStepControl.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;
using Foam::test::errorOf;

namespace
{

struct stepCase
{
    const char* name;
    double dAlpha;      // change of alpha.water in cell 2 over the step
    double phi;         // flux through every internal face
    bool counterCurrent; // as opposite phase fluxes, the total being 0
    double expected;
};

} // End anonymous namespace


class timeStepGrowth
:
    public ::testing::TestWithParam<stepCase>
{};


TEST_P(timeStepGrowth, isTheTighterLimit)
{
    const stepCase& sc = GetParam();

    boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    waterOilRockCase c(b);
    phaseSystem& fluid = c.fluid();
    autoPtr<timeStepControl> control(timeStepControl::New(c.time(), fluid));
    EXPECT_EQ(control->maxDeltaAlpha(), 0.05);
    EXPECT_EQ(control->maxCo(), 1);

    phaseModel& water = fluid.phases()["water"];
    water.oldTime();
    c.time().setDeltaT(2);
    ++c.time();

    water.primitiveFieldRef()[2] += sc.dAlpha;
    // The total flux, or counter-current phase fluxes of that size
    surfaceScalarField& oilFlux = fluid.phases()["oil"].alphaPhiRef();
    surfaceScalarField& waterFlux = water.alphaPhiRef();
    forAll(fluid.phi(), facei)
    {
        if (sc.counterCurrent)
        {
            waterFlux[facei] = -sc.phi;
            oilFlux[facei] = sc.phi;
        }
        else
        {
            fluid.phi()[facei] = sc.phi;
        }
    }

    EXPECT_NEAR(control->timeStepGrowthFactor(), sc.expected, 1e-9*sc.expected);
}

// Porosity 0.2, cells of 1 m3, steps of 2 s: a saturation change is
// dAlpha/0.2; the Courant number of an interior cell is
// 0.5*2*(2|phi|)/(0.2*1) = 10|phi|
INSTANTIATE_TEST_SUITE_P
(
    cases,
    timeStepGrowth,
    ::testing::Values
    (
        stepCase{"saturationLimited", -0.02, 1e-3, false, 0.05/0.1},
        stepCase{"CourantLimited", 0.002, 0.5, false, 1/5.0},
        stepCase{"counterCurrent", 0.002, 0.5, true, 1/5.0},
        stepCase{"growing", 0.001, 0.001, false, 0.05/0.005},
        stepCase{"still", 0, 0, false, GREAT}
    ),
    [](const ::testing::TestParamInfo<stepCase>& info)
    {
        return std::string(info.param.name);
    }
);


TEST(timeStepControl, readsItsLimitsAndRejectsBadOnes)
{
    waterOilRockCase c;
    c.edit("constant/phaseProperties", "maxDeltaAlpha   0.05;",
        "maxDeltaAlpha   0;");

    const std::string msg
    (
        errorOf([&]() { timeStepControl::New(c.time(), c.fluid()); })
    );
    EXPECT_NE(msg.find("maxDeltaAlpha = 0"), std::string::npos) << msg;
}
