/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A reservoir whose mesh moves, the rock moving with it: a box of water
    and oil segregating under gravity. Translated as a solid body it gives
    the static box's fractions, pressure and velocities (relative to the
    rock) and keeps each phase's mass step by step. Closed and compressed by
    a displacement of its top, each phase keeps its mass step by step, the
    fractions stay bounded and fill the pores once the pressure has
    compressed the fluids, the rock keeps its temperature, and a restart
    continues the moving run. Squeezed through an outlet, the fluids fill
    the pores at every step, each phase's mass changes by what leaves, the
    pore volume lost leaves, and two processes give the serial run. A box
    of layered, anisotropic rock with capillarity, compressed unequally,
    goes on as the box built at the compressed geometry. A mesh type that
    changes the cells stops at start-up.

\*---------------------------------------------------------------------------*/

#include "flowCase.H"
#include "solverCase.H"
#include "volFields.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <regex>
#include <sstream>

using namespace Foam::test;

namespace
{

const double porosity = 0.2;

//- Steps of the runs and their length (s)
const int nSteps = 10;
const double deltaT = 100;

std::string timeName(double t)
{
    std::ostringstream os;
    os  << t;
    return os.str();
}

double maxMag(const std::vector<double>& v)
{
    double m = 0;
    for (const double x : v)
    {
        m = std::max(m, std::abs(x));
    }
    return m;
}

//- Total of a list
double sum(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0);
}

//- The flat components of a list of vectors
std::vector<double> flat(const std::vector<std::vector<double>>& v)
{
    std::vector<double> f;
    for (const std::vector<double>& x : v)
    {
        f.insert(f.end(), x.begin(), x.end());
    }
    return f;
}


//- The cell volumes of a case at a written time, from the mesh of that
//  time (which the case's mesh is moved to)
std::vector<double> cellVolumes(foamTestCase& c, const std::string& t)
{
    Foam::Time& runTime = c.time();
    Foam::fvMesh& m = c.mesh();
    runTime.setTime(Foam::instant(std::stod(t)), 0);
    m.readUpdate();
    return std::vector<double>(m.V().field().begin(), m.V().field().end());
}


//- Move a case's mesh by a displacement of its top, which comes down by d
//  from time t0 to t1 and stays there up to tEnd, the sides slipping: the
//  motion spread over the cells by the displacement's Laplacian with the
//  given diffusivity
void writeTopDisplacement
(
    const foamTestCase& c,
    const std::string& diffusivity,
    const double t0,
    const double t1,
    const double tEnd,
    const double d
)
{
    c.write
    (
        "constant/dynamicMeshDict",
        foamTestCase::header("dictionary", "dynamicMeshDict", "constant")
      + "dynamicFvMesh dynamicMotionSolverFvMesh;\n"
        "motionSolverLibs (\"libfvMotionSolvers.so\");\n"
        "motionSolver displacementLaplacian;\n"
        "displacementLaplacianCoeffs { diffusivity " + diffusivity + "; }\n"
    );

    std::ostringstream top;
    top << "type uniformFixedValue; uniformValue table ((0 (0 0 0)) (" << t0
        << " (0 0 0)) (" << t1 << " (0 0 " << -d << ")) (" << tEnd
        << " (0 0 " << -d << ")));";
    c.write
    (
        "0/pointDisplacement",
        foamTestCase::fieldFile
        (
            "pointVectorField", "pointDisplacement",
            "[0 1 0 0 0 0 0]", "uniform (0 0 0)",
            "\"(x|y).*\" { type slip; }\n"
            "zmin { type fixedValue; value uniform (0 0 0); }\n"
            "zmax { " + top.str() + " }\n"
        )
    );
}


//- What a run of the box does
enum class motion { none, solidBody, displacement };

struct boxRun
{
    motion m = motion::none;

    //- Gas constant of the fluids (J/kg/K); 0: constant density
    double R = 0;

    int nOuterCorrectors = 3;

    //- With an outlet at a fixed pressure on the side xmax; else closed
    bool outlet = false;

