/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Case tests of the well solver with the solver program: a producer whose
    well region is a duct through the centre cell of a square reservoir.
    Its steady rate against Peaceman's well index and the radial solution
    and against the bottom-hole-pressure producer, and through two well
    cells of one reservoir cell, the mass balance of the two meshes, rates
    independent of the reference height (producer and injector), an
    injector's sector, the rate cap, the outer iterations of the region, the well data file and
    a killed run, decomposed runs and wrong input.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "volFields.H"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

using namespace Foam::test;

namespace
{

const double pi = 3.14159265358979323846;

//- Permeability across the well of the fixture's rock (invK 1e12)
const double k = 1e-12;

//- Viscosity of the fixture's phases
const double mu = 1e-3;

//- Wellbore radius of the fixture's well
const double rw = 0.1;


//- The rows of the well data file of a decomposed run are the serial
//  run's: the same times, every value to a relative tolerance
void expectSerialRows
(
    const wellRegionCase& c,
    const wellRegionCase& serial,
    const double tol
)
{
    const std::vector<std::vector<double>> rows = c.wellRows();
    const std::vector<std::vector<double>> serialRows = serial.wellRows();
    ASSERT_EQ(rows.size(), serialRows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), serialRows[i].size());
        EXPECT_EQ(rows[i][0], serialRows[i][0]);
        for (size_t j = 1; j < rows[i].size(); ++j)
        {
            EXPECT_NEAR(rows[i][j], serialRows[i][j], tol*std::abs(serialRows[i][j]))
                << "row " << i << ", column " << j;
        }
    }
}


//- Write a field of the well region in binary (which may hold any bit
//  pattern) with a NaN in the first component of cell 0
template<class FieldType>
void notANumberInWellField(wellRegionCase& c, const Foam::word& name)
{
    using namespace Foam;

    fvMesh wellMesh
    (
        IOobject("well", c.time().timeName(), c.time(), IOobject::MUST_READ)
    );
    FieldType field
    (
        IOobject(name, "0", wellMesh, IOobject::MUST_READ),
        wellMesh
    );
    setComponent(field.primitiveFieldRef()[0], 0) =
        std::numeric_limits<scalar>::quiet_NaN();
    field.writeObject
    (
        IOstream::BINARY,
        IOstream::currentVersion,
        IOstream::UNCOMPRESSED,
        true
    );
}


//- Load a library of test models with the case
void loadLibrary(wellRegionCase& c, const std::string& lib)
{
    c.replaceText("system/controlDict", "functions", "\n{",
        "libs (\"" + lib + "\");\nfunctions");
}


//- The well solver in tubing mode with a table of pressure drops dps at
//  the rates; the region, closed, holds its pressure at its first cell
void writeTubing
(
    wellRegionCase& c,
    const std::vector<double>& rates,
    const std::vector<double>& dps,
    const std::string& more = ""
)
{
    c.writeTubing(rates, dps, 1e-4, more);
    c.writeWellSolution
    (
        "nOuterCorrectors 2;\n    pRefCell 0;\n    pRefValue 9e6;"
    );
}


//- Run the case with nOuter reservoir and nWellOuter region outer
//  correctors over nSteps steps of deltaT; the rows of its data file, one
//  per step. The run must end well; its output, if asked for
std::vector<std::vector<double>> runWellCase
(
    const wellRegionCase& c,
    const double deltaT,
    const int nSteps,
    const int nOuter = 20,
    const int nWellOuter = 4,
    std::string* output = nullptr
)
{
    c.writeSolution("nOuterCorrectors " + std::to_string(nOuter) + ";");
    c.writeWellSolution
    (
        "nOuterCorrectors " + std::to_string(nWellOuter) + ";"
    );
    c.writeControl(deltaT, nSteps);

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 0) << r.output;
    if (output)
    {
        *output = r.output;
    }

    const std::vector<std::vector<double>> rows = c.wellRows();
    EXPECT_EQ(rows.size(), size_t(nSteps));
    return rows;
}


} // End anonymous namespace


//- A steady producer: the reservoir's p_rgh and the region's outlet
//  pressure, gravity, the density of the region's water and the
//  reference height
struct steadyCase
{
    const char* name;
    double pRgh;
    double pOut;
    double g;
    double rhoWell;
    double hRef;
};

class steadyProducer : public ::testing::TestWithParam<steadyCase> {};


TEST_P(steadyProducer, rateIsPeacemansAndTheProducersAtTheWellPressure)
{
    const steadyCase sc = GetParam();

    // Incompressible water in a reservoir held at its pressure around; a
    // skin of 0.5 in the coefficients and 1.5 in the region's Skin field
    const double h = 2, dx = 10, rho = 1000, s = 2;
    const auto setUp = [&](wellRegionCase& c)
    {
        c.writeHRef(sc.hRef);
        c.fixOuterPressure(sc.pRgh);
        c.replaceText("constant/well/thermophysicalProperties.water",
            "rho 1000", ";", "rho " + c.number(sc.rhoWell));
        c.writeSolution("nOuterCorrectors 20;");
        c.writeControl(1e3, 3);
    };

    wellRegionCase c(21, dx, h, waterInRock(0), sc.pRgh, sc.pOut, sc.g);
    setUp(c);
    c.write("0/well/Skin", foamTestCase::uniformScalarField
    (
        "Skin", "[0 0 0 0 0 0 0]", 1.5
    ));
    c.writeWellSolver("skin 0.5;");

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The steady outflow of the well region
    const std::vector<std::vector<double>> rows = c.wellRows();
    ASSERT_EQ(rows.size(), 3u);
    const double q = rows.back()[1];
    ASSERT_GT(q, 0);

    // Absolute pressures at the height of the connection, the centres of
    // the reservoir's cell and of the well cell
    const std::string t = c.timeName(3e3);
    const std::vector<double> p = c.readScalars(t + "/p");
    const double pw = c.wellScalars(t + "/well/p")[0];
    const int w = c.wellCell();

    // Peaceman's rate with the equivalent radius 0.198 dx
    const double qPeaceman =
        2*pi*k*h*rho*(p[w] - pw)/(mu*(std::log(0.198*dx/rw) + s));
    EXPECT_NEAR(q, qPeaceman, 0.02*qPeaceman);

    // The reservoir around on the radial solution of that rate
    const double C = q*mu/(2*pi*k*h*rho);
    for (const int di : {3, 5, 7})
    {
        const double radial = C*(std::log(di*dx/rw) + s);
        EXPECT_NEAR(p[w + di] - pw, radial, 0.02*radial) << di;
    }

    // The reservoir gives what the region receives
    const std::vector<double> rate = c.readScalars(t + "/producer.water");
    EXPECT_NEAR(-rate[w], q, 1e-8*q);

    // The producer at the same well pressure gives the same rate
    const double pwRgh = c.wellScalars(t + "/well/p_rgh")[0];

    wellRegionCase b(21, dx, h, waterInRock(0), sc.pRgh, sc.pOut, sc.g);
    setUp(b);
    b.writeBhpProd("skin 2;\n    Pbh " + b.number(pwRgh) + ";");

    const runResult rb = b.runSolver();
    ASSERT_EQ(rb.status, 0) << rb.output;

    const std::vector<double> rateb = b.readScalars(t + "/producer.water");
    EXPECT_NEAR(rate[w], rateb[w], 1e-9*q);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, steadyProducer,
    ::testing::Values
    (
        steadyCase{"noGravity", 1e7, 9e6, 0, 1000, 0},

        // A heavier fluid in the well: the two meshes meet on the
        // absolute pressure at the well cell, with hRef at its height
        steadyCase{"heavierWellFluid", 1e7, 9e6, 9.81, 1200, 1},

        // A deep reservoir: with hRef far above it p_rgh is negative
        steadyCase{"negativePrgh", -8e6, -9e6, 9.81, 1000, 2000}
    ),
    [](const ::testing::TestParamInfo<steadyCase>& i) { return i.param.name; }
);


