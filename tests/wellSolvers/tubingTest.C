/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The tubing mode of the well solver, one coupling step in-process: a
    tubing table of constant pressure drop D0 whose rate limit is below
    the well's free rate gives the limited rate and the target pressure
    whp + D0 less the tubing zone's rho gh, or the mean reservoir pressure
    less 2000 Pa when that is lower; the passes of the iteration and the
    stop, naming the well, when the 201st has not reached the target; the
    phases' shares of the tubing rate; wrong input.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "reservoirObjects.H"
#include "wellMassSource.H"
#include "wellSolver.H"

#include <gtest/gtest.h>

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
//  step follows, its output, the tubing's target and the tubing source
//  model's table
struct tubingStep
{
    std::string output;
    std::string stop;
    scalar target;
    bool limits;
    scalarField dp, pwRef;
    std::vector<scalarField> rates;
};

tubingStep couple(wellRegionCase& c, const std::vector<word>& phases)
{
    reservoirObjects reservoir(c);
    fvModels& models = reservoir.models();
    c.time()++;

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


//- A tubing table, the gravity, the well's initial pressure, and what the
//  step gives: a target above the reservoir's pressure, a stop
struct tubingCase
{
    const char* name;
    double D0;
    double g;
    double pWell;
    bool aboveReservoir;
    bool stops;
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

    // The trial pressures do not reach the target in 201 passes: the run
    // stops naming the well, its time and the target
    EXPECT_EQ(count(step.output, "tubingTable: No convergence."), 0u)
        << step.output;
    if (tc.stops)
    {
        EXPECT_NE(step.stop.find("tubingTable: No convergence."), std::string::npos)
            << step.stop;
        EXPECT_NE(step.stop.find("wellSolver producer at time 1: after 201"
            " passes"), std::string::npos) << step.stop;
        EXPECT_NE(step.stop.find("tubing target 1000000 Pa"),
            std::string::npos) << step.stop;
        return;
    }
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
        // The well starts within [0.99 S, 1.1 S]: one pass
        tubingCase{"hydrostatic", 3e6, 9.81, 4.1e6, false, false},

        // whp + D0 above the reservoir, or above it less 2000 Pa
        tubingCase{"aboveTheReservoir", 1.2e7, 0, 9e6, true, false},
        tubingCase{"withinTheDrawdownBound", 9e6 - 1000, 0, 9e6, true, false},

        // S = 1e6: the well at S + 5.51e6 enters [S - S/100, S + S/10]
        // after 199 relaxations, at S + 5.62e6 after 200: the 200th pass
        // changes nothing and ends, or the 201st; at S + 6e6 it is still
        // outside after 201 relaxations
        tubingCase{"twoHundredPasses", 0, 0, 1e6 + 5.51e6, false, false},
        tubingCase{"twoHundredOnePasses", 0, 0, 1e6 + 5.62e6, false, false},
        tubingCase{"noConvergence", 0, 0, 1e6 + 6e6, false, true}
    ),
    [](const ::testing::TestParamInfo<tubingCase>& i) { return i.param.name; }
);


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


// ************************************************************************* //
