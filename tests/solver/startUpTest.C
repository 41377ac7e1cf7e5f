/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Start-up of the solver program on small cases: the printed lines, the
    errors of missing input, the gravity potential with and without a
    reference height, the "pMin" warning and local time stepping.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>
#include <cmath>
#include <regex>

using namespace Foam::test;

namespace
{

const double g = 9.81;

boxSpec column()
{
    boxSpec b;
    b.nz = 4;
    b.Lz = 40;
    return b;
}


TEST(zavronFoamStartUp, printsItsLinesInOrderAndEndsAfterTheStartUp)
{
    solverCase c(column(), waterInRock());
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::string> lines
    {
        "Create time\n\n",
        "Create mesh for time = 0\n\n",
        "\nReading g\n",
        "\nReading hRef\n",
        "Creating phaseSystem\n\n",
        "Calculating field g.h\n\n",
        "Reading field p_rgh\n\n",
        "Courant Number mean: 0 max: 0\n",
        "\nStarting time loop\n\n",
        "End\n\n"
    };
    size_t last = 0;
    for (const std::string& line : lines)
    {
        const size_t pos = r.output.find(line, last);
        ASSERT_NE(pos, std::string::npos)
            << "missing or out of order: " << line << "\n" << r.output;
        last = pos + line.size();
    }

    // Each step ends with its timing line and two empty lines
    EXPECT_TRUE
    (
        std::regex_search
        (
            r.output,
            std::regex("\nExecutionTime = [0-9.e+-]+ s  ClockTime = [0-9]+ s"
                "\n\n\nEnd\n")
        )
    ) << r.output;

    // The start-up writes p; the time loop then writes its step
    EXPECT_TRUE(c.exists("0/p"));
    EXPECT_TRUE(c.exists("1/p_rgh"));
}


TEST(zavronFoamStartUp, missingInputStopsWithFatalInputError)
{
    struct missingCase
    {
        std::string what;
        double R;
        std::string remove;
        std::string pimple;
        std::string message;
    };

    const std::string fsi("fluidStaticInitialisation yes;");

    const std::vector<missingCase> cases
    {
        {"g", 0, "rm constant/g", fsi, "constant/g"},
        {"p_rgh", 0, "rm 0/p_rgh", fsi, "0/p_rgh"},
        {"buoyancy", 0, "rm 0/buoyancy", fsi, "0/buoyancy"},
        {
            "fluidStaticInitialisation, incompressible", 0, "true", "",
            "fluidStaticInitialisation"
        },
        {
            "fluidStaticInitialisation, compressible", 3000, "true", "",
            "fluidStaticInitialisation"
        }
    };

    for (const missingCase& mc : cases)
    {
        solverCase c(column(), waterInRock(mc.R));
        c.writePimple(mc.pimple);
        ASSERT_EQ(c.run(mc.remove).status, 0);

        // OpenFOAM reports a missing file as a plain fatal error, a
        // missing keyword as a fatal input error
        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 1) << mc.what << "\n" << r.output;
        const std::string error
        (
            mc.pimple.empty()
          ? "FOAM FATAL IO ERROR"
          : "FOAM FATAL ERROR: \ncannot find file"
        );
        const size_t pos = r.output.find(error);
        ASSERT_NE(pos, std::string::npos) << mc.what << "\n" << r.output;
        EXPECT_NE(r.output.find(mc.message, pos), std::string::npos)
            << mc.what << "\n" << r.output;
        EXPECT_EQ(r.output.find("Starting time loop"), std::string::npos)
            << mc.what;
    }
}


// p = p_rgh + rho gh with gh = g & C - ghRef and ghRef = -mag(g) hRef: the
// start-up pressure of an incompressible system, and of a compressible one
// without the hydrostatic initialisation (density at the pressure read)
TEST(zavronFoamStartUp, pressureFollowsTheGravityPotential)
{
    struct potentialCase
    {
        std::string what;
        bool hasHRef;
        double hRef;
        double R;
        std::string pimple;
    };

    const std::vector<potentialCase> cases
    {
        {"no hRef", false, 0, 0, "fluidStaticInitialisation yes;"},
        {"hRef 25 m", true, 25, 0, "fluidStaticInitialisation yes;"},
        {
            "compressible, initialisation off", true, 25, 3000,
            "fluidStaticInitialisation no;"
        }
    };

    const double pRgh = 2e7;
    const double p0 = 1e5;

    for (const potentialCase& pc : cases)
    {
        const std::vector<phaseSpec> phases = waterInRock(pc.R);
        solverCase c(column(), phases, pRgh, g);
        c.writePimple(pc.pimple);
        if (pc.hasHRef)
        {
            c.writeHRef(pc.hRef);
        }

        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << pc.what << "\n" << r.output;
        EXPECT_TRUE(linesWith(r.output, "Fluid pressure").empty());

        const double rho = phases[0].rho(p0);
        const std::vector<double> p = c.readScalars("0/p");
        ASSERT_EQ(int(p.size()), c.nCells());
        for (int i = 0; i < c.nCells(); ++i)
        {
            const double gh = -g*c.zCentre(i) + g*pc.hRef;
            EXPECT_NEAR(p[i], pRgh + rho*gh, 1e-9*pRgh)
                << pc.what << ", cell " << i;
        }
    }
}


TEST(zavronFoamStartUp, pMinInThePhasePropertiesOnlyWarns)
{
    solverCase c(column(), waterInRock());
    c.write
    (
        "constant/phaseProperties",
        c.read("constant/phaseProperties") + "pMin 1e4;\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE
    (
        r.output.find("Pressure limits, pMin and pMax, are now read from"),
        std::string::npos
    ) << r.output;
    EXPECT_NE(r.output.find("Starting time loop"), std::string::npos);
}


TEST(zavronFoamStartUp, localTimeSteppingHasNoInitialCourantNumber)
{
    solverCase c(column(), waterInRock());
    c.replaceText
    (
        "system/fvSchemes", "ddtSchemes", "gradSchemes",
        "ddtSchemes { default localEuler; }\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Using LTS"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Courant Number"), std::string::npos);
    EXPECT_NE(r.output.find("Starting time loop"), std::string::npos);
}

} // End anonymous namespace


// ************************************************************************* //