TEST(wellSolverCase, wellCellsOfOneReservoirCellShareItsConnection)
{
    // The steady producer of one reservoir layer, through a region whose
    // well cell is whole or split in two along the well: both halves lie
    // in the reservoir's well cell, and as one connection of it they
    // produce what the whole cell does
    const auto steadyRate = [](const bool split)
    {
        wellRegionCase c(21, 10, 2, waterInRock(0), 1e7, 9e6);
        c.fixOuterPressure(1e7);
        c.writeWellSolver();
        c.writeSolution("nOuterCorrectors 20;");
        c.writeControl(1e3, 3);

        if (split)
        {
            c.replaceText("system/well/blockMeshDict", "nearWell (1 1 1)",
                ")", "nearWell (1 1 2");
            EXPECT_EQ(c.run("blockMesh -region well").status, 0);

            const std::string x = c.number(c.xWell());
            c.replaceText("0/well/wellGeom", "nonuniform", ";",
                "nonuniform List<vector> 3((" + x + ' ' + x + " 0.5) ("
              + x + ' ' + x + " 1.5) (" + x + ' ' + x + " 3))");
        }

        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 0) << r.output;

        // The reservoir gives what the region receives
        const double q = c.wellRows().back()[1];
        const std::vector<double> rate =
            c.readScalars(c.timeName(3e3) + "/producer.water");
        EXPECT_NEAR(-rate[c.wellCell()], q, 1e-8*q);
        return q;
    };

    const double whole = steadyRate(false);
    const double halves = steadyRate(true);
    ASSERT_GT(whole, 0);
    EXPECT_NEAR(halves, whole, 1e-6*whole);
}


TEST(wellSolverCase, massLeavingTheReservoirReachesTheRegion)
{
    // A closed reservoir of compressible water drained into a region of
    // the same water through the outlet, at a pressure
    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    const phaseSpec& water = phases[0];

    // falling from 9e6 to 8e6 Pa, which changes the region's mass too
    const double h = 2, dx = 10;
    wellRegionCase c(5, dx, h, phases, 1e7, 9e6);
    c.write("0/p_rgh", foamTestCase::fieldFile("volScalarField", "p_rgh",
        "[1 -1 -2 0 0 0 0]", "uniform 1e7",
        "\".*\" { type fixedFluxPressure; value uniform 1e7; }"));
    c.replaceText("0/well/p_rgh", "outlet", "wall",
        "outlet { type uniformFixedValue; uniformValue table"
        " ((0 9e6) (40 8e6)); value uniform 9e6; }\n    ");
    c.writeWellSolver();

    const double deltaT = 5;
    const int nSteps = 8;
    const std::vector<std::vector<double>> rows = runWellCase(c, deltaT, nSteps);
    ASSERT_EQ(rows.size(), size_t(nSteps));

    const auto reservoirMass = [&](const std::string& t)
    {
        const std::vector<double> alpha = c.readScalars(t + "/alpha.water");
        const std::vector<double> p = c.readScalars(t + "/p");
        double m = 0;
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            m += alpha[celli]*water.rho(p[celli])*dx*dx*h;
        }
        return m;
    };

    const auto wellMass = [&](const std::string& t)
    {
        const std::vector<double> p = c.wellScalars(t + "/well/p");
        double m = 0;
        for (const double pi : p)
        {
            m += water.rho(pi)*0.2*0.2*h;
        }
        return m;
    };

    // What the reservoir gives, step by step, and what leaves the region
    // through its outlet
    double given = 0;
    double outflow = 0;
    for (int step = 1; step <= nSteps; ++step)
    {
        for
        (
            const double q
          : c.readScalars(c.timeName(step*deltaT) + "/producer.water")
        )
        {
            given -= q*deltaT;
        }
        outflow += rows[step - 1][1]*deltaT;
    }
    ASSERT_GT(given, 0);

    const std::string end = c.timeName(nSteps*deltaT);
    const double lost = reservoirMass("0") - reservoirMass(end);
    const double gained = wellMass(end) - wellMass("0");

    EXPECT_NEAR(lost, given, 1e-8*given);
    EXPECT_NEAR(outflow + gained, given, 1e-8*given);

    // The region's own change of mass counts, far above the tolerance
    EXPECT_GT(std::abs(gained), 1e-5*given);
}


//- A well whose region holds a fluid of another density than the
//  reservoir's: its type and the absolute pressure at the region's outlet
struct referenceHeightCase
{
    const char* typeOfWell;
    double pOut;
};

class referenceHeight
:
    public ::testing::TestWithParam<referenceHeightCase>
{};

