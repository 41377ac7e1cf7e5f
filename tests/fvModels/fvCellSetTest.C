/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Cell selection of the models: every mode, the volume and the errors.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "fvCellSet.H"
#include "IStringStream.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;

namespace
{

// A 4x2x1 box of 1 m cubes; cells 0..3 along x at y in [0,1], 4..7 above.
// The zone "left" is the block of the first two columns.
boxSpec zonedBox()
{
    boxSpec b;
    b.nx = 4;
    b.ny = 2;
    b.Lx = 4;
    b.Ly = 2;
    return b;
}

dictionary dict(const std::string& text)
{
    IStringStream is(text);
    return dictionary(is);
}

struct selectionCase
{
    std::string name;
    std::string dict;
    std::vector<label> cells;
};

class fvCellSetModes
:
    public ::testing::TestWithParam<selectionCase>
{};

TEST_P(fvCellSetModes, selectTheExpectedCellsAndVolume)
{
    foamTestCase c(zonedBox());
    c.write
    (
        "constant/polyMesh/sets/wellCells",
        foamTestCase::header("cellSet", "wellCells", "constant/polyMesh/sets")
      + "3\n(\n6\n1\n2\n)\n"
    );
    // A cell zone made from the set by the mesh tools
    c.write
    (
        "system/topoSetDict",
        foamTestCase::header("dictionary", "topoSetDict", "system")
      + "actions\n(\n    { name left; type cellZoneSet; action new;"
        " source boxToCell; box (0 0 0) (2 2 1); }\n);\n"
    );
    ASSERT_EQ(c.run("topoSet").status, 0);

    const selectionCase& sc = GetParam();
    fvCellSet set(c.mesh(), dict(sc.dict));

    labelList expected(sc.cells.size());
    forAll(expected, i)
    {
        expected[i] = sc.cells[i];
    }
    if (set.selectionMode() != fvCellSet::selectionModeType::points)
    {
        labelList sorted(set.cells());
        Foam::sort(sorted);
        EXPECT_EQ(sorted, expected);
    }
    else
    {
        EXPECT_EQ(set.cells(), expected);
    }
    EXPECT_NEAR(set.V(), scalar(sc.cells.size()), 1e-12);
}

INSTANTIATE_TEST_SUITE_P
(
    modes,
    fvCellSetModes,
    ::testing::Values
    (
        selectionCase{"all", "selectionMode all;", {0, 1, 2, 3, 4, 5, 6, 7}},
        selectionCase
        {
            "zone", "selectionMode cellZone; cellZone left;", {0, 1, 4, 5}
        },
        selectionCase
        {
            "set", "selectionMode cellSet; cellSet wellCells;", {1, 2, 6}
        },
        // In the order of the points, each cell once
        selectionCase
        {
            "points",
            "selectionMode points;"
            " points ((3.5 1.5 0.5) (0.5 0.5 0.5) (3.6 1.6 0.5));",
            {7, 0}
        }
    ),
    [](const ::testing::TestParamInfo<selectionCase>& info)
    {
        return info.param.name;
    }
);


struct errorCase
{
    std::string name;
    std::string dict;
    std::string message;
};

class fvCellSetErrors
:
    public ::testing::TestWithParam<errorCase>
{};

TEST_P(fvCellSetErrors, stopWithAClearMessage)
{
    foamTestCase c(zonedBox());
    const errorCase& ec = GetParam();
    try
    {
        fvCellSet set(c.mesh(), dict(ec.dict));
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find(ec.message), std::string::npos) << msg;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    errors,
    fvCellSetErrors,
    ::testing::Values
    (
        errorCase{"unknownMode", "selectionMode box;", "box"},
        errorCase{"missingMode", "cellZone left;", "selectionMode"},
        errorCase
        {
            "missingZone", "selectionMode cellZone; cellZone nowhere;",
            "Cannot find cellZone nowhere"
        },
        errorCase{"missingZoneName", "selectionMode cellZone;", "cellZone"},
        errorCase
        {
            "pointOutside", "selectionMode points; points ((9 9 9));",
            "(9 9 9)"
        }
    ),
    [](const ::testing::TestParamInfo<errorCase>& info)
    {
        return info.param.name;
    }
);

} // End anonymous namespace
