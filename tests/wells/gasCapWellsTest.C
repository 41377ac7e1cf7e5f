/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The well tutorials with a gas cap at the fixed 1- and 10-day steps
    that users run from their start: every producer and injector type,
    rates held (at a cap, at the minimum drive: the held injector's first
    step) or not, with 1, 2, 3 and 30 outer correctors (the last until the
    total flux holds). Every step stands (none cut, the run ends), every
    cell fills its pores to 1e-6 at every step (a step is solved again
    until it does), each phase's mass in the reservoir changes by what the
    wells and the aquifer exchanged with it, each phase that the reservoir
    gives a well region is what that region took, and a capped phase
    leaves at most at its cap. The tubing table's rate limit holds the oil
    of the tubing tutorial with one outer corrector.

\*---------------------------------------------------------------------------*/

#include "wellTutorialCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>

using namespace Foam::test;

namespace
{

//- What a case changes of its tutorial
struct wellSetup
{
    //- The rate cap of the tutorial's well solver (0: as it is)
    double cap = 0;

    //- The injector a wellSolver in place of the injectorSolver
    bool wellSolverInjector = false;

    //- The well solvers of the multicomponent types
    bool multiComponent = false;

    //- The injector's region 1e5 Pa below the reservoir, at its minimum
    //  drive; the producer removed (a closed box)
    bool heldInjector = false;
};


struct gasCapCase
{
    std::string name;
    const char* tutorial;
    wellSetup setup;
    int nOuter;
    bool untilFluxHolds;
    double days;
    int nSteps;
};


const double day = 86400;


//- A table's cases of a tutorial and a setup at fixed 1-day steps (four of
//  them) and 10-day steps (three), or only the first step, with the
//  corrector counts given for each (30: until the total flux holds)
std::vector<gasCapCase> cases
(
    const std::string& name,
    const char* tutorial,
    const wellSetup& setup,
    const std::vector<int>& oneDayOuters,
    const std::vector<int>& tenDayOuters,
    const bool firstStep = false
)
{
    std::vector<gasCapCase> table;
    for (const double days : {1.0, 10.0})
    {
        for (const int n : days == 1 ? oneDayOuters : tenDayOuters)
        {
            table.push_back
            (
                gasCapCase
                {
                    name + (days == 1 ? "OneDay" : "TenDays")
                  + (
                        n == 30
                      ? std::string("UntilTheFluxHolds")
                      : std::to_string(n)
                    ),
                    tutorial, setup, n, n == 30, days,
                    firstStep ? 1 : days == 1 ? 4 : 3
                }
            );
        }
    }
    return table;
}


//- The cases of several tables, in order
std::vector<gasCapCase> joined
(
    const std::vector<std::vector<gasCapCase>>& tables
)
{
    std::vector<gasCapCase> all;
    for (const std::vector<gasCapCase>& table : tables)
    {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}


//- The name of a case's test
std::string caseName(const ::testing::TestParamInfo<gasCapCase>& i)
{
    return i.param.name;
}


//- A case by its name, in the list of the tests
void PrintTo(const gasCapCase& gc, std::ostream* os)
{
    *os << gc.name;
}


class wellsUnderAGasCap : public ::testing::TestWithParam<gasCapCase> {};

} // End anonymous namespace


TEST_P(wellsUnderAGasCap, fillThePoresAndKeepEachPhaseAtEveryStep)
{
    const gasCapCase gc = GetParam();
    const wellSetup& setup = gc.setup;

    wellTutorialCase c(gc.tutorial, true);
    if (setup.heldInjector)
    {
        c.removeWell("producer");
        c.writeRegionPressure(2e7 - 1e5);
    }
    if (setup.wellSolverInjector)
    {
        c.injectAsWellSolver();
    }
    if (setup.cap > 0)
    {
        c.capRate(setup.wellSolverInjector ? "injector" : "producer", setup.cap);
    }
    if (setup.multiComponent)
    {
        c.useMultiComponentTypes();
    }
    c.writeSteps(gc.days*day, gc.nSteps);
    c.writeCorrectors(gc.nOuter, gc.untilFluxHolds);

    const runResult r = c.runTutorial();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("\nEnd"), std::string::npos) << r.output;

    // Every step stands, none cut, none left after its passes solved again
    // (at most 10), none with a capped phase above its cap
    EXPECT_TRUE(linesWith(r.output, "Step cut").empty()) << r.output;
    EXPECT_TRUE(linesWith(r.output, "passes again").empty()) << r.output;
    EXPECT_TRUE(linesWith(r.output, "left the reservoir at").empty())
        << r.output;
    if (setup.heldInjector)
    {
        EXPECT_FALSE(linesWith(r.output, "minimum drive").empty());
    }

    const std::vector<std::string> times(c.times());
    ASSERT_EQ(times.size(), size_t(gc.nSteps));

