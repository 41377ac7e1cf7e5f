/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Post-processing mode of the solver program: the fields are rebuilt (and
    the pressure initialised) for every selected time before the function
    objects run; a time whose files are broken is reported and skipped; an
    empty selection ends cleanly.

\*---------------------------------------------------------------------------*/

#include "columnCase.H"

#include <gtest/gtest.h>

using namespace Foam::test;

namespace
{

//- The column at times 0, 1 and 2, p_rgh 1e7, 2e7 and 3e7, with a
//  function object reporting the range of p
struct timesCase
:
    public column
{
    const std::vector<phaseSpec> ph;

    timesCase()
    :
        column(phases(true, "uniform 0.2", "uniform 0.5", "uniform 0.3")),
        ph(phases(true, "uniform 0.2", "uniform 0.5", "uniform 0.3"))
    {
        for (const int t : {0, 1, 2})
        {
            writeFields(std::to_string(t), ph, pRgh(t), p0);
        }
        write
        (
            "system/controlDict",
            read("system/controlDict")
          + "functions\n{\n    pRange\n    {\n        type fieldMinMax;\n"
            "        libs (\"libfieldFunctionObjects.so\");\n"
            "        fields (p);\n    }\n}\n"
        );
    }

    static double pRgh(int t)
    {
        return 1e7*(t + 1);
    }

    //- Whether the function object ran for a time
    bool functionRan(const runResult& r, const std::string& time) const
    {
        const size_t begin = r.output.find("Time = " + time + "\n");
        if (begin == std::string::npos)
        {
            return false;
        }
        const size_t end = r.output.find("Time = ", begin + 1);
        return
            r.output.substr(begin, end - begin).find("fieldMinMax pRange")
         != std::string::npos;
    }

    //- Whether time t holds the hydrostatic pressure of its own p_rgh
    void expectHydrostatic(int t) const
    {
        const std::string time = std::to_string(t);
        const std::vector<double> p = readScalars(time + "/p");
        ASSERT_EQ(int(p.size()), nCells()) << time;
        for (int i = 0; i < nCells(); ++i)
        {
            EXPECT_NEAR
            (
                p[i],
                hydrostatic(ph, {0.2, 0.5}, 0.7, gh(*this, i), pRgh(t)),
                1e-10*pRgh(t)
            ) << "time " << time << ", cell " << i;
        }
        for (const std::string phase : {"water", "oil", "rock"})
        {
            EXPECT_TRUE(writtenByOpenFOAM(*this, time + "/alpha." + phase))
                << "time " << time << ": alpha." << phase;
        }
    }
};


TEST(zavronFoamPostProcess, rebuildsTheFieldsOfEveryTime)
{
    timesCase c;

    const runResult r = c.runSolver("-postProcess");
    ASSERT_EQ(r.status, 0) << r.output;

    for (const int t : {0, 1, 2})
    {
        EXPECT_TRUE(c.functionRan(r, std::to_string(t))) << t << r.output;
        c.expectHydrostatic(t);
    }

    EXPECT_EQ(linesWith(r.output, "Fluid pressure min, max = ").size(), 15u);
    EXPECT_EQ(r.output.find("Starting time loop"), std::string::npos);
    EXPECT_NE(r.output.find("\nEnd\n"), std::string::npos);
}


TEST(zavronFoamPostProcess, skipsATimeWhoseFieldsAreBroken)
{
    struct brokenCase
    {
        std::string what;
        std::string breakTime1;
    };

    const std::vector<brokenCase> cases
    {
        {"missing p_rgh", "rm 1/p_rgh"},
        {
            "missing keyword",
            "sed -i 's/^dimensions.*//' 1/buoyancy"
        }
    };

    for (const brokenCase& bc : cases)
    {
        timesCase c;
        ASSERT_EQ(c.run(bc.breakTime1).status, 0);

        const runResult r = c.runSolver("-postProcess");
        ASSERT_EQ(r.status, 0) << bc.what << "\n" << r.output;

        EXPECT_NE(r.output.find("Warning"), std::string::npos)
            << bc.what << "\n" << r.output;
        EXPECT_TRUE(c.functionRan(r, "0")) << bc.what;
        EXPECT_FALSE(c.functionRan(r, "1")) << bc.what;
        EXPECT_TRUE(c.functionRan(r, "2")) << bc.what << "\n" << r.output;
        c.expectHydrostatic(0);
        c.expectHydrostatic(2);
        EXPECT_NE(r.output.find("\nEnd\n"), std::string::npos) << bc.what;
    }
}


TEST(zavronFoamPostProcess, selectedTimesOnlyAndAnEmptySelectionEndsCleanly)
{
    timesCase c;

    // Only time 2: the others keep the files as written
    {
        const runResult r = c.runSolver("-postProcess -time 2");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(c.functionRan(r, "2"));
        EXPECT_FALSE(c.functionRan(r, "0"));
        c.expectHydrostatic(2);
        EXPECT_FALSE(writtenByOpenFOAM(c, "1/p"));
    }

    // Nothing selected
    const runResult r = c.runSolver("-postProcess -time 100:200");
    ASSERT_EQ(r.status, 0) << r.output;
    size_t last = 0;
    for (const std::string line : {"Create time\n", "Create mesh for time = ",
                                   "End\n"})
    {
        const size_t pos = r.output.find(line, last);
        ASSERT_NE(pos, std::string::npos) << line << "\n" << r.output;
        last = pos;
    }
    for (const std::string time : {"0", "1", "2"})
    {
        EXPECT_FALSE(c.functionRan(r, time));
    }
    EXPECT_FALSE(writtenByOpenFOAM(c, "0/p"));
    EXPECT_FALSE(writtenByOpenFOAM(c, "1/p"));
}

} // End anonymous namespace


// ************************************************************************* //
