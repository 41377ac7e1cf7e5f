/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Tubing table: multilinear interpolation, extrapolation at the edges and
    its warning, the rate limit, the file form and the errors of a
    malformed table.

\*---------------------------------------------------------------------------*/

#include "ptube1Table.H"
#include "IStringStream.H"
#include "OFstream.H"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Foam;

namespace
{

// A function that is linear in each argument: multilinear interpolation
// reproduces it exactly inside the table
double multilinear(double q, double g, double w, double l, double h)
{
    return 1e5 + 2e7*q + 30*g + 4e5*w + 5e6*l + 0.5*h
      + 1e4*q*g + 3e6*q*w + 2*g*h*1e-3 + 7e6*q*l*w;
}

const std::vector<std::vector<double>> axes =
{
    {0, 0.01, 0.03, 0.06},
    {50, 150},
    {0, 0.5, 0.9},
    {0, 0.002},
    {1e6, 2e6}
};

std::string list(const std::vector<double>& v)
{
    std::ostringstream os;
    os.precision(17);
    os << '(';
    for (double x : v) os << ' ' << x;
    os << " )";
    return os.str();
}

// The table body of a function, the rate running fastest
std::string tableBody
(
    const std::vector<std::vector<double>>& ax,
    const std::function<double(double, double, double, double, double)>& f,
    const std::string& extra = ""
)
{
    std::vector<double> dp;
    for (double h : ax[4])
    for (double l : ax[3])
    for (double w : ax[2])
    for (double g : ax[1])
    for (double q : ax[0])
    {
        dp.push_back(f(q, g, w, l, h));
    }

    return
        "rate " + list(ax[0]) + ";\nGOR " + list(ax[1])
      + ";\nwaterCut " + list(ax[2]) + ";\nliftGas " + list(ax[3])
      + ";\nWHP " + list(ax[4]) + ";\ndp " + list(dp) + ";\n" + extra;
}

ptube1Table inlineTable(const std::string& body)
{
    IStringStream is("tubingTable { " + body + " }");
    return ptube1Table(dictionary(is));
}

std::string fatalMessage(const std::string& body)
{
    try
    {
        inlineTable(body);
    }
    catch (const Foam::error& err)
    {
        return err.message();
    }
    return "";
}

} // End anonymous namespace


TEST(ptube1Table, interpolatesMultilinearFunctionsExactly)
{
    const ptube1Table table(inlineTable(tableBody(axes, multilinear)));

    const double points[][5] =
    {
        {0.02, 100, 0.3, 0.001, 1.5e6},
        {0.045, 60, 0.7, 0.0005, 1.1e6},
        {0.01, 150, 0.9, 0.002, 2e6},     // on table points
        {0, 50, 0, 0, 1e6}
    };

    for (const auto& p : points)
    {
        EXPECT_NEAR
        (
            table.dpValue(p[0], p[1], p[2], p[3], p[4]),
            multilinear(p[0], p[1], p[2], p[3], p[4]),
            1e-9*multilinear(p[0], p[1], p[2], p[3], p[4])
        ) << p[0] << ' ' << p[1];
    }
}


TEST(ptube1Table, extrapolatesTheRateLinearlyAndHoldsTheOtherAxes)
{
    // dp curved in the rate: quadratic, so the end slopes are known
    auto curved = [](double q, double g, double, double, double h)
    {
        return 1e5 + 1e9*q*q + 100*g + 0.1*h;
    };
    const ptube1Table table(inlineTable(tableBody(axes, curved)));

    // Beyond the last rate: the slope of the last interval
    const double slopeHi = (curved(0.06, 50, 0, 0, 1e6)
        - curved(0.03, 50, 0, 0, 1e6))/0.03;
    EXPECT_NEAR
    (
        table.dpValue(0.08, 50, 0, 0, 1e6),
        curved(0.06, 50, 0, 0, 1e6) + slopeHi*0.02,
        1e-6
    );

    // Below the first rate: the slope of the first interval
    const double slopeLo = (curved(0.01, 50, 0, 0, 1e6)
        - curved(0, 50, 0, 0, 1e6))/0.01;
    EXPECT_NEAR
    (
        table.dpValue(-0.005, 50, 0, 0, 1e6),
        curved(0, 50, 0, 0, 1e6) - slopeLo*0.005,
        1e-6
    );

    // The other axes hold their end values
    EXPECT_DOUBLE_EQ
    (
        table.dpValue(0.03, 500, -1, 1, 5e6),
        table.dpValue(0.03, 150, 0, 0.002, 2e6)
    );
    EXPECT_DOUBLE_EQ
    (
        table.dpValue(0.03, 10, 0, 0, 0),
        table.dpValue(0.03, 50, 0, 0, 1e6)
    );
}


