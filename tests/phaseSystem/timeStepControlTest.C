/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The growth factor of timeStepControl: the saturation-change and porous
    Courant limits of the case, whichever is tighter. Whether a step
    stands: a cell's fluids that overfill its pores beyond the fill
    tolerance fail it, and so do fluids that fall short of them with the
    pressure solved, naming the cell and the time. Without an entry the
    control targets a saturation change of 0.2 and sets no Courant limit;
    a step that changed a saturation by more than twice the target does
    not keep it, and is shortened by the target over the change.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "timeStepControl.H"

#include <gtest/gtest.h>

using namespace Foam;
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


//- A fill of the pores of cell 2 after a step, whether the pressure was
//  solved, and whether the step stands
struct fillCase
{
    const char* name;
    double fill;
    bool pressureSolved;
    bool stands;
};


//- The sample case on a row of four cells of 1 m3 along x (porosity 0.2,
//  filled by water and oil), its phase system and its time-step control
struct controlledRow
{
    waterOilRockCase c;
    phaseSystem& fluid;
    autoPtr<timeStepControl> control;

    controlledRow()
    :
        c(Foam::test::row(4)),
        fluid(c.fluid()),
        control(timeStepControl::New(c.time(), fluid))
    {}
};

} // End anonymous namespace


class timeStepGrowth
:
    public ::testing::TestWithParam<stepCase>
{};


TEST_P(timeStepGrowth, isTheTighterLimit)
{
    const stepCase& sc = GetParam();

    controlledRow r;
    phaseSystem& fluid = r.fluid;
    EXPECT_EQ(r.control->maxDeltaAlpha(), 0.05);
    EXPECT_EQ(r.control->maxCo(), 1);

    phaseModel& water = fluid.phases()["water"];
    water.oldTime();
    r.c.time().setDeltaT(2);
    ++r.c.time();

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

    EXPECT_NEAR(r.control->timeStepGrowthFactor(), sc.expected, 1e-9*sc.expected);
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


TEST(timeStepControl, defaultsTargetTheSaturationChangeOnly)
{
    waterOilRockCase c(Foam::test::row(4));
    c.edit
    (
        "constant/phaseProperties",
        "timeStepControl",
        "unusedTimeStepControl"
    );
    autoPtr<timeStepControl> control(timeStepControl::New(c.time(), c.fluid()));
    EXPECT_EQ(control->maxDeltaAlpha(), 0.2);

    // The water of cell 2 changed by 0.1 of the pores over a step in which
    // the flux crosses every cell many times over: only the change limits
    phaseSystem& fluid = c.fluid();
    phaseModel& water = fluid.phases()["water"];
    water.oldTime();
    c.time().setDeltaT(1e6);
    ++c.time();
    water.primitiveFieldRef()[2] += 0.02;
    fluid.phi() = dimensionedScalar("phi", fluid.phi().dimensions(), 1);

    EXPECT_NEAR(control->timeStepGrowthFactor(), 2, 1e-12);
}


class changeStands
:
    public ::testing::TestWithParam<std::pair<double, bool>>
{};


TEST_P(changeStands, withinTwiceTheTarget)
{
    // The target 0.05 of the sample case; water's saturation in cell 2
    // changed by the given amount
    controlledRow r;
    phaseModel& water = r.fluid.phases()["water"];
    water.oldTime();
    r.c.time().setDeltaT(2);
    ++r.c.time();
    const double change = GetParam().first;
    water.primitiveFieldRef()[2] += 0.2*change;
    r.fluid.phases()["oil"].primitiveFieldRef()[2] -= 0.2*change;

    string why;
    scalar factor = 1;
    EXPECT_EQ(r.control->changeStands(why, factor), GetParam().second);
    if (GetParam().second)
    {
        EXPECT_EQ(factor, 1);
        EXPECT_EQ(why, "");
    }
    else
    {
        EXPECT_NEAR(factor, 0.05/std::abs(change), 1e-9);
        for
        (
            const std::string part
          : {"the saturation of", "the cell at (2.5 0.5 0.5)", "to 2"}
        )
        {
            EXPECT_NE(why.find(part), std::string::npos) << why;
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    cases,
    changeStands,
    ::testing::Values
    (
        std::make_pair(0.05, true),
        std::make_pair(-0.0999, true),
        std::make_pair(0.1001, false),
        std::make_pair(-0.5, false)
    )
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


class stepStands : public ::testing::TestWithParam<fillCase> {};


TEST_P(stepStands, onlyWithinTheFillToleranceOfThePores)
{
    const fillCase& fc = GetParam();

    // The water of cell 2 makes up the fill asked for
    controlledRow r;
    const scalar oil = r.fluid.phases()["oil"][2];
    r.fluid.phases()["water"].primitiveFieldRef()[2] = fc.fill*0.2 - oil;

    string why;
    EXPECT_EQ(r.control->stepStands(why, fc.pressureSolved), fc.stands)
        << why;
    if (fc.stands)
    {
        EXPECT_EQ(why, "");
    }
    else
    {
        EXPECT_NE(why.find("the cell at (2.5 0.5 0.5)"), std::string::npos)
            << why;
        EXPECT_NE(why.find("at time 0"), std::string::npos) << why;
    }
}

// The tolerance is 1e-3 of the pores either way; without a pressure
// solution, which would give back the volume a step leaves short, only an
// overfilled cell fails the step
INSTANTIATE_TEST_SUITE_P
(
    cases,
    stepStands,
    ::testing::Values
    (
        fillCase{"overfilled", 1.002, true, false},
        fillCase{"short", 0.998, true, false},
        fillCase{"overfilledWithoutPressure", 1.002, false, false},
        fillCase{"shortWithoutPressure", 0.998, false, true},
        fillCase{"withinAbove", 1.0005, true, true},
        fillCase{"withinBelow", 0.9995, true, true}
    ),
    [](const ::testing::TestParamInfo<fillCase>& info)
    {
        return std::string(info.param.name);
    }
);
