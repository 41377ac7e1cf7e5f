/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The example case without its rock and its capillary pressure: water
    and oil in a closed box of 20 x 20 x 10 cells, moving together as one
    mixture. Water under oil stays at rest, with the global and the local
    time step; water over oil sinks; in a column one cell wide, where
    nothing can overturn, the steps grow past the tutorial's first hour.
    Each phase's mass stays to round-off, the fractions within [0, 1] and
    the pressure, with it the densities, positive. The decomposed run
    takes the serial steps. With the tutorial's capillary pressure, which
    has no pores to act in without rock, the run stops at start-up naming
    the pair; a pair of type none runs.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Foam::test;

namespace
{

//- The phases' densities at the pressure p (their perfectFluid laws at
//  the tutorial's 350 K)
double rhoWater(const double p)
{
    return 1030 + p/(6170*350.0);
}

double rhoOil(const double p)
{
    return 800 + p/(2380*350.0);
}


//- Run a command in the case; a failure is an error
void runOrThrow(const foamTestCase& c, const std::string& command)
{
    const runResult r = c.run(command);
    if (r.status != 0)
    {
        throw std::runtime_error(command + ":\n" + r.output);
    }
}


//- The tutorial copied into the case without its rock phase
void copyWithoutRock(const foamTestCase& c)
{
    runOrThrow
    (
        c,
        "rm -rf * && cp -r '" ZAVRON_SOURCE_DIR "/tutorials/waterOilBox/.' ."
    );
    replaceFirst
    (
        c, "constant/phaseProperties",
        "phases \\(water oil rock\\);", "phases (water oil);"
    );
}


//- Replace the tutorial's capillaryPressure list by the entries given (none
//  when empty)
void setCapillaryPressure(const foamTestCase& c, const std::string& entries)
{
    replaceFirst
    (
        c, "constant/phaseProperties",
        "capillaryPressure\n\\([\\s\\S]*?\n\\);\n",
        entries.empty() ? "" : "capillaryPressure\n(\n" + entries + "\n);\n"
    );
}


//- Mesh and fields of the tutorial
void prepareCase(const foamTestCase& c)
{
    runOrThrow
    (
        c,
        "cp -r 0.orig 0 && blockMesh > log.blockMesh 2>&1"
        " && setFields > log.setFields 2>&1"
    );
}


//- Mesh and fields of the tutorial, then the solver program
runResult runCase(const foamTestCase& c)
{
    prepareCase(c);
    return c.run("zavronFoam");
}


//- A region of setFields with water (0.16 of the rock's pores, which the
//  initialisation scales to 0.8 of the box) in the box given
std::string waterIn(const std::string& box)
{
    return
        "boxToCell { box " + box + "; fieldValues"
        " (volScalarFieldValue alpha.water 0.16"
        " volScalarFieldValue alpha.oil 0.04); }\n";
}


//- Water under oil, their contact at the height given (m)
std::string waterUnder(const std::string& height)
{
    return waterIn("(-1 -1 -1) (201 201 " + height + ")");
}


//- Write setFields' regions of water, the rest of the box the tutorial's
//  oil
void setWaterRegions(const foamTestCase& c, const std::string& regions)
{
    replaceFirst(c, "system/setFieldsDict", "regions\n\\([\\s\\S]*\n\\);\n",
        "regions\n(\n" + regions + ");\n");
}


//- The steps a run took, in order
std::vector<double> steps(const runResult& r)
{
    std::vector<double> deltaTs;
    for (const std::string& line : linesWith(r.output, "deltaT = "))
    {
        deltaTs.push_back(std::stod(line.substr(line.find('=') + 1)));
    }
    return deltaTs;
}


//- Stop after nSteps steps from the tutorial's first step of an hour,
//  writing the fields with every digit
void stopAfterSteps(const foamTestCase& c, const int nSteps)
{
    replaceFirst(c, "system/controlDict", "stopAt +endTime;",
        "stopAt nextWrite;");
    replaceFirst(c, "system/controlDict", "writeControl +adjustableRunTime;",
        "writeControl timeStep;");
    replaceFirst(c, "system/controlDict", "writeInterval +432000;",
        "writeInterval " + std::to_string(nSteps) + ";");
    replaceFirst(c, "system/controlDict", "writePrecision +8;",
        "writePrecision 17;");
}


//- The state of the box, 10 layers of cells 2 m high, at a written time
struct boxState
{
    std::vector<double> alphaw, alphao, p;