TEST(ptube1Table, warnsOncePerAxisOfALookupOutsideIt)
{
    const ptube1Table table(inlineTable(tableBody(axes, multilinear)));

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();

    // Inside: no word; then the GOR and the WHP beyond their ends, again
    // and at the other ends, and the rate beyond its end
    table.dpValue(0.02, 100, 0.3, 0.001, 1.5e6);
    table.dpValue(0.02, 500, 0.3, 0.001, 5e5);
    table.dpValue(0.02, 10, 0.3, 0.001, 3e6);
    table.dpValue(0.08, 100, 0.3, 0.001, 1.5e6);

    const std::string output =
        ::testing::internal::GetCapturedStdout()
      + ::testing::internal::GetCapturedStderr();

    const auto count = [&output](const std::string& what)
    {
        size_t n = 0;
        for (size_t at = output.find(what); at != std::string::npos; ++n)
        {
            at = output.find(what, at + 1);
        }
        return n;
    };

    EXPECT_EQ(count("lies outside the table's range"), 3u) << output;
    EXPECT_EQ
    (
        count
        (
            "GOR = 500 lies outside the table's range [50, 150] of GOR;"
            " the pressure drop of the end value is used"
        ),
        1u
    )
        << output;
    EXPECT_EQ(count("WHP = 5e+05 lies outside the table's range"
        " [1e+06, 2e+06] of WHP"), 1u) << output;
    EXPECT_EQ(count("rate = 0.08 lies outside the table's range [0, 0.06]"
        " of rate; the pressure drop is extrapolated linearly"), 1u)
        << output;
}


TEST(ptube1Table, singlePointAxesMakeTheTableIndependentOfThem)
{
    const std::vector<std::vector<double>> ax =
        {{0, 0.1}, {100}, {0}, {0}, {2e6}};
    auto f = [](double q, double, double, double, double)
    {
        return 2e6 + 1e7*q;
    };
    const ptube1Table table(inlineTable(tableBody(ax, f)));

    EXPECT_NEAR(table.dpValue(0.05, 1000, 0.5, 1, 1e5), 2.5e6, 1e-6);
    EXPECT_NEAR(table.dpValue(0.2, 0, 0, 0, 0), 4e6, 1e-6);
}


TEST(ptube1Table, limitQdotClampsToTheRateLimit)
{
    // Default: the last rate of the table; "maxRate" overrides
    const ptube1Table byAxis(inlineTable(tableBody(axes, multilinear)));
    const ptube1Table byKey
    (
        inlineTable(tableBody(axes, multilinear, "maxRate 0.04;"))
    );

    const double cases[][3] =
    {
        // q, by axis, by key
        {0.02, 0.02, 0.02},
        {0.05, 0.05, 0.04},
        {0.1, 0.06, 0.04},
        {-0.01, 0, 0}
    };

    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(byAxis.limitQdot(c[0]), c[1]) << c[0];
        EXPECT_DOUBLE_EQ(byKey.limitQdot(c[0]), c[2]) << c[0];
    }
}


TEST(ptube1Table, readsTheTableFromANamedFile)
{
    char tmpl[] = "/tmp/zavronTubing.XXXXXX";
    const int fd = ::mkstemp(tmpl);
    ASSERT_GE(fd, 0);
    ::close(fd);
    {
        OFstream os(tmpl);
        os  << tableBody(axes, multilinear).c_str();
    }

    IStringStream is(std::string("tubingTable \"") + tmpl + "\";");
    const ptube1Table table{dictionary(is)};
    std::remove(tmpl);

    EXPECT_NEAR
    (
        table.dpValue(0.02, 100, 0.3, 0.001, 1.5e6),
        multilinear(0.02, 100, 0.3, 0.001, 1.5e6),
        1e-3
    );
}


TEST(ptube1Table, malformedTablesNameTheTableAndTheAxis)
{
    struct badCase
    {
        std::vector<std::vector<double>> axes;
        std::string expected;
    };

    const std::vector<badCase> cases =
    {
        {{{0, 0.01, 0.01}, {50}, {0}, {0}, {1e6}}, "axis rate"},
        {{{0, 0.01}, {150, 50}, {0}, {0}, {1e6}}, "axis GOR"},
        {{{0, 0.01}, {50}, {0}, {0}, {2e6, 1e6}}, "axis WHP"},
    };

    for (const badCase& c : cases)
    {
        const std::string msg =
            fatalMessage(tableBody(c.axes, multilinear));
        EXPECT_NE(msg.find("Tubing table"), std::string::npos) << msg;
        EXPECT_NE(msg.find("tubingTable"), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
    }

    // A negative pressure drop: the keyword and the value, at its place
    {
        const std::string msg = fatalMessage
        (
            tableBody
            (
                axes,
                [](double q, double g, double w, double l, double h)
                {
                    return q > 0.05 && g > 100 ? -2e5 : multilinear(q, g, w, l, h);
                }
            )
        );
        EXPECT_NE(msg.find("Tubing table"), std::string::npos) << msg;
        EXPECT_NE
        (
            msg.find("dp = -2e+05 (value 7 of the list) is out of range:"
                " it must lie in [0, inf)"),
            std::string::npos
        )
            << msg;
    }

    // A value missing
    const std::string body = tableBody(axes, multilinear);
    const std::string shortBody =
        body.substr(0, body.rfind(' ', body.rfind(')') - 2)) + " );\n";
    const std::string msg = fatalMessage(shortBody);
    EXPECT_NE(msg.find("dp holds 95 values"), std::string::npos) << msg;
    EXPECT_NE(msg.find("need 96"), std::string::npos) << msg;
}
