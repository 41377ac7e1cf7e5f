/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The producer tutorial with one outer corrector, its fractions written at
    every step: while the bottom-hole pressure falls, rises or jumps, every
    cell's fluid fractions fill its pores to 1e-6 at every step. The
    transport moves the phases with the fluxes of the last pressure
    solution, and the well must take the volume that the same solution
    gave it; taken at the bottom-hole pressure of the new time, the well
    cells fell short of their pores (a falling pressure) or overfilled
    them (a rising one) by the change of the drive over the step.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

//- A bottom-hole pressure table of the tutorial's producer
struct pbhCase
{
    std::string name;
    std::string table;
};


//- The written time directories after the start, in time order
std::vector<std::string> writtenTimes(const foamTestCase& c)
{
    const runResult r = c.run("ls -d [0-9]* | grep -v '^0$' | sort -g");
    std::istringstream is(r.output);
    std::vector<std::string> times;
    std::string t;
    while (is >> t)
    {
        times.push_back(t);
    }
    return times;
}

} // End anonymous namespace


class oneCorrectorFill : public ::testing::TestWithParam<pbhCase> {};


TEST_P(oneCorrectorFill, everyCellFillsItsPoresAtEveryStep)
{
    foamTestCase c;
    const runResult copied = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilBhpProd/.' ."
    );
    ASSERT_EQ(copied.status, 0) << copied.output;

    replaceFirst
    (
        c, "system/fvSolution",
        "nOuterCorrectors +3;", "nOuterCorrectors 1;"
    );
    replaceFirst
    (
        c, "constant/fvModels",
        "Pbh +table[^;]*;", "Pbh table " + GetParam().table + ";"
    );

    // The fractions at every step, to the digits that show 1e-6 of a pore
    replaceFirst
    (
        c, "system/controlDict", "writePrecision +8;", "writePrecision 15;"
    );
    replaceFirst
    (
        c, "system/controlDict",
        "functions\n\\{\n",
        "functions\n{\n"
        "    fractions\n"
        "    {\n"
        "        type writeObjects; libs (\"libutilityFunctionObjects.so\");\n"
        "        objects (alpha.water alpha.oil alpha.rock);\n"
        "        writeOption anyWrite;\n"
        "        writeControl timeStep; writeInterval 1;\n"
        "    }\n"
    );

    const runResult r = c.run
    (
        "ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun"
    );
    ASSERT_EQ(r.status, 0) << r.output << c.read("log.zavronFoam");

    // 25 x 25 x 4 cells
    const int nCells = 2500;
    const std::vector<std::string> times(writtenTimes(c));
    ASSERT_GT(times.size(), 20u);
    EXPECT_EQ(std::stod(times.back()), 1728000);

    for (const std::string& t : times)
    {
        const std::vector<double> water
        (
            internalScalars(c.read(t + "/alpha.water"), nCells, "water")
        );
        const std::vector<double> oil
        (
            internalScalars(c.read(t + "/alpha.oil"), nCells, "oil")
        );
        const std::vector<double> rock
        (
            internalScalars(c.read(t + "/alpha.rock"), nCells, "rock")
        );

        double worst = 0;
        int worstCell = -1;
        for (int i = 0; i < nCells; ++i)
        {
            const double miss = (water[i] + oil[i])/(1 - rock[i]) - 1;
            if (std::abs(miss) > std::abs(worst))
            {
                worst = miss;
                worstCell = i;
            }
        }
        EXPECT_LE(std::abs(worst), 1e-6)
            << "time " << t << ", cell " << worstCell << " fills "
            << 1 + worst << " of its pores";
    }
}


INSTANTIATE_TEST_SUITE_P
(
    bhpProdTutorial, oneCorrectorFill,
    ::testing::Values
    (
        // The tutorial's: down by 2e6 Pa over ten days, then held
        pbhCase{"falling", "((0 1.9e7) (864000 1.7e7) (1728000 1.7e7))"},
        pbhCase{"rising", "((0 1.9e7) (864000 1.95e7) (1728000 1.95e7))"},
        // Down by 1e6 Pa within a second, on a write time that a step
        // lands on
        pbhCase
        {
            "jump",
            "((0 1.9e7) (431999 1.9e7) (432000 1.8e7) (1728000 1.8e7))"
        }
    ),
    [](const ::testing::TestParamInfo<pbhCase>& i)
    {
        return i.param.name;
    }
);


// ************************************************************************* //
