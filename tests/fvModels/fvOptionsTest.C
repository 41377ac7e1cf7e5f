/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    OpenFOAM's own sources and constraints under their OpenFOAM 9 names:
    a semi-implicit source gives the known step of an equation, the
    constraints fix and limit values, and an entry that v1912 cannot take
    is an error.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "fvModels.H"
#include "fvConstraints.H"
#include "fvm.H"
#include "fvMatrices.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;

namespace
{

//- Two cells of 1 m3, walls all round
boxSpec twoCells()
{
    boxSpec b;
    b.nx = 2;
    b.Lx = 2;
    return b;
}


volScalarField scalarField(const fvMesh& mesh, const word& name, scalar v)
{
    return volScalarField
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar(name, dimless, v),
        "zeroGradient"
    );
}


std::string modelsFile(const std::string& entries)
{
    return foamTestCase::header("dictionary", "fvModels", "constant") + entries;
}


std::string constraintsFile(const std::string& entries)
{
    return
        foamTestCase::header("dictionary", "fvConstraints", "system")
      + entries;
}


// One Euler step of dT/dt = Su + Sp T over dt = 1 s from T = 1, with the
// rates per unit volume, or divided by the 2 m3 of the cells for an
// absolute source. v1912 takes a sink (Sp < 0) at the old value:
// T = 1 + Su + Sp
TEST(semiImplicitSource, givesTheStepOfItsExplicitAndImplicitParts)
{
    struct row
    {
        std::string mode;
        std::string source;
        double T;
    };

    const std::vector<row> rows
    {
        {"specific", "explicit 2; implicit 0;", 1 + 2.0},
        {"absolute", "explicit 2; implicit 0;", 1 + 2.0/2},
        {"specific", "explicit 2; implicit -0.5;", 1 + 2.0 - 0.5},
        {"absolute", "explicit constant 0; implicit -0.5;", 1 - 0.5/2}
    };

    for (const row& r : rows)
    {
        foamTestCase c(twoCells());
        c.write
        (
            "constant/fvModels",
            modelsFile
            (
                "heat\n{\n    type semiImplicitSource;\n"
                "    selectionMode all;\n    volumeMode " + r.mode + ";\n"
                "    sources { T { " + r.source + " } }\n}\n"
            )
        );
        c.time()++;
        volScalarField T(scalarField(c.mesh(), "T", 1));
        T.oldTime();

        const fvModels& models = fvModels::New(c.mesh());
        EXPECT_TRUE(models.addsSupToField("T"));
        EXPECT_FALSE(models.addsSupToField("U"));

        fvScalarMatrix TEqn(fvm::ddt(T) == models.source(T));
        TEqn.solve();

        for (const scalar t : T.primitiveField())
        {
            EXPECT_NEAR(t, r.T, 1e-12) << r.mode << ' ' << r.source;
        }
    }
}


TEST(fvOptionConstraints, fixAndLimitTheValuesOfTheirCells)
{
    foamTestCase c(twoCells());
    c.write
    (
        "system/fvConstraints",
        constraintsFile
        (
            "fixT\n{\n    type fixedValueConstraint;\n"
            "    selectionMode points;\n    points ((0.5 0.5 0.5));\n"
            "    fieldValues { T 5; }\n}\n"
            "limitU\n{\n    type limitVelocity;\n    selectionMode all;\n"
            "    U U;\n    max 2;\n}\n"
        )
    );

    volScalarField T(scalarField(c.mesh(), "T", 1));
    volVectorField U
    (
        IOobject("U", c.time().timeName(), c.mesh()),
        c.mesh(),
        dimensionedVector("U", dimVelocity, vector(3, 4, 0)),
        "zeroGradient"
    );

    const fvConstraints& constraints = fvConstraints::New(c.mesh());
    EXPECT_TRUE(constraints.constrainsField("T"));
    EXPECT_TRUE(constraints.constrainsField("U"));

    // Diffusion between the fixed cell and its neighbour: both take 5
    fvScalarMatrix TEqn(fvm::laplacian(T));
    EXPECT_TRUE(constraints.constrain(TEqn));
    TEqn.solve();
    EXPECT_NEAR(T[0], 5, 1e-9);
    EXPECT_NEAR(T[1], 5, 1e-9);

    // The speed is limited, the direction kept
    EXPECT_TRUE(constraints.constrain(U));
    for (const vector& u : U.primitiveField())
    {
        EXPECT_NEAR(u.x(), 1.2, 1e-12);
        EXPECT_NEAR(u.y(), 1.6, 1e-12);
    }
}


TEST(fvOptionModels, entriesThatOpenFOAMv1912CannotTakeStop)
{
    struct row
    {
        std::string entry;
        std::string message;
    };

    const std::vector<row> rows
    {
        {
            "type semiImplicitSource; selectionMode all; volumeMode specific;"
            " sources { T { explicit table ((0 1) (10 2)); implicit 0; } }",
            "explicit is a table function"
        },
        {
            "type semiImplicitSource; selectionMode all; volumeMode specific;"
            " sources { Tw { explicit 1; implicit 0; } }",
            "None of the fields of sources, 1(Tw), is a field of the mesh"
        }
    };

    for (const row& r : rows)
    {
        foamTestCase c(twoCells());
        c.write("constant/fvModels", modelsFile("src { " + r.entry + " }\n"));
        volScalarField T(scalarField(c.mesh(), "T", 1));

        try
        {
            fvModels::New(c.mesh());
            ADD_FAILURE() << "no error for " << r.entry;
        }
        catch (const Foam::error& err)
        {
            EXPECT_NE
            (
                std::string(err.message()).find(r.message),
                std::string::npos
            ) << err.message();
        }
    }
}

} // End anonymous namespace
