/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A producer whose well region steps on local time steps (localEuler)
    while a water front reaches it, at adaptive, 1-day and 10-day steps of
    the reservoir with 1 and 3 outer correctors. Per phase and step, what
    the reservoir gives the well is what leaves through the region's outlet
    plus what the region gains; over the run, the masses of both meshes,
    what the reservoir's sides let in and what leaves through the outlet
    balance; the well data file holds the outlet's flux; the region's
    fractions stay within [0, 1]. All of it is measured with the written
    fields and function objects.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

using namespace Foam::test;

namespace
{

//- A run of the fixture: the reservoir's step (0: adaptive, up to ten
//  days) and its outer correctors
struct ltsCase
{
    const char* name;
    double deltaT;
    int nOuter;
};


const double day = 86400;

//- Length of every run
const double endTime = 60*day;

//- The reservoir's side patches, held at their pressure
const char* const sides[] = {"xmin", "xmax", "ymin", "ymax"};


//- The moving phases, oil first: it fills the region at the start
const phaseSpec oil(oilPhase(0.6, 2.4e6));
const phaseSpec water(waterPhase(0.15, 7.4e6));
const std::vector<phaseSpec> phases{oil, water};


//- A surfaceFieldValue entry of the controlDict: the sum of the phases'
//  mass fluxes over a patch of a region, every step, in the phases' order
std::string patchFluxes(const std::string& patch, const std::string& region)
{
    return
        "    " + patch + "Fluxes\n    {\n"
        "        type surfaceFieldValue;\n"
        "        libs (\"libfieldFunctionObjects.so\");\n"
        "        region " + region + ";\n"
        "        regionType patch;\n        name " + patch + ";\n"
        "        operation sum;\n        writeFields false;\n"
        "        fields (alphaRhoPhi.oil alphaRhoPhi.water);\n"
        "        writePrecision 17;\n    }\n";
}


//- The rows (time, oil, water) of a patch's fluxes, one per step
std::vector<std::vector<double>> fluxRows
(
    const foamTestCase& c,
    const std::string& patch
)
{
    const std::string file =
        c.run("find postProcessing -path '*" + patch + "Fluxes*' -name"
              " 'surfaceFieldValue.dat'").output;
    std::istringstream is(c.read(file.substr(0, file.find('\n'))));

    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(is, line); )
    {
        if (line.empty() || line[0] == '#')
        {
            // The columns are the fields in their order
            EXPECT_TRUE
            (
                line.find("Time") == std::string::npos
             || line.find("alphaRhoPhi.oil)")
              < line.find("alphaRhoPhi.water)")
            ) << line;
            continue;
        }
        std::istringstream ls(line);
        std::vector<double> row;
        for (double v; ls >> v; )
        {
            row.push_back(v);
        }
        EXPECT_EQ(row.size(), 3u) << patch << ": " << line;
        rows.push_back(row);
    }
    return rows;
}

} // End anonymous namespace


class localEulerRegion : public ::testing::TestWithParam<ltsCase> {};