TEST_P(referenceHeight, ratesDoNotDependOnIt)
{
    // Water produced into a region full of oil, or the region's oil
    // injected into the water: the two fluids' densities differ. The same
    // case with hRef 0 and with hRef 2000 m (as a case 2000 m deeper), each
    // p_rgh given for the same absolute pressures and the region's outlet
    // at an absolute pressure: the same rates. Three reservoir outer
    // iterations do not converge the coupling: the region's density
    // source must follow its pressure towards the reservoir's pressure at
    // the well cell as the hydrostatics of both fluids place it there
    const referenceHeightCase rc = GetParam();
    const double g = 9.81;
    const auto run = [&](const double hRef)
    {
        std::unique_ptr<wellRegionCase> c
        (
            new wellRegionCase
            (
                5, 10, 2, inRock({oilPhase(0), waterPhase(0.75)}),
                1e7 - 1000*g*hRef, rc.pOut - 800*g*hRef, g, 2
            )
        );
        c->writeHRef(hRef);
        c->fixOuterPressure(1e7 - 1000*g*hRef);
        const std::string pOut = wellRegionCase::number(rc.pOut - 800*g*hRef);
        c->write("0/well/p_rgh", foamTestCase::fieldFile("volScalarField",
            "p_rgh", "[1 -1 -2 0 0 0 0]", "uniform " + pOut,
            "outlet { type prghPressure; p uniform "
          + wellRegionCase::number(rc.pOut) + "; value uniform "
          + pOut + "; }\n    wall { type fixedFluxPressure; value uniform "
          + pOut + "; }"));
        c->writeWellSolver(std::string("typeOfWell ") + rc.typeOfWell + ";");
        c->writeSolution("nOuterCorrectors 3;");
        c->writeWellSolution("nOuterCorrectors 2;");
        c->writeControl(100, 3);

        const runResult r = c->runSolver();
        EXPECT_EQ(r.status, 0) << r.output;
        return c;
    };

    const std::unique_ptr<wellRegionCase> level(run(0));
    const std::unique_ptr<wellRegionCase> deep(run(2000));

    // The phase that the well exchanges
    const std::string phase(rc.pOut < 1e7 ? "water" : "oil");
    for (int step = 1; step <= 3; ++step)
    {
        const std::string t = level->timeName(step*100);
        const std::vector<double> q0 =
            level->readScalars(t + "/producer." + phase);
        const std::vector<double> q1 =
            deep->readScalars(t + "/producer." + phase);
        double total = 0;
        for (size_t celli = 0; celli < q0.size(); ++celli)
        {
            total += std::abs(q0[celli]);
        }
        ASSERT_GT(total, 0) << t;
        for (size_t celli = 0; celli < q0.size(); ++celli)
        {
            EXPECT_NEAR(q1[celli], q0[celli], 1e-6*total) << t << " " << celli;
        }
    }

    const std::vector<std::vector<double>> rows0 = level->wellRows();
    const std::vector<std::vector<double>> rows1 = deep->wellRows();
    ASSERT_EQ(rows0.size(), 3u);
    ASSERT_EQ(rows1.size(), 3u);
    for (size_t i = 0; i < rows0.size(); ++i)
    {
        for (size_t col = 1; col < rows0[i].size(); ++col)
        {
            EXPECT_NEAR
            (
                rows1[i][col],
                rows0[i][col],
                1e-6*(std::abs(rows0[i][1]) + std::abs(rows0[i][2]))
            )
                << rows0[i][0] << " " << col;
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    wells, referenceHeight,
    ::testing::Values
    (
        referenceHeightCase{"producer", 9e6},
        referenceHeightCase{"injector", 1.1e7}
    ),
    [](const ::testing::TestParamInfo<referenceHeightCase>& i)
    {
        return std::string(i.param.typeOfWell);
    }
);


TEST(wellSolverCase, regionAtTenDayStepsWithGravityKeepsEachPhaseBetweenTheMeshes)
{
    // A layered reservoir under gravity, water below oil, held at its
    // pressure around, produced through a region that spans the four
    // layers, at steps of ten days: water cones into the well from the
    // first step. Per step and phase, what the reservoir lost through the
    // well is what left the region plus what the region gained; the
    // reservoir's saturations stay bounded and fill the pores
    const int n = 7, nLayers = 4;
    const double dx = 20, h = 8;
    std::string water = "nonuniform List<scalar> "
      + std::to_string(n*n*nLayers) + "(";
    std::string oil = water;
    for (int k = 0; k < nLayers; ++k)
    {
        for (int i = 0; i < n*n; ++i)
        {
            water += k < 2 ? "0.6 " : "0.15 ";
            oil += k < 2 ? "0.15 " : "0.6 ";
        }
    }
    phaseSpec w(waterPhase(0, 7.4e6));
    phaseSpec o(oilPhase(0, 2.4e6));
    w.alpha = water + ")";
    o.alpha = oil + ")";
    const std::vector<phaseSpec> phases(inRock({o, w}));

    wellRegionCase c(n, dx, h, phases, 1e7, 9.5e6, 9.81, nLayers);
    c.fixOuterPressure(1e7);
    c.writeWellSolver();

    // One reservoir outer corrector, as at the benchmark's settings
    const double deltaT = 864000;
    const int nSteps = 8;
    std::string output;
    // Columns time, oil, water
    const std::vector<std::vector<double>> rows =
        runWellCase(c, deltaT, nSteps, 1, 2, &output);
    ASSERT_EQ(rows.size(), size_t(nSteps));
    EXPECT_EQ(output.find("Step cut"), std::string::npos);

    const int nW = c.nWellCells();
    const auto regionMass = [&](const std::string& t, const phaseSpec& ph)
    {
        const std::vector<double> alpha =
            c.wellScalars(t + "/well/alpha." + ph.name);
        const std::vector<double> p = c.wellScalars(t + "/well/p");
        double m = 0;
        for (int i = 0; i < nW; ++i)
        {
            const double V = 0.2*0.2*(i < nLayers ? h/nLayers : h);
            m += alpha[i]*ph.rho(p[i])*V;
        }
        return m;
    };

    for (const int col : {1, 2})
    {
        const phaseSpec& ph = col == 1 ? o : w;
        double lost = 0;
        for (int step = 1; step <= nSteps; ++step)
        {
            const std::string t = c.timeName(step*deltaT);
            double stepLost = 0;
            for (const double q : c.readScalars(t + "/producer." + ph.name))
            {
                stepLost -= q*deltaT;
            }
            // The first step from the solver's own start
            if (step > 1)
            {
                const double stepOut = rows[step - 1][col]*deltaT;
                const double gained =
                    regionMass(t, ph)
                  - regionMass(c.timeName((step - 1)*deltaT), ph);
                EXPECT_NEAR(stepLost, stepOut + gained, 1e-9*stepLost)
                    << ph.name << " at " << t;
            }
            lost += stepLost;
        }
        EXPECT_GT(lost, 0) << ph.name;
    }

    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string t = c.timeName(step*deltaT);
        const std::vector<double> aw = c.readScalars(t + "/alpha.water");
        const std::vector<double> ao = c.readScalars(t + "/alpha.oil");
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            EXPECT_GE(aw[celli], 0) << t << " " << celli;
            EXPECT_GE(ao[celli], 0) << t << " " << celli;
            EXPECT_NEAR(aw[celli] + ao[celli], 0.75, 1e-6) << t << " " << celli;
        }
    }
}


TEST(wellSolverCase, capLimitsTheWellToItsRateAndTheRegionToItsSector)
{
    // The free rate of the steady producer is about 1.39 kg/s; the cap is
    // 0.5 kg/s for the whole well, whose region models a quarter of it
    const double cap = 0.5;
    wellRegionCase c(21, 10, 2, waterInRock(0), 1e7, 9e6);
    c.fixOuterPressure(1e7);
    c.writeWellSolver
    (
        "angTotal 90;\n    maxMassFlowRate " + c.number(cap) + ";"
    );
    c.writeSolution("nOuterCorrectors 20;");
    c.writeControl(1e3, 3);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The reservoir gives the cap; the region receives the sector's share
    // of it, which its outlet carries once the region's mass has settled
    // (its change over the last step is below 1e-6 of the rate)
    EXPECT_NEAR(c.wellRows().back()[1], cap/4, 1e-6*cap);

    double total = 0;
    for (const double q : c.readScalars(c.timeName(3e3) + "/producer.water"))
    {
        total += q;
    }
    EXPECT_NEAR(total, -cap, 1e-8*cap);
}


TEST(wellSolverCase, injectorsRegionGivesItsSectorAndTheReservoirTheWholeWell)
{
    // A steady injector of water into a reservoir held at its pressure
    // around, its region modelling the whole well or a quarter of it: the
    // reservoir receives the same, the quarter region gives a quarter of
    // it through its outlet
    const auto run = [](const int angTotal)
    {
        std::unique_ptr<wellRegionCase> c
        (
            new wellRegionCase(21, 10, 2, waterInRock(0), 1e7, 1.1e7)
        );
        c->fixOuterPressure(1e7);
        c->writeWellSolver
        (
            "typeOfWell injector;\n    angTotal "
          + std::to_string(angTotal) + ";"
        );
        c->writeSolution("nOuterCorrectors 20;");
        c->writeControl(1e3, 3);

        const runResult r = c->runSolver();
        EXPECT_EQ(r.status, 0) << r.output;
        return c;
    };

    const std::unique_ptr<wellRegionCase> whole(run(360));
    const std::unique_ptr<wellRegionCase> quarter(run(90));

    const std::string t = whole->timeName(3e3);
    const int w = whole->wellCell();
    const double q = whole->readScalars(t + "/producer.water")[w];
    const double q4 = quarter->readScalars(t + "/producer.water")[w];
    ASSERT_GT(q, 0);

    // The region's pressure at its well cell differs by the friction-free
    // duct's share of the rate only
    EXPECT_NEAR(q4, q, 1e-4*q);

    // Into the region through its outlet, at the steady state: what the
    // reservoir receives for the sector
    EXPECT_NEAR(-whole->wellRows().back()[1], q, 1e-6*q);
    EXPECT_NEAR(-quarter->wellRows().back()[1], q4/4, 1e-6*q4);
}


TEST(wellSolverCase, regionRunsItsOuterLoopInEveryReservoirIteration)
{
    // Three reservoir and two region outer iterations; the probe model in
    // the region prints at every correction of the region's models the
    // finalOuterIteration flag of the region's phase system
    wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 9e6);
    c.writeWellSolver();
    c.writeSolution("nOuterCorrectors 3;");
    c.writeWellSolution("nOuterCorrectors 2;");
    c.writeControl(2, 4);
    loadLibrary(c, ZAVRON_PROBE_LIB);
    c.replaceText("constant/well/fvModels", "nearWell\n", "{",
        "probe { type finalIterationProbe; }\nnearWell\n");

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // Per time step: three well steps (one after each of the reservoir's
    // transports), each of two region iterations; the well never sets the
    // flag. In the first iteration of every step the region corrects its
    // models once more and solves its pressure with the new rates before
    // its first transport
    const std::string report = foamTestCase::report(r.output);
    size_t nSteps = 0;
    for (const std::string& line : linesWith(report, "Time = "))
    {
        nSteps += line.compare(0, 7, "Time = ") == 0;
    }
    EXPECT_EQ(nSteps, 4u);
    EXPECT_EQ(linesWith(report, "solving well: producer").size(), 12u);
    EXPECT_EQ
    (
        linesWith(report, "finalOuterIteration 0").size(),
        3u*12u
    );
    EXPECT_EQ(linesWith(report, "finalOuterIteration 1").size(), 0u);

    // One data row per step, in the final iteration
    const std::vector<std::vector<double>> rows = c.wellRows();
    ASSERT_EQ(rows.size(), 4u);
    for (int step = 1; step <= 4; ++step)
    {
        EXPECT_EQ(rows[step - 1][0], 2*step);
        EXPECT_EQ(rows[step - 1].size(), 2u);
    }

    // The file's layout: header and rows with tabs
    const std::string file = c.read("postProcessing/producer/Mdots.dat");
    const std::string header = "#\n#\n#\n#  time\t\t\twater\n0\t\t\t0.0000\n";
    EXPECT_EQ(file.substr(0, header.size()), header);
    EXPECT_EQ(file.substr(header.size(), 3), "2\t\t");
    EXPECT_EQ(file.substr(file.size() - 3), "\t\t\n");

    // The region's fields are written with the reservoir's, at its times
    EXPECT_TRUE(c.exists("8/well/p_rgh"));
    EXPECT_TRUE(c.exists("8/well/U.water"));
}


