/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The tubing mode of the well solver. One coupling step in-process: a
    tubing table of constant pressure drop D0 whose rate limit is below
    the well's free rate gives the limited rate and the target pressure
    whp + D0 less the tubing zone's rho gh, or the mean reservoir pressure
    less 2000 Pa when that is lower, whatever the well's pressure at the
    start; a reservoir pressure that is not a number stops the search for
    the target; the phases' shares of the tubing rate; wrong input. The
    tubing tutorial at the steps reservoir users run, from its start and
    after a restart: every cell of both meshes fills its pores, the region
    keeps each phase that the reservoir gives it, and the tubing zone holds
    the table's pressure at the rate that flows.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "reservoirObjects.H"
#include "wellMassSource.H"
#include "wellSolver.H"
#include "foamTestCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

using namespace Foam;
using namespace Foam::test;

namespace
{

//- The tubing mode with a table of constant pressure drop D0 and rate
//  limit maxRate (m3/s)
void writeTubing
(
    const wellRegionCase& c,
    const double D0,
    const double maxRate,
    const std::string& more = ""
)
{
    c.writeTubing({0, 1}, {D0, D0}, maxRate, more);
}


//- One coupling step, with the reservoir's transport that the region's
//  step follows (after an edit of the reservoir's objects, if given), its
//  output, the tubing's target and the tubing source model's table
struct tubingStep
{
    std::string output;
    std::string stop;
    scalar target;
    bool limits;
    scalarField dp, pwRef;
    std::vector<scalarField> rates;
};

tubingStep couple
(
    wellRegionCase& c,
    const std::vector<word>& phases,
    const std::function<void(reservoirObjects&)>& edit = nullptr
)
{
    reservoirObjects reservoir(c);
    fvModels& models = reservoir.models();
    c.time()++;
    if (edit)
    {
        edit(reservoir);
    }

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    tubingStep step;
    try
    {
        models.correct();
        reservoir.fluid().solve();
    }
    catch (const Foam::error& e)
    {
        step.stop = e.message();
    }
    const fv::wellSolver& well =
        refCast<const fv::wellSolver>(models[0]);
    step.target = well.tubingTarget();
    step.limits = well.tubingLimits();
    step.output =
        ::testing::internal::GetCapturedStdout()
      + ::testing::internal::GetCapturedStderr();
    if (!step.stop.empty())
    {
        return step;
    }

    const fv::wellMassSource::sourcesTable& table =
        reservoir.region("well").lookupObject<fv::wellMassSource>
        (
            "wellMassSource.tubing"
        ).sources();
    step.dp = *table["dp"];
    step.pwRef = *table["pwRef"];
    for (const word& phase : phases)
    {
        step.rates.push_back(*table[phase]);
    }
    return step;
}


size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; ++n)
    {
        at = text.find(what, at + 1);
    }
    return n;
}


//- A tubing table, the gravity, the well's initial pressure, and whether
//  the target lies above the reservoir's pressure
struct tubingCase
{
    const char* name;
    double D0;
    double g;
    double pWell;
    bool aboveReservoir;
};

class tubingTarget : public ::testing::TestWithParam<tubingCase> {};

} // End anonymous namespace


