/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A run continued from a written time reads the time-step control's state
    (<time>/uniform/timeStepControl); when that file is missing, it says so
    once, naming the file and the step it grows from.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>

using namespace Foam::test;

namespace
{

const std::string warningText("no readable time-step control state");

//- Number of times text occurs in s
size_t occurrences(const std::string& s, const std::string& text)
{
    size_t n = 0;
    for
    (
        size_t pos = s.find(text);
        pos != std::string::npos;
        pos = s.find(text, pos + text.size())
    )
    {
        ++n;
    }
    return n;
}


//- The example box run for a day, written at the day, then continued to
//  the second day with or without its step-control file
struct continuedBox
{
    foamTestCase c;
    runResult fresh;
    runResult continued;

    explicit continuedBox(const bool removeState)
    {
        const std::string env
        (
            "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "'"
            " OMPI_ALLOW_RUN_AS_ROOT=1 OMPI_ALLOW_RUN_AS_ROOT_CONFIRM=1 && "
        );
        fresh = c.run
        (
            env + "cp -r '" ZAVRON_SOURCE_DIR "/tutorials/waterOilBox' box"
            " && cd box"
            " && foamDictionary system/controlDict -entry endTime -set 86400"
            " > /dev/null"
            " && foamDictionary system/controlDict -entry writeInterval"
            " -set 86400 > /dev/null"
            " && ./Allrun && cat log.zavronFoam"
        );
        if (fresh.status != 0)
        {
            return;
        }
        if (removeState)
        {
            c.run("rm box/86400/uniform/timeStepControl");
        }
        continued = c.run
        (
            "cd box"
            " && foamDictionary system/controlDict -entry endTime -set 172800"
            " > /dev/null && zavronFoam 2>&1"
        );
    }
};

} // End anonymous namespace


// Without its file the continued run says so once, naming the file and the
// step it grows from; with it, nothing
class stepControlState : public ::testing::TestWithParam<bool> {};

TEST_P(stepControlState, aContinuedRunWarnsOnlyWithoutItsFile)
{
    const bool removed = GetParam();
    continuedBox box(removed);
    ASSERT_EQ(box.fresh.status, 0) << box.fresh.output;
    ASSERT_EQ(box.continued.status, 0) << box.continued.output;

    // A fresh start has no state to read and says nothing
    EXPECT_EQ(box.fresh.output.find(warningText), std::string::npos)
        << box.fresh.output;

    const std::string& log = box.continued.output;
    EXPECT_EQ(occurrences(log, warningText), removed ? 1u : 0u) << log;
    if (removed)
    {
        EXPECT_NE(log.find("86400/uniform/timeStepControl"), std::string::npos)
            << log;
        EXPECT_NE(log.find("grows from the written time step, deltaT = "),
            std::string::npos) << log;
    }
    EXPECT_NE(log.find("\nEnd\n"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P
(
    fileRemovedOrKept, stepControlState, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i)
    {
        return std::string(i.param ? "removed" : "kept");
    }
);


// ************************************************************************* //