    //- The displacement compresses every layer alike, else mostly the
    //  lower ones (by the distance to the top that OpenFOAM's motion
    //  solver works out, which depends on the decomposition)
    bool uniform = false;
};


//- A box, 1 x 1 x 3 m in 2 x 2 x 6 cells, of rock of porosity 0.2 holding
//  water and oil mixed half and half, gravity along -z, walls all round
//  but for an outlet if asked; its mesh static, translated by a solid-body
//  motion, or compressed by a displacement of its top: from 200 s to 700 s
//  the top comes down by 3 % of the height, the deformation concentrated
//  in the lower layers unless asked to be uniform. Every step is written in
//  binary, with the phase densities.
struct movingBox
:
    public flowCase
{
    //- The top's displacement over the run
    static constexpr double compression = 0.03;

    static rockSpec rock(const boxRun& run)
    {
        rockSpec r;
        r.nx = 2;
        r.ny = 2;
        r.nz = 6;
        r.Lx = 1;
        r.Ly = 1;
        r.Lz = 3;
        r.porosity = porosity;
        r.invK = "(1e10 1e10 1e10)";
        r.g = "(0 0 -9.81)";
        if (run.outlet)
        {
            r.patchTypes["xmax"] = "patch";
        }
        return r;
    }

    static std::vector<fluidSpec> fluids(const boxRun& run)
    {
        fluidSpec water("water", 1000, 1e-3), oil("oil", 800, 2e-3);
        for (fluidSpec* f : {&water, &oil})
        {
            f->R = run.R;
            f->alpha = "uniform 0.1";
            if (run.outlet)
            {
                f->UBoundary = "xmax { type zeroGradient; }";
            }
        }
        return {water, oil};
    }

    const boxRun spec;

    explicit movingBox(const boxRun& run)
    :
        flowCase
        (
            rock(run),
            fluids(run),
            "uniform 1e7",
            run.outlet ? "xmax { type fixedValue; value uniform 1e7; }" : ""
        ),
        spec(run)
    {
        std::ostringstream control;
        control
            << "endTime " << nSteps*deltaT << ";\ndeltaT " << deltaT
            << ";\nwriteControl timeStep;\nwriteInterval 1;";
        writeBinaryControl
        (
            control.str(), "thermo:rho.water thermo:rho.oil"
        );

        writeSolution
        (
            "fluidStaticInitialisation no; nOuterCorrectors "
          + std::to_string(run.nOuterCorrectors) + ";"
        );
        write
        (
            "system/fvSolution",
            std::regex_replace
            (
                read("system/fvSolution"),
                std::regex("\n\\}\nPIMPLE"),
                "\n    \"(pcorr|cellDisplacement|h.rock).*\" { solver PCG;"
                " preconditioner DIC; tolerance 1e-15; relTol 0; }\n}\nPIMPLE"
            )
        );

        const std::string dict
        (
            header("dictionary", "dynamicMeshDict", "constant")
          + "dynamicFvMesh dynamicMotionSolverFvMesh;\n"
        );
        if (run.m == motion::solidBody)
        {
            // Ten times the box's width over the run, across gravity
            write
            (
                "constant/dynamicMeshDict",
                dict
              + "motionSolver solidBody;\n"
                "solidBodyMotionFunction linearMotion;\n"
                "linearMotionCoeffs { velocity (0.008 0.006 0); }\n"
            );
        }
        else if (run.m == motion::displacement)
        {
            // The rock with an energy equation: its temperature is not the
            // compression's
            write
            (
                "constant/phaseProperties",
                std::regex_replace
                (
                    read("constant/phaseProperties"),
                    std::regex("rock \\{ type stationary;"),
                    "rock { type stationary; isothermal false;"
                )
            );

            writeTopDisplacement
            (
                *this,
                run.uniform ? "uniform" : "quadratic inverseDistance (zmax)",
                200, 700, nSteps*deltaT, compression*rock(run).Lz
            );
        }
    }

    //- The cell volumes at a written time, from the mesh of that time
    std::vector<double> volumes(const std::string& t)
    {
        return cellVolumes(*this, t);
    }

    //- The mass of a phase at a written time; at the start, of the
    //  density of the start pressure
    double mass(const std::string& t, const std::string& phase)
    {
        const std::vector<double> V(volumes(t));
        const std::vector<double> alpha(scalars(t, "alpha." + phase));
        std::vector<double> rho(V.size());
        if (t == "0")
        {
            const double rho0 = phase == "water" ? 1000 : 800, T = 350;
            const double p = 1e7;
            std::fill
            (
                rho.begin(), rho.end(), rho0 + (spec.R > 0 ? p/(spec.R*T) : 0)
            );
        }
        else
        {
            rho = scalars(t, "thermo:rho." + phase);
        }
        double m = 0;
        for (size_t i = 0; i < V.size(); ++i)
        {
            m += alpha[i]*rho[i]*V[i];
        }
        return m;
    }

    //- What a phase's flux took out through the outlet in the step ending
    //  at a written time (kg)
    double outflow(const std::string& t, const std::string& phase) const
    {
        if (!spec.outlet)
        {
            return 0;
        }
        std::vector<double> G(patchScalars(t, "alphaRhoPhi." + phase, "xmax"));
        const size_t nFaces = 2*6;
        if (G.size() == 1)
        {
            G.assign(nFaces, G[0]);
        }
        return deltaT*sum(G);
    }

    //- Each phase's mass changes step by step, from the start on, by what
    //  its flux took out through the outlet, within tolerance relative
    void expectMassBalance(const double tolerance)
    {
        for (const std::string phase : {"water", "oil"})
        {
            double m0 = mass("0", phase);
            for (int n = 1; n <= nSteps; ++n)
            {
                const std::string t(timeName(n*deltaT));
                const double m = mass(t, phase);
                EXPECT_NEAR(m - m0, -outflow(t, phase), tolerance*m0)
                    << phase << ", step " << n;
                m0 = m;
            }
        }
    }
};


