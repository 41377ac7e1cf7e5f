/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Start-up of the solver program on small cases: the printed lines, the
    errors of missing input, the gravity potential with and without a
    reference height, the "pMin" warning and local time stepping; and the
    first pressure solution of a fresh start at the contacts of layers at
    rest: a gas cap over oil over water stays at rest, and drawn down by a
    well in its oil its first 10-day step with one outer corrector takes
    the rate of three, with the pressure by PCG and by GAMG, as do the
    water-oil producer tutorials.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>
#include <cmath>
#include <algorithm>
#include <map>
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

// * * * * * * * * * * * * The first pressure at a contact * * * * * * * * //

const double day = 86400;


//- A closed box of rock (porosity 0.2, 1 D across, 0.1 D along z), 5 x 5
//  x 6 cells of 20 x 20 x 5 m, holding layers at rest of one phase each:
//  each row of cells of water (1000 kg/m3), oil (800 kg/m3) or gas (a
//  perfect gas, 137.5 kg/m3 at 200 bar), of viscosities 1, 2 and 0.02 cP;
//  the liquids of constant density, or compressible as in the tutorials
//  (3.9e-13 and 1.5e-12 1/Pa). Each
//  cell's pressure is the discrete hydrostatics of the pressure equation,
//  p(k+1) - p(k) = -g dz (rho(k) + rho(k+1))/2, each row's density that
//  of its phase at its pressure: at a contact each phase's pressure is
//  continuous at the contact's height, so that every phase lies still on
//  its own side (the heavier below) and none has mobility on the other.
//  With wells: a producer (bhpProd, 10 bar of drawdown) in the centre cell
//  of the third row, at the reference height, and 20 m3/day of water into
//  the corner cell of the bottom row
struct layeredBox
:
    public solverCase
{
    static constexpr double dz = 5;
    static constexpr double pTop = 2e7;
    static constexpr double T = 350;
    static constexpr double injected = 20*1000/86400.0;

    //- The phase of each row of cells, from the bottom
    const std::vector<std::string> rows_;

    //- The moving phases of the rows, and the rock
    const std::vector<phaseSpec> phases_;

    static boxSpec box()
    {
        boxSpec b;
        b.nx = b.ny = 5;
        b.nz = 6;
        b.Lx = b.Ly = 100;
        b.Lz = 6*dz;
        return b;
    }

    static std::vector<phaseSpec> phases
    (
        const std::vector<std::string>& rows,
        const bool compressibleLiquids
    )
    {
        std::vector<phaseSpec> ph;
        for (const std::string name : {"water", "oil", "gas"})
        {
            if (std::find(rows.begin(), rows.end(), name) == rows.end())
            {
                continue;
            }
            phaseSpec p;
            p.name = name;
            p.T = T;
            if (name == "oil")
            {
                p.rho0 = 800;
                p.R = compressibleLiquids ? 2.4e6 : 0;
            }
            else if (name == "gas")
            {
                p.rho0 = 0;
                p.R = 8314.47/20;
            }
            else
            {
                p.R = compressibleLiquids ? 7.4e6 : 0;
            }
            ph.push_back(p);
        }
        phaseSpec rock;
        rock.name = "rock";
        rock.stationary = true;
        rock.rho0 = 2650;
        rock.alpha = "uniform 0.8";
        rock.T = T;
        ph.push_back(rock);
        return ph;
    }

    //- The phase of a row
    const phaseSpec& rowPhase(const int k) const
    {
        for (const phaseSpec& ph : phases_)
        {
            if (ph.name == rows_[k])
            {
                return ph;
            }
        }
        throw std::runtime_error("no phase " + rows_[k]);
    }

    //- Index of the producer's cell and the height of its centre
    static constexpr int wellCell = 2*25 + 2*5 + 2;
    static constexpr double wellZ = 2.5*dz;

    layeredBox
    (
        const std::vector<std::string>& rows,
        const bool compressibleLiquids,
        const bool wells
    )
    :
        solverCase(box(), phases(rows, compressibleLiquids), 0, g),
        rows_(rows),
        phases_(phases(rows, compressibleLiquids))
    {
        // The rows' pressures down from the top row, each row's density at
        // its own pressure (rho = rho0 + p/(R T))
        std::vector<double> pRow(rows_.size());
        pRow.back() = pTop;
        for (int k = rows_.size() - 2; k >= 0; --k)
        {
            const phaseSpec& ph = rowPhase(k);
            const double b = ph.R > 0 ? g*dz/(2*ph.R*T) : 0;
            pRow[k] =
                (
                    pRow[k + 1]
                  + g*dz*(rowPhase(k + 1).rho(pRow[k + 1]) + ph.rho0)/2
                )/(1 - b);
        }

        for (const phaseSpec& ph : phases_)
        {
            if (ph.name != "water" && !ph.stationary)
            {
                replaceFirst
                (
                    *this, "constant/thermophysicalProperties." + ph.name,
                    "mu 1e-3;", ph.name == "oil" ? "mu 2e-3;" : "mu 2e-5;"
                );
            }
        }

        writeHRef(wellZ);
        std::vector<double> p, pRgh;
        std::map<std::string, std::vector<double>> alphas;
        for (int i = 0; i < nCells(); ++i)
        {
            const int k = i/25;
            p.push_back(pRow[k]);
            pRgh.push_back
            (
                pRow[k] - rowPhase(k).rho(pRow[k])*g*(wellZ - zCentre(i))
            );
            for (const phaseSpec& ph : phases_)
            {
                if (!ph.stationary)
                {
                    alphas[ph.name].push_back(ph.name == rows_[k] ? 0.2 : 0);
                }
            }
        }
        for (const auto& a : alphas)
        {
            writeAlpha("0", a.first, nonuniform(a.second));
        }
        write
        (
            "0/p",
            fieldFile
            (
                "volScalarField", "p", "[1 -1 -2 0 0 0 0]", nonuniform(p),
                "\".*\" { type calculated; value uniform 2e7; }"
            )
        );
        write
        (
            "0/p_rgh",
            fieldFile
            (
                "volScalarField", "p_rgh", "[1 -1 -2 0 0 0 0]",
                nonuniform(pRgh),
                "\".*\" { type fixedFluxPressure; value uniform 2e7; }"
            )
        );
        writePimple("fluidStaticInitialisation no;");

        if (wells)
        {
            std::ostringstream os;
            os.precision(17);
            os  << header("dictionary", "fvModels", "constant")
                << "producer\n{\n    type bhpProd;\n"
                << "    selectionMode points;\n    points ((50 50 " << wellZ
                << "));\n    wellRadius 0.1;\n    Pbh "
                << p[wellCell] - 1e6 << ";\n    fieldValues {";
            for (const std::string& phase : movingPhases())
            {
                os  << " U." << phase << " (0 0 0);";
            }
            os  << " }\n}\n"
                << "injector\n{\n    type semiImplicitSource;\n"
                << "    selectionMode points;\n    points ((10 10 "
                << dz/2 << "));\n    volumeMode absolute;\n"
                << "    sources { thermo:rho.water { explicit " << injected
                << "; implicit 0; } }\n}\n";
            write("constant/fvModels", os.str());
        }
    }

    //- The names of the moving phases
    std::vector<std::string> movingPhases() const
    {
        std::vector<std::string> names;
        for (const phaseSpec& ph : phases_)
        {
            if (!ph.stationary)
            {
                names.push_back(ph.name);
            }
        }
        return names;
    }

    //- Fixed 10-day steps, the outer correctors and the pressure's solver
    void writeRun
    (
        const int nSteps,
        const int nOuter,
        const std::string& solver
    ) const
    {
        writeProducerControl(10*day, nSteps, movingPhases());
        if (nOuter != 1)
        {
            replaceFirst
            (
                *this, "system/fvSolution", "nOuterCorrectors 1;",
                "nOuterCorrectors " + std::to_string(nOuter) + ";"
            );
        }
        if (solver == "GAMG")
        {
            replaceFirst
            (
                *this, "system/fvSolution",
                "solver PCG; preconditioner DIC;",
                "solver GAMG; smoother GaussSeidel;"
            );
        }
    }

    //- Each moving phase's mass in the box at a written time
    std::map<std::string, double> masses(const std::string& t) const
    {
        const std::vector<double> p(readScalars(t + "/p"));
        std::map<std::string, double> m;
        for (const phaseSpec& ph : phases_)
        {
            if (ph.stationary)
            {
                continue;
            }
            const std::vector<double> alpha
            (
                readScalars(t + "/alpha." + ph.name)
            );
            for (int i = 0; i < nCells(); ++i)
            {
                m[ph.name] += alpha[i]*ph.rho(p[i])*20*20*dz;
            }
        }
        return m;
    }

    //- The producer's rate of a phase at a written time (kg/s, negative)
    double rate(const std::string& t, const std::string& phase) const
    {
        double q = 0;
        for (const double qi : readScalars(t + "/producer." + phase))
        {
            q += qi;
        }
        return q;
    }

    //- The largest miss of a cell's pores by its fractions
    double poreMiss(const std::string& t) const
    {
        std::vector<double> fill(nCells(), 0);
        for (const std::string& phase : movingPhases())
        {
            const std::vector<double> alpha
            (
                readScalars(t + "/alpha." + phase)
            );
            for (int i = 0; i < nCells(); ++i)
            {
                fill[i] += alpha[i]/0.2;
            }
        }
        double miss = 0;
        for (const double f : fill)
        {
            miss = std::max(miss, std::abs(f - 1));
        }
        return miss;
    }
};