TEST(wellSolverCase, dataFileIsBelowTheCaseAndNoRunOverwritesOne)
{
    wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 9e6);
    c.writeWellSolver();
    c.writeSolution("nOuterCorrectors 2;");
    c.writeControl(2, 2);

    // From another directory, with -case
    ASSERT_EQ(c.run("mkdir -p elsewhere").status, 0);
    const runResult r1 =
        c.run("cd elsewhere && zavronFoam -case " + c.dir());
    ASSERT_EQ(r1.status, 0) << r1.output;
    EXPECT_TRUE(c.exists("postProcessing/producer/Mdots.dat"));
    EXPECT_FALSE(c.exists("elsewhere/postProcessing"));
    const std::string first = c.read("postProcessing/producer/Mdots.dat");

    // Continued from time 4, twice
    c.writeControl(2, 3);
    const runResult r2 = c.runSolver();
    ASSERT_EQ(r2.status, 0) << r2.output;
    ASSERT_TRUE(c.exists("postProcessing/producer/Mdots_4.dat"));
    const std::string second = c.read("postProcessing/producer/Mdots_4.dat");

    ASSERT_EQ(c.run("rm -r 6").status, 0);
    const runResult r3 = c.runSolver();
    ASSERT_EQ(r3.status, 0) << r3.output;

    EXPECT_EQ(c.read("postProcessing/producer/Mdots.dat"), first);
    EXPECT_EQ(c.read("postProcessing/producer/Mdots_4.dat"), second);
    ASSERT_TRUE(c.exists("postProcessing/producer/Mdots_4_1.dat"));
    EXPECT_EQ(c.wellRows("Mdots_4_1.dat").size(), 1u);
}


TEST(wellSolverCase, rowOfAWriteTimeOutlivesAKilledRunAndTheContinuedRunFollowsIt)
{
    // Steps of 1 s, written every second step; the run is killed at the
    // start of step 3, right after the write of time 2
    wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 9e6);
    c.writeWellSolver();
    c.writeSolution("nOuterCorrectors 2;");
    c.writeControl(1, 4);
    c.replaceText("system/controlDict", "writeInterval", ";",
        "writeInterval 2");
    const std::string models = c.read("constant/fvModels");
    loadLibrary(c, ZAVRON_KILL_PROBE_LIB);
    c.replaceText("constant/fvModels", "producer\n", "{",
        "kill { type killProbe; after 2; }\nproducer\n");

    const runResult killed = c.runSolver();
    ASSERT_NE(killed.status, 0) << killed.output;
    ASSERT_TRUE(c.exists("2/p_rgh"));
    ASSERT_FALSE(c.exists("3"));

    // Continued from time 2, to the end
    c.write("constant/fvModels", models);
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The rows of the two files: every step once, in order
    std::vector<double> times;
    for (const char* file : {"Mdots.dat", "Mdots_2.dat"})
    {
        for (const std::vector<double>& row : c.wellRows(file))
        {
            times.push_back(row[0]);
        }
    }
    EXPECT_EQ(times, std::vector<double>({1, 2, 3, 4}));
}


TEST(wellSolverCase, dataFileThatCannotBeWrittenStopsTheRun)
{
    // A file where the well's directory of the data file would be
    wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 9e6);
    c.writeWellSolver();
    c.writeControl(1, 1);
    ASSERT_EQ(c.run("mkdir postProcessing && touch postProcessing/producer").status, 0);

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE
    (
        r.output.find("Cannot write the data file " + c.dir()
          + "/postProcessing/producer/Mdots.dat of the well producer"),
        std::string::npos
    )
        << r.output;
    EXPECT_FALSE(c.exists("1"));
}


class decomposedProducer : public ::testing::TestWithParam<int> {};

TEST_P(decomposedProducer, givesTheSerialRatesAndRows)
{
    // The reservoir decomposed along x, the well in one subdomain; the
    // others have no connection and still take part
    const int nProcs = GetParam();

    const auto setUp = [](wellRegionCase& c)
    {
        c.fixOuterPressure(1e7);
        c.writeWellSolver("skin 1;");
        c.writeSolution("nOuterCorrectors 10;");
        c.writeControl(1e3, 2);
    };

    wellRegionCase serial(21, 10, 2, waterInRock(0), 1e7, 9e6);
    setUp(serial);
    const runResult rs = serial.runSolver();
    ASSERT_EQ(rs.status, 0) << rs.output;

    wellRegionCase c(21, 10, 2, waterInRock(0), 1e7, 9e6);
    setUp(c);
    const runResult rd = c.decomposeWithWell(nProcs);
    ASSERT_EQ(rd.status, 0) << rd.output;

    const runResult r = c.run
    (
        "timeout 1800 mpirun --bind-to none -np " + std::to_string(nProcs)
      + " zavronFoam -parallel && reconstructPar -latestTime"
    );
    ASSERT_EQ(r.status, 0) << r.output;

    expectSerialRows(c, serial, 1e-8);

    const std::string rates = c.timeName(2e3) + "/producer.water";
    const std::vector<double> q = c.readScalars(rates);
    const std::vector<double> qs = serial.readScalars(rates);
    const int w = c.wellCell();
    EXPECT_NEAR(q[w], qs[w], 1e-8*std::abs(qs[w]));
}

INSTANTIATE_TEST_SUITE_P(ranks, decomposedProducer, ::testing::Values(2, 4));


TEST(wellSolverCase, decomposedTubingTakesTheRateAndTheZoneOfAllProcessors)
{
    // Two layers, the reservoir decomposed along z: each processor holds
    // one well cell, the upper one the tubing zone too. The table's
    // pressure drop grows with the rate, below its limit, and gravity
    // gives the zone's rho gh: the serial target needs the rate of both
    // cells and the zone's mean from the processor that holds it
    const auto setUp = [](wellRegionCase& c)
    {
        c.fixOuterPressure(1e7);
        c.writeTubing({0, 2e-3}, {2e6, 6e6}, 1);
        c.writeSolution("nOuterCorrectors 10;");
        c.writeControl(1e3, 2);
    };

    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    wellRegionCase serial(21, 10, 2, phases, 1e7, 5e6, 9.81, 2);
    setUp(serial);
    const runResult rs = serial.runSolver();
    ASSERT_EQ(rs.status, 0) << rs.output;

    wellRegionCase c(21, 10, 2, phases, 1e7, 5e6, 9.81, 2);
    setUp(c);
    const runResult rd = c.decomposeWithWell(2, true);
    ASSERT_EQ(rd.status, 0) << rd.output;

    const runResult r = c.run
    (
        "timeout 1800 mpirun --bind-to none -np 2 zavronFoam -parallel"
        " && reconstructPar -latestTime && reconstructPar -latestTime"
        " -region well"
    );
    ASSERT_EQ(r.status, 0) << r.output;

    expectSerialRows(c, serial, 1e-8);

    const std::string t = c.timeName(2e3);
    const std::vector<double> q = c.readScalars(t + "/producer.water");
    const std::vector<double> qs = serial.readScalars(t + "/producer.water");
    for (const int w : {c.wellCell(), c.wellCell() + c.n*c.n})
    {
        EXPECT_LT(qs[w], 0);
        EXPECT_NEAR(q[w], qs[w], 1e-8*std::abs(qs[w]));
    }

    const std::vector<double> p = c.wellScalars(t + "/well/p");
    const std::vector<double> ps = serial.wellScalars(t + "/well/p");
    ASSERT_EQ(p.size(), ps.size());
    for (size_t i = 0; i < p.size(); ++i)
    {
        EXPECT_NEAR(p[i], ps[i], 1e-8*ps[i]);
    }
}


