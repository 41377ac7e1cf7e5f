/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The acid core tutorial runs to its end: the front of the rock's
    permeability follows the acid at its speed over the pore volumes to
    breakthrough, the calcite dissolves into the acid, the models' fields
    are written, and a run decomposed on two processes gives the same
    fields.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>
#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

//- The cell values of a written scalar field (uniform or not)
std::vector<double> cellValues(const std::string& text, int nCells)
{
    std::vector<double> values;
    const size_t at = text.find("internalField");
    std::istringstream is(text.substr(at + 13));
    std::string kind;
    is >> kind;
    if (kind == "uniform")
    {
        double v;
        is >> v;
        return std::vector<double>(nCells, v);
    }
    std::string type, n;
    is >> type >> n;
    char c;
    is >> c;
    for (int i = 0; i < nCells; ++i)
    {
        double v;
        is >> v;
        values.push_back(v);
    }
    return values;
}

double sum(const std::vector<double>& v)
{
    double s = 0;
    for (const double x : v)
    {
        s += x;
    }
    return s;
}

} // End anonymous namespace


TEST(acidCoreTutorial, frontFollowsTheAcidAndTheRockDissolves)
{
    foamTestCase c;
    const runResult r = c.run
    (
        "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' && cp -r '"
        ZAVRON_SOURCE_DIR "/tutorials/acidCore' core && core/Allrun"
    );
    ASSERT_EQ(r.status, 0) << r.output << c.read("core/log.zavronFoam");
    EXPECT_NE
    (
        c.read("core/log.zavronFoam").find("\nEnd\n"),
        std::string::npos
    );

    for
    (
        const char* f :
        {
            "invK.rock", "invKIni.rock", "gamma.acid", "pvbtFactor",
            "pvbtFactor0", "magUPVBT0", "porosityIni", "rp0", "rp", "av0",
            "av", "charLen", "kc", "alpha.rock"
        }
    )
    {
        EXPECT_TRUE(c.exists(std::string("core/300/") + f)) << f;
    }

    // 50 cells of 2 mm; the acid at 0.1 mm/s with 2 pore volumes to
    // breakthrough: the front went 15 mm in 300 s
    const int n = 50;
    const double dx = 2e-3;
    const std::vector<double> gamma =
        cellValues(c.read("core/300/gamma.acid"), n);
    EXPECT_NEAR(sum(gamma)*dx, 1e-4*300/2, 0.05*1.5e-2);

    // Behind the front the rock is a hundred times more permeable
    const std::string invK = c.read("core/300/invK.rock");
    EXPECT_NE(invK.find("(1e+11 1e+11 1e+11)"), std::string::npos);

    // The calcite left the rock near the inlet, the acid took its place
    const std::vector<double> rock =
        cellValues(c.read("core/300/alpha.rock"), n);
    const std::vector<double> acid =
        cellValues(c.read("core/300/alpha.acid"), n);
    EXPECT_LT(rock[0], 0.8);
    EXPECT_NEAR(rock[n - 1], 0.8, 1e-6);
    // The fractions fill the cells to a tenth of the largest volume of
    // rock dissolved (the acid's volume balance lags the rates within the
    // outer iterations)
    for (int i = 0; i < n; ++i)
    {
        EXPECT_NEAR(rock[i] + acid[i], 1, 0.1*(0.8 - rock[5])) << "cell " << i;
    }
}


TEST(acidCoreTutorial, decomposedRunGivesTheSerialFields)
{
    foamTestCase c;
    const std::string env
    (
        "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "'"
        " OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 && "
    );
    const std::string tutorial(ZAVRON_SOURCE_DIR "/tutorials/acidCore");

    const runResult serial =
        c.run(env + "cp -r '" + tutorial + "' serial && serial/Allrun");
    ASSERT_EQ(serial.status, 0) << serial.output;
    const runResult parallel = c.run
    (
        env + "cp -r '" + tutorial + "' parallel && parallel/Allrun -parallel"
    );
    ASSERT_EQ(parallel.status, 0)
        << parallel.output << c.read("parallel/log.zavronFoam");

    // Equal to the tolerance of the linear solvers (kc is left out: its
    // length, the pore radius times 1 - sqrt(1 - Sw), magnifies round-off
    // of a saturation at 1 into its square root)
    for
    (
        const std::string f :
        {"gamma.acid", "alpha.rock", "HCl.acid", "rp", "av", "pvbtFactor0"}
    )
    {
        const std::vector<double> s = cellValues(c.read("serial/300/" + f), 50);
        const std::vector<double> p =
            cellValues(c.read("parallel/300/" + f), 50);
        for (int i = 0; i < 50; ++i)
        {
            EXPECT_NEAR(p[i], s[i], 1e-6*std::abs(s[i]) + 1e-8)
                << f << " cell " << i;
        }
    }
}
