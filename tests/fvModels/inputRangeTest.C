/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Range checks of inputs: which values pass, and the fatal input error of
    one that does not, with the file, line and keyword of the entry and the
    value and range in its message.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "inputRange.H"
#include "IStringStream.H"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace Foam;

namespace
{

TEST(inputRange, containsFiniteValuesWithinItsBounds)
{
    struct row
    {
        inputRange range;
        scalar value;
        bool inside;
    };

    const scalar nan = std::numeric_limits<scalar>::quiet_NaN();
    const scalar inf = std::numeric_limits<scalar>::infinity();

    const std::vector<row> rows
    {
        {inputRange::positive(), 1e-300, true},
        {inputRange::positive(), 0, false},
        {inputRange::nonNegative(), 0, true},
        {inputRange::nonNegative(), -1e-300, false},
        {inputRange::closed(0, 1), 1, true},
        {inputRange::closed(0, 1), 1 + 1e-15, false},
        {inputRange(0, 1, false, true), 1, false},
        {inputRange(0, 360, true, false), 360, true},
        {inputRange::atLeast(1), 1, true},
        {inputRange::finite(), -1e300, true},
        {inputRange::positive(), inf, false},
        {inputRange::finite(), nan, false},
        {inputRange::nonNegative(), nan, false}
    };

    for (const row& r : rows)
    {
        EXPECT_EQ(r.range.contains(r.value), r.inside)
            << r.value << " in " << r.range.contains(r.value);
    }
}


TEST(inputRange, textOfAValueIsTheShortestThatReadsBack)
{
    const std::vector<std::pair<scalar, std::string>> rows
    {
        {0.1, "0.1"},
        {-1e13, "-1e+13"},
        {4.5e-5, "4.5e-05"},
        {1.0/3.0, "0.3333333333333333"},
        {1 + 1e-15, "1.000000000000001"}
    };

    for (const auto& r : rows)
    {
        EXPECT_EQ(inputRange::text(r.first), r.second);
    }
}


TEST(inputRange, readsAndNamesEntryValueAndRangeOfABadInput)
{
    IStringStream is
    (
        "roughness 4.5e-5;\n"
        "sigma     -0.03;\n"
        "nOuter    0;\n"
        "Cexp      table ((0 1) (10 -1));\n"
    );
    is.name() = "/case/constant/fvModels.pipe";
    const dictionary coeffs(is);

    EXPECT_EQ
    (
        readInRange<scalar>(coeffs, "roughness", inputRange::nonNegative()),
        4.5e-5
    );
    EXPECT_EQ
    (
        readInRangeOrDefault<label>(coeffs, "absent", 3, inputRange::atLeast(1)),
        3
    );

    struct badRow
    {
        std::function<void()> read;
        std::string message;
        std::string file;
    };

    const std::vector<badRow> rows
    {
        {
            [&]{ readInRange<scalar>(coeffs, "sigma", inputRange::positive()); },
            "sigma = -0.03 is out of range: it must lie in (0, inf)",
            "/case/constant/fvModels.pipe.sigma"
        },
        {
            [&]
            {
                readInRangeOrDefault<label>
                (
                    coeffs, "nOuter", 1, inputRange::atLeast(1)
                );
            },
            "nOuter = 0 is out of range: it must lie in [1, inf)",
            "/case/constant/fvModels.pipe.nOuter"
        },
        {
            // A value that the entry gives only when evaluated
            [&]
            {
                checkInRange
                (
                    coeffs, "Cexp", -1, inputRange::nonNegative(),
                    "Model valve", "at time 10"
                );
            },
            "Model valve: Cexp = -1 at time 10 is out of range: it must lie"
            " in [0, inf)",
            "/case/constant/fvModels.pipe.Cexp"
        }
    };

    for (const badRow& r : rows)
    {
        try
        {
            r.read();
            ADD_FAILURE() << "no error for: " << r.message;
        }
        catch (const Foam::IOerror& err)
        {
            EXPECT_NE
            (
                std::string(err.message()).find(r.message),
                std::string::npos
            ) << err.message();
            EXPECT_EQ(std::string(err.ioFileName()), r.file);
            EXPECT_GT(err.ioStartLineNumber(), 0) << r.message;
        }
    }
}

} // End anonymous namespace
