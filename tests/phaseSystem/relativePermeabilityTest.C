/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Relative-permeability and capillary-pressure laws against their
    formulas at chosen saturations and at their end points, and the errors
    of bad coefficients.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "IStringStream.H"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace Foam;
using Foam::test::waterOilRockCase;
using Foam::test::errorOf;

namespace
{

dictionary dictOf(const std::string& text)
{
    IStringStream is(text);
    return dictionary(is);
}

struct krCase
{
    const char* name;
    const char* dict;
    std::function<double(double)> formula;
};

// Normalised saturation of the cases below: Smin 0.2, Smax 0.8
double Se(double S)
{
    return std::min(std::max((S - 0.2)/0.6, 0.0), 1.0);
}

const krCase krCases[] =
{
    {
        "Corey",
        "type Corey; Smin 0.2; Smax 0.8; krMax 0.3; n 2.5;",
        [](double S) { return 0.3*std::pow(Se(S), 2.5); }
    },
    {
        "BrooksCoreyWetting",
        "type BrooksCorey; Smin 0.2; Smax 0.8; lambda 2; wetting true;",
        [](double S) { return std::pow(Se(S), 4.0); }
    },
    {
        "BrooksCoreyNonWetting",
        "type BrooksCorey; Smin 0.2; Smax 0.8; lambda 2; wetting false;",
        [](double S)
        {
            return Se(S)*Se(S)*(1 - std::pow(1 - Se(S), 2.0));
        }
    },
    {
        "table",
        "type table; table ((0.2 0) (0.5 0.1) (0.8 0.4));",
        [](double S)
        {
            if (S <= 0.2) return 0.0;
            if (S >= 0.8) return 0.4;
            if (S <= 0.5) return 0.1*(S - 0.2)/0.3;
            return 0.1 + 0.3*(S - 0.5)/0.3;
        }
    },
};

} // End anonymous namespace


class relativePermeabilityLaw
:
    public ::testing::TestWithParam<krCase>
{};


TEST_P(relativePermeabilityLaw, matchesItsFormula)
{
    waterOilRockCase c;
    const phaseSystem& fluid = c.fluid();
    const orderedPhasePair pair
    (
        fluid.phases()["water"],
        fluid.phases()["rock"]
    );

    const krCase& kc = GetParam();
    autoPtr<relativePermeabilityModel> model
    (
        relativePermeabilityModel::New(dictOf(kc.dict), pair)
    );

    // End points, both sides of them, and points inside
    for (const double S : {0.0, 0.1, 0.2, 0.35, 0.5, 0.65, 0.8, 0.9, 1.0})
    {
        EXPECT_NEAR(model->kr(S), kc.formula(S), 1e-14)
            << kc.name << " at S = " << S;
    }

    scalarField S(2);
    S[0] = 0.3;
    S[1] = 0.6;
    const tmp<scalarField> kr(model->kr(S));
    EXPECT_NEAR(kr()[0], kc.formula(0.3), 1e-14);
    EXPECT_NEAR(kr()[1], kc.formula(0.6), 1e-14);
}

INSTANTIATE_TEST_SUITE_P
(
    laws,
    relativePermeabilityLaw,
    ::testing::ValuesIn(krCases),
    [](const ::testing::TestParamInfo<krCase>& info)
    {
        return std::string(info.param.name);
    }
);


