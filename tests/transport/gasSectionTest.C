/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The transport with gas, run by the solver program on small vertical
    sections of the gas benchmark (bench/makeGasFlood, 10 x 1 x 6 cells):
    gas injected under oil, and under oil and connate water, at 1- and
    10-day steps, and a waterflood whose third phase, gas, is listed but
    absent, in every order of the phases. Each run keeps every phase's
    mass to 1e-12 of the pore volume and its saturations within [0, 1] (up
    to the pore fill), fills the pores to 1e-8 at the end and cuts no step;
    the phase orders give the same saturations in the same number of
    steps. A table of sections from viscous- to buoyancy-dominated flow
    (kv/kh, permeability, layer thickness, oil viscosity; gas and water
    injected) runs at 10-day steps without a cut.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

using Foam::test::foamTestCase;
using Foam::test::runResult;

namespace
{

//- A run of a gas section: the summary's entries by name
struct sectionRun
{
    std::map<std::string, double> summary;
    std::string log;
};

//- Write the section with makeGasFlood's arguments into a case, with the
//  pressure solved to 1e-10 of its residual, and run it, on nProcs
//  processes along x when more than one (the last time reconstructed);
//  steps may be cut down from the given step, which is also the largest
sectionRun runSection
(
    foamTestCase& c,
    const std::string& args,
    const int nProcs = 1
)
{
    const std::string bench(ZAVRON_SOURCE_DIR "/bench/");
    runResult r = c.run(bench + "makeGasFlood . " + args + " -fixed");
    EXPECT_EQ(r.status, 0) << r.output;
    std::string dict = c.read("system/controlDict");
    dict.replace(dict.find("adjustTimeStep no"), 17, "adjustTimeStep yes");
    c.write("system/controlDict", dict);
    std::string solution = c.read("system/fvSolution");
    solution.replace(solution.find("relTol 1e-5"), 11, "relTol 1e-10");
    c.write("system/fvSolution", solution);

    r = c.run("blockMesh > log.blockMesh 2>&1");
    EXPECT_EQ(r.status, 0) << r.output;
    if (nProcs > 1)
    {
        r = c.decompose(nProcs);
        EXPECT_EQ(r.status, 0) << r.output;
        r = c.runParallel("zavronFoam", nProcs);
    }
    else
    {
        r = c.run("zavronFoam");
    }
    sectionRun s;
    s.log = r.output;
    c.write("log.zavronFoam", r.output);
    EXPECT_EQ(r.status, 0) << r.output.substr(r.output.size() - 2000);
    if (nProcs > 1)
    {
        const runResult rec = c.run("reconstructPar -latestTime");
        EXPECT_EQ(rec.status, 0) << rec.output;
    }

    std::istringstream summary(c.run(bench + "gasFloodSummary .").output);
    std::string key;
    double value;
    while (summary >> key >> value)
    {
        s.summary[key] = value;
    }
    return s;
}


//- Mass, bounds, pore fill (to fillTolerance) and cut steps of a run
void expectSound
(
    const sectionRun& s,
    const std::string& phases,
    const double fillTolerance = 1e-8
)
{
    const auto& m = s.summary;
    ASSERT_TRUE(m.count("fill")) << s.log.substr(s.log.size() - 2000);
    EXPECT_EQ(m.at("cuts"), 0);
    EXPECT_LT(m.at("fill"), fillTolerance);
    std::istringstream names(phases);
    std::string phase;
    while (names >> phase)
    {
        EXPECT_LT(m.at("balance." + phase), 1e-12) << phase;
        EXPECT_GE(m.at("min." + phase), -1e-12) << phase;
        EXPECT_LE(m.at("max." + phase), 1 + 1e-8) << phase;
    }
}


//- The Newton iterations of each transport of a run's log
std::vector<int> newtonIterations(const std::string& log)
{
    std::vector<int> n;
    const std::string key("Phase transport: ");
    for (auto pos = log.find(key); pos != std::string::npos;
         pos = log.find(key, pos + 1))
    {
        n.push_back(std::stoi(log.substr(pos + key.size())));
    }
    return n;
}


//- The internal values of a written field of the last time
std::vector<double> lastValues(const foamTestCase& c, const std::string& name)
{
    const std::string time = c.run("ls -d [1-9]* | sort -g | tail -1").output;
    std::string text =
        c.read(time.substr(0, time.find('\n')) + "/" + name);
    const auto open = text.find('(', text.find("internalField"));
    std::istringstream values(text.substr(open + 1));
    std::vector<double> v;
    double x;
    while (values >> x)
    {
        v.push_back(x);
    }
    return v;
}

} // End anonymous namespace