TEST_P(tubingTarget, isTheTablesPressureOrBelowTheReservoirsAtTheLimitedRate)
{
    const tubingCase tc = GetParam();

    // Compressible water at 1e7 Pa, about 1.2 kg/s of free rate; the
    // tubing admits 1e-4 m3/s
    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    wellRegionCase c(5, 10, 2, phases, 1e7, tc.pWell, tc.g);
    c.fixOuterPressure(1e7);
    writeTubing(c, tc.D0, 1e-4);

    const tubingStep step = couple(c, {"water"});

    EXPECT_EQ(count(step.output, "tubingTable: No convergence."), 0u)
        << step.output;
    ASSERT_EQ(step.stop, "");

    // whp + D0 less rho gh of the tubing cell at z = 3 m, the region's
    // density at its pressure; or 2000 Pa below the reservoir's 1e7 Pa
    const double S =
        tc.aboveReservoir
      ? 1e7 - 2000
      : 1e6 + tc.D0 + tc.g*3*phases[0].rho(tc.pWell);

    EXPECT_NEAR(step.target, S, 1e-12*S);

    // The table's rate binds: the well's rates are scaled down to it, and
    // the tubing takes them at the target, none a band below it
    ASSERT_EQ(step.dp.size(), 1);
    EXPECT_TRUE(step.limits);
    EXPECT_GE(step.dp[0], 1000);
    EXPECT_NEAR(step.pwRef[0] + step.dp[0], S, 1e-12*S);
    EXPECT_NEAR(step.rates[0][0], -1e-4*1000, 1e-12);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, tubingTarget,
    ::testing::Values
    (
        // The well starts near the target
        tubingCase{"hydrostatic", 3e6, 9.81, 4.1e6, false},

        // whp + D0 above the reservoir, or above it less 2000 Pa
        tubingCase{"aboveTheReservoir", 1.2e7, 0, 9e6, true},
        tubingCase{"withinTheDrawdownBound", 9e6 - 1000, 0, 9e6, true},

        // S = 1e6, the well far above it (where moving a trial pressure 2 %
        // of the way per pass takes more than 200 passes) or below it
        tubingCase{"farAboveTheTarget", 0, 0, 1e6 + 6e6, false},
        tubingCase{"atTheReservoir", 0, 0, 9.9e6, false},
        tubingCase{"belowTheTarget", 0, 0, 2e5, false}
    ),
    [](const ::testing::TestParamInfo<tubingCase>& i) { return i.param.name; }
);


TEST(tubing, aTargetThatIsNotANumberStopsNamingTheWellTheTimeAndTheTarget)
{
    // The reservoir's pressure at the connection not a number (a pressure
    // solution gone astray): no pressure of the region is its own target,
    // and the search stops the run, naming the well, the time and the
    // target, rather than hand the region a target that is no pressure
    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    wellRegionCase c(5, 10, 2, phases, 1e7, 9e6);
    c.fixOuterPressure(1e7);
    writeTubing(c, 3e6, 1e-4);

    const tubingStep step = couple
    (
        c,
        {"water"},
        [&c](reservoirObjects& reservoir)
        {
            reservoir.p_rgh()[c.wellCell()] =
                std::numeric_limits<scalar>::quiet_NaN();
        }
    );

    for
    (
        const std::string& part
      : {
            std::string("tubingTable: No convergence."),
            "wellSolver producer at time " + c.time().timeName() + ":",
            std::string("the last target nan Pa")
        }
    )
    {
        EXPECT_NE(step.stop.find(part), std::string::npos)
            << part << '\n' << step.stop << step.output;
    }
}


TEST(tubing, takesTheVolumeTheRegionReceivesAsTheMixtureOfItsCells)
{
    // Water and oil of constant densities at equal saturations and
    // viscosities in the reservoir, water alone in the region: the reservoir gives both
    // phases, choked to the table's rate of its first phase; the tubing
    // takes the volume that the region receives, as the water that its
    // cells hold
    const phaseSpec water(waterPhase(0.375, 0));
    const phaseSpec oil(oilPhase(0.375, 0));
    const std::vector<phaseSpec> phases(inRock({water, oil}));

    wellRegionCase c(5, 10, 2, phases, 1e7, 5e6);
    c.fixOuterPressure(1e7);
    writeTubing(c, 3e6, 1e-4, "angTotal 90;");

    reservoirObjects reservoir(c);
    fvModels& models = reservoir.models();
    c.time()++;
    models.correct();
    reservoir.fluid().solve();

    const fvMesh& well = reservoir.region("well");
    const fv::wellMassSource::sourcesTable& table =
        well.lookupObject<fv::wellMassSource>("wellMassSource.tubing")
       .sources();

    // The first phase at the table's rate, for the sector
    const label w = c.wellCell();
    const scalar qw =
        c.mesh().lookupObject<volScalarField>("producer.water")[w]/4;
    const scalar qo =
        c.mesh().lookupObject<volScalarField>("producer.oil")[w]/4;
    EXPECT_NEAR(qw, -1e-4*1000/4, 1e-15);
    ASSERT_LT(qo, 0);

    // Their volume at the tubing's densities
    const volScalarField& rhoW =
        well.lookupObject<volScalarField>("thermo:rho.water");
    const volScalarField& rhoO =
        well.lookupObject<volScalarField>("thermo:rho.oil");
    const label tubing = c.nWellCells() - 1;
    const scalar volume = -qw/rhoW[tubing] - qo/rhoO[tubing];

    // Each phase at least at its residual fraction (1e-6), so that the
    // region's transport takes every phase at the volume rate times its
    // fraction at the end of the step
    EXPECT_NEAR((*table["water"])[0], -volume*rhoW[tubing], 1e-12);
    EXPECT_NEAR((*table["oil"])[0], -volume*1e-6*rhoO[tubing], 1e-16);
}