//- A small version of the gas cap of the benchmark: an aquifer in the
//  bottom row, oil in the four above it, gas in the top row
const std::vector<std::string> gasCap
{
    "water", "oil", "oil", "oil", "oil", "gas"
};


//- The first solution of p_rgh of a run's output: its solver's line
std::string firstPressureSolve(const std::string& output)
{
    const std::vector<std::string> lines
    (
        linesWith(output, "Solving for p_rgh")
    );
    return lines.empty() ? std::string() : lines.front();
}


//- Whether the solver's line ends at the 1000 iterations it may take
bool stalled(const std::string& line)
{
    const std::string end("No Iterations 1000");
    return
        line.size() >= end.size()
     && line.compare(line.size() - end.size(), end.size(), end) == 0;
}


// Without wells, layers of compressible water and oil at rest stay at
// rest, with one outer corrector and with three: each cell's fractions
// and pressure as they started, through the first pressure solution (which
// gives the contact's faces the cells' total mobility for the change of
// the pressure) and the next. On the pressure itself, as a mobility of
// each phase, the contact would be driven to the pressure at which the
// phases' mobility-weighted densities balance, the liquids compressed
TEST(firstPressureAtAContact, layersAtRestStayAtRest)
{
    for (const int nOuter : {1, 3})
    {
        SCOPED_TRACE(std::to_string(nOuter) + " outer correctors");

        layeredBox c
        (
            {"water", "water", "water", "oil", "oil", "oil"}, true, false
        );
        c.writeRun(2, nOuter, "PCG");

        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << r.output;

        const std::vector<double> p0(c.readScalars("0/p"));
        for (const std::string t : {"864000", "1728000"})
        {
            for (const std::string& phase : c.movingPhases())
            {
                const std::vector<double> alpha0
                (
                    c.readScalars("0/alpha." + phase)
                );
                const std::vector<double> alpha
                (
                    c.readScalars(t + "/alpha." + phase)
                );
                for (int i = 0; i < c.nCells(); ++i)
                {
                    EXPECT_NEAR(alpha[i], alpha0[i], 1e-12)
                        << phase << " in cell " << i << " at " << t;
                }
            }

            const std::vector<double> p(c.readScalars(t + "/p"));
            for (int i = 0; i < c.nCells(); ++i)
            {
                EXPECT_NEAR(p[i], p0[i], 1e-8*p0[i])
                    << "cell " << i << " at " << t;
            }
        }
    }
}