// Gas injected under oil (gasOil) and under oil and connate water
// (threePhase), at steps of 1 and 10 days over 200 days
struct gasCase
{
    std::string name;
    std::string kind;
    std::string phases;
    double stepDays;
};

class gasSection : public ::testing::TestWithParam<gasCase> {};

TEST_P(gasSection, keepsMassBoundsAndFillWithoutCutSteps)
{
    const gasCase& g = GetParam();
    foamTestCase c;
    const sectionRun s =
        runSection
        (
            c,
            g.kind + " 200 " + std::to_string(g.stepDays) + " -n 10 6"
        );
    expectSound(s, g.phases);

    // The gas went in and rose: some reached the top row
    EXPECT_GT(s.summary.at("max.gas"), 0.1);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, gasSection,
    ::testing::Values
    (
        gasCase{"gasOil1", "gasOil", "oil gas", 1},
        gasCase{"gasOil10", "gasOil", "oil gas", 10},
        gasCase{"threePhase1", "threePhase", "water oil gas", 1},
        gasCase{"threePhase10", "threePhase", "water oil gas", 10}
    ),
    [](const ::testing::TestParamInfo<gasCase>& i)
    {
        return i.param.name;
    }
);


// Sections from viscous- to buoyancy-dominated flow at 10-day steps: gas
// rises through oil (counter-current where kv = kh and the layers are thin
// and permeable) and water sinks. Every step stands at its full length
// (the transport converges, sub-stepped where its iterations stall), each
// phase's mass to round-off, in fewer Newton iterations a step on average
// than one step's limit
struct buoyantCase
{
    std::string name;
    std::string args;
    std::string phases;
};

class buoyantSection : public ::testing::TestWithParam<buoyantCase> {};

TEST_P(buoyantSection, convergesAtTenDayStepsKeepingMassAndFill)
{
    const buoyantCase& b = GetParam();
    foamTestCase c;
    const sectionRun s = runSection(c, b.args);

    // The pores filled to the solver's own tolerance of a step's fill
    expectSound(s, b.phases, 1e-6);
    EXPECT_EQ(s.summary.at("steps"), 30);
    EXPECT_LT(s.summary.at("newton"), 40);
    EXPECT_EQ(s.log.find("not converged"), std::string::npos);

    // The Newton iterations converge over the whole step in nine steps of
    // ten or more: sub-steps are the fallback
    int subStepped = 0;
    const std::string key("Newton iterations stalled");
    for
    (
        auto pos = s.log.find(key);
        pos != std::string::npos;
        pos = s.log.find(key, pos + 1)
    )
    {
        ++subStepped;
    }
    EXPECT_LE(subStepped, 3);
}

INSTANTIATE_TEST_SUITE_P
(
    rows, buoyantSection,
    ::testing::Values
    (
        // Viscous: 5 m layers, 100 mD, kv/kh 0.1, oil of 1 cP
        buoyantCase
        {
            "gasViscous",
            "gasOil 300 10 -n 10 8 -cell 10 10 5 -perm 100 -kvkh 0.1"
            " -muOil 1",
            "oil gas"
        },
        buoyantCase
        {
            "gas500mD",
            "gasOil 300 10 -n 10 8 -cell 10 10 2 -perm 500 -kvkh 1"
            " -muOil 2",
            "oil gas"
        },
        // Buoyant: 1 m layers, 2000 mD, kv = kh
        buoyantCase
        {
            "gasBuoyantViscousOil",
            "gasOil 300 10 -n 12 10 -cell 10 10 1 -perm 2000 -kvkh 1"
            " -muOil 10",
            "oil gas"
        },
        buoyantCase
        {
            "gasBuoyantThreePhase",
            "threePhase 300 10 -n 10 8 -cell 10 10 1 -perm 2000 -kvkh 1"
            " -muOil 10",
            "water oil gas"
        },
        buoyantCase
        {
            "gasBuoyantLightOil",
            "gasOil 300 10 -n 12 10 -cell 10 10 1 -perm 2000 -kvkh 1"
            " -muOil 1",
            "oil gas"
        },
        buoyantCase
        {
            "waterViscous",
            "threePhase 300 10 -inject water -n 10 8 -cell 10 10 5"
            " -perm 100 -kvkh 0.1 -muOil 1",
            "water oil gas"
        },
        buoyantCase
        {
            "waterBuoyant",
            "threePhase 300 10 -inject water -n 10 8 -cell 10 10 1"
            " -perm 2000 -kvkh 1 -muOil 10",
            "water oil gas"
        }
    ),
    [](const ::testing::TestParamInfo<buoyantCase>& i)
    {
        return i.param.name;
    }
);


