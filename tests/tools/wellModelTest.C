/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The well description: connection cells, the cells of a well region that
    feed them, and Peaceman's well index.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellModel.H"
#include "volFields.H"
#include "IStringStream.H"
#include "mathematicalConstants.H"

#include <gtest/gtest.h>
#include <cmath>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;

namespace
{

dictionary dict(const std::string& text)
{
    IStringStream is(text);
    return dictionary(is);
}

// 5 x 5 x 1 cells of 10 m x 10 m x 4 m
boxSpec reservoir()
{
    boxSpec b;
    b.nx = 5;
    b.ny = 5;
    b.Lx = 50;
    b.Ly = 50;
    b.Lz = 4;
    return b;
}


TEST(wellModel, equivalentRadiusIsPeacemans)
{
    // Isotropic square cell: re = 0.28 sqrt(2) d/2 = 0.19799 d
    EXPECT_NEAR(wellModel::equivalentRadius(10, 10, 1e-13, 1e-13), 1.979899, 1e-6);

    // k2 = 4 k1 on a square cell: 0.28 sqrt(2.5)/(sqrt(2) + sqrt(0.5))
    EXPECT_NEAR(wellModel::equivalentRadius(1, 1, 1, 4), 0.2087006, 1e-6);

    // The radius does not depend on which direction is called first
    EXPECT_NEAR
    (
        wellModel::equivalentRadius(3, 7, 2e-13, 9e-13),
        wellModel::equivalentRadius(7, 3, 9e-13, 2e-13),
        1e-12
    );

    // Peaceman's radius follows from the isotropic one by the change of
    // coordinates that makes the medium isotropic: a cell with
    // d2/d1 = sqrt(k2/k1) is a square of side d1 (k2/k1)^(1/4) there, of
    // radius 0.198 times that side, scaled back by the mean of the two
    // stretch factors
    const scalar k1 = 1e-13, k2 = 9e-13, d1 = 10, d2 = 30;
    const scalar s = std::pow(k2/k1, 0.25);
    EXPECT_NEAR
    (
        wellModel::equivalentRadius(d1, d2, k1, k2),
        0.28*std::sqrt(2.0)/2*d1*s/(0.5*(s + 1/s)),
        1e-9
    );
}


TEST(wellModel, pointsSelectConnectionsAlongThePath)
{
    foamTestCase c(reservoir());
    const fvMesh& mesh = c.mesh();

    autoPtr<wellModel> well
    (
        wellModel::New
        (
            dict
            (
                "selectionMode points;"
                " points ((45 45 2) (25 25 2) (25 26 1) (5 5 2));"
                " wellRadius 0.1;"
            ),
            mesh,
            mesh
        )
    );

    EXPECT_EQ(well->connectionCells(), labelList({24, 12, 0}));
    EXPECT_EQ(well->wellCells(), well->connectionCells());
    ASSERT_EQ(well->connectionSourceIndices().size(), 3);
    EXPECT_EQ(well->connectionSourceIndices()[1], labelList({1}));
    EXPECT_EQ(well->connectionWellCells()[2], labelList({0}));
    EXPECT_EQ(well->connectionWeights()[0], scalarList({1.0}));
}


TEST(wellModel, wellIndexOfAVerticalWell)
{
    foamTestCase c(reservoir());
    const fvMesh& mesh = c.mesh();

    autoPtr<wellModel> well
    (
        wellModel::New
        (
            dict
            (
                "selectionMode points; points ((25 25 2) (5 5 2));"
                " wellRadius 0.1; skin 2;"
            ),
            mesh,
            mesh
        )
    );

    // Isotropic 1e-13 m2 in the first cell, kx = 1e-13, ky = 4e-13 in the
    // second; invK is the inverse permeability
    const scalar k = 1e-13;
    const List<vector> invK({vector(1/k, 1/k, 1/k), vector(1/k, 0.25/k, 1/k)});

    const scalarField WI(well->wellIndex(invK));

    const scalar twoPi = constant::mathematical::twoPi;
    const scalar h = 4, rw = 0.1, s = 2;

    // re = 0.198 dx for the isotropic square cell
    EXPECT_NEAR
    (
        WI[0],
        twoPi*k*h/(std::log(0.28*std::sqrt(200.0)/2/rw) + s),
        1e-12*WI[0]
    );

    // sqrt(kx ky) = 2k and re of the 1:4 permeability ratio on 10 m
    EXPECT_NEAR
    (
        WI[1],
        twoPi*2*k*h/(std::log(2.087006/rw) + s),
        1e-6*WI[1]
    );

    // A phase absent from the cell contributes nothing
    const List<vector> none({vector::zero, vector(1/k, 1/k, 1/k)});
    const scalarField WI0(well->wellIndex(none));
    EXPECT_EQ(WI0[0], 0);
    EXPECT_GT(WI0[1], 0);
}


TEST(wellModel, horizontalWellUsesTheCellAcrossItsAxis)
{
    // Cells 1 m long in x, 2 m in y, 4 m in z; a well along x
    boxSpec b;
    b.nx = 2;
    b.Lx = 2;
    b.Ly = 2;
    b.Lz = 4;
    foamTestCase c(b);
    const fvMesh& mesh = c.mesh();

    autoPtr<wellModel> well
    (
        wellModel::New
        (
            dict("selectionMode all; wellRadius 0.05; wellAxis x;"),
            mesh,
            mesh
        )
    );

    const scalar ky = 2e-13, kz = 5e-14;
    const List<vector> invK(2, vector(1e20, 1/ky, 1/kz));
    const scalarField WI(well->wellIndex(invK));

    const scalar re = wellModel::equivalentRadius(2, 4, ky, kz);
    EXPECT_NEAR
    (
        WI[1],
        constant::mathematical::twoPi*std::sqrt(ky*kz)*1/std::log(re/0.05),
        1e-12*WI[1]
    );
}


TEST(wellModel, badInputStopsWithAClearError)
{
    foamTestCase c(reservoir());
    const fvMesh& mesh = c.mesh();

    EXPECT_THROW
    (
        wellModel::New(dict("selectionMode all; wellRadius -1;"), mesh, mesh),
        Foam::error
    );
    EXPECT_THROW
    (
        wellModel::New(dict("selectionMode all;"), mesh, mesh),
        Foam::error
    );

    // A well without a connection cell would produce nothing, silently
    try
    {
        wellModel::New
        (
            dict("selectionMode points; points (); wellRadius 0.1;"),
            mesh,
            mesh
        );
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("no connection cell"), std::string::npos) << msg;
    }

