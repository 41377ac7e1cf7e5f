/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The listing options of the solver program: lists in a fixed order,
    exit code 0, nothing of the case read.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>
#include <regex>

using Foam::test::foamTestCase;

namespace
{

//- Position of a titled OpenFOAM word list ("title", then "N(" on the
//  same line or "N" and "(" on the next lines), npos when absent
size_t listPosition(const std::string& output, const std::string& title)
{
    const std::regex list("(^|\n)" + title + "(\\n)?[0-9]+\\n?\\(");
    std::smatch m;
    if (!std::regex_search(output, m, list))
    {
        return std::string::npos;
    }
    return size_t(m.position(0));
}

//- A case directory that holds nothing: a program that reads the case
//  fails in it
struct emptyCase
:
    public foamTestCase
{
    emptyCase()
    {
        run("rm -rf constant system");
    }
};


TEST(zavronFoamListOptions, listsInFixedOrderWithoutReadingTheCase)
{
    emptyCase c;

    // Options given in the reverse of the listing order
    const auto r = c.run
    (
        "zavronFoam -listFvConstraints -listFvModels -listFunctionObjects"
        " -listVectorBCs -listScalarBCs -listSwitches"
    );
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::string> titles
    {
        "DebugSwitches", "scalarBCs", "vectorBCs", "functionObjects",
        "fvModels", "fvConstraints"
    };
    size_t last = 0;
    for (const std::string& title : titles)
    {
        const size_t pos = listPosition(r.output, title);
        ASSERT_NE(pos, std::string::npos) << title << "\n" << r.output;
        EXPECT_GE(pos, last) << title << " out of order";
        last = pos + 1;
    }

    EXPECT_EQ(r.output.find("Create time"), std::string::npos);
}


TEST(zavronFoamListOptions, eachOptionPrintsItsOwnList)
{
    emptyCase c;

    struct listCase
    {
        std::string option;
        std::string title;
        std::string entry;
    };

    const std::vector<listCase> cases
    {
        {"-listScalarBCs", "scalarBCs", "fixedFluxPressure"},
        {"-listVectorBCs", "vectorBCs", "noSlip"},
        // The well library's models register before main runs, and so
        // do OpenFOAM's own under their OpenFOAM 9 names
        {"-listFvModels", "fvModels", "Blasius"},
        {"-listFvModels", "fvModels", "semiImplicitSource"},
        {"-listFvConstraints", "fvConstraints", "limitTemperature"}
    };

    for (const listCase& lc : cases)
    {
        const auto r = c.run("zavronFoam " + lc.option);
        ASSERT_EQ(r.status, 0) << lc.option << "\n" << r.output;

        ASSERT_NE(listPosition(r.output, lc.title), std::string::npos)
            << lc.option << "\n" << r.output;

        if (!lc.entry.empty())
        {
            const std::regex entry("[\\s(]" + lc.entry + "[\\s)]");
            EXPECT_TRUE(std::regex_search(r.output, entry))
                << lc.option << " lacks " << lc.entry << "\n" << r.output;
        }

        // Only the requested list
        for (const listCase& other : cases)
        {
            if (other.title != lc.title)
            {
                EXPECT_EQ(listPosition(r.output, other.title), std::string::npos)
                    << lc.option << " printed " << other.title;
            }
        }
    }
}

} // End anonymous namespace


// ************************************************************************* //
