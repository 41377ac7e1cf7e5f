/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A waterflood decomposed across three processors gives the phase
    fractions and the injected water of the serial run: the upstream
    weighting, the flux limiter and the transport see the processor faces
    as internal faces.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;

namespace
{

//- Values of the internal field of a field file
std::vector<double> internalValues(const std::string& file)
{
    const auto start = file.find('(', file.find("internalField"));
    const auto end = file.find(')', start);
    std::istringstream is(file.substr(start + 1, end - start - 1));
    std::vector<double> values;
    double v;
    while (is >> v)
    {
        values.push_back(v);
    }
    return values;
}

//- The number after "waterIn" in a program's output
double waterIn(const std::string& output)
{
    std::istringstream is(output.substr(output.rfind("waterIn") + 7));
    double v = -1;
    is >> v;
    return v;
}


TEST(decomposedWaterflood, givesTheSerialFractions)
{
    boxSpec b;
    b.nx = 12;
    b.Lx = 1;
    waterOilRockCase c(b);
    setUpWaterflood(c, false);

    const test::runResult serial = c.run("waterfloodProbe 8 500");
    ASSERT_EQ(serial.status, 0) << serial.output;
    const std::vector<double> alpha(internalValues(c.read("4000/alpha.water")));
    ASSERT_EQ(alpha.size(), 12u);
    ASSERT_GT(alpha[0], 0.05);
    ASSERT_EQ(c.run("rm -r 4000").status, 0);

    // Processor boundaries between cells 3|4 and 7|8
    const test::runResult dec = c.decompose(3);
    ASSERT_EQ(dec.status, 0) << dec.output;
    const test::runResult par = c.runParallel("waterfloodProbe 8 500", 3);
    ASSERT_EQ(par.status, 0) << par.output;
    const test::runResult rec =
        c.run("reconstructPar -latestTime -fields '(alpha.water)'");
    ASSERT_EQ(rec.status, 0) << rec.output;

    const std::vector<double> alphaPar
    (
        internalValues(c.read("4000/alpha.water"))
    );
    ASSERT_EQ(alphaPar.size(), alpha.size());
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        EXPECT_NEAR(alphaPar[i], alpha[i], 1e-9) << i;
    }
    EXPECT_NEAR(waterIn(par.output), waterIn(serial.output), 1e-12);
}

} // End anonymous namespace