//- The fields compared between runs
const std::vector<std::string> cellFields{"alpha.water", "alpha.oil", "p_rgh"};
const std::vector<std::string> velocityFields{"U.water", "U.oil"};

//- The fields of run b equal run a's at time t within tolerance: the
//  fractions absolutely, the pressure and the velocities relative to the
//  largest value
void expectSameFields
(
    const flowCase& a,
    const flowCase& b,
    const std::string& t,
    const double tolerance
)
{
    for (const std::string& field : cellFields)
    {
        const std::vector<double> va(a.scalars(t, field));
        const std::vector<double> vb(b.scalars(t, field));
        const double scale = field == "p_rgh" ? maxMag(va) : 1;
        ASSERT_EQ(va.size(), vb.size());
        for (size_t i = 0; i < va.size(); ++i)
        {
            EXPECT_NEAR(vb[i], va[i], tolerance*scale)
                << field << " at " << t << ", cell " << i;
        }
    }
    for (const std::string& field : velocityFields)
    {
        const std::vector<double> va(flat(a.vectors(t, field)));
        const std::vector<double> vb(flat(b.vectors(t, field)));
        const double scale = maxMag(va);
        ASSERT_GT(scale, 0) << field;
        ASSERT_EQ(va.size(), vb.size());
        for (size_t i = 0; i < va.size(); ++i)
        {
            EXPECT_NEAR(vb[i], va[i], tolerance*scale)
                << field << " at " << t << ", component " << i;
        }
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * Solid body  * * * * * * * * * * * * * * * //

// The box carried ten times its width across gravity is the static box,
// step by step, seen from the rock; each phase keeps its mass
TEST(solidBodyMotion, givesTheStaticBoxRelativeToTheRock)
{
    movingBox still(boxRun{}), moving(boxRun{motion::solidBody});

    for (movingBox* c : {&still, &moving})
    {
        const runResult r = c->runSolver();
        ASSERT_EQ(r.status, 0) << r.output;
    }

    // It moved
    ASSERT_TRUE(moving.exists(timeName(nSteps*deltaT) + "/polyMesh/points"));

    for (int n = 1; n <= nSteps; ++n)
    {
        expectSameFields(still, moving, timeName(n*deltaT), 1e-8);
    }

    moving.expectMassBalance(1e-12);

    // and the phases segregated: water went down
    const std::vector<double> water(moving.scalars("1000", "alpha.water"));
    EXPECT_GT(water.front(), 0.11);
    EXPECT_LT(water.back(), 0.09);
}


// A moving mesh whose motion solver leaves the points where they are: the
// flux is not corrected after the (null) motion, and the run is the static
// box's
TEST(meshAtRest, givesTheStaticBoxWithoutCorrectingTheFlux)
{
    movingBox still(boxRun{}), atRest(boxRun{});
    writeTopDisplacement(atRest, "uniform", 200, 700, nSteps*deltaT, 0);

    runResult r[2];
    int i = 0;
    for (movingBox* c : {&still, &atRest})
    {
        r[i] = c->runSolver();
        ASSERT_EQ(r[i].status, 0) << r[i].output;
        ++i;
    }

    // The mesh was a moving one, solving for its point motion
    ASSERT_NE(r[1].output.find("cellDisplacement"), std::string::npos)
        << r[1].output;
    EXPECT_EQ(r[1].output.find("pcorr"), std::string::npos) << r[1].output;

    for (int n = 1; n <= nSteps; ++n)
    {
        expectSameFields(still, atRest, timeName(n*deltaT), 1e-12);
    }
}


// * * * * * * * * * * * * * * * Deformation * * * * * * * * * * * * * * * //

namespace
{

//- The closed box of compressible fluids, compressed
boxRun closedCompressed(int nOuterCorrectors = 3)
{
    return boxRun{motion::displacement, 2000, nOuterCorrectors};
}

//- Largest loss of volume of a cell in a step, relative
double largestStepCompression(movingBox& c)
{
    double largest = 0;
    std::vector<double> V0(c.volumes("0"));
    for (int n = 1; n <= nSteps; ++n)
    {
        const std::vector<double> V(c.volumes(timeName(n*deltaT)));
        for (size_t i = 0; i < V.size(); ++i)
        {
            largest = std::max(largest, 1 - V[i]/V0[i]);
        }
        V0 = V;
    }
    return largest;
}


} // End anonymous namespace


// The closed box compressed by 3 % (its lowest layer by 6 %), with one
// outer corrector per step as with several: each phase keeps its mass
// step by step while the pores shrink around it; the fractions stay in
// their bounds, each within [0, porosity], together filling the pores up
// to a step's compression of the cell while the mesh moves (the pressure
// at a step's end already compresses the fluid for the next step's
// motion) and to 1e-6 from the second step after it stopped: the pressure
// has risen to compress the fluids by as much as the pores. The rock, with
// an energy equation, keeps its temperature
class closedCompression : public ::testing::TestWithParam<int> {};

TEST_P(closedCompression, keepsEachMassAndBoundedFractions)
{
    movingBox c(closedCompressed(GetParam()));
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The top came down by 3 %
    const double vol0 = sum(c.volumes("0"));
    ASSERT_NEAR(sum(c.volumes("1000")), 0.97*vol0, 1e-10*vol0);

    c.expectMassBalance(1e-10);

    // The rock moved with the mesh and kept its temperature
    for (const double T : c.scalars("1000", "T.rock"))
    {
        EXPECT_NEAR(T, 350, 1e-10*350);
    }

    const double stepCompression = largestStepCompression(c);
    ASSERT_GT(stepCompression, 0.01);
    for (int n = 1; n <= nSteps; ++n)
    {
        const std::string t(timeName(n*deltaT));
        const double fill = n > 8 ? 1e-6 : 1.5*stepCompression;
        const std::vector<double> water(c.scalars(t, "alpha.water"));
        const std::vector<double> oil(c.scalars(t, "alpha.oil"));
        for (size_t i = 0; i < water.size(); ++i)
        {
            EXPECT_GE(water[i], 0) << t << ", cell " << i;
            EXPECT_GE(oil[i], 0) << t << ", cell " << i;
            EXPECT_LE(water[i], porosity) << t << ", cell " << i;
            EXPECT_LE(oil[i], porosity) << t << ", cell " << i;
            EXPECT_NEAR(water[i] + oil[i], porosity, fill*porosity)
                << t << ", cell " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    outerCorrectors, closedCompression, ::testing::Values(1, 3),
    [](const ::testing::TestParamInfo<int>& i)
    {
        return std::to_string(i.param) + "OuterCorrectors";
    }
);


// The box of incompressible fluids squeezed through an outlet, with one
// outer corrector per step: each phase's mass changes step by step by
// what leaves through the outlet, the fluids fill the pores of every cell
// in every step, also as the motion starts and stops, and what left is
// the pore volume that the compression took
TEST(squeezedBox, expelsThePoreVolumeLostFillingThePores)
{
    movingBox c(boxRun{motion::displacement, 0, 1, true});
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    c.expectMassBalance(1e-10);

    double expelled = 0;
    for (int n = 1; n <= nSteps; ++n)
    {
        const std::string t(timeName(n*deltaT));
        expelled += c.outflow(t, "water")/1000 + c.outflow(t, "oil")/800;

        const std::vector<double> water(c.scalars(t, "alpha.water"));
        const std::vector<double> oil(c.scalars(t, "alpha.oil"));
        for (size_t i = 0; i < water.size(); ++i)
        {
            EXPECT_NEAR(water[i] + oil[i], porosity, 1e-10*porosity)
                << t << ", cell " << i;
        }
    }

    const double lost = sum(c.volumes("0")) - sum(c.volumes("1000"));
    ASSERT_NEAR(lost, 0.03*3, 1e-10);
    EXPECT_NEAR(expelled, porosity*lost, 1e-10*porosity*lost);
}


// A run stopped halfway and continued from its written fields and mesh
// ends with the mesh and the fields of the uninterrupted run, to the
// round-off that a restart of the static box gives (its total flux, the
// difference of the phases' opposite fluxes, is left out)
TEST(closedCompressionRun, restartContinuesTheMovingRun)
{
    movingBox c(closedCompressed());
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::string> fields
    {
        "alpha.water", "alpha.oil", "p_rgh", "p", "alphaRhoPhi.water",
        "alphaRhoPhi.oil"
    };
    std::vector<std::vector<double>> uninterrupted;
    for (const std::string& field : fields)
    {
        uninterrupted.push_back(c.scalars("1000", field));
    }
    const std::vector<double> V(c.volumes("1000"));
    c.unload();

    // Stopped while the mesh moves
    ASSERT_EQ(c.run("rm -r 500 600 700 800 900 1000").status, 0);
    c.startFromLatestTime();
    const runResult rr = c.runSolver();
    ASSERT_EQ(rr.status, 0) << rr.output;
    ASSERT_NE(rr.output.find("Create mesh for time = 400"), std::string::npos);

    const std::vector<double> continuedV(c.volumes("1000"));
    for (size_t i = 0; i < V.size(); ++i)
    {
        EXPECT_NEAR(continuedV[i], V[i], 1e-12*V[i]) << "cell " << i;
    }

    for (size_t fieldi = 0; fieldi < fields.size(); ++fieldi)
    {
        const std::vector<double> continued(c.scalars("1000", fields[fieldi]));
        const std::vector<double>& expected = uninterrupted[fieldi];
        ASSERT_EQ(continued.size(), expected.size()) << fields[fieldi];
        const double scale = maxMag(expected);
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_NEAR(continued[i], expected[i], 1e-9*scale)
                << fields[fieldi] << ", " << i;
        }
    }
}


// Decomposed into two processes, the box squeezed through its outlet
// gives the serial run (a uniform compression, which the motion solver
// works out alike on both)
TEST(squeezedBox, twoProcessesGiveTheSerialRun)
{
    const boxRun squeeze{motion::displacement, 0, 1, true, true};
    movingBox serial(squeeze), parallel(squeeze);

    const runResult rs = serial.runSolver();
    ASSERT_EQ(rs.status, 0) << rs.output;
    const runResult rp = parallel.runSolver(2);
    ASSERT_EQ(rp.status, 0) << rp.output;
    ASSERT_NE(rp.output.find("nProcs : 2"), std::string::npos);

    for (int n = 1; n <= nSteps; ++n)
    {
        expectSameFields(serial, parallel, timeName(n*deltaT), 1e-8);
    }

    const std::vector<double> Vs(serial.volumes("1000"));
    const std::vector<double> Vp(parallel.volumes("1000"));
    ASSERT_EQ(Vs.size(), Vp.size());
    for (size_t i = 0; i < Vs.size(); ++i)
    {
        EXPECT_NEAR(Vp[i], Vs[i], 1e-10*Vs[i]) << "cell " << i;
    }
    EXPECT_NEAR(sum(Vs), 0.97*3, 1e-10);
}


// * * * * * * * * * * * * * * Layered rock * * * * * * * * * * * * * * * //

namespace
{

//- A box, 2 x 0.5 x 2 m in 4 x 1 x 4 cells, closed, of layered rock whose
//  permeability grows upwards and is a tenth across the layers, holding
//  compressible water and oil of a saturation that varies along x and z,
//  with capillary pressure and gravity along -z. Steps of 1000 s, each
//  written. Moving, the box is compressed in the second step: its top
//  comes down by a tenth of the height, the lower layers the most
struct layeredBox
:
    public flowCase
{
    static constexpr double dt = 1000;
    static constexpr int nSteps = 6;

    static rockSpec rock()
    {
        rockSpec r;
        r.nx = 4;
        r.ny = 1;
        r.nz = 4;
        r.Lx = 2;
        r.Ly = 0.5;
        r.Lz = 2;
        r.porosity = porosity;
        r.g = "(0 0 -9.81)";
        r.capillaryPressure =
            "(water in oil) { type BrooksCorey; pd 1e4; lambda 2; Smin 0;"
            " Smax 1; }";
        return r;
    }

    //- Water saturation of cell (i, k)
    static double saturation(const int i, const int k)
    {
        return 0.2 + 0.15*i + 0.05*k;
    }

    static std::vector<fluidSpec> fluids()
    {
        std::vector<double> water, oil;
        for (int k = 0; k < 4; ++k)
        {
            for (int i = 0; i < 4; ++i)
            {
                water.push_back(porosity*saturation(i, k));
                oil.push_back(porosity*(1 - saturation(i, k)));
            }
        }
        fluidSpec w("water", 1000, 1e-3), o("oil", 800, 2e-3);
        w.alpha = scalarList(water);
        o.alpha = scalarList(oil);
        w.R = o.R = 2000;
        return {w, o};
    }

    explicit layeredBox(const bool moving)
    :
        flowCase(rock(), fluids(), "uniform 1e7", "")
    {
        std::ostringstream control;
        control
            << "endTime " << nSteps*dt << ";\ndeltaT " << dt
            << ";\nwriteControl timeStep;\nwriteInterval 1;";
        writeBinaryControl(control.str(), "");
        writeSolution("fluidStaticInitialisation no; nOuterCorrectors 4;");
        write
        (
            "system/fvSolution",
            std::regex_replace
            (
                read("system/fvSolution"),
                std::regex("\n\\}\nPIMPLE"),
                "\n    \"(pcorr|cellDisplacement).*\" { solver PCG;"
                " preconditioner DIC; tolerance 1e-15; relTol 0; }\n}\nPIMPLE"
            )
        );

        // Layer k: kx = ky = (1 + k) 1e-12 m2, kz a tenth of it
        std::ostringstream invK;
        invK.precision(17);
        invK << "nonuniform List<vector> 16(";
        for (int k = 0; k < 4; ++k)
        {
            for (int i = 0; i < 4; ++i)
            {
                const double inv = 1e12/(1 + k);
                invK << " (" << inv << ' ' << inv << ' ' << 10*inv << ')';
            }
        }
        invK << " )";
        write
        (
            "0/invK.rock",
            fieldFile
            (
                "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]", invK.str(),
                "\".*\" { type zeroGradient; }"
            )
        );

        if (!moving)
        {
            return;
        }

        writeTopDisplacement
        (
            *this, "quadratic inverseDistance (zmax)", dt, 2*dt, nSteps*dt,
            0.1*rock().Lz
        );
    }
};

} // End anonymous namespace


// The layered box compressed in its second step goes on as the box whose
// mesh is built at the compressed geometry: the same case continued by a
// new run from the end of the third step, which reads the moved points
// and builds everything on them. The moving run's rock face permeabilities
// (between layers compressed unequally) and its transport's capillary
// coefficients are those of the moved faces
TEST(layeredBox, goesOnAfterCompressionAsTheBoxBuiltAtTheMovedGeometry)
{
    layeredBox moving(true);
    const runResult r = moving.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The top came down by a tenth, the lowest layer by more
    const std::string moved(timeName(2*layeredBox::dt));
    const std::string start(timeName(3*layeredBox::dt));
    ASSERT_TRUE(moving.exists(moved + "/polyMesh/points"));
    const std::vector<double> V0(cellVolumes(moving, "0"));
    const std::vector<double> V(cellVolumes(moving, start));
    ASSERT_NEAR(sum(V), 0.9*sum(V0), 1e-10*sum(V0));
    ASSERT_LT(V[0], 0.89*V0[0]);
    moving.unload();

    // The same box built at the moved geometry, from the fields there
    layeredBox built(true);
    ASSERT_EQ
    (
        built.run("cp -r '" + moving.dir() + "/" + start + "' .").status, 0
    );
    built.startFromLatestTime();
    const runResult rb = built.runSolver();
    ASSERT_EQ(rb.status, 0) << rb.output;
    ASSERT_NE(rb.output.find("Create mesh for time = " + start),
        std::string::npos) << rb.output;

    for (int n = 4; n <= layeredBox::nSteps; ++n)
    {
        expectSameFields(moving, built, timeName(n*layeredBox::dt), 1e-8);
    }

    // The saturations moved after the compression
    const std::vector<double> a0(moving.scalars(start, "alpha.water"));
    const std::vector<double> a1
    (
        moving.scalars(timeName(layeredBox::nSteps*layeredBox::dt), "alpha.water")
    );
    double change = 0;
    for (size_t i = 0; i < a0.size(); ++i)
    {
        change = std::max(change, std::abs(a1[i] - a0[i]));
    }
    EXPECT_GT(change, 1e-3*porosity);
}


// * * * * * * * * * * * * * Topology changes  * * * * * * * * * * * * * * //

// A mesh type that refines the cells stops at start-up, naming the type
TEST(dynamicMeshType, oneThatChangesTheCellsStopsAtStartUp)
{
    movingBox c(boxRun{});
    c.write
    (
        "constant/dynamicMeshDict",
        flowCase::header("dictionary", "dynamicMeshDict", "constant")
      + "dynamicFvMesh dynamicRefineFvMesh;\n"
        "dynamicRefineFvMeshCoeffs { refineInterval 1; field alpha.water;"
        " lowerRefineLevel 0.05; upperRefineLevel 0.15; unrefineLevel 1;"
        " nBufferLayers 1; maxRefinement 1; maxCells 1000;"
        " correctFluxes (); dumpLevel false; }\n"
    );

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE
    (
        r.output.find
        (
            "The dynamic mesh type dynamicRefineFvMesh of"
            " constant/dynamicMeshDict may change the cells of the mesh"
        ),
        std::string::npos
    ) << r.output;
    EXPECT_EQ(r.output.find("Starting time loop"), std::string::npos);
}


// ************************************************************************* //
