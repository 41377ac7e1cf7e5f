/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The conversion of inverse-permeability fields into permeability fields:
    the written fields (cells, boundary faces, patch types, dimensions,
    names), the printed report, the errors and a decomposed run.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "volFields.H"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;

namespace
{

// One millidarcy is 9.869233e-16 m2; the default factor is its reciprocal
// to nine digits, so 1e12 1/m2 is 1013.24997 mD.
constexpr double mD1e12 = 1013.24997;

// Three 1 m cells along x of a two-dimensional case (empty z patches)
boxSpec row()
{
    boxSpec b;
    b.nx = 3;
    b.Lx = 3;
    b.zPatchType = "empty";
    return b;
}

// An inverse permeability
std::string vectorFieldFile
(
    const std::string& name,
    const std::string& internal,
    const std::string& boundary
)
{
    return foamTestCase::fieldFile
    (
        "volVectorField", name, "[0 -2 0 0 0 0 0]", internal, boundary
    );
}

// A non-uniform inverse permeability; every value is a multiple of 1e12
// whose conversion is known by hand
const std::string invKRock = vectorFieldFile
(
    "invK.rock",
    "nonuniform List<vector> 3((1e12 2e12 4e12) (5e11 1e13 2.5e12)"
    " (1e12 1e12 1e12))",
    "xmin { type fixedValue; value uniform (2e12 4e12 1e13); }\n"
    "\"(xmax|ymin|ymax)\" { type zeroGradient; }\n"
    "\"z.*\" { type empty; }"
);

// Its permeability in mD, per cell and on the face of patch xmin
const std::vector<vector> kappaRockCells
{
    {mD1e12, mD1e12/2, mD1e12/4},
    {2*mD1e12, mD1e12/10, mD1e12/2.5},
    {mD1e12, mD1e12, mD1e12}
};
const vector kappaRockXmin(mD1e12/2, mD1e12/4, mD1e12/10);

std::string uniformVectorFieldFile(const std::string& name, double value)
{
    const std::string v = std::to_string(value);
    return vectorFieldFile
    (
        name,
        "uniform (" + v + ' ' + v + ' ' + v + ')',
        "\"(x|y).*\" { type zeroGradient; }\n\"z.*\" { type empty; }"
    );
}

std::string kappaDict(const std::string& entries)
{
    return foamTestCase::header("dictionary", "kappaFieldToolDict", "system")
      + entries + '\n';
}

void expectVectorNear(const vector& actual, const vector& expected)
{
    for (direction d = 0; d < vector::nComponents; ++d)
    {
        EXPECT_NEAR(actual[d], expected[d], 1e-12*mag(expected[d]))
            << "component " << label(d);
    }
}

// The converted field of the rock input on the row mesh, cells and faces
void expectKappaRock(const volVectorField& kappa)
{
    ASSERT_EQ(kappa.size(), 3);
    forAll(kappa, celli)
    {
        SCOPED_TRACE("cell " + std::to_string(celli));
        expectVectorNear(kappa[celli], kappaRockCells[celli]);
    }

    const fvMesh& mesh = kappa.mesh();
    const volVectorField::Boundary& bf = kappa.boundaryField();

    expectVectorNear
    (
        bf[mesh.boundary().findPatchID("xmin")][0],
        kappaRockXmin
    );
    expectVectorNear
    (
        bf[mesh.boundary().findPatchID("xmax")][0],
        kappaRockCells[2]
    );
    for (const word patch : {"ymin", "ymax"})
    {
        const fvPatchVectorField& pf = bf[mesh.boundary().findPatchID(patch)];
        forAll(pf, facei)
        {
            SCOPED_TRACE(patch + " face " + std::to_string(facei));
            expectVectorNear(pf[facei], kappaRockCells[facei]);
        }
    }
}

volVectorField readField(fvMesh& mesh, const word& name)
{
    return volVectorField
    (
        IOobject
        (
            name,
            mesh.time().timeName(),
            mesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh
    );
}

} // End anonymous namespace


// An empty dictionary converts invK.rock into millidarcy, replacing an
// older "permeability"
TEST(kappaFieldTool, defaultsConvertTheRockFieldIntoMillidarcy)
{
    foamTestCase c(row());
    c.write("0/invK.rock", invKRock);
    c.write("system/kappaFieldToolDict", kappaDict(""));
    c.write
    (
        "0/permeability",
        foamTestCase::uniformScalarField("permeability", "[0 2 0 0 0 0 0]", 7)
    );

    const auto r = c.run("kappaFieldTool");
    ASSERT_EQ(r.status, 0) << r.output;

    EXPECT_EQ
    (
        foamTestCase::report(r.output),
        "Create time\n\n"
        "Create mesh for time = 0\n\n"
        "Reading kappaFieldToolDict\n\n"
        "Fields to convert: 1(invK.rock)\n"
        "Scale factor: 1013249970000000\n"
        "\nReading field: invK.rock\n"
        "Writing new field: permeability\n"
        "\nEnd\n\n"
    ) << r.output;

    EXPECT_FALSE(c.exists("0/permeability0"));

    const volVectorField kappa(readField(c.mesh(), "permeability"));
    expectKappaRock(kappa);

    // The dimension set of the input, constraint patches keep their type
    EXPECT_EQ(kappa.dimensions(), dimless/dimArea);
    for (const fvPatchVectorField& pf : kappa.boundaryField())
    {
        EXPECT_EQ
        (
            pf.type(),
            pf.patch().name()[0] == 'z' ? "empty" : "calculated"
        ) << pf.patch().name();
    }
}


// Output names and scale factors

struct kappaConversionCase
{
    std::string name;
    std::string dict;