TEST(wellSolverCase, regionNotDecomposedWithTheReservoirStopsNamingTheCell)
{
    wellRegionCase c(21, 10, 2, waterInRock(0), 1e7, 9e6);
    c.writeWellSolver();
    c.writeControl(1e3, 1);

    // Every region cell on the other processor than its reservoir cell's
    ASSERT_EQ(c.decomposeWithWell(2).status, 0);
    const std::string list = c.read("constant/well/cellDecomposition");
    const size_t at = list.find_first_of("({", list.find("* //"));
    ASSERT_NE(at, std::string::npos) << list;
    const char other = list[at + 1] == '0' ? '1' : '0';
    c.write
    (
        "constant/well/cellDecomposition",
        foamTestCase::header("labelList", "cellDecomposition", "constant/well")
      + "2(" + other + ' ' + other + ")\n"
    );
    const runResult rw = c.run
    (
        "rm -rf processor*/constant/well processor*/0/well"
        " && decomposePar -region well"
    );
    ASSERT_EQ(rw.status, 0) << rw.output;

    const runResult r =
        c.run("timeout 1800 mpirun --bind-to none -np 2 zavronFoam -parallel");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("of wellGeom in cell 0 of processor"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("decomposeWellRegion"), std::string::npos)
        << r.output;
}


TEST(wellSolverCase, twoPhasesFillTheRegionAndLeaveItAsTheyEnterWithLocalTimeSteps)
{
    // Water and oil at half saturation, the reservoir held around; the
    // region, full of water at first, steps its momentum on its own local
    // time step
    const std::vector<phaseSpec> phases
    (
        inRock({waterPhase(0.375), oilPhase(0.375)})
    );

    wellRegionCase c(9, 10, 2, phases, 1e7, 9e6);
    c.fixOuterPressure(1e7);
    c.writeWellSolver();
    c.writeSolution("nOuterCorrectors 4;");
    c.writeWellSolution
    (
        "nOuterCorrectors 2; maxCo 0.5; maxDeltaT 100;",
        "localEuler"
    );
    const int nSteps = 50;
    c.writeControl(1e3, nSteps);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    // One local time step per well step: four per reservoir step
    EXPECT_EQ
    (
        linesWith(foamTestCase::report(r.output), "Flow time scale").size(),
        4u*nSteps
    );

    // The phases fill the region at every step
    for (int step = 1; step <= nSteps; step += 13)
    {
        const std::string t = c.timeName(step*1e3);
        const std::vector<double> aw = c.wellScalars(t + "/well/alpha.water");
        const std::vector<double> ao = c.wellScalars(t + "/well/alpha.oil");
        for (int celli = 0; celli < c.nWellCells(); ++celli)
        {
            EXPECT_NEAR(aw[celli] + ao[celli], 1, 1e-12) << t;
        }
    }

    // At the steady state each leaves the region as the reservoir gives
    // it
    const std::vector<double> row = c.wellRows().back();
    const std::string t = c.timeName(nSteps*1e3);
    const double qw = -c.readScalars(t + "/producer.water")[c.wellCell()];
    const double qo = -c.readScalars(t + "/producer.oil")[c.wellCell()];
    ASSERT_GT(qo, 0);
    EXPECT_NEAR(row[1], qw, 1e-5*qw);
    EXPECT_NEAR(row[2], qo, 1e-5*qo);
}


TEST(wellSolverCase, pipeCarriesItsPhasesTogetherAtAnyStep)
{
    // Water pushed at 1 m/s into a pipe of oil, cells of 0.1 m
    const phaseSpec water(waterPhase(0));
    const phaseSpec oil(oilPhase(1));

    boxSpec pipe;
    pipe.nx = 10;
    pipe.Lx = 1;
    pipe.Ly = 0.1;
    pipe.Lz = 0.1;

    const auto pipeCase = [&](const std::string& time)
    {
        std::unique_ptr<solverCase> c(new solverCase(pipe, {water, oil}, 1e5, 0));

        // Outer iterations that converge the fractions and their fluxes
        c->writePimple("fluidStaticInitialisation no; nOuterCorrectors 14;");
        for (const std::string phase : {"water", "oil"})
        {
            c->write("0/U." + phase, foamTestCase::fieldFile("volVectorField",
                "U." + phase, "[0 1 -1 0 0 0 0]", "uniform (0 0 0)",
                "xmin { type fixedValue; value uniform (1 0 0); }\n"
                "    xmax { type zeroGradient; }\n    \".*\" { type slip; }"));
            c->write("0/alpha." + phase, foamTestCase::fieldFile
            (
                "volScalarField", "alpha." + phase, "[0 0 0 0 0 0 0]",
                phase == "water" ? "uniform 0" : "uniform 1",
                std::string("xmin { type fixedValue; value uniform ")
              + (phase == "water" ? "1" : "0") + "; }\n"
                "    \".*\" { type zeroGradient; }"
            ));
        }
        c->write("0/p_rgh", foamTestCase::fieldFile("volScalarField", "p_rgh",
            "[1 -1 -2 0 0 0 0]", "uniform 1e5",
            "xmax { type fixedValue; value uniform 1e5; }\n"
            "    \".*\" { type fixedFluxPressure; value uniform 1e5; }"));
        c->replaceText("system/controlDict", "endTime 1;", "writeControl",
            time);
        return c;
    };

    // After nSteps of deltaT the pipe holds the water that entered, 10 kg/s,
    // but for what left through the outlet; the phases fill it and stay
    // within [0, 1]: steps of 0.02 s, a fifth of a cell, and steps of 10
    // s, which carry the fractions a hundred cells at once
    for (const auto& steps : {std::make_pair(0.02, 25),
        std::make_pair(10.0, 3)})
    {
        const double deltaT = steps.first;
        const int nSteps = steps.second;
        const std::unique_ptr<solverCase> c
        (
            pipeCase
            (
                "endTime " + wellRegionCase::number(deltaT*nSteps)
              + ";\ndeltaT " + wellRegionCase::number(deltaT) + ";\n"
            )
        );

        const runResult r = c->runSolver();
        ASSERT_EQ(r.status, 0) << r.output;

        double left = 0;
        for (int step = 1; step <= nSteps; ++step)
        {
            const std::string flux =
                c->read(wellRegionCase::timeName(deltaT*step)
              + "/alphaRhoPhi.water");
            const size_t at = flux.find("uniform", flux.find("xmax"));
            left += std::stod(flux.substr(at + 7))*deltaT;
        }
        EXPECT_GT(left, 0);

        const std::string t = wellRegionCase::timeName(deltaT*nSteps);
        const std::vector<double> aw = c->readScalars(t + "/alpha.water");
        const std::vector<double> ao = c->readScalars(t + "/alpha.oil");
        double water = 0;
        for (int celli = 0; celli < 10; ++celli)
        {
            EXPECT_NEAR(aw[celli] + ao[celli], 1, 1e-12) << celli;
            EXPECT_GE(aw[celli], 0);
            EXPECT_GE(ao[celli], 0);
            water += aw[celli]*1000*1e-3;
        }
        const double entered = 10*deltaT*nSteps;
        EXPECT_NEAR(water + left, entered, 1e-8*entered) << deltaT;
    }
}


