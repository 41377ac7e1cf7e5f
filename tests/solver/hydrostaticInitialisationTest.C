/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Start-up pressure and hydrostatic initialisation, checked on the written
    fields against the hydrostatic pressure of linearly compressible fluids.

\*---------------------------------------------------------------------------*/

#include "columnCase.H"

#include <gtest/gtest.h>
#include <cmath>

using namespace Foam::test;

namespace
{

const double g = column::g;
const double pRgh = column::pRgh;
const double p0 = column::p0;

// Which start-up pressure each case gets, and whether the initialisation
// runs and writes the fractions
TEST(zavronFoamHydrostaticInitialisation, gateOfTheInitialisation)
{
    enum class pressure { rhoGh, asRead, hydrostatic };

    struct gateCase
    {
        std::string what;
        bool compressible;
        std::string pimple;
        bool continued;
        int passes;
        pressure expected;
    };

    const std::vector<gateCase> cases
    {
        {
            "incompressible", false, "fluidStaticInitialisation yes;",
            false, 0, pressure::rhoGh
        },
        {
            "initialisation off", true, "fluidStaticInitialisation no;",
            false, 0, pressure::rhoGh
        },
        {
            "continued run", true, "fluidStaticInitialisation yes;",
            true, 0, pressure::asRead
        },
        {
            "no correctors", true,
            "fluidStaticInitialisation yes; nFluidStaticCorrectors 0;",
            false, 0, pressure::asRead
        },
        {
            "default correctors", true, "fluidStaticInitialisation yes;",
            false, 5, pressure::hydrostatic
        },
        {
            "two correctors", true,
            "fluidStaticInitialisation on; nFluidStaticCorrectors 2;",
            false, 2, pressure::hydrostatic
        }
    };

    const std::vector<double> alphas{0.2, 0.5};
    const double porosity = 0.7;
    const double pContinued = 3e6;

    for (const gateCase& gc : cases)
    {
        const std::vector<phaseSpec> ph
        (
            phases(gc.compressible, "uniform 0.2", "uniform 0.5", "uniform 0.3")
        );
        column c(ph);
        c.writePimple(gc.pimple);

        std::string time = "0";
        if (gc.continued)
        {
            time = "5";
            c.writeFields(time, ph, pRgh, pContinued);
            c.replaceText
            (
                "system/controlDict", "startFrom", "startTime",
                "startFrom latestTime;\n"
            );
        }

        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << gc.what << "\n" << r.output;

        EXPECT_EQ
        (
            int(linesWith(r.output, "Fluid pressure min, max = ").size()),
            gc.passes
        ) << gc.what;

        // The pressure is written in every case, the fractions only when
        // the initialisation runs
        EXPECT_TRUE(writtenByOpenFOAM(c, time + "/p")) << gc.what;
        const bool initialised =
            gc.compressible && !gc.continued
         && gc.pimple.find(" no;") == std::string::npos;
        for (const std::string phase : {"water", "oil", "rock"})
        {
            const std::string file = time + "/alpha." + phase;
            EXPECT_EQ(writtenByOpenFOAM(c, file), initialised)
                << gc.what << ": " << file;
        }

        const std::vector<double> p = c.readScalars(time + "/p");
        ASSERT_EQ(int(p.size()), c.nCells()) << gc.what;
        for (int i = 0; i < c.nCells(); ++i)
        {
            double expected = 0;
            switch (gc.expected)
            {
                case pressure::rhoGh:
                    expected =
                        pRgh + rhoMix(ph, alphas, porosity, p0)*gh(c, i);
                    break;
                case pressure::asRead:
                    expected = gc.continued ? pContinued : p0;
                    break;
                case pressure::hydrostatic:
                    expected = hydrostaticPasses
                    (
                        ph, alphas, porosity, gh(c, i), gc.passes
                    );
                    break;
            }
            EXPECT_NEAR(p[i], expected, 1e-10*pRgh)
                << gc.what << ", cell " << i;

            // Five passes reach the hydrostatic pressure
            if (gc.passes == 5)
            {
                EXPECT_NEAR
                (
                    p[i], hydrostatic(ph, alphas, porosity, gh(c, i)),
                    1e-10*pRgh
                ) << gc.what << ", cell " << i;
            }
        }

        // The fractions keep their values: they fill the pores already
        for (const auto& pa : {std::pair<std::string, double>{"water", 0.2},
                               {"oil", 0.5}, {"rock", 0.3}})
        {
            for (const double a : c.readScalars(time + "/alpha." + pa.first))
            {
                EXPECT_NEAR(a, pa.second, 1e-14) << gc.what;
            }
        }
    }
}


// The fluids are scaled so that they fill the pore space that the rock
// leaves; the pressure is then the hydrostatic one of the scaled fluids
TEST(zavronFoamHydrostaticInitialisation, fluidsFillThePoreSpace)
{
    struct cellCase
    {
        double rock, water, oil;
    };
    const std::vector<cellCase> cells
    {
        {0.3, 0.2, 0.6},    // porosity 0.7, fluids 0.8: 0.175, 0.525
        {0.2, 0.5, 0.5},    // fluids overfill: 0.4, 0.4
        {0.5, 0.1, 0.1},    // fluids underfill: 0.25, 0.25
        {0.0, 0.3, 0.0},    // no rock, one fluid: 1, 0
        {1.0, 0.05, 0.15}   // rock clipped to 0.99: 0.0025, 0.0075
    };

    std::vector<double> rock, water, oil;
    for (const cellCase& cc : cells)
    {
        rock.push_back(cc.rock);
        water.push_back(cc.water);
        oil.push_back(cc.oil);
    }

    const std::vector<phaseSpec> ph
    (
        phases
        (
            true,
            solverCase::nonuniform(water),
            solverCase::nonuniform(oil),
            solverCase::nonuniform(rock)
        )
    );
    column c(ph);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> rockW = c.readScalars("0/alpha.rock");
    const std::vector<double> waterW = c.readScalars("0/alpha.water");
    const std::vector<double> oilW = c.readScalars("0/alpha.oil");
    const std::vector<double> p = c.readScalars("0/p");
    ASSERT_EQ(int(p.size()), c.nCells());

    double pMin = 1e300, pMax = -1e300;
    for (int i = 0; i < c.nCells(); ++i)
    {
        const cellCase& cc = cells[i];
        const double rockClipped = std::min(cc.rock, 0.99);
        const double porosity = 1 - rockClipped;
        const double scale = porosity/(cc.water + cc.oil);

        EXPECT_NEAR(rockW[i], rockClipped, 1e-15) << "cell " << i;
        EXPECT_NEAR(waterW[i], cc.water*scale, 1e-14) << "cell " << i;
        EXPECT_NEAR(oilW[i], cc.oil*scale, 1e-14) << "cell " << i;

        const double expected = hydrostatic
        (
            ph, {cc.water*scale, cc.oil*scale}, porosity, gh(c, i)
        );
        EXPECT_NEAR(p[i], expected, 1e-10*pRgh) << "cell " << i;
        pMin = std::min(pMin, expected);
        pMax = std::max(pMax, expected);
    }
    EXPECT_NEAR(waterW[0], 0.175, 1e-14);
    EXPECT_NEAR(oilW[0], 0.525, 1e-14);
    EXPECT_EQ(rockW[4], 0.99);

    // The clip is told once, with the cells and the largest fraction
    EXPECT_EQ(linesWith(r.output, " is above 0.99, at most ").size(), 1u)
        << r.output;
    EXPECT_NE
    (
        r.output.find
        (
            "Rock phase rock: the fraction of 1 cell(s) is above 0.99, at"
            " most 1; it is clipped to 0.99"
        ),
        std::string::npos
    )
        << r.output;

    // The last pressure line gives the range of the pressure written
    const std::vector<std::string> lines =
        linesWith(r.output, "Fluid pressure min, max = ");
    ASSERT_EQ(lines.size(), 5u);
    std::istringstream is
    (
        lines.back().substr(std::string("Fluid pressure min, max = ").size())
    );
    double lineMin = 0, lineMax = 0;
    is >> lineMin >> lineMax;
    EXPECT_NEAR(lineMin, pMin, 1e-5*pMin);
    EXPECT_NEAR(lineMax, pMax, 1e-5*pMax);
}

// Scaling cannot fill the pores of a cell that holds no fluid
TEST(zavronFoamHydrostaticInitialisation, aCellWithoutFluidStops)
{
    column c
    (
        phases
        (
            true,
            solverCase::nonuniform({0.2, 0.2, 0, 0.2, 0.2}),
            solverCase::nonuniform({0.5, 0.5, 0, 0.5, 0.5}),
            "uniform 0.3"
        )
    );

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE
    (
        r.output.find("The fluid phase fractions of cell 2 sum to 0"),
        std::string::npos
    ) << r.output;
    EXPECT_EQ(r.output.find("Starting time loop"), std::string::npos);
}

} // End anonymous namespace


// ************************************************************************* //