    boxState(const foamTestCase& c, const std::string& t, const int nCells)
    :
        alphaw(internalScalars(c.read(t + "/alpha.water"), nCells, "water")),
        alphao(internalScalars(c.read(t + "/alpha.oil"), nCells, "oil")),
        p(internalScalars(c.read(t + "/p"), nCells, "p"))
    {}

    //- Masses of water and oil per cell volume, summed over the cells
    double waterMass() const
    {
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += alphaw[i]*rhoWater(p[i]);
        }
        return m;
    }

    double oilMass() const
    {
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += alphao[i]*rhoOil(p[i]);
        }
        return m;
    }

    //- Height of the water's centre of volume
    double waterHeight() const
    {
        const size_t perLayer = p.size()/10;
        double sum = 0, moment = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            sum += alphaw[i];
            moment += alphaw[i]*(2*(i/perLayer) + 1);
        }
        return moment/sum;
    }
};


//- A layout of the box and how its contact moves
struct layout
{
    std::string name;

    //- Cells across the box in x and in y (the tutorial's 20; 1: a column)
    int nx;

    //- Regions of setFields with water, the rest the tutorial's oil (0.8
    //  of the box)
    std::string waterRegions;

    //- The time scheme
    std::string ddt;

    int nSteps;

    //- Water over oil: the water sinks; else the contact stays
    bool overturns;
};


class rockFreeBox : public ::testing::TestWithParam<layout> {};


TEST_P(rockFreeBox, keepsEveryPhaseBoundedAndMovesAsItsLayersDo)
{
    const layout& l = GetParam();

    foamTestCase c;
    copyWithoutRock(c);
    setCapillaryPressure(c, "");
    stopAfterSteps(c, l.nSteps);
    replaceFirst(c, "system/fvSchemes", "default +Euler;",
        "default " + l.ddt + ";");
    setWaterRegions(c, l.waterRegions);
    if (l.nx != 20)
    {
        const std::string n(std::to_string(l.nx));
        replaceFirst(c, "system/blockMeshDict", "\\(20 20 10\\)",
            "(" + n + ' ' + n + " 10)");
    }
    const int nCells = l.nx*l.nx*10;

    const runResult r = runCase(c);
    ASSERT_EQ(r.status, 0) << r.output;
    // No step fails; the layers that overturn change their saturations
    // fast, and a step that changes one by far more than the time-step
    // control's target is repeated shorter
    for (const std::string& cut : linesWith(r.output, "Step cut"))
    {
        EXPECT_NE(cut.find("Step cut: the saturation of"), std::string::npos)
            << cut;
    }

    const std::string t(c.run("foamListTimes -latestTime").output);
    const std::string last(t.substr(0, t.find('\n')));
    ASSERT_GT(std::stod(last), 0) << r.output;

    const boxState start(c, "0", nCells);
    const boxState end(c, last, nCells);

    // Local steps keep no total: a face's flux leaves one cell over its
    // step and enters the other over another
    if (l.ddt == "Euler")
    {
        EXPECT_NEAR
        (
            end.waterMass(), start.waterMass(), 1e-12*start.waterMass()
        );
        EXPECT_NEAR(end.oilMass(), start.oilMass(), 1e-12*start.oilMass());
    }

    for (int i = 0; i < nCells; ++i)
    {
        for (const double alpha : {end.alphaw[i], end.alphao[i]})
        {
            EXPECT_GE(alpha, 0) << i;
            EXPECT_LE(alpha, 1) << i;
        }

        // Both laws give a positive density at a positive pressure
        EXPECT_GT(end.p[i], 0) << i;
        EXPECT_TRUE(std::isfinite(end.p[i])) << i;
    }

    if (l.overturns)
    {
        EXPECT_LT(end.waterHeight(), start.waterHeight() - 1);
    }
    else if (l.nx == 1)
    {
        // Nothing holds the steps back
        const std::vector<double> deltaTs(steps(r));
        ASSERT_EQ(deltaTs.size(), size_t(l.nSteps));
        EXPECT_GT(deltaTs.back(), 3600);
    }
    else
    {
        // Only the first step's pressure moves the contact: the water
        // expands by 1e-5 as the pressure settles from uniform p_rgh to
        // hydrostatic and lifts the contact by 4e-5 m, which brings 2e-5
        // of water into the lowest oil cells
        for (int i = 0; i < nCells; ++i)
        {
            EXPECT_NEAR(end.alphaw[i], start.alphaw[i], 1e-4) << i;
        }
    }
}


