/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Tubing pressure-drop model: the rate limiter, the secant and linearised
    laws that spread the table's pressure drop over the tubing cells, and
    its input errors.

    The pipe mesh is the sector ("angTotal") of a tubing whose cross-section
    is the mesh's over the sector fraction, so the mesh speed is the tubing
    speed; at steady uniform flow the drag on the tubing cells divided by
    the mesh cross-section is the pressure drop over the tubing.

\*---------------------------------------------------------------------------*/

#include "deviceTests.H"
#include "ptube1.H"

#include <gtest/gtest.h>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Foam;
using namespace Foam::test;

namespace
{

// Inverse hydraulic diameter of the tubing, and the sector of the tubing
// whose cross-section is the 0.1 x 0.1 mesh's
const double invD = 4.5;
const double sector = 0.01*1.2732395*invD*invD;

// Tubing curve: piecewise linear between these points (m3/s, Pa)
const std::vector<double> rates = {0, 0.01, 0.02, 0.04};
const std::vector<double> rising = {1.0e7, 1.2e7, 1.5e7, 2.5e7};
const std::vector<double> falling = {2.0e7, 1.8e7, 1.7e7, 1.65e7};

double curve(const std::vector<double>& dp, double q)
{
    size_t i = 0;
    while (i + 2 < rates.size() && q >= rates[i+1]) ++i;
    return dp[i] + (dp[i+1] - dp[i])*(q - rates[i])/(rates[i+1] - rates[i]);
}

std::string listOf(const std::vector<double>& v)
{
    std::ostringstream os;
    os << '(';
    for (double x : v) os << ' ' << x;
    os << " )";
    return os.str();
}

std::string tubingEntry
(
    double LIQ0,
    const std::vector<double>& dp = rising,
    const std::string& extra = ""
)
{
    std::ostringstream os;
    os.precision(17);
    os  << "type ptube1; phi phi; U U; GOR0 100; LFG0 0; WHP0 1e6;"
        << " angTotal " << 360*sector << "; LIQ0 " << LIQ0 << "; " << extra
        << " tubingTable { rate " << listOf(rates) << "; GOR (100);"
        << " waterCut (0); liftGas (0); WHP (1e6); dp " << listOf(dp)
        << "; }";
    return os.str();
}

// A pipe whose tubing cross-section is the mesh's over the sector fraction
struct tubingCase
:
    public pipeCase
{
    tubingCase()
    {
        write
        (
            "0/invD",
            uniformScalarField
            (
                "invD", "[0 -1 0 0 0 0 0]", invD
            )
        );
    }

    // Mesh speed of a full-well rate c
    double speed(double c) const
    {
        return c*sector/area();
    }
};

struct result
{
    double dp;          // drag over the mesh cross-section
    double rate;
    bool unsettled;
};

result apply
(
    tubingCase& c,
    fvModel& m,
    flowFields& f,
    double measuredRate,
    bool phaseForm
)
{
    const vector U(c.speed(measuredRate), 0, 0);
    f.setU(U);
    m.correct();

    tmp<fvMatrix<vector>> S(momentumSource(*f.U));
    if (phaseForm)
    {
        const volScalarField one
        (
            IOobject("one", c.mesh().time().timeName(), c.mesh()),
            c.mesh(),
            dimensionedScalar("one", dimless, 1)
        );
        m.addSup(one, *f.rho, S.ref(), "U");
    }
    else
    {
        m.addSup(*f.rho, S.ref(), "U");
    }
    const vector D = drag(S(), *f.U);

    const auto& t = refCast<const fv::ptube1>(m);
    return {(D & U)/mag(U)/c.area(), t.rate(), t.unsettled()};
}

} // End anonymous namespace


TEST(ptube1, rateMovesAtMostTenPercentAndSettlesWithinFour)
{
    tubingCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 800, 1e-3, vector::zero);

    const double b = 0.02;
    struct rateCase
    {
        double measured, rate;
        bool unsettled;
    };
    const std::vector<rateCase> cases =
    {
        {2*b, 1.1*b, true},
        {1.0005*b, b, false},
        {1.03*b, 1.03*b, false},
        {1.07*b, 1.07*b, true},
        {0.93*b, 0.93*b, true},
        {0.5*b, 0.9*b, true},
        {-b, b, true},
    };

    for (const rateCase& rc : cases)
    {
        autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(b));
        testing::internal::CaptureStdout();
        const result r = apply(c, m(), f, rc.measured, false);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NEAR(r.rate, rc.rate, 1e-12) << rc.measured;
        EXPECT_EQ(r.unsettled, rc.unsettled) << rc.measured;

        // The progress line: dpHi - dpLo - q - unsettled
        double dpHi = 0, dpLo = 0, q = 0;
        int flag = -1;
        char d1, d2, d3;
        const size_t dash = out.rfind(" - ");
        const size_t start = out.rfind('\n', dash);
        std::istringstream line
        (
            out.substr(start == std::string::npos ? 0 : start + 1)
        );
        line >> dpHi >> d1 >> dpLo >> d2 >> q >> d3 >> flag;
        EXPECT_NEAR(dpHi, curve(rising, 1.01*r.rate), 1e-6) << out;
        EXPECT_NEAR(dpLo, curve(rising, 0.99*r.rate), 1e-6) << out;
        EXPECT_NEAR(q, r.rate, 1e-15) << out;
        EXPECT_EQ(flag, int(rc.unsettled)) << out;
    }

    // Carried from call to call: 2b is approached in steps of 10 %
    autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(b));
    for (const double expected : {1.1*b, 1.21*b, 1.331*b})
    {
        const result r = apply(c, m(), f, 2*b, false);
        EXPECT_NEAR(r.rate, expected, 1e-12);
        EXPECT_TRUE(r.unsettled);
    }
}


