/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Case tests of the transport of several moving phases without rock (a
    pipe, the mode of every well region) with the solver program: a closed
    pipe of water under oil stays at hydrostatic rest with every phase's
    mass; water injected at the bottom of a pipe of oil leaves at its top
    as implicit upwind transport carries it, at steps far beyond the
    Courant limit, with each phase's mass balanced in every step, serial
    and decomposed alike. A fraction below zero by round-off is set to zero
    without a word; a step whose transport fails (a sink drawing more than
    the pipe's pressure holds leaves a phase without a density) is cut or
    stops the run naming the phase, the cell and the time, and in a well
    region, the region.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

//- The cell centres' velocities of a written vector field
std::vector<double> speeds(const std::string& text, const int nCells)
{
    const size_t at = text.find("internalField");
    std::vector<double> mags;
    std::istringstream is(text.substr(at + 13));
    std::string word;
    is >> word;
    if (word == "uniform")
    {
        char bracket;
        double x, y, z;
        is >> bracket >> x >> y >> z;
        return std::vector<double>(nCells, std::sqrt(x*x + y*y + z*z));
    }
    int n;
    std::string type;
    char bracket;
    is >> type >> n >> bracket;
    for (int i = 0; i < n; ++i)
    {
        double x, y, z;
        is >> bracket >> x >> y >> z >> bracket;
        mags.push_back(std::sqrt(x*x + y*y + z*z));
    }
    return mags;
}


//- The state of a pipe of cells in a column at a written time: fractions,
//  pressures and the phases' densities at the written pressure
struct columnState
{
    std::vector<double> alphaw, alphao, p, p_rgh, rhow, rhoo;

    columnState
    (
        const solverCase& c,
        const std::string& t,
        const phaseSpec& water,
        const phaseSpec& oil
    )
    :
        alphaw(c.readScalars(t + "/alpha.water")),
        alphao(c.readScalars(t + "/alpha.oil")),
        p(c.readScalars(t + "/p")),
        p_rgh(c.readScalars(t + "/p_rgh"))
    {
        for (const double pi : p)
        {
            rhow.push_back(water.rho(pi));
            rhoo.push_back(oil.rho(pi));
        }
    }

    //- Mass of water and of oil per unit cell volume, summed
    double waterMass() const
    {
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += alphaw[i]*rhow[i];
        }
        return m;
    }

    double oilMass() const
    {
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += alphao[i]*rhoo[i];
        }
        return m;
    }
};


// A closed pipe, 8 m high in 8 cells: water in the lower three, oil in the
// upper four, the two mixed in the middle one; both compressible. At rest
// it stays at rest: each phase keeps its mass, the pressure its hydrostatic
// profile (dp = -g dz times the mean density of the two cells), the
// fractions fill the pipe
class closedPipe : public ::testing::TestWithParam<double> {};

