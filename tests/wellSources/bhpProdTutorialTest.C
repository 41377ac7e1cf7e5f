/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The producer tutorial runs with its Allrun, serial and decomposed, over
    its first five days; both runs give the same well rates, and the oil
    rate grows as the bottom-hole pressure falls.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace Foam::test;

namespace
{

//- Time and total water and oil rates of each line of the rate log
struct rateLine
{
    double t, water, oil;
};


std::vector<rateLine> rates(const foamTestCase& c)
{
    std::istringstream is
    (
        c.read("postProcessing/wellRates/0/volFieldValue.dat")
    );
    std::vector<rateLine> lines;
    std::string line;
    while (std::getline(is, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream ls(line);
        rateLine r;
        if (ls >> r.t >> r.water >> r.oil)
        {
            lines.push_back(r);
        }
    }
    return lines;
}


//- The tutorial copied into a fresh case directory and run by its Allrun
std::vector<rateLine> runTutorial(const std::string& args)
{
    foamTestCase c;
    const runResult r = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilBhpProd/.' ."
        // Five days, halfway down the bottom-hole pressure's fall: what the
        // comparison needs, at a quarter of the tutorial's run
        " && sed -i 's/^endTime .*/endTime 432000;/' system/controlDict"
        " && ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun " + args
      + " && tail -n 3 log.zavronFoam"
    );
    EXPECT_EQ(r.status, 0) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("End"), std::string::npos) << r.output;
    return rates(c);
}

} // End anonymous namespace


TEST(bhpProdTutorial, runsSerialAndDecomposedWithTheSameRates)
{
    const std::vector<rateLine> serial(runTutorial(""));
    const std::vector<rateLine> parallel(runTutorial("-parallel"));

    ASSERT_FALSE(serial.empty());
    ASSERT_EQ(serial.size(), parallel.size());

    const rateLine& s = serial.back();
    const rateLine& p = parallel.back();
    EXPECT_EQ(s.t, p.t);
    EXPECT_NEAR(p.oil, s.oil, 1e-4*std::abs(s.oil));
    EXPECT_NEAR(p.water, s.water, 1e-4*std::abs(s.water));

    // Produced, and more oil at the lower bottom-hole pressure
    EXPECT_LT(s.oil, 0);
    EXPECT_LE(s.water, 0);
    EXPECT_LT(s.oil, serial.front().oil);
}


// ************************************************************************* //