TEST(relativePermeability, rejectsBadCoefficients)
{
    waterOilRockCase c;
    const phaseSystem& fluid = c.fluid();
    const orderedPhasePair pair
    (
        fluid.phases()["water"],
        fluid.phases()["rock"]
    );

    const std::pair<const char*, const char*> bad[] =
    {
        {"type Corey; Smin -0.1; Smax 0.8; krMax 0.3; n 2;", "Smin = -0.1"},
        {"type Corey; Smin 0.5; Smax 0.4; krMax 0.3; n 2;", "Smax = 0.4"},
        {"type Corey; Smin 0.2; Smax 0.8; krMax 0; n 2;", "krMax = 0"},
        {"type Corey; Smin 0.2; Smax 0.8; krMax 0.3; n 0;", "n = 0"},
        {"type BrooksCorey; Smin 0.2; Smax 0.8; lambda -1; wetting 1;",
            "lambda = -1"},
        {"type table; table ((0.2 0) (0.5 0.3) (0.4 0.4));",
            "not monotone"},
        {"type table; table ((0.2 0) (0.5 0.3) (0.8 0.2));",
            "not monotone"},
        {"type table; table ((0.2 0) (0.8 1.5));", "kr = 1.5"},
        {"type table; table ((0.2 0));", "at least two rows"},
        {"type Corey; Smax 0.8; krMax 0.3; n 2;", "Smin"},
        {"type Stone; Smin 0.2;", "Unknown relative permeability type"},
    };

    for (const auto& b : bad)
    {
        const std::string msg
        (
            errorOf
            (
                [&]() { relativePermeabilityModel::New(dictOf(b.first), pair); }
            )
        );
        EXPECT_NE(msg.find(b.second), std::string::npos)
            << b.first << " gave: " << msg;

        // Our own errors name the pair; a missing keyword is OpenFOAM's
        // lookup error, which names the keyword
        if (msg.find("not found in dictionary") == std::string::npos)
        {
            EXPECT_NE(msg.find("waterInRock"), std::string::npos) << msg;
        }
    }
}


TEST(capillaryPressure, BrooksCoreyMatchesItsFormula)
{
    waterOilRockCase c;
    const phaseSystem& fluid = c.fluid();
    const phaseModel& water = fluid.phases()["water"];
    const phaseModel& oil = fluid.phases()["oil"];

    autoPtr<capillaryPressureModel> model
    (
        capillaryPressureModel::New
        (
            dictOf
            (
                "type BrooksCorey; pd 5000; lambda 2; Smin 0.2; Smax 1;"
                " pcMax 50000;"
            ),
            water,
            oil
        )
    );

    // pc = pd Se^(-1/lambda), Se = (Sw - 0.2)/0.8, at most pcMax
    for (const double Sw : {0.3, 0.5, 0.9, 1.0})
    {
        const double Sen = (Sw - 0.2)/0.8;
        EXPECT_NEAR(model->pc(Sw), 5000/std::sqrt(Sen), 1e-9) << Sw;
    }
    EXPECT_DOUBLE_EQ(model->pc(0.2), 50000);
    EXPECT_DOUBLE_EQ(model->pc(0.0), 50000);
    EXPECT_DOUBLE_EQ(model->pc(0.2 + 0.8*0.01), 50000);

    autoPtr<capillaryPressureModel> none
    (
        capillaryPressureModel::New(dictOf("type none;"), water, oil)
    );
    EXPECT_EQ(none->pc(0.5), 0);
    EXPECT_EQ(none->dpcdS(0.5), 0);
    EXPECT_EQ(none->kinks().size(), 0);

    const std::string msg
    (
        errorOf
        (
            [&]()
            {
                capillaryPressureModel::New
                (
                    dictOf
                    (
                        "type BrooksCorey; pd 0; lambda 2; Smin 0.2; Smax 1;"
                    ),
                    water,
                    oil
                );
            }
        )
    );
    EXPECT_NE(msg.find("pd = 0"), std::string::npos) << msg;
}


