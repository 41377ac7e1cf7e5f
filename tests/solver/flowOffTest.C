/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The tutorials with the flow switch off ("flow no;" in PIMPLE): the outer
    iteration solves the phase fractions, species and energy without
    momentum or pressure. On the acid core, with acid made hotter than the
    rock, the acid and its heat advance into the core while p_rgh and the
    fluxes stay at their start values; the water-oil tutorial without wells
    runs with p_rgh and the total flux as they started and writes every
    field that a run with the flow solved writes. A well needs the
    pressure solution: the tutorials with wells stop at start-up naming
    the well, so that no well takes fluid that nothing makes up, nor
    reports production.

\*---------------------------------------------------------------------------*/

#include "flowCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

//- A copy of a tutorial below the test case, edited and run
struct tutorialCopy
{
    foamTestCase& c;
    const std::string dir;

    tutorialCopy
    (
        foamTestCase& c,
        const std::string& tutorial,
        const std::string& dir
    )
    :
        c(c),
        dir(dir)
    {
        const runResult r = c.run
        (
            "cp -r '" ZAVRON_TUTORIALS "/" + tutorial + "' " + dir
        );
        if (r.status != 0)
        {
            throw std::runtime_error(r.output);
        }
    }

    //- Replace the first match of a pattern in a file of the copy
    void edit
    (
        const std::string& file,
        const std::string& pattern,
        const std::string& text
    ) const
    {
        replaceFirst(c, dir + "/" + file, pattern, text);
    }

    //- Run to endTime, writing at endTime only; with the flow switched
    //  off unless flow
    runResult run(const std::string& endTime, bool flow) const
    {
        edit
        (
            "system/controlDict",
            "endTime +[^;]*;",
            "endTime " + endTime + ";"
        );
        edit
        (
            "system/controlDict",
            "writeInterval +[^;]*;",
            "writeInterval " + endTime + ";"
        );
        if (!flow)
        {
            edit
            (
                "system/fvSolution",
                "PIMPLE\n\\{\n",
                "PIMPLE\n{\n    flow no;\n"
            );
        }
        return c.run
        (
            "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' && " + dir
          + "/Allrun"
        );
    }

    //- The log of the solver
    std::string log() const
    {
        return c.read(dir + "/log.zavronFoam");
    }

