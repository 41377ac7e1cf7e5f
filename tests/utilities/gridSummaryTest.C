/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The porous and oil volume report: the whole printed report of a small
    case against volumes and areas computed by hand, serial and decomposed
    (where it must be the same report), the start time, cyclic patches and
    the errors.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <gtest/gtest.h>

#include <functional>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;
using Foam::test::runResult;

namespace
{

// Four cells of 0.5 x 0.5 x 0.5 m (0.125 m3) along x, two-dimensional:
// the z patches are empty. All values below are exact binary fractions,
// so every sum is exact whatever its order.
boxSpec row()
{
    boxSpec b;
    b.nx = 4;
    b.Lx = 2;
    b.Ly = 0.5;
    b.Lz = 0.5;
    b.zPatchType = "empty";
    return b;
}

const std::string rowBoundary =
    "\"(x|y).*\" { type zeroGradient; }\n\"z.*\" { type empty; }";

// A dimensionless field
std::string scalarFieldFile
(
    const std::string& name,
    const std::string& internal,
    const std::string& boundary = rowBoundary
)
{
    return foamTestCase::fieldFile
    (
        "volScalarField", name, "[0 0 0 0 0 0 0]", internal, boundary
    );
}

// Porosity 0.125 0.25 0.375 0.5, fixed at 0.75 on xmin; oil fraction 0.5
// at 0, 1 0.5 0.25 0 at 50 and 0 at 100
void writeFields(const foamTestCase& c)
{
    c.write
    (
        "0/porosity",
        scalarFieldFile
        (
            "porosity",
            "nonuniform List<scalar> 4(0.125 0.25 0.375 0.5)",
            "xmin { type fixedValue; value uniform 0.75; }\n"
            "\"(xmax|ymin|ymax)\" { type zeroGradient; }\n"
            "\"z.*\" { type empty; }"
        )
    );
    c.write("100/alpha.oil", scalarFieldFile("alpha.oil", "uniform 0"));
    c.write
    (
        "50/alpha.oil",
        scalarFieldFile("alpha.oil", "nonuniform List<scalar> 4(1 0.5 0.25 0)")
    );
    c.write("0/alpha.oil", scalarFieldFile("alpha.oil", "uniform 0.5"));
}

// Porous volume 0.125 (0.125 + 0.25 + 0.375 + 0.5) = 0.15625; oil volumes
// 0.5 x 0.5 = 0.25, 0.125 x 1.75 = 0.21875 and 0 (cell volume times the
// oil fraction, no porosity). Faces of 0.25 m2: xmin 0.75 x 0.25, xmax
// the last cell's 0.5 x 0.25, ymin and ymax 0.25 x 1.25, empty patches 0.
const std::string rowReport =
    "Create time\n\n"
    "Create mesh for time = 0\n\n"
    "\nReading field: Porosity from 0/\n"
    "Total porous volume: 0.15625 m³\n\n"
    "Reading field: alpha.oil from 0/\n"
    "Total oil volume: 0.25 m³\n\n"
    "Reading field: alpha.oil from 50/\n"
    "Total oil volume: 0.21875 m³\n\n"
    "Reading field: alpha.oil from 100/\n"
    "Total oil volume: 0 m³\n\n"
    "Effective area considering porosity:\n"
    "xmin: 0.1875 m²\n"
    "xmax: 0.125 m²\n"
    "ymin: 0.3125 m²\n"
    "ymax: 0.3125 m²\n"
    "zmin: 0 m²\n"
    "zmax: 0 m²\n"
    "\nEnd\n\n";

} // End anonymous namespace


// The same report, serial and on two and four subdomains: totals over all
// processors, no processor patch listed

class gridSummaryRuns
:
    public ::testing::TestWithParam<int>
{};

TEST_P(gridSummaryRuns, reportTheVolumesAndAreasOfTheWholeCase)
{
    const int nProcs = GetParam();

    foamTestCase c(row());
    writeFields(c);

    runResult r;
    if (nProcs == 1)
    {
        r = c.run("gridSummary");
    }
    else
    {
        ASSERT_EQ(c.decompose(nProcs).status, 0);
        r = c.runParallel("gridSummary", nProcs);
    }

    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(foamTestCase::report(r.output), rowReport) << r.output;
    EXPECT_EQ(r.output.find("procBoundary"), std::string::npos);

    if (nProcs == 1)
    {
        // Nothing after the report
        EXPECT_EQ
        (
            r.output.size() - r.output.rfind(rowReport),
            rowReport.size()
        );
    }
}