TEST(tubing, badInputStopsNamingTheCause)
{
    struct bad
    {
        const char* more;
        const char* message;
    };

    for
    (
        const bad& b :
        {
            bad{"rhoStd 0;", "rhoStd = 0 is out of range"},
            bad{"rhoStd -2;", "rhoStd = -2 is out of range"},
            bad{"tubingZone tubes;", "tubingZone tubes: the well region well"
                " has no such cell zone"},
        }
    )
    {
        wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 5e6);
        writeTubing(c, 3e6, 1e-4, b.more);
        c.writeControl(1, 1);

        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 1) << b.more;
        EXPECT_NE(r.output.find(b.message), std::string::npos) << r.output;
    }

    // A keyword missing, the source model missing, or a source model of
    // other cells than the zone's
    struct spoiled
    {
        const char* from;
        const char* to;
        const char* file;
        const char* message;
    };

    for
    (
        const spoiled& s :
        {
            spoiled{"gor 50;", "", "constant/fvModels", "'gor' not found"},
            spoiled{"whp 1e6;", "", "constant/fvModels", "'whp' not found"},
            spoiled{"rhoStd 1000;", "", "constant/fvModels",
                "'rhoStd' not found"},
            spoiled{"tubing\n{", "pipe\n{", "constant/well/fvModels",
                "tubingZone tubing: the fvModels of the well region well"
                " have no wellMassSource entry tubing"},
            spoiled{"cellZone tubing;", "cellZone nearWell;",
                "constant/well/fvModels",
                "the 1 cells of its source model are not the 1 cells of the"
                " cell zone"},
        }
    )
    {
        wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 5e6);
        writeTubing(c, 3e6, 1e-4);
        c.writeControl(1, 1);
        std::string text = c.read(s.file);
        text.replace(text.find(s.from), std::string(s.from).size(), s.to);
        c.write(s.file, text);

        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 1) << s.from;
        EXPECT_NE(r.output.find(s.message), std::string::npos) << r.output;
    }
}


// * * * * * * * * * * * * * * * The tutorial  * * * * * * * * * * * * * * //