//- The mass of a phase (or of a species of it) in a mesh at a time, from
//  its fields and its density law at the written pressure
double phaseMass
(
    const wellRegionCase& c,
    const std::string& dir,
    const int nCells,
    const double cellVolume,
    const phaseSpec& phase,
    const std::string& specie = ""
)
{
    const auto read = [&](const std::string& name)
    {
        return internalScalars(c.read(dir + "/" + name), nCells, dir + name);
    };
    const std::vector<double> alpha = read("alpha." + phase.name);
    const std::vector<double> p = read("p");
    const std::vector<double> Y =
        specie.empty()
      ? std::vector<double>(nCells, 1)
      : read(specie + '.' + phase.name);

    double m = 0;
    for (int celli = 0; celli < nCells; ++celli)
    {
        m += alpha[celli]*phase.rho(p[celli])*Y[celli]*cellVolume;
    }
    return m;
}


TEST(wellSolverCase, producedSpeciesReachTheRegion)
{
    // A closed reservoir of a compressible oil of two species (0.2 and
    // 0.8) drained into the region of a multicomponent producer
    const phaseSpec oil(oilPhase(0.75, 2.4e3));
    const std::vector<phaseSpec> phases(inRock({oil}));

    const double h = 2, dx = 10;
    wellRegionCase c(5, dx, h, phases, 1e7, 9e6);
    c.addSpecies(oil, {{"C1", 16, 0.2, 0.2}, {"C10", 142, 0.8, 0.8}});
    c.useMultiComponentSources();
    c.writeWellSolver("", "wellSolverMultiComponent");

    const double deltaT = 5;
    const int nSteps = 6;
    // The data file: the oil, then its two species
    const std::vector<std::vector<double>> rows = runWellCase(c, deltaT, nSteps);
    ASSERT_EQ(rows.size(), size_t(nSteps));
    double out = 0;
    for (const std::vector<double>& row : rows)
    {
        ASSERT_EQ(row.size(), 4u);
        out += row[2]*deltaT;
    }

    const std::string end = c.timeName(nSteps*deltaT);
    const double lost =
        phaseMass(c, "0", c.nCells(), dx*dx*h, oil, "C1")
      - phaseMass(c, end, c.nCells(), dx*dx*h, oil, "C1");
    const double gained =
        phaseMass(c, end + "/well", 2, 0.2*0.2*h, oil, "C1")
      - phaseMass(c, "0/well", 2, 0.2*0.2*h, oil, "C1");

    ASSERT_GT(lost, 0);
    EXPECT_NEAR(out + gained, lost, 1e-6*lost);
}


// The reservoir's pressure around dips, at 1000 s alone, by 6e6 Pa, with
// one outer iteration per step: the phases' fractions grow with their
// falling densities, the step to 1000 s overfills the cells that the
// pressure has not yet given the volume back, and the reservoir repeats it
// with shorter steps, which pass by the dip. The data file holds a row for
// each step that stood, none for a step that was repeated
TEST(wellSolverCase, aRepeatedStepLeavesNoRowInTheDataFile)
{
    const phaseSpec water(waterPhase(0.15, 7.4e3));
    const phaseSpec oil(oilPhase(0.6, 2.4e3));

    wellRegionCase c(5, 10, 2, inRock({water, oil}), 1e7, 1e7);
    c.writeWellSolver("typeOfWell injector;");
    c.writeSolution("nOuterCorrectors 1;");
    c.writeWellSolution("nOuterCorrectors 4;");
    c.writeControl(100, 20);
    c.replaceText("system/controlDict", "functions", "\n{",
        "adjustTimeStep yes;\nmaxCo 1e3;\nmaxDeltaT 100;\nfunctions");
    c.write("0/p_rgh", foamTestCase::fieldFile("volScalarField", "p_rgh",
        "[1 -1 -2 0 0 0 0]", "uniform 1e7",
        "\"(x|y).*\" { type uniformFixedValue; uniformValue table"
        " ((0 1e7) (999 1e7) (1000 4e6) (1001 1e7)); }\n"
        "    \"z.*\" { type fixedFluxPressure; value uniform 1e7; }"));

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_FALSE(linesWith(r.output, "Step cut: ").empty()) << r.output;

    // The steps that stood: a repeated step replaces the one it cut
    std::vector<double> stood;
    for (const std::string& line : linesWith(r.output, "Time = "))
    {
        if (line.compare(0, 7, "Time = ") != 0)
        {
            continue;
        }
        const double t = std::stod(line.substr(7));
        while (!stood.empty() && stood.back() >= t)
        {
            stood.pop_back();
        }
        stood.push_back(t);
    }

    const std::vector<std::vector<double>> rows = c.wellRows();
    ASSERT_EQ(rows.size(), stood.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_NEAR(rows[i][0], stood[i], 1e-9*stood[i]) << "row " << i;
    }
}


TEST(wellSolverCase, tubingKeepsTheCompositionAndItsRowsHoldIt)
{
    // Water of 0.1 salt in both meshes, produced in tubing mode by the
    // multicomponent well solver at the tubing's limit of 0.1 kg/s. The
    // species enter and leave with their phase at its composition, so the
    // region keeps 0.1 of salt in every cell, and every row of the data
    // file holds the columns of its header, the species' 0.1 and 0.9 of
    // the water that left, which comes to the tubing's limit once the
    // region's pressure has settled
    const phaseSpec water(waterPhase(0.75, 7.4e3));
    const std::vector<phaseSpec> phases(inRock({water}));

    wellRegionCase c(5, 10, 2, phases, 1e7, 5e6);
    c.fixOuterPressure(1e7);
    c.addSpecies(water, {{"salt", 58, 0.1, 0.1}, {"H2O", 18, 0.9, 0.9}});
    c.writeTubing({0, 1}, {3e6, 3e6}, 1e-4);
    c.replaceText("constant/fvModels", "type", ";",
        "type wellSolverMultiComponent");
    c.useMultiComponentSources();
    c.writeSolution("nOuterCorrectors 10;");

    const double deltaT = 10;
    const int nSteps = 3;
    c.writeControl(deltaT, nSteps);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string t = c.timeName(step*deltaT);
        for (const double Y : c.wellScalars(t + "/well/salt.water"))
        {
            EXPECT_NEAR(Y, 0.1, 1e-13) << t;
        }
    }

    const std::string data(c.read("postProcessing/producer/Mdots.dat"));
    EXPECT_NE
    (
        data.find("time\t\t\twater\t\t\tsalt.water\t\t\tH2O.water\n"),
        std::string::npos
    )
        << data;

    const std::vector<std::vector<double>> rows = c.wellRows();
    ASSERT_EQ(rows.size(), size_t(nSteps));
    for (const std::vector<double>& row : rows)
    {
        ASSERT_EQ(row.size(), 4u);
        EXPECT_LT(row[1], 0);
        EXPECT_NEAR(row[2], 0.1*row[1], 1e-13);
        EXPECT_NEAR(row[3], 0.9*row[1], 1e-13);
    }
    EXPECT_NEAR(rows.back()[1], -0.1, 1e-4);
}


//- An injector of the region's fluid: its type
class injector : public ::testing::TestWithParam<std::string> {};

TEST_P(injector, givesTheReservoirTheRegionsWaterAndItsSpecies)
{
    // A closed oil reservoir (water at 0.2 saturation, immobile at first
    // mobility but carried by the total one) fed by a region full of
    // water of 0.1 salt, at 2e6 Pa above it
    const std::string type(GetParam());

    const phaseSpec water(waterPhase(0.15, 7.4e3));
    const phaseSpec oil(oilPhase(0.6, 2.4e3));
    const std::vector<phaseSpec> phases(inRock({water, oil}));

    const double h = 2, dx = 10;
    wellRegionCase c(5, dx, h, phases, 1e7, 1.2e7);
    c.addSpecies(water, {{"salt", 58, 0, 0.1}, {"H2O", 18, 1, 0.9}});

    if (type == "injectorSolver")
    {
        c.writeWellSolver("", type);
    }
    else
    {
        c.useMultiComponentSources();
        c.writeWellSolver("typeOfWell injector;", type);
    }
    c.writeSolution("nOuterCorrectors 20;");
    c.writeWellSolution("nOuterCorrectors 4;");

    const double deltaT = 2;
    const int nSteps = 5;
    c.writeControl(deltaT, nSteps);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // What the reservoir received, step by step
    double injected = 0;
    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string t = c.timeName(step*deltaT);
        for (const double q : c.readScalars(t + "/producer.water"))
        {
            injected += q*deltaT;
        }
        for (const double q : c.readScalars(t + "/producer.oil"))
        {
            EXPECT_EQ(q, 0) << t;
        }
    }
    ASSERT_GT(injected, 0);

    const std::string end = c.timeName(nSteps*deltaT);
    const double V = dx*dx*h;
    const int n = c.nCells();

    EXPECT_NEAR
    (
        phaseMass(c, end, n, V, water) - phaseMass(c, "0", n, V, water),
        injected,
        1e-8*injected
    );

    const double oil0 = phaseMass(c, "0", n, V, oil);
    EXPECT_NEAR(phaseMass(c, end, n, V, oil), oil0, 1e-12*oil0);

    EXPECT_NEAR
    (
        phaseMass(c, end, n, V, water, "salt")
      - phaseMass(c, "0", n, V, water, "salt"),
        0.1*injected,
        1e-6*injected
    );
}