// The tutorial's contact at 6 m, in the box and in a column; water above
// 14 m with a step down to 10 m over half of the box that starts its
// overturn
INSTANTIATE_TEST_SUITE_P
(
    waterOilBox,
    rockFreeBox,
    ::testing::Values
    (
        layout{"waterUnderOil", 20, waterUnder("6"), "Euler", 8, false},
        layout
        {
            "waterUnderOilLocalSteps", 20, waterUnder("6"), "localEuler", 8,
            false
        },
        layout
        {
            "waterUnderOilInAColumn", 1, waterUnder("6"), "Euler", 8, false
        },
        layout
        {
            "waterOverOil", 20,
            waterIn("(-1 -1 14) (201 201 21)")
          + waterIn("(-1 -1 10) (100 201 21)"),
            "Euler", 60, true
        }
    ),
    [](const ::testing::TestParamInfo<layout>& i)
    {
        return i.param.name;
    }
);


// The contact at 10 m, between the processors of a run decomposed in
// two along z: the faces across it, whose frequency sets the steps, are
// the processors' boundary. The decomposed run takes the serial steps
TEST(rockFreeBoxDecomposed, takesTheSerialSteps)
{
    foamTestCase serial;
    foamTestCase c;
    for (const foamTestCase* run : {&serial, &c})
    {
        copyWithoutRock(*run);
        setCapillaryPressure(*run, "");
        stopAfterSteps(*run, 4);
        setWaterRegions(*run, waterUnder("10"));
    }

    const runResult rs = runCase(serial);
    ASSERT_EQ(rs.status, 0) << rs.output;

    prepareCase(c);
    ASSERT_EQ(c.decompose(1, 1, 2).status, 0);
    const runResult r = c.runParallel("zavronFoam", 2);
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> deltaTs(steps(r));
    const std::vector<double> serialDeltaTs(steps(rs));
    ASSERT_EQ(deltaTs.size(), 4u) << r.output;
    ASSERT_EQ(serialDeltaTs.size(), 4u) << rs.output;
    for (size_t i = 0; i < deltaTs.size(); ++i)
    {
        EXPECT_NEAR(deltaTs[i], serialDeltaTs[i], 1e-9*serialDeltaTs[i]) << i;
    }
}


// The tutorial's capillary pressure stops the run before its first step,
// naming the pair and what it lacks; a pair without capillary pressure
// runs. Both cases end after one step: without the refusal the first would
// run its step and end with status 0
TEST(rockFreeBoxCapillaryPressure, stopsAtStartUpUnlessItIsNone)
{
    {
        foamTestCase c;
        copyWithoutRock(c);
        stopAfterSteps(c, 1);

        const runResult r = runCase(c);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_EQ(r.output.find("Starting time loop"), std::string::npos)
            << r.output;
        EXPECT_NE
        (
            r.output.find
            (
                "capillaryPressure gives the pair (water in oil) a capillary"
                " pressure, but its phases share their cells without rock"
            ),
            std::string::npos
        ) << r.output;
        EXPECT_NE(r.output.find("add a rock phase"), std::string::npos)
            << r.output;
    }
    {
        foamTestCase c;
        copyWithoutRock(c);
        setCapillaryPressure(c, "    (water in oil) { type none; }");
        stopAfterSteps(c, 1);

        const runResult r = runCase(c);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("Starting time loop"), std::string::npos)
            << r.output;
    }
}

} // End anonymous namespace


// ************************************************************************* //