    // A wellbore wider than the equivalent radius gives no sensible index
    autoPtr<wellModel> well
    (
        wellModel::New
        (
            dict("selectionMode points; points ((5 5 2)); wellRadius 3;"),
            mesh,
            mesh
        )
    );
    try
    {
        well->wellIndex(List<vector>(1, vector(1e13, 1e13, 1e13)));
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("wellbore radius"), std::string::npos) << msg;
    }
}


TEST(wellModel, wellRegionCellsFeedTheReservoirCellsOfTheirPoints)
{
    foamTestCase c(reservoir());

    // A well region of 4 cells, 1 m3 each; wellGeom places cells 0 and 1
    // in reservoir cell 12, cell 2 in cell 13 and cell 3 in cell 12 again
    c.write
    (
        "system/well/blockMeshDict",
        foamTestCase::header("dictionary", "blockMeshDict", "system/well")
      + "scale 1;\nvertices ((0 0 0) (4 0 0) (4 1 0) (0 1 0)"
        " (0 0 1) (4 0 1) (4 1 1) (0 1 1));\n"
        "blocks (hex (0 1 2 3 4 5 6 7) (4 1 1) simpleGrading (1 1 1));\n"
        "boundary ();\n"
    );
    ASSERT_EQ(c.run("blockMesh -region well").status, 0);
    c.write
    (
        "0/well/wellGeom",
        foamTestCase::header("volVectorField", "wellGeom", "0/well")
      + "dimensions [0 1 0 0 0 0 0];\n"
        "internalField nonuniform List<vector> 4"
        " ((21 21 1) (29 29 3) (31 21 2) (25 25 2));\n"
        "boundaryField { defaultFaces { type empty; } }\n"
    );
    c.write
    (
        "0/well/Skin",
        foamTestCase::uniformScalarField
        (
            "Skin", "[0 0 0 0 0 0 0]", 1,
            "defaultFaces { type empty; }"
        )
    );

    c.write("system/well/fvSchemes", c.read("system/fvSchemes"));
    c.write("system/well/fvSolution", c.read("system/fvSolution"));

    const fvMesh& mesh = c.mesh();
    fvMesh wellMesh
    (
        IOobject("well", c.time().timeName(), c.time(), IOobject::MUST_READ)
    );
    const volVectorField wellGeom
    (
        IOobject("wellGeom", "0", wellMesh, IOobject::MUST_READ),
        wellMesh
    );
    const volScalarField skin
    (
        IOobject("Skin", "0", wellMesh, IOobject::MUST_READ),
        wellMesh
    );

    autoPtr<wellModel> well
    (
        wellModel::New
        (
            dict("selectionMode all; wellRadius 0.1; skin 0.5;"),
            mesh,
            wellMesh
        )
    );

    EXPECT_EQ(well->wellCells(), labelList({0, 1, 2, 3}));
    EXPECT_EQ(well->connectionCells(), labelList({12, 13}));
    EXPECT_EQ(well->connectionWellCells()[0], labelList({0, 1, 3}));
    EXPECT_EQ(well->connectionSourceIndices()[0], labelList({0, 1, 3}));
    EXPECT_EQ(well->connectionWellCells()[1], labelList({2}));
    ASSERT_EQ(well->connectionWeights()[0].size(), 3);
    EXPECT_NEAR(well->connectionWeights()[0][2], 1, 1e-12);
    EXPECT_NEAR(well->skin()[0], 1.5, 1e-12);

    // A well cell whose point lies outside the reservoir: an error naming
    // the cell and the point
    volVectorField& geom = const_cast<volVectorField&>(wellGeom);
    geom[2] = vector(31, 21, 7);
    try
    {
        wellModel::New(dict("selectionMode all; wellRadius 0.1;"), mesh, wellMesh);
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("(31 21 7) of wellGeom in cell 2"), std::string::npos)
            << msg;
        EXPECT_NE(msg.find("outside the reservoir"), std::string::npos) << msg;
    }
}

} // End anonymous namespace