    const bool producerRegion =
        std::string(gc.tutorial) != "waterInjection";
    const std::string regionWell(producerRegion ? "producer" : "injector");
    const bool dataFile = producerRegion || setup.wellSolverInjector;
    const bool tubing = std::string(gc.tutorial) == "waterOilTubing";
    const std::vector<std::string> wells
    (
        setup.heldInjector
      ? std::vector<std::string>{"injector"}
      : producerRegion
      ? std::vector<std::string>{"producer"}
      : std::vector<std::string>{"injector", "producer"}
    );

    std::string t0("0");
    std::map<std::string, double> m0(c.reservoirMass(t0));
    std::map<std::string, double> mw0(c.regionMass(t0));
    for (const std::string& t : times)
    {
        const double dt = std::stod(t) - std::stod(t0);

        EXPECT_LT(c.poreMiss(t), 1e-6) << t;
        if (dataFile)
        {
            EXPECT_LT(c.regionMiss(t), 1e-6) << t;
        }

        // Each phase's mass in the reservoir changes by what the wells and
        // the aquifer gave it in the step: to round-off of the flows and of
        // the masses (written with 17 digits)
        const std::map<std::string, double> m(c.reservoirMass(t));
        const std::map<std::string, double> aquifer(c.aquiferInflow(t));
        const std::map<std::string, double> region(c.wellRate(regionWell, t));
        for (const std::string& phase : c.phases())
        {
            double gained = aquifer.at(phase);
            double flows = std::abs(gained);
            for (const std::string& well : wells)
            {
                const double q = c.wellRate(well, t).at(phase);
                gained += q;
                flows += std::abs(q);
            }
            EXPECT_NEAR
            (
                m.at(phase) - m0.at(phase),
                gained*dt,
                1e-8*flows*dt + 1e-12*m0.at(phase)
            )
                << phase << " in the reservoir at " << t;
        }

        // What the reservoir gave the well region is what it took: its
        // change of mass and what it passed through its outlet, its tubing
        // (whose rows are negative out of the region) or, for an injector,
        // its inlet (negative into the region)
        const std::map<std::string, double> mw(c.regionMass(t));
        if (dataFile)
        {
            const std::map<std::string, double> row(c.dataRow(regionWell, t));
            for (const std::string& phase : c.phases())
            {
                const double given = -region.at(phase)*dt;
                const double out = (tubing ? -1 : 1)*row.at(phase)*dt;
                const double taken = mw.at(phase) - mw0.at(phase) + out;
                EXPECT_NEAR
                (
                    given,
                    taken,
                    1e-6*(std::abs(given) + std::abs(out)) + 1e-9
                )
                    << phase << " between the meshes at " << t;
            }
        }

        // A capped phase leaves at most at its cap
        if (setup.cap > 0)
        {
            for (const std::string& phase : c.phases())
            {
                EXPECT_LE(std::abs(region.at(phase)), setup.cap*(1 + 1e-6))
                    << phase << " at " << t;
            }
        }

        t0 = t;
        m0 = m;
        mw0 = mw;
    }
}


//- The tubing tutorial without gas at 1-day steps: the table's rate limit
//  (0.5 l/s of oil at 800 kg/m3) holds the oil at the end of every step
//  with one outer corrector, whose pressure of the second step took the
//  oil above it
TEST(tubingLimit, holdsTheOilWithOneOuterCorrector)
{
    wellTutorialCase c("waterOilTubing", false);
    c.writeSteps(day, 4);
    c.writeCorrectors(1, false);

    const runResult r = c.runTutorial();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "left the reservoir at").empty())
        << r.output;

    double most = 0;
    for (const std::string& t : c.times())
    {
        EXPECT_LT(c.poreMiss(t), 1e-6) << t;
        const double oil = -c.wellRate("producer", t).at("oil");
        EXPECT_LE(oil, 0.4*(1 + 1e-6)) << t;
        most = std::max(most, oil);
    }

    // The limit binds
    EXPECT_GT(most, 0.4*(1 - 1e-6));
}


INSTANTIATE_TEST_SUITE_P
(
    producers, wellsUnderAGasCap,
    ::testing::ValuesIn
    (
        joined
        ({
            cases
            (
                "wellRegion", "waterOilWellRegion", {},
                {1, 2, 3, 30}, {1, 2, 3, 30}
            ),
            cases("tubing", "waterOilTubing", {}, {1, 3}, {1, 3}),
            cases
            (
                "gasCapped", "waterOilWellRegion", {2}, {1, 3}, {1, 2, 3, 30}
            ),
            cases
            (
                "multiComponent", "waterOilWellRegion", {0, false, true},
                {1}, {1}
            )
        })
    ),
    caseName
);