INSTANTIATE_TEST_SUITE_P
(
    types, injector,
    ::testing::Values("injectorSolver", "wellSolverMultiComponent")
);


//- An injector of the region's water into a box of oil at steps of ten
//  days: its type, and whether the box is open at its sides
struct longStepsCase
{
    const char* type;
    bool open;
};

class injectorAtLongSteps : public ::testing::TestWithParam<longStepsCase> {};

TEST_P(injectorAtLongSteps, fillsItsCellsAndTheReservoirGainsWhatItReceives)
{
    // Water 2e6 Pa above the oil, three outer iterations a step. The
    // transport injects the volume that the pressure made room for: into
    // the open box of incompressible fluids many times the connection
    // cell's pores pass in a step, and every cell's fluids fill its pores;
    // the closed box of compressible ones, whose pressure soon reaches the
    // region's (the well then at its minimum drive), gains the water it
    // receives
    const longStepsCase lc = GetParam();
    const std::string type(lc.type);

    const phaseSpec water(waterPhase(0.15, lc.open ? 0 : 7.4e3));
    const phaseSpec oil(oilPhase(0.6, lc.open ? 0 : 2.4e3));

    const double h = 2, dx = 10;
    wellRegionCase c(5, dx, h, inRock({water, oil}), 1e7, 1.2e7);
    if (lc.open)
    {
        c.fixOuterPressure(1e7);
    }
    c.writeWellSolver
    (
        type == "injectorSolver" ? "" : "typeOfWell injector;",
        type
    );
    c.writeSolution("nOuterCorrectors 3;");
    c.writeWellSolution("nOuterCorrectors 2;");

    const double deltaT = 864000;
    const int nSteps = 5;
    c.writeControl(deltaT, nSteps);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "Step cut").empty()) << r.output;

    const int n = c.nCells();
    const double V = dx*dx*h;
    double injected = 0;
    double previous = phaseMass(c, "0", n, V, water);
    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string t = c.timeName(step*deltaT);

        double received = 0;
        for (const double q : c.readScalars(t + "/producer.water"))
        {
            received += q*deltaT;
        }
        ASSERT_GT(received, 0) << t;
        injected += received;

        if (!lc.open)
        {
            const double m = phaseMass(c, t, n, V, water);
            EXPECT_NEAR(m - previous, received, 1e-8*received) << t;
            previous = m;
            continue;
        }

        // The pores of every cell full
        const std::vector<double> aw = c.readScalars(t + "/alpha.water");
        const std::vector<double> ao = c.readScalars(t + "/alpha.oil");
        for (int celli = 0; celli < n; ++celli)
        {
            EXPECT_NEAR((aw[celli] + ao[celli])/0.75, 1, 1e-8)
                << t << " cell " << celli;
        }
    }

    if (lc.open)
    {
        // Many pore volumes of the connection cell in each step
        EXPECT_GT(injected/1000, nSteps*10*0.75*V);
    }
}

INSTANTIATE_TEST_SUITE_P
(
    cases, injectorAtLongSteps,
    ::testing::Values
    (
        longStepsCase{"injectorSolver", true},
        longStepsCase{"wellSolver", true},
        longStepsCase{"injectorSolver", false},
        longStepsCase{"wellSolver", false}
    ),
    [](const ::testing::TestParamInfo<longStepsCase>& i)
    {
        return std::string(i.param.type) + (i.param.open ? "Open" : "Closed");
    }
);


TEST(wellSolverCase, injectorsRegionWritesFractionsThatAContinuedRunReads)
{
    // The injector of compressible water of the test above, whose region's
    // pressure falls as it gives: its fractions, not solved, keep filling
    // the region's pipe exactly, so that a run continued from any time it
    // wrote reads them
    const phaseSpec water(waterPhase(0.15, 7.4e3));
    const phaseSpec oil(oilPhase(0.6, 2.4e3));

    wellRegionCase c(5, 10, 2, inRock({water, oil}), 1e7, 1.2e7);
    c.writeWellSolver("", "injectorSolver");
    c.writeSolution("nOuterCorrectors 4;");
    c.writeWellSolution("nOuterCorrectors 2;");

    const double deltaT = 2;
    for (const int nSteps : {3, 5})
    {
        c.writeControl(deltaT, nSteps);
        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << r.output;
    }

    for (int step = 1; step <= 5; ++step)
    {
        const std::string t = c.timeName(step*deltaT) + "/well/";
        const std::vector<double> aw = c.wellScalars(t + "alpha.water");
        const std::vector<double> ao = c.wellScalars(t + "alpha.oil");
        for (int celli = 0; celli < c.nWellCells(); ++celli)
        {
            EXPECT_LE(aw[celli], 1) << t << celli;
            EXPECT_GE(ao[celli], 0) << t << celli;
            EXPECT_NEAR(aw[celli] + ao[celli], 1, 1e-15) << t << celli;
        }
    }
}


TEST(wellSolverCase, injectorGivesTheReservoirWhatItsRegionGivesOfATrace)
{
    // A closed oil reservoir fed by a region of water that holds 1e-6 of
    // oil, at 2e6 Pa above it. Per phase, the reservoir gains what the
    // region gives: what entered the region through its outlet less what
    // the region gained
    const phaseSpec water(waterPhase(0.15, 7.4e3));
    const phaseSpec oil(oilPhase(0.6, 2.4e3));
    const std::vector<phaseSpec> phases(inRock({water, oil}));

    const double h = 2, dx = 10;
    wellRegionCase c(5, dx, h, phases, 1e7, 1.2e7);
    const std::string z = "\".*\" { type zeroGradient; }";
    c.write("0/well/alpha.water", foamTestCase::fieldFile("volScalarField",
        "alpha.water", "[0 0 0 0 0 0 0]", "uniform 0.999999", z));
    c.write("0/well/alpha.oil", foamTestCase::fieldFile("volScalarField",
        "alpha.oil", "[0 0 0 0 0 0 0]", "uniform 1e-6", z));
    c.writeWellSolver("typeOfWell injector;");

    const double deltaT = 2;
    const int nSteps = 5;
    // Columns time, water, oil: what left the region through its outlet
    const std::vector<std::vector<double>> rows = runWellCase(c, deltaT, nSteps);
    ASSERT_EQ(rows.size(), size_t(nSteps));

    const std::string end = c.timeName(nSteps*deltaT);
    const int n = c.nCells();
    const int nW = c.nWellCells();
    for (const int col : {1, 2})
    {
        const phaseSpec& phase = col == 1 ? water : oil;

        double received = 0;
        double enteredRegion = 0;
        for (int step = 1; step <= nSteps; ++step)
        {
            const std::string t = c.timeName(step*deltaT);
            for (const double q : c.readScalars(t + "/producer." + phase.name))
            {
                received += q*deltaT;
            }
            enteredRegion -= rows[step - 1][col]*deltaT;
        }
        ASSERT_GT(received, 0) << phase.name;

        const double regionGained =
            phaseMass(c, end + "/well", nW, 0.2*0.2*h, phase)
          - phaseMass(c, "0/well", nW, 0.2*0.2*h, phase);
        const double inPlace = phaseMass(c, "0", n, dx*dx*h, phase);
        const double reservoirGained =
            phaseMass(c, end, n, dx*dx*h, phase) - inPlace;

        EXPECT_NEAR(received, enteredRegion - regionGained, 1e-6*received)
            << phase.name;
        // To the round-off of the mass in place, where the trace is small
        EXPECT_NEAR(reservoirGained, received, 1e-6*received + 1e-12*inPlace)
            << phase.name;
    }
}