// Drawn down by the producer, the oil's first 10-day step with the
// pressure by PCG and by GAMG (which did not solve the first matrix, the
// contacts' faces at 1e-8 of the others' coefficients), with one outer
// corrector and with three: every run stands and solves every matrix,
// every cell fills its pores, each phase's mass changes by what the wells
// take and give, one corrector takes the rate of three within 5 % (by
// PCG it took a third of it: the first pressure passed no pressure-driven
// flow across the contacts), and the two solvers give the same rates
TEST(firstPressureAtAContact, firstStepUnderAGasCapTakesTheRateOfThreeCorrectors)
{
    std::map<std::string, std::map<int, double>> rates;
    for (const std::string solver : {"PCG", "GAMG"})
    {
        for (const int nOuter : {1, 3})
        {
            SCOPED_TRACE
            (
                solver + ", " + std::to_string(nOuter) + " outer correctors"
            );

            layeredBox c(gasCap, false, true);
            c.writeRun(1, nOuter, solver);

            const runResult r = c.runSolver();
            ASSERT_EQ(r.status, 0) << r.output;
            const std::string first(firstPressureSolve(r.output));
            ASSERT_FALSE(first.empty()) << r.output;
            EXPECT_FALSE(stalled(first)) << first;

            const std::string t("864000");
            EXPECT_LT(c.poreMiss(t), 1e-6);

            const std::map<std::string, double> m0(c.masses("0"));
            const std::map<std::string, double> m(c.masses(t));
            double total = 0;
            for (const auto& mi : m0)
            {
                const double q = c.rate(t, mi.first);
                const double in = mi.first == "water" ? c.injected : 0;
                EXPECT_LE(q, 0) << mi.first;
                EXPECT_NEAR
                (
                    m.at(mi.first) - mi.second,
                    (q + in)*10*day,
                    1e-8*(std::abs(q) + in)*10*day + 1e-12*mi.second
                )   << mi.first;
                total += q;
            }
            rates[solver][nOuter] = total;
        }

        ASSERT_LT(rates[solver][3], 0) << solver;
        EXPECT_NEAR
        (
            rates[solver][1],
            rates[solver][3],
            0.05*std::abs(rates[solver][3])
        )   << solver;
    }

    for (const int nOuter : {1, 3})
    {
        EXPECT_NEAR
        (
            rates["GAMG"][nOuter],
            rates["PCG"][nOuter],
            1e-6*std::abs(rates["PCG"][nOuter])
        )   << nOuter << " outer correctors";
    }
}