// The slope of Brooks-Corey, d(pd Se^(-1/lambda))/dSw, and its kinks: the
// saturation where pc reaches pcMax (below it the law is flat) and Smax
// (above it pc is pd). At a kink the slope is that of the curve
TEST(capillaryPressure, BrooksCoreySlopeAndKinks)
{
    waterOilRockCase c;
    const phaseModel& water = c.fluid().phases()["water"];
    const phaseModel& oil = c.fluid().phases()["oil"];

    // pd 5000, lambda 2, Smin 0.2, Smax 0.9, pcMax 50000: the cap at
    // Se = (pd/pcMax)^lambda = 0.01, Sw = 0.207
    autoPtr<capillaryPressureModel> model
    (
        capillaryPressureModel::New
        (
            dictOf
            (
                "type BrooksCorey; pd 5000; lambda 2; Smin 0.2; Smax 0.9;"
                " pcMax 50000;"
            ),
            water,
            oil
        )
    );
    const auto slope = [](const double Sw)
    {
        const double Se = (Sw - 0.2)/0.7;
        return -5000/(2*0.7)*std::pow(Se, -1.5);
    };

    const std::vector<std::pair<double, double>> slopes
    {
        {0.1, 0},
        {0.207 - 1e-9, 0},
        {0.207 + 1e-9, slope(0.207 + 1e-9)},
        {0.5, slope(0.5)},
        {0.9, slope(0.9)},
        {0.9 + 1e-9, 0},
        {1, 0}
    };
    for (const auto& sd : slopes)
    {
        EXPECT_NEAR
        (
            model->dpcdS(sd.first), sd.second, 1e-9*mag(slope(0.207))
        ) << sd.first;
    }

    // Continuous at the kinks
    EXPECT_NEAR(model->pc(0.207 + 1e-12), 50000, 1e-3);
    EXPECT_NEAR(model->pc(0.9 - 1e-12), 5000, 1e-6);

    const scalarList kinks(model->kinks());
    ASSERT_EQ(kinks.size(), 2);
    EXPECT_NEAR(kinks[0], 0.207, 1e-15);
    EXPECT_EQ(kinks[1], 0.9);
    EXPECT_EQ(model->pc(kinks[0]), 50000);
    EXPECT_NEAR
    (
        model->dpcdS(kinks[0]), slope(kinks[0]), 1e-9*mag(slope(0.207))
    );

    // Smax 1: the cap alone
    autoPtr<capillaryPressureModel> open
    (
        capillaryPressureModel::New
        (
            dictOf("type BrooksCorey; pd 5000; lambda 2; Smin 0.2; Smax 1;"),
            water,
            oil
        )
    );
    ASSERT_EQ(open->kinks().size(), 1);
    EXPECT_NEAR(open->kinks()[0], 0.2 + 0.8*1e-4, 1e-15);
}


// Brooks-Corey whose 2/lambda is a whole number (a square root and products
// instead of pow) and one whose is not, against pd Se^(-1/lambda) and its
// slope; pc and its slope in one call are those of the separate calls,
// below, at and above the cap and beyond Smax
TEST(capillaryPressure, BrooksCoreyPowersAndJointCall)
{
    waterOilRockCase c;
    const phaseModel& water = c.fluid().phases()["water"];
    const phaseModel& oil = c.fluid().phases()["oil"];

    for (const double lambda : {2.0, 1.0, 0.5, 0.4, 1.5})
    {
        autoPtr<capillaryPressureModel> model
        (
            capillaryPressureModel::New
            (
                dictOf
                (
                    "type BrooksCorey; pd 5000; lambda "
                  + std::to_string(lambda)
                  + "; Smin 0.2; Smax 0.9; pcMax 500000;"
                ),
                water,
                oil
            )
        );

        const double Scap = 0.2 + 0.7*std::pow(0.01, lambda);
        for (const double Sw : {0.21, 0.3, 0.5, 0.85, 0.9})
        {
            if (Sw <= Scap)
            {
                continue;
            }
            const double Se = (Sw - 0.2)/0.7;
            const double pc = 5000*std::pow(Se, -1/lambda);
            EXPECT_NEAR(model->pc(Sw), pc, 1e-13*pc) << lambda << ' ' << Sw;
            const double slope = -pc/(lambda*Se*0.7);
            EXPECT_NEAR(model->dpcdS(Sw), slope, -1e-13*slope)
                << lambda << ' ' << Sw;
        }

        for (const double Sw : {0.0, 0.2, Scap, 0.3, 0.9, 0.95, 1.0})
        {
            scalar pc = -1, dpcdS = -1;
            model->pc(Sw, pc, dpcdS);
            EXPECT_EQ(pc, model->pc(Sw)) << lambda << ' ' << Sw;
            EXPECT_EQ(dpcdS, model->dpcdS(Sw)) << lambda << ' ' << Sw;
        }
    }
}