//- A wrong input of the well solver and the message that names it
struct badInput
{
    const char* name;
    std::function<void(wellRegionCase&)> spoil;
    const char* message;
};

class wellSolverBadInput : public ::testing::TestWithParam<badInput> {};

TEST_P(wellSolverBadInput, stopsNamingTheCauseAndWritesNothing)
{
    const badInput& bi = GetParam();

    const std::vector<phaseSpec> phases
    (
        inRock({waterPhase(0.75), oilPhase(0)})
    );

    wellRegionCase c(5, 10, 2, phases, 1e7, 9e6);
    c.writeWellSolver();
    c.writeControl(1, 1);
    bi.spoil(c);

    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(bi.message), std::string::npos) << r.output;
    EXPECT_FALSE(c.exists("1"));
    EXPECT_FALSE(c.exists("postProcessing"));
}

INSTANTIATE_TEST_SUITE_P
(
    cases, wellSolverBadInput,
    ::testing::Values
    (
        badInput
        {
            "missingRegion",
            [](wellRegionCase& c) { c.writeWellSolver("region wells;"); },
            "region wells: there is no directory"
        },
        badInput
        {
            "missingRegionFile",
            [](wellRegionCase& c) { c.run("rm 0/well/wellGeom"); },
            "0/well/wellGeom"
        },
        badInput
        {
            "nearWellZoneNotASourceModel",
            [](wellRegionCase& c) { c.writeWellSolver("nearWellZone inflow;"); },
            "have no wellMassSource entry inflow"
        },
        badInput
        {
            "wellPhaseMissing",
            [](wellRegionCase& c)
            {
                c.replaceText("constant/well/phaseProperties", "phases",
                    ");", "phases ( water ");
            },
            "has no moving phase oil"
        },
        badInput
        {
            "wellGeomOutsideTheReservoir",
            [](wellRegionCase& c)
            {
                c.replaceText("0/well/wellGeom", "((", ")", "((25 25 7");
            },
            "(25 25 7) of wellGeom in cell 0 of the well region well lies"
            " outside the reservoir"
        },
        badInput
        {
            "angTotalZero",
            [](wellRegionCase& c) { c.writeWellSolver("angTotal 0;"); },
            "Model producer: angTotal = 0 is out of range: it must lie in (0, 360]"
        },
        badInput
        {
            "angTotalAboveFullCircle",
            [](wellRegionCase& c) { c.writeWellSolver("angTotal 400;"); },
            "angTotal = 400 is out of range: it must lie in (0, 360]"
        },
        badInput
        {
            "maxMassFlowRateZero",
            [](wellRegionCase& c)
            {
                c.writeWellSolver("maxMassFlowRate 0;");
            },
            "Model producer: maxMassFlowRate = 0 is out of range: it must lie in (0, inf)"
        },
        badInput
        {
            "maxMassFlowRateNegative",
            [](wellRegionCase& c)
            {
                c.writeWellSolver("maxMassFlowRate -5;");
            },
            "maxMassFlowRate = -5 is out of range"
        },
        badInput
        {
            "outletPatchMissing",
            [](wellRegionCase& c)
            {
                c.writeWellSolver("outletPatchName top;");
            },
            "outletPatchName top: the well region well has no such patch"
        },
        badInput
        {
            "nearWellCellsNotTheWellCells",
            [](wellRegionCase& c)
            {
                c.replaceText("constant/well/fvModels", "selectionMode",
                    "fieldValues", "selectionMode all;\n    ");
            },
            "the 2 cells of the near-well source model are not the 1 well"
            " cells"
        },
        badInput
        {
            "injectorWellPhaseWithoutTheReservoirsSpecies",
            [](wellRegionCase& c)
            {
                // Salt water in the reservoir, pure water in the region
                const std::string thermo
                (
                    "constant/well/thermophysicalProperties.water"
                );
                c.run("cp " + thermo + " pureWater");
                c.addSpecies
                (
                    waterPhase(0.75),
                    {{"salt", 58, 0.1, 0}, {"H2O", 18, 0.9, 1}}
                );
                c.run
                (
                    "mv pureWater " + thermo
                  + " && rm 0/well/salt.water 0/well/H2O.water"
                );
                c.writeWellSolver("typeOfWell injector;");
            },
            "Phase water of the well region well has no species salt of the"
            " reservoir's phase water"
        },
        badInput
        {
            "wellTypeUnknown",
            [](wellRegionCase& c) { c.writeWellSolver("typeOfWell driller;"); },
            "driller"
        },
        badInput
        {
            "keywordMissing",
            [](wellRegionCase& c)
            {
                c.replaceText("constant/fvModels", "angTotal", "nearWellZone",
                    "");
            },
            "Entry 'angTotal' not found"
        },

        // A model after the well fails: the run stops at its start, and
        // the well leaves no data file
        badInput
        {
            "laterModelFails",
            [](wellRegionCase& c)
            {
                c.write
                (
                    "constant/fvModels",
                    c.read("constant/fvModels")
                  + "later { type noSuchModel; }\n"
                );
            },
            "Unknown fvModel type noSuchModel"
        },

        // Fields of the region that are not numbers
        badInput
        {
            "wellGeomNotANumber",
            [](wellRegionCase& c)
            {
                notANumberInWellField<Foam::volVectorField>(c, "wellGeom");
            },
            "wellGeom component x = nan in cell 0 is out of range"
        },
        badInput
        {
            "p_rghNotANumber",
            [](wellRegionCase& c)
            {
                notANumberInWellField<Foam::volScalarField>(c, "p_rgh");
            },
            "p_rgh = nan in cell 0 is out of range"
        },
        badInput
        {
            "SkinNotANumber",
            [](wellRegionCase& c)
            {
                c.write("0/well/Skin", foamTestCase::uniformScalarField
                (
                    "Skin", "[0 0 0 0 0 0 0]", 1
                ));
                notANumberInWellField<Foam::volScalarField>(c, "Skin");
            },
            "Skin = nan in cell 0 is out of range"
        },

        // Tubing mode
        badInput
        {
            "tubingTableNegativeDrop",
            [](wellRegionCase& c)
            {
                writeTubing(c, {0, 1e-4, 2e-4}, {3e6, 3.1e6, -1e5});
            },
            "dp = -1e+05 (value 2 of the list) is out of range: it must lie"
            " in [0, inf)"
        },
        badInput
        {
            "whpNegative",
            [](wellRegionCase& c)
            {
                writeTubing(c, {0, 1}, {3e6, 3e6}, "whp -2e5;");
            },
            "Model producer: whp = -2e+05 is out of range: it must lie in"
            " [0, inf)"
        },
        badInput
        {
            "tubingZoneIsTheNearWellZone",
            [](wellRegionCase& c)
            {
                writeTubing(c, {0, 1}, {3e6, 3e6}, "tubingZone nearWell;");
            },
            "tubingZone nearWell is the nearWellZone nearWell"
        },
        badInput
        {
            "tubingZoneEmpty",
            [](wellRegionCase& c)
            {
                writeTubing(c, {0, 1}, {3e6, 3e6}, "tubingZone tubes;");
                c.replaceText("constant/well/polyMesh/cellZones", "2\n(",
                    "\nnearWell", "3\n(\ntubes\n{\n    type cellZone;\n"
                    "    cellLabels List<label> 0();\n}");
            },
            "tubingZone tubes: the cell zone tubes of the well region well"
            " has no cells"
        }
    ),
    [](const ::testing::TestParamInfo<badInput>& i) { return i.param.name; }
);


// ************************************************************************* //
