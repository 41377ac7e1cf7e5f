/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    PIMPLE control switches and final iteration, and the pressure reference.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "pimpleFlowControl.H"
#include "pressureReference.H"
#include "fvm.H"
#include "fvMatrices.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;

namespace
{

std::string fvSolution(const std::string& pimple)
{
    return
        foamTestCase::header("dictionary", "fvSolution", "system")
      + "solvers { \".*\" { solver PBiCGStab; preconditioner DIC;"
        " tolerance 1e-12; relTol 0; } }\n"
        "PIMPLE\n{\n" + pimple + "\n}\n";
}

TEST(pimpleFlowControl, switchesDefaultOnAndAreRead)
{
    foamTestCase c;
    {
        pimpleFlowControl pimple(c.mesh());
        EXPECT_TRUE(pimple.flow());
        EXPECT_TRUE(pimple.models());
        EXPECT_TRUE(pimple.thermophysics());
        EXPECT_FALSE(pimple.moveMeshOuterCorrectors());
    }
    c.unload();

    c.write
    (
        "system/fvSolution",
        fvSolution
        (
            "nOuterCorrectors 3; flow no; models off; thermophysics false;"
            " moveMeshOuterCorrectors yes;"
        )
    );
    pimpleFlowControl pimple(c.mesh());
    EXPECT_FALSE(pimple.flow());
    EXPECT_FALSE(pimple.models());
    EXPECT_FALSE(pimple.thermophysics());
    EXPECT_TRUE(pimple.moveMeshOuterCorrectors());
}

TEST(pimpleFlowControl, finalIterationIsTheLastOuterCorrector)
{
    for (const label nOuter : {1, 3})
    {
        foamTestCase c;
        c.write
        (
            "system/fvSolution",
            fvSolution("nOuterCorrectors " + std::to_string(nOuter) + ";")
        );
        pimpleFlowControl pimple(c.mesh());

        std::vector<bool> finals;
        while (pimple.loop())
        {
            finals.push_back(pimple.finalIter());
        }
        ASSERT_EQ(finals.size(), size_t(nOuter));
        for (label i = 0; i < nOuter; ++i)
        {
            EXPECT_EQ(finals[i], i == nOuter - 1) << "corrector " << i;
        }
    }
}

//- A field of the box solved to round-off by one Laplace equation: its
//  first solution in an outer corrector has a finite initial residual,
//  every later one a residual of round-off
struct laplaceField
{
    volScalarField T;

