/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A producer at its rate cap while water arrives at it: the phase that
    the cap holds takes its rate whatever the pressure, the others follow
    the pressure, so that every cell's fluids fill its pores, the well's
    included, at adaptive steps and at fixed 10-day steps, with one outer
    corrector too.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>

using namespace Foam::test;

namespace
{

//- The time directories a run wrote after the start, in order
std::vector<std::pair<double, std::string>> writtenTimes
(
    const std::string& dir
)
{
    std::vector<std::pair<double, std::string>> times;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr)
    {
        char* end = nullptr;
        const double t = std::strtod(e->d_name, &end);
        if (end != e->d_name && *end == '\0' && t > 0)
        {
            times.push_back({t, e->d_name});
        }
    }
    if (d)
    {
        closedir(d);
    }
    std::sort(times.begin(), times.end());
    return times;
}


struct capCase
{
    const char* name;
    bool adaptive;
    int nOuter;
};

} // End anonymous namespace


class wellCapWhileWaterArrives : public ::testing::TestWithParam<capCase> {};

TEST_P(wellCapWhileWaterArrives, fillsThePores)
{
    // A 7 x 7 box of oil with 20 % water, fed water at its sides, drawn
    // down at its centre by a producer capped at 0.2 kg/s: oil at the cap
    // first, water reaching it after 120 days
    const capCase cc = GetParam();
    const double cap = 0.2;
    const double day = 86400;
    const double endTime = 200*day;

    const phaseSpec water(waterPhase(0.15));
    const phaseSpec oil(oilPhase(0.6));
    wellRegionCase c(7, 10, 2, inRock({water, oil}), 1e7, 9e6);
    c.fixOuterPressure(1e7);

    // Water at the sides
    const std::vector<std::pair<std::string, double>> sides
    {
        {"water", 0.75}, {"oil", 0}
    };
    for (const auto& [name, side] : sides)
    {
        c.write("0/alpha." + name, foamTestCase::fieldFile("volScalarField",
            "alpha." + name, "[0 0 0 0 0 0 0]",
            "uniform " + std::string(name == "water" ? "0.15" : "0.6"),
            "\"(x|y).*\" { type fixedValue; value uniform "
          + wellRegionCase::number(side) + "; }\n"
            "    \"z.*\" { type zeroGradient; }"));
    }

    c.writeWellSolver("maxMassFlowRate " + wellRegionCase::number(cap) + ";");
    c.writeSolution("nOuterCorrectors " + std::to_string(cc.nOuter) + ";");

    if (cc.adaptive)
    {
        c.writeControl(day, 200);
        c.replaceText("system/controlDict", "writeControl", ";",
            "adjustTimeStep yes;\nmaxDeltaT " + wellRegionCase::number(10*day)
          + ";\nwriteControl timeStep");
    }
    else
    {
        c.writeControl(10*day, 20);
    }

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::pair<double, std::string>> times =
        writtenTimes(c.dir());
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.back().first, endTime, 1e-6*endTime);

    double maxWater = 0;
    for (const auto& [t, tn] : times)
    {
        double water = 0;
        for (const double q : c.readScalars(tn + "/producer.water"))
        {
            water -= q;
        }
        maxWater = std::max(maxWater, water);

        const std::vector<double> aw = c.readScalars(tn + "/alpha.water");
        const std::vector<double> ao = c.readScalars(tn + "/alpha.oil");
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            EXPECT_NEAR((aw[celli] + ao[celli])/0.75, 1, 1e-8)
                << tn << " cell " << celli;
        }
    }

    // The water reached the well and the cap
    EXPECT_GT(maxWater, 0.99*cap);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, wellCapWhileWaterArrives,
    ::testing::Values
    (
        capCase{"adaptiveSteps", true, 2},
        capCase{"tenDaySteps", false, 3},
        capCase{"tenDayStepsOneCorrector", false, 1}
    ),
    [](const ::testing::TestParamInfo<capCase>& i)
    {
        return std::string(i.param.name);
    }
);


// ************************************************************************* //