TEST_P(localEulerRegion, keepsEachPhaseBetweenTheMeshesWithBoundedFractions)
{
    // A 7 x 7 box of oil with 20 % water, fed water at its sides held at
    // their pressure, produced at its centre through the region; both
    // phases compressible. The water reaches the well within the run
    const ltsCase lc = GetParam();
    const int n = 7;
    const double dx = 10, h = 2;

    wellRegionCase c(n, dx, h, inRock(phases), 1e7, 9e6);
    c.fixOuterPressure(1e7);
    for (const phaseSpec& ph : phases)
    {
        c.write("0/alpha." + ph.name, foamTestCase::fieldFile("volScalarField",
            "alpha." + ph.name, "[0 0 0 0 0 0 0]", ph.alpha,
            "\"(x|y).*\" { type fixedValue; value uniform "
          + std::string(ph.name == "water" ? "0.75" : "0") + "; }\n"
            "    \"z.*\" { type zeroGradient; }"));
    }

    c.writeWellSolver();
    c.writeSolution("nOuterCorrectors " + std::to_string(lc.nOuter) + ";");
    c.writeWellSolution("nOuterCorrectors 2;", "localEuler");

    if (lc.deltaT > 0)
    {
        c.writeControl(lc.deltaT, std::lround(endTime/lc.deltaT));
    }
    else
    {
        c.writeControl(day, 60);
        c.replaceText("system/controlDict", "writeControl", ";",
            "adjustTimeStep yes;\nmaxCo 0.5;\nmaxDeltaT "
          + wellRegionCase::number(10*day) + ";\nwriteControl timeStep");
    }
    {
        std::string fos;
        for (const char* side : sides)
        {
            fos += patchFluxes(side, "region0");
        }
        fos += patchFluxes("outlet", "well");
        c.replaceText("system/controlDict", "    rates", "    rates", fos);
    }

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::vector<double>> outlet = fluxRows(c, "outlet");
    std::vector<std::vector<std::vector<double>>> sideRows;
    for (const char* side : sides)
    {
        sideRows.push_back(fluxRows(c, side));
        ASSERT_EQ(sideRows.back().size(), outlet.size()) << side;
    }
    ASSERT_GT(outlet.size(), 5u);
    EXPECT_NEAR(outlet.back()[0], endTime, 1e-6*endTime);

    // The data file's outflow is the outlet's, step by step (its columns:
    // time, then the phases in their order)
    const std::vector<std::vector<double>> rows = c.wellRows();
    ASSERT_EQ(rows.size(), outlet.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), 3u);
        EXPECT_NEAR(rows[i][0], outlet[i][0], 1e-9*outlet[i][0]);
        for (const int col : {1, 2})
        {
            EXPECT_NEAR(rows[i][col], outlet[i][col],
                1e-12*std::abs(outlet[i][col]) + 1e-15) << outlet[i][0];
        }
    }

    // The written time directories by their times (a run of adaptive
    // steps writes its times with as many digits as they need)
    std::map<double, std::string> dirs;
    {
        std::istringstream is(c.run("ls -d [0-9]*").output);
        for (std::string d; is >> d; )
        {
            dirs[std::stod(d)] = d;
        }
    }
    const auto dirOf = [&dirs](const double t)
    {
        const auto it = dirs.lower_bound(t*(1 - 1e-12));
        return it == dirs.end() ? std::string("none") : it->second;
    };

    // A phase's mass in a mesh at a written time, from its fraction and
    // its density law at the written pressure (every cell of the region,
    // the well cell and the one above, is 0.2 m x 0.2 m x h)
    const auto mass = [&](const std::string& t, const phaseSpec& ph,
        const bool region)
    {
        const std::string dir = t + (region ? "/well/" : "/");
        const int nCells = region ? c.nWellCells() : c.nCells();
        const double V = region ? 0.2*0.2*h : dx*dx*h;
        const std::vector<double> alpha =
            internalScalars(c.read(dir + "alpha." + ph.name), nCells, dir);
        const std::vector<double> p =
            internalScalars(c.read(dir + "p"), nCells, dir);
        double m = 0;
        for (int i = 0; i < nCells; ++i)
        {
            m += alpha[i]*ph.rho(p[i])*V;
        }
        return m;
    };

    // From the end of the first step (the start's pressures are the
    // solver's own, not those of the start fields) to the end. In every
    // step, what the reservoir gives the well (its rate fields) is what
    // leaves through the outlet plus what the region gains; over the run,
    // the masses of both meshes change by what the sides let in less what
    // leaves through the outlet
    const std::string first = dirOf(outlet[0][0]);
    const std::string last = dirOf(outlet.back()[0]);
    for (const int col : {1, 2})
    {
        const phaseSpec& ph = phases[col - 1];
        double out = 0, sideOut = 0, given = 0;
        for (size_t i = 1; i < outlet.size(); ++i)
        {
            const double dt = outlet[i][0] - outlet[i - 1][0];
            const std::string t = dirOf(outlet[i][0]);
            double stepGiven = 0;
            for (const double q : c.readScalars(t + "/producer." + ph.name))
            {
                stepGiven -= q*dt;
            }
            const double stepOut = outlet[i][col]*dt;
            const double stepGained =
                mass(t, ph, true) - mass(dirOf(outlet[i - 1][0]), ph, true);
            EXPECT_NEAR(stepGiven, stepOut + stepGained, 1e-6*stepGiven)
                << ph.name << " at " << t;

            given += stepGiven;
            out += stepOut;
            for (const auto& side : sideRows)
            {
                sideOut += side[i][col]*dt;
            }
        }

        const double gained =
            mass(last, ph, false) - mass(first, ph, false)
          + mass(last, ph, true) - mass(first, ph, true);

        EXPECT_NEAR(gained + out + sideOut, 0, 1e-6*given) << ph.name;
    }

    // The water front reached the well within the run: the water cut of
    // what the reservoir gives it rises from below a quarter to over a half
    const auto waterCut = [&](const std::string& t)
    {
        std::map<std::string, double> q;
        for (const phaseSpec& ph : phases)
        {
            for (const double r : c.readScalars(t + "/producer." + ph.name))
            {
                q[ph.name] -= r;
            }
        }
        return q["water"]/(q["water"] + q["oil"]);
    };
    EXPECT_LT(waterCut(first), 0.25);
    EXPECT_GT(waterCut(last), 0.5);

    // The region's fractions at every step
    for (const std::vector<double>& row : outlet)
    {
        const std::string t = dirOf(row[0]);
        for (const phaseSpec& ph : phases)
        {
            for (const double a : c.wellScalars(t + "/well/alpha." + ph.name))
            {
                EXPECT_GE(a, 0) << ph.name << " at " << t;
                EXPECT_LE(a, 1) << ph.name << " at " << t;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    reservoirSteps, localEulerRegion,
    ::testing::Values
    (
        ltsCase{"adaptive", 0, 3},
        ltsCase{"adaptiveOneCorrector", 0, 1},
        ltsCase{"oneDay", day, 3},
        ltsCase{"oneDayOneCorrector", day, 1},
        ltsCase{"tenDays", 10*day, 3},
        ltsCase{"tenDaysOneCorrector", 10*day, 1}
    ),
    [](const ::testing::TestParamInfo<ltsCase>& i)
    {
        return std::string(i.param.name);
    }
);


// ************************************************************************* //