    explicit laplaceField(const fvMesh& mesh)
    :
        T
        (
            IOobject
            (
                "T",
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedScalar("T", dimless, 0),
            wordList({"fixedValue", "fixedValue", "zeroGradient",
                "zeroGradient", "zeroGradient", "zeroGradient"})
        )
    {
        T.boundaryFieldRef()[1] == 1;
    }

    //- Start the time step from the wrong field again
    void reset()
    {
        T.primitiveFieldRef() = 0;
    }

    void solve()
    {
        fvScalarMatrix eqn(fvm::laplacian(T));
        eqn.solve();
    }
};


TEST(pimpleFlowControl, outerCorrectorResidualControlEndsTheLoopAfterAFinalCorrector)
{
    struct row
    {
        std::string control;
        std::vector<bool> finals;
    };

    // The second corrector's solution starts converged; the loop sees it
    // at the start of the third, which is the final one
    const std::vector<row> rows
    {
        {"T { tolerance 1e-6; relTol 0; }", {false, false, true}},
        {"\"(T|U)\" { tolerance 0; relTol 1e-3; }", {false, false, true}},
        // Never met: every corrector runs
        {"T { tolerance 0; relTol 0; }",
            {false, false, false, false, false, true}},
        // No field of the control is solved: nothing to test
        {"p_rgh { tolerance 1; relTol 1; }",
            {false, false, false, false, false, true}}
    };

    for (const row& r : rows)
    {
        boxSpec b;
        b.nx = 4;
        foamTestCase c(b);
        c.write
        (
            "system/fvSolution",
            fvSolution
            (
                "nOuterCorrectors 6;\n"
                "outerCorrectorResidualControl { " + r.control + " }"
            )
        );
        c.time()++;
        laplaceField f(c.mesh());
        pimpleFlowControl pimple(c.mesh());

        for (int step = 0; step < 2; ++step)
        {
            f.reset();
            std::vector<bool> finals;
            while (pimple.loop())
            {
                finals.push_back(pimple.finalIter());
                EXPECT_EQ
                (
                    c.mesh().data::lookupOrDefault<bool>
                    (
                        "finalIteration", false
                    ),
                    pimple.finalIter()
                );
                f.solve();
            }
            EXPECT_EQ(finals, r.finals) << r.control << ", step " << step;
            c.time()++;
        }
    }
}


TEST(pimpleFlowControl, residualControlEndsTheRunWhenAStepStartsConverged)
{
    boxSpec b;
    b.nx = 4;
    foamTestCase c(b);
    c.write
    (
        "system/controlDict",
        foamTestCase::header("dictionary", "controlDict", "system")
      + "startFrom startTime;\nstartTime 0;\nstopAt endTime;\nendTime 10;\n"
        "deltaT 1;\nwriteControl timeStep;\nwriteInterval 100;\n"
        "writeFormat ascii;\nwritePrecision 17;\ntimeFormat general;\n"
        "runTimeModifiable false;\n"
    );
    c.write
    (
        "system/fvSolution",
        fvSolution("nOuterCorrectors 2; residualControl { T 1e-6; }")
    );

    laplaceField f(c.mesh());
    pimpleFlowControl pimple(c.mesh());

    // The first step starts far from the solution, the second at it: the
    // run ends before a third, writing the fields of the second
    int steps = 0;
    while (pimple.run(c.time()))
    {
        c.time()++;
        ++steps;
        while (pimple.loop())
        {
            f.solve();
        }
        c.time().write();
    }

    EXPECT_EQ(steps, 2);
    EXPECT_EQ(c.time().value(), 2);
    EXPECT_TRUE(c.exists("2/T"));
    EXPECT_FALSE(c.exists("1/T"));
}


TEST(pimpleFlowControl, badCorrectorCountsAndResidualControlsStop)
{
    struct row
    {
        std::string pimple;
        std::string message;
    };

    const std::vector<row> rows
    {
        {"nOuterCorrectors 0;",
            "nOuterCorrectors = 0 is out of range: it must lie in [1, inf)"},
        {"nCorrectors 0;",
            "nCorrectors = 0 is out of range: it must lie in [1, inf)"},
        {"nNonOrthogonalCorrectors -1;",
            "nNonOrthogonalCorrectors = -1 is out of range"},
        {"residualControl { p_rgh { tolerance 1e-3; relTol 0; } }",
            "residualControl a single tolerance per field"},
        {"outerCorrectorResidualControl { p_rgh 1e-3; }",
            "outerCorrectorResidualControl takes a dictionary"},
        {"outerCorrectorResidualControl { p_rgh { tolerance 1e-3; } }",
            "relTol"},
        {"residualControl { p_rgh -1; }",
            "p_rgh = -1 is out of range: it must lie in [0, inf)"}
    };

    for (const row& r : rows)
    {
        foamTestCase c;
        c.write("system/fvSolution", fvSolution(r.pimple));

        try
        {
            pimpleFlowControl pimple(c.mesh());
            ADD_FAILURE() << "no error for " << r.pimple;
        }
        catch (const Foam::error& err)
        {
            EXPECT_NE
            (
                std::string(err.message()).find(r.message),
                std::string::npos
            ) << r.pimple << " gave: " << err.message();
        }
    }
}


TEST(pressureReference, setOnlyWhenRequiredAndNoBoundaryFixesTheLevel)
{
    boxSpec b;
    b.nx = 3;
    b.sideType = "wall";
    b.zPatchType = "wall";
    foamTestCase c(b);
    c.write
    (
        "system/fvSolution",
        fvSolution("pRefCell 2; pRefValue 1e5;")
    );
    const fvMesh& mesh = c.mesh();
    const dictionary& pimpleDict = mesh.solutionDict().subDict("PIMPLE");

    const auto pressure = [&mesh](const word& xminType)
    {
        wordList types(mesh.boundary().size(), "zeroGradient");
        types[mesh.boundaryMesh().findPatchID("xmin")] = xminType;

        return volScalarField
        (
            IOobject("p", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar("v", dimPressure, 1e5),
            types
        );
    };

    // A closed domain of an incompressible system
    const volScalarField closed(pressure("zeroGradient"));
    const pressureReference required(closed, pimpleDict, true);
    EXPECT_EQ(required.refCell(), 2);
    EXPECT_EQ(required.refValue(), 1e5);

    // A compressible system needs none
    const pressureReference notRequired(closed, pimpleDict, false);
    EXPECT_EQ(notRequired.refCell(), -1);

    // A boundary that fixes the level makes the reference unnecessary
    const volScalarField open(pressure("fixedValue"));
    const pressureReference fixedLevel(open, pimpleDict, true);
    EXPECT_EQ(fixedLevel.refCell(), -1);
}

} // End anonymous namespace


#include "dynamicMeshTools.H"
#include "dynamicFvMesh.H"

namespace
{

TEST(meshIsDynamic, staticUnlessAMovingMeshTypeIsSelected)
{
    foamTestCase c;
    EXPECT_FALSE(meshIsDynamic(c.mesh()));

    const auto select = [&c]()
    {
        return dynamicFvMesh::New
        (
            IOobject
            (
                polyMesh::defaultRegion,
                c.time().timeName(),
                c.time(),
                IOobject::MUST_READ
            )
        );
    };

    // Without constant/dynamicMeshDict the selector gives a static mesh
    autoPtr<dynamicFvMesh> selected(select());
    EXPECT_FALSE(meshIsDynamic(selected()));
    selected.clear();

    c.write
    (
        "constant/dynamicMeshDict",
        foamTestCase::header("dictionary", "dynamicMeshDict", "constant")
      + "dynamicFvMesh dynamicMotionSolverFvMesh;\n"
        "solver solidBody;\n"
        "solidBodyCoeffs\n{\n    cellZone none;\n"
        "    solidBodyMotionFunction linearMotion;\n"
        "    linearMotionCoeffs { velocity (1 0 0); }\n}\n"
    );
    autoPtr<dynamicFvMesh> moving(select());
    EXPECT_TRUE(meshIsDynamic(moving()));
}

} // End anonymous namespace


#include "maxMin.H"

namespace
{

TEST(maxMin, clipsCellsAndBoundary)
{
    boxSpec b;
    b.nx = 3;
    foamTestCase c(b);
    const fvMesh& mesh = c.mesh();
    volScalarField alpha
    (
        IOobject("alpha.rock", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("v", dimless, 0.5),
        "zeroGradient"
    );
    alpha.primitiveFieldRef()[0] = -0.2;
    alpha.primitiveFieldRef()[2] = 1.0;
    alpha.correctBoundaryConditions();

    maxMin(alpha, 0.0, 0.99);

    EXPECT_EQ(alpha[0], 0);
    EXPECT_EQ(alpha[1], 0.5);
    EXPECT_EQ(alpha[2], 0.99);
    EXPECT_EQ(gMax(alpha.boundaryField()[mesh.boundaryMesh().findPatchID("xmax")]), 0.99);
    EXPECT_EQ(gMin(alpha.boundaryField()[mesh.boundaryMesh().findPatchID("xmin")]), 0);
}

} // End anonymous namespace