    //- Output field and its expected value in every component, cell and
    //  boundary face
    std::vector<std::pair<std::string, double>> outputs;

    std::vector<std::string> absent;
};

class kappaFieldToolConversions
:
    public ::testing::TestWithParam<kappaConversionCase>
{};

TEST_P(kappaFieldToolConversions, writeTheNamedFieldsWithTheirValues)
{
    const kappaConversionCase& cc = GetParam();

    foamTestCase c(row());
    c.write("0/invK.rock", uniformVectorFieldFile("invK.rock", 1e12));
    c.write("0/invK.oil", uniformVectorFieldFile("invK.oil", 4e12));
    c.write("system/kappaFieldToolDict", kappaDict(cc.dict));

    const auto r = c.run("kappaFieldTool");
    ASSERT_EQ(r.status, 0) << r.output;

    for (const auto& out : cc.outputs)
    {
        SCOPED_TRACE(out.first);
        const volVectorField kappa(readField(c.mesh(), out.first));
        const vector expected(out.second, out.second, out.second);

        forAll(kappa, celli)
        {
            expectVectorNear(kappa[celli], expected);
        }
        for (const fvPatchVectorField& pf : kappa.boundaryField())
        {
            forAll(pf, facei)
            {
                expectVectorNear(pf[facei], expected);
            }
        }
        EXPECT_NE
        (
            r.output.find("Writing new field: " + out.first + '\n'),
            std::string::npos
        );
    }
    for (const std::string& name : cc.absent)
    {
        EXPECT_FALSE(c.exists("0/" + name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    kappaFieldTool,
    kappaFieldToolConversions,
    ::testing::Values
    (
        kappaConversionCase
        {
            "unitFactorGivesSquareMetres",
            "scaleFactor 1;",
            {{"permeability", 1e-12}},
            {"permeability0"}
        },
        kappaConversionCase
        {
            "oneNamedFieldIsPermeability",
            "fieldsToConvert (invK.oil);",
            {{"permeability", mD1e12/4}},
            {"permeability0"}
        },
        kappaConversionCase
        {
            "severalFieldsAreNumberedInListOrder",
            "scaleFactor 2e12; fieldsToConvert (invK.oil invK.rock);",
            {{"permeability0", 0.5}, {"permeability1", 2}},
            {"permeability", "permeability2"}
        }
    ),
    [](const auto& info) { return info.param.name; }
);


TEST(kappaFieldTool, emptyListConvertsNothing)
{
    foamTestCase c(row());
    c.write("0/invK.rock", invKRock);
    c.write
    (
        "system/kappaFieldToolDict",
        kappaDict("fieldsToConvert (); scaleFactor 1;")
    );

    const auto r = c.run("kappaFieldTool");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE
    (
        foamTestCase::report(r.output).find
        (
            "Fields to convert: 0()\nScale factor: 1\n\nEnd\n\n"
        ),
        std::string::npos
    ) << r.output;
    EXPECT_FALSE(c.exists("0/permeability"));
}


// Errors: exit code 1, a message that names the cause, and the outputs of
// earlier entries kept

struct kappaErrorCase
{
    std::string name;

    //- Dictionary entries; no dictionary when null
    const char* dict;

    //- Text of 0/invK.rock
    std::string invK;

    std::vector<std::string> messages;
    std::vector<std::string> written;
    std::vector<std::string> absent;
};

class kappaFieldToolErrors
:
    public ::testing::TestWithParam<kappaErrorCase>
{};

TEST_P(kappaFieldToolErrors, stopWithAMessageNamingTheCause)
{
    const kappaErrorCase& ec = GetParam();

    foamTestCase c(row());
    c.write("0/invK.rock", ec.invK);
    c.write
    (
        "0/porosity",
        foamTestCase::uniformScalarField
        (
            "porosity", "[0 0 0 0 0 0 0]", 0.2,
            "\"(x|y).*\" { type zeroGradient; }\n\"z.*\" { type empty; }"
        )
    );
    if (ec.dict)
    {
        c.write("system/kappaFieldToolDict", kappaDict(ec.dict));
    }

    const auto r = c.run("kappaFieldTool");
    EXPECT_EQ(r.status, 1) << r.output;

    for (const std::string& m : ec.messages)
    {
        EXPECT_NE(r.output.find(m), std::string::npos)
            << "missing \"" << m << "\" in\n" << r.output;
    }
    for (const std::string& name : ec.written)
    {
        EXPECT_TRUE(c.exists("0/" + name)) << name;
    }
    for (const std::string& name : ec.absent)
    {
        EXPECT_FALSE(c.exists("0/" + name)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    kappaFieldTool,
    kappaFieldToolErrors,
    ::testing::Values
    (
        kappaErrorCase
        {
            "missingDictionary", nullptr, invKRock,
            {"FOAM FATAL", "kappaFieldToolDict"}, {}, {"permeability"}
        },
        kappaErrorCase
        {
            "missingFieldAfterAConvertedOne",
            "fieldsToConvert (invK.rock invK.gas);", invKRock,
            {"FOAM FATAL", "invK.gas"}, {"permeability0"}, {"permeability1"}
        },
        kappaErrorCase
        {
            "scalarFieldInput", "fieldsToConvert (porosity);", invKRock,
            {"FOAM FATAL", "porosity"}, {}, {"permeability"}
        },
        kappaErrorCase
        {
            "scaleFactorNotANumber", "scaleFactor fast;", invKRock,
            {"FOAM FATAL", "fast"}, {}, {"permeability"}
        },
        kappaErrorCase
        {
            "fieldsToConvertNotAList", "fieldsToConvert invK.rock;",
            invKRock,
            {"FOAM FATAL", "kappaFieldToolDict"}, {}, {"permeability"}
        },
        kappaErrorCase
        {
            "zeroComponentInACell", "",
            vectorFieldFile
            (
                "invK.rock",
                "nonuniform List<vector> 3((1e12 1e12 1e12) (1e12 0 1e12)"
                " (1e12 1e12 1e12))",
                "\"(x|y).*\" { type zeroGradient; }\n"
                "\"z.*\" { type empty; }"
            ),
            {"Field invK.rock has a zero y component in cell 1"},
            {}, {"permeability"}
        },
        kappaErrorCase
        {
            "zeroComponentOnAPatchFace", "",
            vectorFieldFile
            (
                "invK.rock",
                "uniform (1e12 1e12 1e12)",
                "ymin { type fixedValue; value nonuniform List<vector>"
                " 3((1e12 1e12 1e12) (1e12 1e12 1e12) (1e12 1e12 0)); }\n"
                "\"(x.*|ymax)\" { type zeroGradient; }\n"
                "\"z.*\" { type empty; }"
            ),
            {"Field invK.rock has a zero z component on face 2 of patch ymin"},
            {}, {"permeability"}
        },
        kappaErrorCase
        {
            "negativeComponentInACell", "",
            vectorFieldFile
            (
                "invK.rock",
                "nonuniform List<vector> 3((1e12 1e12 1e12) (1e12 1e12 1e12)"
                " (-1e12 1e12 1e12))",
                "\"(x|y).*\" { type zeroGradient; }\n"
                "\"z.*\" { type empty; }"
            ),
            {"Field invK.rock has the x component -1", "in cell 2",
                "must be positive"},
            {}, {"permeability"}
        },
        kappaErrorCase
        {
            // 1.01e15/1e-295 would overflow a double
            "componentTooSmallToInvert", "",
            vectorFieldFile
            (
                "invK.rock",
                "uniform (1e12 1e-295 1e12)",
                "\"(x|y).*\" { type zeroGradient; }\n"
                "\"z.*\" { type empty; }"
            ),
            {"Field invK.rock has the y component 1", "in cell 0",
                "for the scale factor"},
            {}, {"permeability"}
        },
        kappaErrorCase
        {
            "negativeScaleFactor", "scaleFactor -1;", invKRock,
            {"scaleFactor = -1 is out of range: it must lie in (0, inf)",
                "kappaFieldToolDict.scaleFactor"},
            {}, {"permeability"}
        }
    ),
    [](const auto& info) { return info.param.name; }
);


// A decomposed case is converted on every processor; the reconstructed
// field is the serial answer
TEST(kappaFieldTool, decomposedCaseConvertsEveryProcessor)
{
    foamTestCase c(row());
    c.write("0/invK.rock", invKRock);
    c.write("system/kappaFieldToolDict", kappaDict(""));

    ASSERT_EQ(c.decompose(2).status, 0);

    const auto r = c.runParallel("kappaFieldTool", 2);
    ASSERT_EQ(r.status, 0) << r.output;

    EXPECT_TRUE(c.exists("processor0/0/permeability"));
    EXPECT_TRUE(c.exists("processor1/0/permeability"));
    EXPECT_FALSE(c.exists("0/permeability"));

    // The report comes once, from the master
    const std::string report = foamTestCase::report(r.output);
    EXPECT_NE
    (
        report.find("Writing new field: permeability\n"),
        std::string::npos
    ) << r.output;
    EXPECT_EQ
    (
        r.output.find("Writing new field:"),
        r.output.rfind("Writing new field:")
    );

    const auto rec = c.run("reconstructPar -withZero -fields '(permeability)'");
    ASSERT_EQ(rec.status, 0) << rec.output;

    expectKappaRock(readField(c.mesh(), "permeability"));
}


// ************************************************************************* //