TEST(ptube1, tubingPressureDropIsSpreadOverTheTubingCells)
{
    tubingCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 800, 1e-3, vector::zero);

    // Unsettled (7 % above the carried rate): the secant law at the
    // measured rate gives the table's drop
    {
        const double q = 0.015*1.07;
        autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(0.015));
        const result r = apply(c, m(), f, q, false);
        ASSERT_TRUE(r.unsettled);
        EXPECT_NEAR(r.dp, curve(rising, q), 1e-9*r.dp);
    }

    // Settled, phase form: implicit and explicit parts together give the
    // table's drop (linear between 0.99 q and 1.01 q); the other forms
    // apply the implicit part only
    {
        const double q = 0.015;
        autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(q));
        const result r = apply(c, m(), f, q, true);
        ASSERT_FALSE(r.unsettled);
        EXPECT_NEAR(r.dp, curve(rising, q), 1e-9*r.dp);

        const result implicitOnly = apply(c, m(), f, q, false);
        const double slope = (curve(rising, 1.01*q) - curve(rising, 0.99*q));
        EXPECT_NEAR(implicitOnly.dp, slope/0.02, 1e-9*r.dp);
    }

    // Formation volume factor: the table is read at rate/Bo
    {
        const double q = 0.015;
        autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(q, rising, "Bo 1.25;"));
        const result r = apply(c, m(), f, q, true);
        EXPECT_NEAR(r.dp, curve(rising, q/1.25), 1e-9*r.dp);
    }

    // Settled on a falling table: dp(q)/|U| without an explicit part
    {
        const double q = 0.03;
        autoPtr<fvModel> m = newModel(mesh, "valve", tubingEntry(q, falling));
        const result r = apply(c, m(), f, q, true);
        ASSERT_FALSE(r.unsettled);
        EXPECT_NEAR(r.dp, curve(falling, q), 1e-9*r.dp);
        const auto& t = refCast<const fv::ptube1>(m());
        EXPECT_EQ(gMax(mag(t.SpExplicit())), 0);
    }
}


TEST(ptube1, inputErrors)
{
    tubingCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 800, 1e-3, vector::zero);

    struct errorCase
    {
        std::string name, entry, expected;
    };
    const std::vector<errorCase> cases =
    {
        {"valve", tubingEntry(0), "LIQ0"},
        {"valve", tubingEntry(0.01, rising, "Bo -1;"), "Bo"},
        {"valve", tubingEntry(0.01, rising, "angTotal 0;"), "angTotal"},
        {"tubing", tubingEntry(0.01), "no cell zone tubing"},
    };

    for (const errorCase& ec : cases)
    {
        const std::string msg =
            fatalMessage([&]{ newModel(mesh, ec.name, ec.entry); });
        EXPECT_NE(msg.find(ec.expected), std::string::npos) << msg;
    }

    // The field invD must be positive in the tubing cells, and is needed
    {
        tubingCase z;
        z.write
        (
            "0/invD",
            foamTestCase::uniformScalarField
            (
                "invD", "[0 -1 0 0 0 0 0]", 0
            )
        );
        const std::string msg = fatalMessage
        ([&]{
            newModel(z.mesh(), "valve", tubingEntry(0.01));
        });
        EXPECT_NE
        (
            msg.find("invD = 0 in cell 0 is out of range: it must lie in"),
            std::string::npos
        ) << msg;
    }

    c.run("rm 0/invD");
    const std::string msg =
        fatalMessage([&]{ newModel(mesh, "valve", tubingEntry(0.01)); });
    EXPECT_NE(msg.find("invD"), std::string::npos) << msg;
    EXPECT_NE(msg.find("valve"), std::string::npos) << msg;
}