TEST_P(closedPipe, staysAtHydrostaticRestWithEveryPhasesMass)
{
    const double g = GetParam();
    const int n = 8;
    const double dz = 1;

    std::vector<double> aw(n, 0);
    for (int i = 0; i < 3; ++i)
    {
        aw[i] = 1;
    }
    aw[3] = 0.5;
    std::vector<double> ao(n);
    for (int i = 0; i < n; ++i)
    {
        ao[i] = 1 - aw[i];
    }

    phaseSpec water(waterPhase(0, 1.2e6));
    water.alpha = solverCase::nonuniform(aw);
    phaseSpec oil(oilPhase(0, 2.4e6));
    oil.alpha = solverCase::nonuniform(ao);

    boxSpec pipe;
    pipe.nz = n;
    pipe.Lx = 0.2;
    pipe.Ly = 0.2;
    pipe.Lz = n*dz;

    solverCase c(pipe, {water, oil}, 2e7, g);
    c.writePimple
    (
        "fluidStaticInitialisation yes; faceMomentum yes; nOuterCorrectors 2;"
    );
    // Walls hold the fluid: p_rgh takes the gradient of no flux
    c.write("0/p_rgh", foamTestCase::fieldFile("volScalarField", "p_rgh",
        "[1 -1 -2 0 0 0 0]", "uniform 2e7",
        "\".*\" { type fixedFluxPressure; value uniform 2e7; }"));
    const int nSteps = 10;
    c.replaceText
    (
        "system/controlDict", "endTime 1;", "writeControl",
        "endTime " + std::to_string(nSteps*86400) + ";\ndeltaT 86400;\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The first step takes p_rgh from uniform to the hydrostatic profile;
    // from its end the pipe is at rest
    const columnState first(c, "172800", water, oil);
    double mw = first.waterMass();
    double mo = first.oilMass();

    for (int step = 2; step <= nSteps; ++step)
    {
        const std::string t = std::to_string(step*86400);
        const columnState s(c, t, water, oil);

        EXPECT_NEAR(s.waterMass(), mw, 1e-12*mw) << t;
        EXPECT_NEAR(s.oilMass(), mo, 1e-12*mo) << t;
        mw = s.waterMass();
        mo = s.oilMass();

        for (int i = 0; i < n; ++i)
        {
            EXPECT_NEAR(s.alphaw[i] + s.alphao[i], 1, 1e-12) << t << ' ' << i;
            EXPECT_NEAR(s.p_rgh[i], first.p_rgh[i], 1e-9*first.p_rgh[i])
                << t << ' ' << i;
        }

        for (int i = 0; i + 1 < n; ++i)
        {
            const double rho0 =
                s.alphaw[i]*s.rhow[i] + s.alphao[i]*s.rhoo[i];
            const double rho1 =
                s.alphaw[i + 1]*s.rhow[i + 1] + s.alphao[i + 1]*s.rhoo[i + 1];
            EXPECT_NEAR
            (
                s.p[i + 1] - s.p[i], -g*dz*(rho0 + rho1)/2, 1e-9*s.p[i]
            ) << t << ' ' << i;
        }

        for (const std::string phase : {"water", "oil"})
        {
            for (const double U : speeds(c.read(t + "/U." + phase), n))
            {
                EXPECT_LT(U, 1e-9) << t << ' ' << phase;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(gravity, closedPipe, ::testing::Values(9.81, 0.0));


//- The value on the patch zmax of a written face field of one face there
double topValue(const solverCase& c, const std::string& relPath)
{
    const std::string text = c.read(relPath);
    const size_t at = text.find("uniform", text.find("zmax"));
    return std::stod(text.substr(at + 7));
}


//- A pipe 10 m high in 10 cells of 0.04 m3, full of oil, water injected
//  into its bottom cell at Q kg/s, its top at a fixed pressure; steps of
//  a day, the water front crossing four cells in each. Serial, or
//  decomposed along the pipe into nProcs
class sourcePipe
:
    public solverCase
{
public:

    static const int n = 10;
    const double V = 0.04;
    const double Q = 2e-3;
    const double dt = 86400;
    const int nSteps = 5;
    const phaseSpec water = waterPhase(0);
    const phaseSpec oil = oilPhase(1);

    sourcePipe()
    :
        solverCase(box(), {waterPhase(0), oilPhase(1)}, 1e7, 9.81)
    {
        writePimple
        (
            "fluidStaticInitialisation yes; faceMomentum yes;"
            " nOuterCorrectors 2;"
        );
        write("0/p_rgh", fieldFile("volScalarField", "p_rgh",
            "[1 -1 -2 0 0 0 0]", "uniform 1e7",
            "zmax { type fixedValue; value uniform 1e7; }\n"
            "    \".*\" { type fixedFluxPressure; value uniform 1e7; }"));
        for (const std::string phase : {"water", "oil"})
        {
            write("0/U." + phase, fieldFile("volVectorField", "U." + phase,
                "[0 1 -1 0 0 0 0]", "uniform (0 0 0)",
                "zmax { type zeroGradient; }\n"
                "    \".*\" { type noSlip; }"));
        }
        std::ostringstream models;
        models.precision(17);
        models
            << header("dictionary", "fvModels", "constant")
            << "injection\n{\n    type semiImplicitSource;\n"
            << "    selectionMode points;\n    points ((0.1 0.1 0.5));\n"
            << "    volumeMode absolute;\n"
            << "    sources { thermo:rho.water { explicit " << Q
            << "; implicit 0; } }\n}\n";
        write("constant/fvModels", models.str());
        replaceText
        (
            "system/controlDict", "endTime 1;", "writeControl",
            "endTime " + std::to_string(nSteps*86400) + ";\ndeltaT 86400;\n"
        );
    }

    static boxSpec box()
    {
        boxSpec b;
        b.nz = n;
        b.Lx = 0.2;
        b.Ly = 0.2;
        b.Lz = n;
        return b;
    }

    std::string time(const int step) const
    {
        return std::to_string(step*86400);
    }

    //- Mass of a phase in the pipe at the end of a step (0: the start)
    double mass(const int step, const phaseSpec& phase) const
    {
        const std::vector<double> alpha
        (
            readScalars(time(step) + "/alpha." + phase.name)
        );
        double m = 0;
        for (const double a : alpha)
        {
            m += a*phase.rho0*V;
        }
        return m;
    }
};


TEST(sourcePipe, balancesEveryPhaseAndCarriesTheWaterAsImplicitUpwind)
{
    sourcePipe c;
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The water of each cell from implicit upwind transport with the
    // volume flux q = Q/rho through every face above the bottom cell
    const double q = c.Q/c.water.rho0;
    std::vector<double> m(sourcePipe::n, 0);

    double mw0 = 0;
    double mo0 = c.mass(0, c.oil);
    for (int step = 1; step <= c.nSteps; ++step)
    {
        const std::string t = c.time(step);
        const std::vector<double> aw(c.readScalars(t + "/alpha.water"));
        const std::vector<double> ao(c.readScalars(t + "/alpha.oil"));

        double inflow = c.Q*c.dt;
        for (int i = 0; i < sourcePipe::n; ++i)
        {
            m[i] = (m[i]*c.V/c.dt + inflow/c.dt)/(c.V/c.dt + q);
            inflow = q*m[i]*c.dt;
            EXPECT_NEAR(aw[i], m[i]/c.water.rho0, 1e-10) << t << ' ' << i;

            EXPECT_GE(aw[i], 0);
            EXPECT_GE(ao[i], 0);
            EXPECT_NEAR(aw[i] + ao[i], 1, 1e-12) << t << ' ' << i;
        }

        // Source = outflow + mass change, per phase
        const double mw = c.mass(step, c.water);
        const double mo = c.mass(step, c.oil);
        const double outw = topValue(c, t + "/alphaRhoPhi.water")*c.dt;
        const double outo = topValue(c, t + "/alphaRhoPhi.oil")*c.dt;
        EXPECT_NEAR(c.Q*c.dt, outw + mw - mw0, 1e-10*c.Q*c.dt) << t;
        EXPECT_NEAR(0, outo + mo - mo0, 1e-10*c.Q*c.dt) << t;
        mw0 = mw;
        mo0 = mo;
    }
}


TEST(sourcePipe, decomposedGivesTheSerialFractions)
{
    sourcePipe serial;
    ASSERT_EQ(serial.runSolver().status, 0);

    sourcePipe c;
    ASSERT_EQ(c.decompose(1, 1, 2).status, 0);
    const runResult r = c.runParallel("zavronFoam", 2);
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_EQ(c.run("reconstructPar -latestTime").status, 0);

    const std::string t = c.time(c.nSteps);
    for (const std::string phase : {"water", "oil"})
    {
        const std::vector<double> a(c.readScalars(t + "/alpha." + phase));
        const std::vector<double> as
        (
            serial.readScalars(t + "/alpha." + phase)
        );
        for (int i = 0; i < sourcePipe::n; ++i)
        {
            EXPECT_NEAR(a[i], as[i], 1e-8) << phase << ' ' << i;
        }
    }
}


// A closed pipe of 4 cells of 0.04 m3 without gravity, water below oil
// whose density falls with the pressure (800 kg/m3 + p/(R T)). In one
// cell the oil's start fraction is -1e-12, round-off of a fraction: the
// step leaves it at zero without a word, every other mass as it was
class restingPipe : public solverCase
{
public:

    static boxSpec box()
    {
        boxSpec b;
        b.nz = 4;
        b.Lx = 0.2;
        b.Ly = 0.2;
        b.Lz = 4;
        return b;
    }

    static std::vector<phaseSpec> phases(const std::string& oilAlpha)
    {
        phaseSpec water(waterPhase(0));
        water.alpha = "nonuniform List<scalar> 4(1 1 0 0)";
        phaseSpec oil(oilPhase(0, 285));
        oil.alpha = oilAlpha;
        return {water, oil};
    }

    explicit restingPipe
    (
        const std::string& oilAlpha = "nonuniform List<scalar> 4(0 0 1 1)"
    )
    :
        solverCase(box(), phases(oilAlpha), 1e7, 0)
    {
        writePimple("fluidStaticInitialisation no; nOuterCorrectors 2;");
        write("0/p_rgh", fieldFile("volScalarField", "p_rgh",
            "[1 -1 -2 0 0 0 0]", "uniform 1e7",
            "\".*\" { type fixedFluxPressure; value uniform 1e7; }"));
    }
};


TEST(restingPipe, leavesARoundOffFractionAtZeroSilently)
{
    restingPipe clean;
    restingPipe c("nonuniform List<scalar> 4(0 -1e-12 1 1)");
    c.write("0/alpha.water", foamTestCase::fieldFile("volScalarField",
        "alpha.water", "[0 0 0 0 0 0 0]",
        "nonuniform List<scalar> 4(1 1.000000000001 0 0)",
        "\".*\" { type zeroGradient; }"));

    for (const solverCase* run : {&clean, &c})
    {
        run->replaceText("system/controlDict", "endTime 1;", "writeControl",
            "endTime 200;\ndeltaT 100;\nadjustTimeStep yes;\nmaxCo 1e6;\n");
        const runResult r = run->runSolver();
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(linesWith(r.output, "Step cut").empty()) << r.output;
    }

    // The fractions of the pipe without the round-off, to round-off
    for (const std::string t : {"100", "200"})
    {
        EXPECT_EQ(c.readScalars(t + "/alpha.oil")[1], 0) << t;
        for (const std::string phase : {"water", "oil"})
        {
            const std::vector<double> a(c.readScalars(t + "/alpha." + phase));
            const std::vector<double> a0
            (
                clean.readScalars(t + "/alpha." + phase)
            );
            for (int i = 0; i < 4; ++i)
            {
                EXPECT_NEAR(a[i], a0[i], 1e-11) << t << ' ' << phase << i;
            }
        }
    }
}


// The same pipe, oil drawn from its top cell at 1 kg/s: a step of 100 s
// takes more than the oil's pressure holds, which falls below where the
// oil has a density, and the transport cannot divide a mass by it. The
// step fails, naming the phase, the cell and the time: with adjustTimeStep
// it is cut, else the run stops
class drainedPipe : public ::testing::TestWithParam<bool> {};

TEST_P(drainedPipe, failsNamingThePhaseTheCellAndTheTime)
{
    const bool adjustTimeStep = GetParam();

    restingPipe c;
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "drain\n{\n    type semiImplicitSource;\n"
        "    selectionMode points;\n    points ((0.1 0.1 3.5));\n"
        "    volumeMode absolute;\n"
        "    sources { thermo:rho.oil { explicit -1; implicit 0; } }\n}\n"
    );
    c.replaceText
    (
        "system/controlDict", "endTime 1;", "writeControl",
        std::string("endTime 100;\ndeltaT 100;\n")
      + (adjustTimeStep ? "adjustTimeStep yes;\nmaxCo 1e6;\n" : "")
    );

    const runResult r = c.runSolver();

    // The pressure, and with it the oil's density, is uniform: the first
    // cell is named
    const std::string failure("phase oil has the density -");
    const std::string where
    (
        " kg/m3, which is not positive and finite, at the cell at ("
    );
    const std::string when("(cell 0) at time 100");
    const std::vector<std::string> cuts(linesWith(r.output, "Step cut: "));
    if (adjustTimeStep)
    {
        ASSERT_FALSE(cuts.empty()) << r.output;
        EXPECT_EQ(cuts[0].find("Step cut: " + failure), 0u) << cuts[0];
        EXPECT_NE(cuts[0].find(where), std::string::npos) << cuts[0];
        EXPECT_NE(cuts[0].find(when + "; repeated from time 0"),
            std::string::npos) << cuts[0];
    }
    else
    {
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(cuts.empty()) << r.output;
        const std::vector<std::string> stop
        (
            linesWith(r.output, "The step cannot stand: " + failure)
        );
        ASSERT_FALSE(stop.empty()) << r.output;
        EXPECT_NE(stop[0].find(where), std::string::npos) << stop[0];
        EXPECT_NE(stop[0].find(when + "; shorten the time step"),
            std::string::npos) << stop[0];
    }
}

INSTANTIATE_TEST_SUITE_P
(
    timeStep, drainedPipe, ::testing::Values(false, true),
    [](const ::testing::TestParamInfo<bool>& i)
    {
        return i.param ? "adjusted" : "fixed";
    }
);


// A well region, closed at its top, from whose upper cell a sink draws
// 1000 kg/s of the water that fills it, in steps of a day, for a producer
// and for an injector: the region's transport fails in the reservoir's
// step, which stops naming the region, the cell and the time
class drainedRegion : public ::testing::TestWithParam<std::string> {};

TEST_P(drainedRegion, stopsTheRunNamingTheRegionTheCellAndTheTime)
{
    const phaseSpec water(waterPhase(0.5, 285));
    const phaseSpec oil(oilPhase(0.25, 285));

    wellRegionCase c(3, 10, 2, inRock({water, oil}), 1e7, 1e7);
    c.writeWellSolver("typeOfWell " + GetParam() + ";");
    c.writeSolution("nOuterCorrectors 1;");
    c.writeWellSolution("nOuterCorrectors 2;");
    c.writeControl(86400, 1);
    c.replaceText("0/well/p_rgh", "outlet", "wall",
        "outlet { type fixedFluxPressure; value $internalField; }\n    ");
    c.replaceText("constant/well/fvModels", "nearWell\n", "{",
        "drain\n{\n    type semiImplicitSource;\n"
        "    selectionMode points;\n    points ((15 15 3));\n"
        "    volumeMode absolute;\n"
        "    sources { thermo:rho.water { explicit -1000; implicit 0; } }\n"
        "}\nnearWell\n");

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 1) << r.output;

    const std::vector<std::string> stop
    (
        linesWith
        (
            r.output,
            "The step cannot stand: region well: phase water has the density"
        )
    );
    ASSERT_FALSE(stop.empty()) << r.output;
    EXPECT_NE(stop[0].find("at the cell at ("), std::string::npos) << stop[0];
    EXPECT_NE(stop[0].find("at time 86400; shorten the time step"),
        std::string::npos) << stop[0];
}

INSTANTIATE_TEST_SUITE_P
(
    typeOfWell, drainedRegion, ::testing::Values("producer", "injector")
);

} // End anonymous namespace


// ************************************************************************* //
