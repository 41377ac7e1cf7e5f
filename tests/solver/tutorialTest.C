/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The example case starts up serially and decomposed on two processes,
    and both give the same pressure and fractions.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

using namespace Foam::test;

namespace
{

//- The internal field of a written field file
std::string internalField(const std::string& text)
{
    const size_t begin = text.find("internalField");
    const size_t end = text.find("boundaryField", begin);
    return text.substr(begin, end - begin);
}


TEST(zavronFoamTutorial, waterOilBoxStartsUpSeriallyAndInParallel)
{
    foamTestCase c;

    // What etc/bashrc sets in a user's shell; the build's programs are
    // first on the PATH already
    const std::string env
    (
        "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "'"
        " OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 && "
    );
    const std::string tutorial(ZAVRON_SOURCE_DIR "/tutorials/waterOilBox");

    const runResult serial = c.run
    (
        env + "cp -r '" + tutorial + "' serial && serial/Allrun"
    );
    ASSERT_EQ(serial.status, 0) << serial.output;

    const runResult parallel = c.run
    (
        env + "cp -r '" + tutorial + "' parallel && parallel/Allrun -parallel"
      + " && cd parallel && rm -r 0"
        " && reconstructPar -withZero -time 0 > log.reconstructPar 2>&1"
    );
    ASSERT_EQ(parallel.status, 0)
        << parallel.output << c.read("parallel/log.zavronFoam");

    const std::string serialLog = c.read("serial/log.zavronFoam");
    const std::string parallelLog = c.read("parallel/log.zavronFoam");
    for (const std::string* log : {&serialLog, &parallelLog})
    {
        EXPECT_NE(log->find("\nStarting time loop\n"), std::string::npos)
            << *log;
        EXPECT_NE(log->find("\nEnd\n"), std::string::npos) << *log;
    }
    EXPECT_NE(parallelLog.find("nProcs : 2"), std::string::npos);

    // Same pressure range in every pass, same fields written
    const std::string passes("Fluid pressure min, max = ");
    EXPECT_EQ(linesWith(serialLog, passes).size(), 5u);
    EXPECT_EQ(linesWith(serialLog, passes), linesWith(parallelLog, passes));

    for (const std::string field : {"p", "alpha.water", "alpha.oil"})
    {
        EXPECT_EQ
        (
            internalField(c.read("serial/0/" + field)),
            internalField(c.read("parallel/0/" + field))
        ) << field;
    }
}

} // End anonymous namespace


// ************************************************************************* //