// The buoyant section whose iterations stall in two of its 30-day steps,
// every step written: in each step, sub-stepped or not, each phase's mass
// in each cell (the wells' cells aside) changes by exactly the net inflow
// of the written alphaRhoPhi over the step, to round-off
TEST(buoyantSection, writtenFluxesMoveThePhasesOfSubSteppedSteps)
{
    foamTestCase c;
    const std::string bench(ZAVRON_SOURCE_DIR "/bench/");
    runResult r =
        c.run
        (
            bench + "makeGasFlood . gasOil 300 30 -n 12 10 -cell 10 10 1"
            " -perm 2000 -kvkh 1 -muOil 1 -pRelTol 1e-10 -fixed"
        );
    ASSERT_EQ(r.status, 0) << r.output;
    std::string dict = c.read("system/controlDict");
    dict.replace(dict.find("adjustTimeStep no"), 17, "adjustTimeStep yes");
    const auto write = dict.find("writeControl runTime;");
    dict.replace
    (
        write, dict.find(';', dict.find("writeInterval", write)) + 1 - write,
        "writeControl timeStep; writeInterval 1;"
    );
    c.write("system/controlDict", dict);
    ASSERT_EQ(c.run("blockMesh > log.blockMesh 2>&1").status, 0);
    r = c.run("zavronFoam");
    ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() - 2000);
    EXPECT_NE(r.output.find("Newton iterations stalled"), std::string::npos);

    std::istringstream balance
    (
        c.run
        (
            "python3 " ZAVRON_SOURCE_DIR "/tests/transport/fluxBalance.py ."
        ).output
    );
    std::string key;
    double miss = 1, steps = 0;
    balance >> key >> miss >> key >> steps;
    EXPECT_EQ(steps, 10);
    EXPECT_LT(miss, 1e-12);
}


// A waterflood of the section over 500 days at 10-day steps with gas
// listed among the phases but absent: whatever the order of the phases,
// every run is sound, takes the same steps and gives the same saturations
TEST(gasSection, phaseOrderWithAnAbsentPhaseChangesNothing)
{
    const std::vector<std::string> orders
    {
        "water oil gas", "gas water oil", "oil gas water"
    };

    std::vector<double> water0;
    double steps0 = 0;
    for (const std::string& order : orders)
    {
        foamTestCase c;
        const sectionRun s =
            runSection
            (
                c,
                "threePhase 500 10 -n 10 6 -inject water -phases '"
              + order + "'"
            );
        expectSound(s, order);
        EXPECT_EQ(s.summary.at("max.gas"), 0) << order;

        const std::vector<double> water(lastValues(c, "alpha.water"));
        ASSERT_EQ(water.size(), 60u) << order;
        if (water0.empty())
        {
            water0 = water;
            steps0 = s.summary.at("steps");
            // The water moved
            EXPECT_GT(*std::max_element(water.begin(), water.end()), 0.1);
            continue;
        }
        EXPECT_EQ(s.summary.at("steps"), steps0) << order;
        for (size_t i = 0; i < water.size(); ++i)
        {
            EXPECT_NEAR(water[i], water0[i], 1e-9) << order << ", cell " << i;
        }
    }
}


// The three-phase section decomposed in two along x: the serial run's
// saturations, with the same Newton iterations in every transport (within
// one); the coupling of the processor faces in the Newton matrix is that
// of the inner faces
TEST(gasSection, decomposedRunGivesTheSerialRun)
{
    const std::string args("threePhase 100 10 -n 10 6");
    foamTestCase serialCase, parallelCase;
    const sectionRun serial = runSection(serialCase, args);
    const sectionRun parallel = runSection(parallelCase, args, 2);
    expectSound(parallel, "water oil gas");

    const std::vector<int> ns(newtonIterations(serial.log));
    const std::vector<int> np(newtonIterations(parallel.log));
    ASSERT_EQ(ns.size(), np.size());
    ASSERT_GT(ns.size(), 9u);
    for (size_t i = 0; i < ns.size(); ++i)
    {
        EXPECT_LE(std::abs(ns[i] - np[i]), 1) << "transport " << i;
    }

    for (const std::string phase : {"water", "oil", "gas"})
    {
        const std::vector<double> s(lastValues(serialCase, "alpha." + phase));
        const std::vector<double> p
        (
            lastValues(parallelCase, "alpha." + phase)
        );
        ASSERT_EQ(s.size(), p.size()) << phase;
        for (size_t i = 0; i < s.size(); ++i)
        {
            EXPECT_NEAR(p[i], s[i], 1e-9) << phase << ", cell " << i;
        }
    }
}