// The producer tutorials (bhpProd, and the well solver with its region)
// at a fixed 10-day first step: one outer corrector takes the producer's
// rate of three within 5 % (it took 0.5 % of it), and the tutorials'
// solvers of p_rgh (GAMG, PCG) solve every matrix
class firstStepOfAProducer : public ::testing::TestWithParam<std::string> {};

TEST_P(firstStepOfAProducer, oneCorrectorTakesTheRateOfThree)
{
    const std::string tutorial = GetParam();
    const std::string env
    (
        "export ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' && "
    );

    std::map<int, double> rates;
    for (const int nOuter : {1, 3})
    {
        SCOPED_TRACE(std::to_string(nOuter) + " outer correctors");

        foamTestCase c;
        const runResult copied = c.run
        (
            "rm -rf * && cp -r '" ZAVRON_SOURCE_DIR "/tutorials/" + tutorial
          + "/.' ."
        );
        ASSERT_EQ(copied.status, 0) << copied.output;

        replaceFirst
        (
            c, "system/fvSolution", "nOuterCorrectors +3;",
            "nOuterCorrectors " + std::to_string(nOuter) + ";"
        );
        replaceFirst(c, "system/controlDict", "\\nendTime +[0-9]+;", "\nendTime 864000;");
        replaceFirst(c, "system/controlDict", "\\ndeltaT +[0-9]+;", "\ndeltaT 864000;");
        replaceFirst
        (
            c, "system/controlDict", "adjustTimeStep +yes;",
            "adjustTimeStep no;"
        );
        replaceFirst
        (
            c, "system/controlDict", "writeInterval +[0-9]+;",
            "writeInterval 864000;"
        );

        const runResult r = c.run(env + "./Allrun");
        ASSERT_EQ(r.status, 0) << r.output << c.read("log.zavronFoam");
        const std::string log(c.read("log.zavronFoam"));
        EXPECT_NE(log.find("\nEnd\n"), std::string::npos) << log;
        const std::string first(firstPressureSolve(log));
        ASSERT_FALSE(first.empty()) << log;
        EXPECT_FALSE(stalled(first)) << first;

        double total = 0;
        for (const std::string phase : {"water", "oil"})
        {
            const std::string text(c.read("864000/producer." + phase));
            for (const double q : internalScalars(text, 0, phase))
            {
                total += q;
            }
        }
        rates[nOuter] = total;
    }

    ASSERT_LT(rates[3], 0);
    EXPECT_NEAR(rates[1], rates[3], 0.05*std::abs(rates[3]));
}

INSTANTIATE_TEST_SUITE_P
(
    tutorials, firstStepOfAProducer,
    ::testing::Values("waterOilBhpProd", "waterOilWellRegion")
);

} // End anonymous namespace


// ************************************************************************* //