INSTANTIATE_TEST_SUITE_P
(
    injectors, wellsUnderAGasCap,
    ::testing::ValuesIn
    (
        joined
        ({
            cases("injectorSolver", "waterInjection", {}, {1, 3}, {1, 3}),
            cases
            (
                "multiComponent", "waterInjection", {0, true, true}, {}, {1}
            ),

            // The held injector's first step: a wellSolver at its cap,
            // either type at its minimum drive in a closed box
            cases
            (
                "wellSolverCapped", "waterInjection", {0.5, true},
                {2, 3}, {2, 3}, true
            ),
            cases
            (
                "injectorSolverAtItsMinimumDrive", "waterInjection",
                {0, false, false, true}, {2, 3}, {2, 3}, true
            ),
            cases
            (
                "wellSolverAtItsMinimumDrive", "waterInjection",
                {0, true, false, true}, {2, 3}, {2, 3}, true
            )
        })
    ),
    caseName
);


// ************************************************************************* //


//- The gas-capped well-region tutorial continued from a time it wrote
//  keeps the pressure it read and writes the fields of the uninterrupted
//  run, to round-off: a step leaves p_rgh of the mixture density of its
//  end fractions, as a continued run computes it (of the pressure
//  solution's density, the continued run's pressure left the uninterrupted
//  run's by a few pascals, its fractions by 2e-8)
TEST(gasCapContinuedRun, writesTheFieldsOfTheUninterruptedRun)
{
    wellTutorialCase c("waterOilWellRegion", true);
    c.writeSteps(day, 6);
    c.writeCorrectors(1, false);

    const runResult r = c.runTutorial();
    ASSERT_EQ(r.status, 0) << r.output;

    // Every step leaves p_rgh of the mixture density of its end fractions:
    // p - p_rgh = rho gh, rho the fractions' mean of the phases' densities,
    // gh = |g| (hRef - z) (g along -z, hRef 15 m)
    ASSERT_EQ(c.run("postProcess -func writeCellCentres > log.C 2>&1").status, 0)
        << c.read("log.C");
    for (const std::string& t : c.times())
    {
        SCOPED_TRACE(t);
        const std::vector<double> z(internalScalars(c.read(t + "/Cz"), 0, "Cz"));
        const int n = z.size();
        const std::vector<double> p(internalScalars(c.read(t + "/p"), n, "p"));
        const std::vector<double> pRgh
        (
            internalScalars(c.read(t + "/p_rgh"), n, "p_rgh")
        );
        ASSERT_FALSE(z.empty()) << c.read("log.C");
        ASSERT_EQ(p.size(), z.size());
        ASSERT_EQ(pRgh.size(), z.size());
        std::vector<double> rhoAlpha(z.size(), 0), alphaSum(z.size(), 0);
        for (const std::string& phase : c.phases())
        {
            const std::vector<double> alpha
            (
                internalScalars(c.read(t + "/alpha." + phase), n, phase)
            );
            const std::vector<double> T
            (
                internalScalars(c.read(t + "/T." + phase), n, phase)
            );
            ASSERT_EQ(alpha.size(), z.size());
            ASSERT_EQ(T.size(), z.size());
            for (size_t i = 0; i < z.size(); ++i)
            {
                rhoAlpha[i] += alpha[i]*c.law(phase).rho(p[i], T[i]);
                alphaSum[i] += alpha[i];
            }
        }
        for (size_t i = 0; i < z.size(); ++i)
        {
            const double rhoGh = rhoAlpha[i]/alphaSum[i]*9.81*(15 - z[i]);
            EXPECT_NEAR(p[i] - pRgh[i], rhoGh, 1e-6*std::abs(rhoGh) + 1e-6)
                << i;
        }
    }

    const std::string last("518400");
    const runResult restart = c.run
    (
        "mkdir whole && cp -r 259200 " + last + " whole/"
        " && rm -r 345600 432000 " + last
      + " && zavronFoam > log.restart 2>&1"
    );
    ASSERT_EQ(restart.status, 0) << c.read("log.restart");

    // The pressure it started from, as it read it
    EXPECT_TRUE(c.read("259200/p") == c.read("whole/259200/p"));

    for
    (
        const std::string field
      : {"alpha.gas", "alpha.oil", "alpha.water", "p", "p_rgh",
         "well/p", "well/alpha.gas", "well/alpha.oil"}
    )
    {
        SCOPED_TRACE(field);
        const std::vector<double> whole
        (
            internalScalars(c.read("whole/" + last + '/' + field), 0, field)
        );
        const std::vector<double> continued
        (
            internalScalars(c.read(last + '/' + field), 0, field)
        );
        ASSERT_EQ(continued.size(), whole.size());
        ASSERT_FALSE(whole.empty());

        double scale = 0;
        for (const double v : whole)
        {
            scale = std::max(scale, std::abs(v));
        }
        for (size_t i = 0; i < whole.size(); ++i)
        {
            EXPECT_NEAR(continued[i], whole[i], 1e-10*scale) << i;
        }
    }
}