namespace
{

//- The rows of the well data files of a run (Mdots.dat, then those of its
//  continued runs), without the line of zeros at time 0
std::vector<std::vector<double>> wellRows(const foamTestCase& c)
{
    std::vector<std::vector<double>> rows;
    std::istringstream fs
    (
        c.run("ls postProcessing/producer/ | sort -V").output
    );
    for (std::string file; fs >> file; )
    {
        for
        (
            const std::vector<double>& row
          : dataRows(c.read("postProcessing/producer/" + file))
        )
        {
            if (row[0] > 0)
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}


//- The tubing tutorial as a user runs it: the edits of the case before
//  its Allrun (its controlDict writes every step with all its digits),
//  the edits before it is continued from its last time (none: not
//  continued), and the whole well's rate of oil that the cap or the
//  tubing's limit sets at every step after the first (0: not checked)
struct tutorialCase
{
    const char* name;
    std::string edits;
    std::string continued;
    double oilRate;
};

class tubingTutorial : public ::testing::TestWithParam<tutorialCase> {};

const std::string fixedSteps(const std::string& deltaT)
{
    return
        " && sed -i 's/^adjustTimeStep .*/adjustTimeStep no;/;"
        " s/^deltaT .*/deltaT " + deltaT + ";/' system/controlDict";
}

const std::string endTime(const std::string& t)
{
    return " && sed -i 's/^endTime .*/endTime " + t + ";/' system/controlDict";
}

const std::string oneOuterCorrector =
    " && sed -i 's/nOuterCorrectors    3;/nOuterCorrectors 1;/'"
    " system/fvSolution";

const std::string capped =
    " && sed -i 's/maxMassFlowRate 20;/maxMassFlowRate 0.2;/'"
    " constant/fvModels";

} // End anonymous namespace


//- Per step, every cell of the reservoir and of the region holds its pores
//  full; per phase and step, what the reservoir gave the well equals what
//  left through the tubing plus the region's change of mass; where a rate
//  is set, the tubing cell holds the table's bottom-hole pressure at that
//  rate
TEST_P(tubingTutorial, fillsTheCellsAndKeepsEachPhaseBetweenTheMeshes)
{
    const tutorialCase& tc = GetParam();

    foamTestCase c;
    {
        const runResult r = c.run
        (
            "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilTubing/.' ."
            " && sed -i 's/^writeControl .*/writeControl timeStep;/;"
            " s/^writeInterval .*/writeInterval 1;/;"
            " s/^writePrecision .*/writePrecision 17;/' system/controlDict"
          + tc.edits
          + " && ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun"
            " && tail -n 3 log.zavronFoam"
        );
        ASSERT_EQ(r.status, 0) << r.output << c.read("log.zavronFoam");
        ASSERT_NE(r.output.find("End"), std::string::npos) << r.output;
    }
    if (!tc.continued.empty())
    {
        const runResult r =
            c.run("true" + tc.continued + " && zavronFoam > log.continued 2>&1");
        ASSERT_EQ(r.status, 0) << c.read("log.continued");
    }

    std::vector<std::string> times;
    {
        std::istringstream is(c.run("foamListTimes -withZero").output);
        for (std::string t; is >> t; )
        {
            if (std::isdigit(static_cast<unsigned char>(t[0])))
            {
                times.push_back(t);
            }
        }
    }
    const std::map<std::string, int> column
    (
        dataColumns(c.read("postProcessing/producer/Mdots.dat"))
    );
    const std::vector<std::vector<double>> rows(wellRows(c));
    ASSERT_EQ(column.size(), 2u);
    ASSERT_GE(times.size(), 3u);
    ASSERT_EQ(rows.size(), times.size() - 1);

    // The meshes: the reservoir's 2500 cells of 20 x 20 x 5 m, the
    // region's 4 of 0.2 x 0.2 x 5 m; the phases' densities rho0 + p/(R T)
    // at 350 K
    const int nReservoir = 2500, nWell = 4;
    const double VWell = 0.2*0.2*5;
    const auto density = [](const std::string& phase, const double p)
    {
        return phase == "water" ? 1000 + p/(7.4e6*350) : 800 + p/(2.4e6*350);
    };
    const auto field = [&](const std::string& file, const int n)
    {
        return internalScalars(c.read(file), n, file);
    };
    const auto wellMass = [&](const std::string& t, const std::string& phase)
    {
        const std::vector<double> alpha(field(t + "/well/alpha." + phase, nWell));
        const std::vector<double> p(field(t + "/well/p", nWell));
        double m = 0;
        for (int i = 0; i < nWell; ++i)
        {
            m += alpha[i]*density(phase, p[i])*VWell;
        }
        return m;
    };
    const auto given = [&](const std::string& t, const std::string& phase)
    {
        double q = 0;
        for (const double r : field(t + "/producer." + phase, nReservoir))
        {
            q -= r;
        }
        return q;
    };

    for (size_t i = 1; i < times.size(); ++i)
    {
        const std::string& t = times[i];

        // The pores full, to the fill of every other cell
        {
            const std::vector<double> w(field(t + "/alpha.water", nReservoir));
            const std::vector<double> o(field(t + "/alpha.oil", nReservoir));
            const std::vector<double> r(field(t + "/alpha.rock", nReservoir));
            double worst = 0;
            for (int j = 0; j < nReservoir; ++j)
            {
                worst = std::max(worst, std::abs(w[j] + o[j] + r[j] - 1));
            }
            EXPECT_LT(worst, 1e-6) << "reservoir at " << t;

            const std::vector<double> ww(field(t + "/well/alpha.water", nWell));
            const std::vector<double> wo(field(t + "/well/alpha.oil", nWell));
            for (int j = 0; j < nWell; ++j)
            {
                EXPECT_NEAR(ww[j] + wo[j], 1, 1e-6) << "region at " << t;
            }
        }

        // What the reservoir gave equals what left plus what the region
        // gained, per phase, from the first step on (the region's start
        // written by the solver)
        const double dt = std::stod(t) - std::stod(times[i - 1]);
        const std::vector<double>& row = rows[i - 1];
        ASSERT_NEAR(row[0], std::stod(t), 1e-9*std::stod(t));
        for (const std::string phase : {"water", "oil"})
        {
            const double lost = given(t, phase)*dt;
            const double out = -row[column.at(phase)]*dt;
            const double gained =
                wellMass(t, phase) - wellMass(times[i - 1], phase);
            EXPECT_NEAR
            (
                lost,
                out + gained,
                1e-6*(std::abs(lost) + std::abs(out)) + 1e-9
            )
                << phase << " at " << t;
        }

        // The rate that the cap or the tubing's limit sets, and the table's
        // pressure at it in the tubing cell: whp + the drop at that rate
        // (per 800 kg/m3 at standard conditions), interpolated linearly
        // between the table's rates 2e-4 and 5e-4 m3/s (1.585e7 and
        // 1.595e7 Pa at the wellhead pressure 1e6 Pa)
        if (tc.oilRate > 0 && i > 1)
        {
            EXPECT_NEAR(given(t, "oil"), tc.oilRate, 1e-6*tc.oilRate) << t;

            const double q = tc.oilRate/800;
            const double Pbh =
                1e6 + 1.585e7 + (q - 2e-4)/(5e-4 - 2e-4)*(1.595e7 - 1.585e7);
            EXPECT_NEAR(field(t + "/well/p", nWell)[3], Pbh, 1e-6*Pbh) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    tutorial, tubingTutorial,
    ::testing::Values
    (
        tutorialCase{"oneDaySteps", fixedSteps("86400"), "", 0},
        tutorialCase
        {
            "tenDaySteps", fixedSteps("864000") + endTime("5184000"), "", 0
        },

        // The region's pressure far below the tubing's target, or the
        // target above the reservoir's (held 2000 Pa below it)
        tutorialCase
        {
            "tenDayStepsFromAFarRegion",
            fixedSteps("864000") + endTime("5184000")
          + " && sed -i 's/^internalField .*/internalField uniform 1e7;/'"
            " 0.orig/well/p_rgh",
            "",
            0
        },
        tutorialCase
        {
            "oneDayStepsTargetAboveTheReservoir",
            fixedSteps("86400")
          + " && sed -i 's/1.58e7 1.585e7 1.595e7 1.62e7/1.88e7 1.885e7"
            " 1.895e7 1.92e7/' constant/tubingTable",
            "",
            0
        },

        // Run on its own steps to day 20, then continued at 10-day steps
        // with one outer corrector
        tutorialCase
        {
            "continuedAtTenDaySteps",
            "",
            fixedSteps("864000") + endTime("5184000") + oneOuterCorrector,
            0
        },

        // The cap below the tubing's limit: 0.2 kg/s of oil flows, and the
        // tubing holds the table's pressure at 0.2 kg/s, not at its limit
        tutorialCase{"capped", capped, "", 0.2},
        tutorialCase{"cappedOneDaySteps", capped + fixedSteps("86400"), "", 0.2}
    ),
    [](const ::testing::TestParamInfo<tutorialCase>& i)
    {
        return std::string(i.param.name);
    }
);


// ************************************************************************* //
