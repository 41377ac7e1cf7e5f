/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A producer at its rate cap while water arrives at it: every cell's
    fluids fill its pores, the well's included, at adaptive steps and at
    fixed 10-day steps, with one outer corrector too; no phase leaves above
    the cap, whatever its share does in the step, with any number of outer
    correctors (a step whose last transport takes a phase above the cap is
    solved again from its start with the shares the transport reached) or
    with outer correctors iterated until the flux holds; a decomposed run
    takes the serial rates.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Foam::test;

namespace
{

struct capCase
{
    const char* name;
    bool adaptive;
    int nOuter;

    //- Whether the outer correctors iterate until the total flux holds
    bool converged;
};


const double cap = 0.2;
const double day = 86400;


//- A 7 x 7 box of oil with 20 % water, fed water at its sides, drawn down
//  at its centre by a producer capped at 0.2 kg/s: oil at the cap first,
//  water reaching it after 120 days, run for 200 days
void setUpCapCase
(
    wellRegionCase& c,
    const bool adaptive,
    const int nOuter,
    const bool converged = false
)
{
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
    c.writeSolution
    (
        "nOuterCorrectors " + std::to_string(nOuter) + ";"
      + (
            converged
          ? "\n    outerCorrectorResidualControl"
            " { phi { tolerance 1e-9; relTol 0; } }"
          : ""
        )
    );

    if (adaptive)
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
}


std::vector<phaseSpec> capFluids()
{
    return inRock({waterPhase(0.15), oilPhase(0.6)});
}

} // End anonymous namespace


class wellCapWhileWaterArrives : public ::testing::TestWithParam<capCase> {};

TEST_P(wellCapWhileWaterArrives, fillsThePores)
{
    const capCase cc = GetParam();
    const double endTime = 200*day;

    wellRegionCase c(7, 10, 2, capFluids(), 1e7, 9e6);
    setUpCapCase(c, cc.adaptive, cc.nOuter, cc.converged);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::pair<double, std::string>> times =
        writtenTimes(c.dir());
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.back().first, endTime, 1e-6*endTime);

    double maxWater = 0;
    bool leaked = false;
    for (const auto& [t, tn] : times)
    {
        // No phase leaves above the cap, whatever its share does in the
        // step
        double water = 0, oil = 0;
        for (const double q : c.readScalars(tn + "/producer.water"))
        {
            water -= q;
        }
        for (const double q : c.readScalars(tn + "/producer.oil"))
        {
            oil -= q;
        }
        EXPECT_LE(water, cap*(1 + 1e-6)) << tn;
        EXPECT_LE(oil, cap*(1 + 1e-6)) << tn;
        leaked = leaked || std::max(water, oil) > cap*(1 + 1e-6);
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

    // A step that left a phase above the cap is not passed over in silence
    EXPECT_EQ
    (
        r.output.find("above maxMassFlowRate") != std::string::npos,
        leaked
    ) << r.output;
}

INSTANTIATE_TEST_SUITE_P
(
    cases, wellCapWhileWaterArrives,
    ::testing::Values
    (
        capCase{"adaptiveSteps", true, 2, false},
        capCase{"tenDaySteps", false, 3, false},
        capCase{"adaptiveStepsOneCorrector", true, 1, false},
        capCase{"tenDayStepsOneCorrector", false, 1, false},
        capCase{"adaptiveStepsConverged", true, 20, true},
        capCase{"tenDayStepsConverged", false, 20, true}
    ),
    [](const ::testing::TestParamInfo<capCase>& i)
    {
        return std::string(i.param.name);
    }
);


TEST(wellCapWhileWaterArrives, decomposedTakesTheSerialRates)
{
    // The well in one subdomain, the other without a connection taking
    // part in the solutions that hold the cap
    wellRegionCase serial(7, 10, 2, capFluids(), 1e7, 9e6);
    setUpCapCase(serial, false, 3);
    const runResult rs = serial.runSolver();
    ASSERT_EQ(rs.status, 0) << rs.output;

    wellRegionCase c(7, 10, 2, capFluids(), 1e7, 9e6);
    setUpCapCase(c, false, 3);
    const runResult rd = c.decomposeWithWell(2);
    ASSERT_EQ(rd.status, 0) << rd.output;

    const runResult r = c.run
    (
        "timeout 1800 mpirun --bind-to none -np 2 zavronFoam -parallel"
        " && reconstructPar"
    );
    ASSERT_EQ(r.status, 0) << r.output;

    for (const auto& [t, tn] : writtenTimes(serial.dir()))
    {
        for (const std::string field : {"producer.water", "producer.oil"})
        {
            const std::vector<double> q = c.readScalars(tn + "/" + field);
            const std::vector<double> qs = serial.readScalars(tn + "/" + field);
            ASSERT_EQ(q.size(), qs.size());
            for (size_t i = 0; i < q.size(); ++i)
            {
                EXPECT_NEAR(q[i], qs[i], 1e-8*cap) << tn << " " << field;
            }
        }
    }
}


// ************************************************************************* //