    //- The names of the files of a time directory, sorted
    std::vector<std::string> files(const std::string& time) const
    {
        const runResult r = c.run("ls " + dir + "/" + time);
        std::vector<std::string> names;
        std::istringstream is(r.output);
        std::string name;
        while (is >> name)
        {
            names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    //- The internal values of a written field
    std::vector<double> values
    (
        const std::string& time,
        const std::string& field,
        size_t n
    ) const
    {
        return internalValues(c.read(dir + "/" + time + "/" + field), n);
    }
};

} // End anonymous namespace


// The acid core with the flow switched off and the acid hotter than the
// rock: the acid and its heat enter the core with the start fluxes, which
// stay, as does p_rgh
TEST(flowOff, acidCoreSpeciesAndEnergyAdvanceWhilePressureAndFluxesStay)
{
    foamTestCase c;
    tutorialCopy core(c, "acidCore", "core");
    core.edit
    (
        "constant/phaseProperties",
        "residualAlpha +1e-6;",
        "residualAlpha 1e-6; isothermal false;"
    );
    core.edit
    (
        "0.orig/T.acid",
        "boundaryField\n\\{\n",
        "boundaryField\n{\n    inlet { type fixedValue; value uniform 350; }\n"
    );

    const runResult r = core.run("100", false);
    ASSERT_EQ(r.status, 0) << r.output << core.log();
    ASSERT_NE(core.log().find("\nEnd\n"), std::string::npos) << core.log();

    // The start fluxes, as the program builds them from the start fields
    const runResult start = c.run
    (
        "cd core && zavronFoam -postProcess -time 0 -func"
        " 'writeObjects(phi, phi.acid, alphaPhi.acid, alphaRhoPhi.acid)'"
    );
    ASSERT_EQ(start.status, 0) << start.output;

    const size_t nCells = 50, nFaces = 49;

    const std::vector<double> p0(core.values("0", "p_rgh", nCells));
    const std::vector<double> p(core.values("100", "p_rgh", nCells));
    for (size_t i = 0; i < nCells; ++i)
    {
        EXPECT_EQ(p[i], p0[i]) << "cell " << i;
    }

    for
    (
        const std::string flux
      : {"phi", "phi.acid", "alphaPhi.acid", "alphaRhoPhi.acid"}
    )
    {
        const std::vector<double> f0(core.values("0", flux, nFaces));
        const std::vector<double> f(core.values("100", flux, nFaces));
        ASSERT_EQ(f.size(), f0.size()) << flux;
        ASSERT_GT(std::abs(f0[0]), 0) << flux;
        for (size_t facei = 0; facei < nFaces; ++facei)
        {
            EXPECT_NEAR(f[facei], f0[facei], 1e-12*std::abs(f0[facei]))
                << flux << ", face " << facei;
        }
    }

    // The acid and its heat entered: at the inlet, and not yet at the
    // outlet
    const std::vector<double> HCl(core.values("100", "HCl.acid", nCells));
    const std::vector<double> T(core.values("100", "T.acid", nCells));
    EXPECT_GT(HCl.front(), 0.01);
    EXPECT_LT(HCl.back(), 1e-6);
    EXPECT_GT(T.front(), 340);
    EXPECT_NEAR(T.back(), 330, 1e-6);

    // The rock, isothermal, kept its temperature
    const std::vector<double> Trock(core.values("100", "T.rock", nCells));
    for (const double Ti : Trock)
    {
        EXPECT_EQ(Ti, 330);
    }
}


// The water-oil tutorial without wells with the flow switched off runs,
// p_rgh and the total flux (at rest) as they started, and writes the
// fields that a run with the flow solved writes
struct tutorialMesh
{
    std::string name;
    size_t nCells;
};

class flowOffTutorial : public ::testing::TestWithParam<tutorialMesh> {};

TEST_P(flowOffTutorial, keepsThePressureTheFluxAndEveryField)
{
    foamTestCase c;
    const std::string tutorial(GetParam().name);
    tutorialCopy on(c, tutorial, "on"), off(c, tutorial, "off");

    const runResult rOn = on.run("86400", true);
    ASSERT_EQ(rOn.status, 0) << rOn.output << on.log();
    const runResult rOff = off.run("86400", false);
    ASSERT_EQ(rOff.status, 0) << rOff.output << off.log();
    ASSERT_NE(off.log().find("\nEnd\n"), std::string::npos) << off.log();

    EXPECT_EQ(off.files("86400"), on.files("86400"));

    const size_t nCells = GetParam().nCells;
    const std::vector<double> p0(off.values("0", "p_rgh", nCells));
    const std::vector<double> p(off.values("86400", "p_rgh", nCells));
    for (size_t i = 0; i < nCells; ++i)
    {
        EXPECT_EQ(p[i], p0[i]) << "cell " << i;
    }

    const std::vector<double> phi(off.values("86400", "phi", 1));
    for (const double f : phi)
    {
        EXPECT_EQ(f, 0);
    }

    // The solved run did move the fluids
    const std::vector<double> pOn(on.values("86400", "p_rgh", nCells));
    EXPECT_GT
    (
        *std::max_element(pOn.begin(), pOn.end())
      - *std::min_element(pOn.begin(), pOn.end()),
        1
    );
}

INSTANTIATE_TEST_SUITE_P
(
    tutorials, flowOffTutorial,
    ::testing::Values
    (
        tutorialMesh{"waterOilBox", 20*20*10}
    ),
    [](const ::testing::TestParamInfo<tutorialMesh>& i)
    {
        return i.param.name;
    }
);


// A tutorial with wells, the flow switched off (with the thermophysics
// too, or not): the run stops at start-up naming its first well model,
// before a step is taken, so that nothing is produced or written. The
// tutorial and the entry and type of its first well
struct wellTutorial
{
    std::string name;
    std::string well;
    bool thermophysics;
};

class flowOffWells : public ::testing::TestWithParam<wellTutorial> {};

TEST_P(flowOffWells, stopAtStartUpNamingTheWell)
{
    foamTestCase c;
    const wellTutorial wt(GetParam());
    tutorialCopy off(c, wt.name, "off");
    if (!wt.thermophysics)
    {
        off.edit
        (
            "system/fvSolution",
            "PIMPLE\n\\{\n",
            "PIMPLE\n{\n    thermophysics no;\n"
        );
    }

    const runResult r = off.run("864000", false);
    EXPECT_NE(r.status, 0) << r.output;

    const std::string log(off.log());
    const std::string message
    (
        "Model " + wt.well + " is a well, which needs the pressure solution"
        " that flow no in the PIMPLE dictionary switches off"
    );
    EXPECT_NE(log.find(message), std::string::npos) << log;
    EXPECT_EQ(log.find("Starting time loop"), std::string::npos) << log;

    // No time but the start's
    const runResult ls = c.run("ls off | grep -v '^0' | grep '^[0-9]'");
    EXPECT_EQ(ls.output, "") << ls.output;
}

INSTANTIATE_TEST_SUITE_P
(
    tutorials, flowOffWells,
    ::testing::Values
    (
        wellTutorial{"waterOilBhpProd", "producer (bhpProd)", true},
        wellTutorial{"waterOilBhpProd", "producer (bhpProd)", false},
        wellTutorial{"waterOilWellRegion", "producer (wellSolver)", true},
        wellTutorial{"waterInjection", "injector (injectorSolver)", true}
    ),
    [](const ::testing::TestParamInfo<wellTutorial>& i)
    {
        return i.param.name + (i.param.thermophysics ? "" : "Isothermal");
    }
);


// ************************************************************************* //