INSTANTIATE_TEST_SUITE_P
(
    gridSummary,
    gridSummaryRuns,
    ::testing::Values(1, 2, 4),
    [](const auto& info)
    {
        return info.param == 1
            ? std::string("serial")
            : "decomposed" + std::to_string(info.param);
    }
);


// The mesh is that of the start time, the porosity always that of 0
TEST(gridSummary, laterStartTimeStillReadsPorosityFromZero)
{
    foamTestCase c(row());
    writeFields(c);
    std::string control = c.read("system/controlDict");
    control.replace(control.find("startTime 0;"), 12, "startTime 100;");
    c.write("system/controlDict", control);

    const auto r = c.run("gridSummary");
    ASSERT_EQ(r.status, 0) << r.output;

    std::string expected = rowReport;
    expected.replace
    (
        expected.find("for time = 0"), 12, "for time = 100"
    );
    EXPECT_EQ(foamTestCase::report(r.output), expected) << r.output;
}


// A face of a cyclic takes the mean of its two cells; decomposed across
// the cyclic, its faces lie on processor boundaries and still count with
// the cyclic patch
TEST(gridSummary, cyclicPatchesHaveTheSerialAreaWhenDecomposed)
{
    foamTestCase c(row());
    std::string mesh = c.read("system/blockMeshDict");
    for (const std::string p : {"xmin", "xmax"})
    {
        const std::string from = p + " { type patch;";
        mesh.replace
        (
            mesh.find(from), from.size(),
            p + " { type cyclic; neighbourPatch "
          + (p == "xmin" ? "xmax" : "xmin") + ';'
        );
    }
    c.write("system/blockMeshDict", mesh);
    ASSERT_EQ(c.run("blockMesh").status, 0);

    const std::string boundary =
        "\"x.*\" { type cyclic; }\n"
        "\"y.*\" { type zeroGradient; }\n"
        "\"z.*\" { type empty; }";
    c.write
    (
        "0/porosity",
        scalarFieldFile
        (
            "porosity",
            "nonuniform List<scalar> 4(0.125 0.25 0.375 0.5)",
            boundary
        )
    );
    c.write
    (
        "0/alpha.oil",
        scalarFieldFile("alpha.oil", "uniform 0.5", boundary)
    );

    // (0.125 + 0.5)/2 x 0.25 m2
    const std::string areas =
        "xmin: 0.078125 m²\n"
        "xmax: 0.078125 m²\n"
        "ymin: 0.3125 m²\n";

    const auto serial = c.run("gridSummary");
    ASSERT_EQ(serial.status, 0) << serial.output;
    EXPECT_NE(serial.output.find(areas), std::string::npos) << serial.output;

    ASSERT_EQ(c.decompose(2).status, 0);
    const auto parallel = c.runParallel("gridSummary", 2);
    ASSERT_EQ(parallel.status, 0) << parallel.output;
    EXPECT_EQ
    (
        foamTestCase::report(parallel.output),
        foamTestCase::report(serial.output)
    ) << parallel.output;
}


// A missing field stops the report where it is needed, with exit code 1

struct gridSummaryErrorCase
{
    std::string name;
    std::function<void(const foamTestCase&)> breakCase;
    std::string lastPrinted;
    std::string notPrinted;
};

class gridSummaryErrors
:
    public ::testing::TestWithParam<gridSummaryErrorCase>
{};

TEST_P(gridSummaryErrors, stopAtTheMissingField)
{
    const gridSummaryErrorCase& ec = GetParam();

    foamTestCase c(row());
    writeFields(c);
    ec.breakCase(c);

    const auto r = c.run("gridSummary");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("FOAM FATAL"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(ec.lastPrinted), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(ec.notPrinted), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P
(
    gridSummary,
    gridSummaryErrors,
    ::testing::Values
    (
        gridSummaryErrorCase
        {
            "missingPorosity",
            [](const foamTestCase& c) { c.run("rm 0/porosity"); },
            "Reading field: Porosity from 0/\n",
            "Total porous volume"
        },
        gridSummaryErrorCase
        {
            "timeWithoutOil",
            [](const foamTestCase& c)
            {
                c.run("mv 50/alpha.oil 50/alpha.water");
            },
            "Total oil volume: 0.25 m³\n\nReading field: alpha.oil from 50/\n",
            "from 100/"
        }
    ),
    [](const auto& info) { return info.param.name; }
);


// ************************************************************************* //
