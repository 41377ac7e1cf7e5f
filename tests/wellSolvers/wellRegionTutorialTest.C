/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The well-region tutorial runs with its Allrun, serial and decomposed
    (the reservoir, then the region with decomposeWellRegion); both runs
    write the same well data.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace Foam::test;

namespace
{

//- The rows of the tutorial's well data file: time, water, oil
std::vector<std::vector<double>> runTutorial(const std::string& args)
{
    foamTestCase c;
    const runResult r = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilWellRegion/.' ."
        " && ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun " + args
      + " && tail -n 3 log.zavronFoam"
    );
    EXPECT_EQ(r.status, 0) << args << "\n" << r.output;
    EXPECT_NE(r.output.find("End"), std::string::npos) << r.output;

    std::istringstream is(c.read("postProcessing/producer/Mdots.dat"));
    std::vector<std::vector<double>> rows;
    std::string line;
    for (int lineNo = 1; std::getline(is, line); ++lineNo)
    {
        if (lineNo > 5)
        {
            std::istringstream ls(line);
            std::vector<double> row(3);
            ls >> row[0] >> row[1] >> row[2];
            rows.push_back(row);
        }
    }
    return rows;
}

} // End anonymous namespace


TEST(wellRegionTutorial, runsSerialAndDecomposedWithTheSameWellData)
{
    const std::vector<std::vector<double>> serial(runTutorial(""));
    const std::vector<std::vector<double>> parallel(runTutorial("-parallel"));

    ASSERT_GT(serial.size(), 10u);
    ASSERT_EQ(serial.size(), parallel.size());

    for (size_t i = 0; i < serial.size(); ++i)
    {
        EXPECT_EQ(serial[i][0], parallel[i][0]);
        for (const int col : {1, 2})
        {
            EXPECT_NEAR
            (
                parallel[i][col],
                serial[i][col],
                1e-6*std::abs(serial[i][col]) + 1e-12
            )
                << serial[i][0] << " " << col;
        }
    }

    // Oil leaves the wellbore, and water from the aquifer's cone with it
    // towards the end
    EXPECT_GT(serial.back()[2], 0.1);
    EXPECT_GT(serial.back()[1], 0);
}


// ************************************************************************* //
