/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The outer iteration run in-process on a mesh, phase system, controls,
    models and fields that the test builds itself: its switches decide
    which fvModels are corrected and which equations take their sources,
    and the Darcy flux it gives is the exact one.

\*---------------------------------------------------------------------------*/

#include "flowCase.H"
#include "outerIteration.H"
#include "addToRunTimeSelectionTable.H"
#include "uniformDimensionedFields.H"

#include <gtest/gtest.h>

#include <cmath>

namespace Foam
{
namespace fv
{

//- Counts its corrections and the momentum sources it is asked for; adds
//  nothing
class countingModel
:
    public fvModel
{
public:

    static int nCorrect;
    static int nMomentumSources;

    TypeName("countingModel");

    countingModel
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh)
    {}

    virtual wordList addSupFields() const
    {
        return wordList(1, "U.water");
    }

    virtual void addSup
    (
        const volScalarField&,
        const volScalarField&,
        fvMatrix<vector>&,
        const word&
    ) const
    {
        ++nMomentumSources;
    }

    virtual void correct()
    {
        ++nCorrect;
    }
};

int countingModel::nCorrect = 0;
int countingModel::nMomentumSources = 0;

defineTypeNameAndDebug(countingModel, 0);
addToRunTimeSelectionTable(fvModel, countingModel, dictionary);

} // End namespace fv
} // End namespace Foam


using namespace Foam;
using namespace Foam::test;

namespace
{

struct switches
{
    const char* name;
    bool flow;
    bool models;
    bool faceMomentum;

    // Expected per outer iteration
    int corrections;
    int momentumSources;
};

class outerIterationSwitches : public ::testing::TestWithParam<switches> {};

TEST_P(outerIterationSwitches, correctModelsAndSolveAsSwitched)
{
    const switches s = GetParam();

    rockSpec rock;
    rock.patchTypes =
    {
        {"xmin", "patch"}, {"xmax", "patch"}, {"ymin", "empty"},
        {"ymax", "empty"}, {"zmin", "empty"}, {"zmax", "empty"}
    };
    fluidSpec water("water");
    water.UBoundary = "xmin { type zeroGradient; } xmax { type zeroGradient; }";
    flowCase c
    (
        rock, {water}, "uniform 1.5e5",
        "xmin { type fixedValue; value uniform 2e5; }"
        " xmax { type fixedValue; value uniform 1e5; }"
    );
    c.writeControl("endTime 10;\ndeltaT 1;\nwriteControl timeStep;\nwriteInterval 10;");
    c.writeSolution
    (
        std::string("fluidStaticInitialisation no; nOuterCorrectors 3;")
      + " flow " + (s.flow ? "on" : "off") + ";"
      + " models " + (s.models ? "on" : "off") + ";"
      + " thermophysics off;",
        s.faceMomentum
    );
    c.write
    (
        "constant/fvModels",
        flowCase::header("dictionary", "fvModels", "constant")
      + "counter { type countingModel; }\n"
    );

    // The objects of the mesh, built here as a program of its own would
    Time& runTime = c.time();
    fvMesh& mesh = c.mesh();

    const uniformDimensionedVectorField g
    (
        IOobject
        (
            "g", runTime.constant(), mesh,
            IOobject::MUST_READ, IOobject::NO_WRITE
        )
    );
    autoPtr<phaseSystem> fluidPtr(phaseSystem::New(mesh));
    phaseSystem& fluid = fluidPtr();
    pimpleFlowControl pimple(mesh);

    volScalarField& p = fluid.phases()[0].thermoRef().p();
    volScalarField p_rgh
    (
        IOobject
        (
            "p_rgh", runTime.timeName(), mesh,
            IOobject::MUST_READ, IOobject::AUTO_WRITE
        ),
        mesh
    );
    const volScalarField buoyancy
    (
        IOobject("buoyancy", runTime.timeName(), mesh, IOobject::MUST_READ),
        mesh
    );
    const dimensionedScalar ghRef("ghRef", sqr(dimLength)/sqr(dimTime), 0);
    volScalarField gh("gh", (g & mesh.C()) - ghRef);
    surfaceScalarField ghf("ghf", (g & mesh.Cf()) - ghRef);

    const pressureReference pRef
    (
        p, p_rgh, pimple.dict(), fluid.incompressible()
    );
    p = p_rgh + fluid.rho()*gh;
    mesh.setFluxRequired(p_rgh.name());

    volScalarField rho("rho", fluid.rho());
    volScalarField mu("mu", fluid.mu());
    volVectorField U("U", fluid.U());

    fv::countingModel::nCorrect = 0;
    fv::countingModel::nMomentumSources = 0;

    outerIteration outer
    (
        mesh,
        fluid,
        pimple,
        fvModels::New(mesh),
        fvConstraints::New(mesh),
        outerIteration::fields
        {
            p, p_rgh, buoyancy, g, gh, ghf, ghRef, rho, mu, U
        },
        pRef,
        s.faceMomentum,
        false
    );

    const int nSteps = 2;
    int nOuter = 0;
    for (int step = 0; step < nSteps; ++step)
    {
        runTime++;
        while (pimple.loop())
        {
            outer.solveOuterIteration();
            ++nOuter;
        }
    }
    ASSERT_EQ(nOuter, 3*nSteps);

    EXPECT_EQ(fv::countingModel::nCorrect, s.corrections*nOuter);
    EXPECT_EQ
    (
        fv::countingModel::nMomentumSources,
        s.momentumSources*nOuter
    );

    // With the flow solved, Darcy's flux k A dp/(mu L) through the core
    const double q = 1e-12*0.01*1e5/1e-3;
    const surfaceScalarField& phi = fluid.phi();
    for (const scalar flux : phi.primitiveField())
    {
        if (s.flow)
        {
            EXPECT_NEAR(flux, q, 1e-6*q);
        }
        else
        {
            EXPECT_EQ(flux, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    cases, outerIterationSwitches,
    ::testing::Values
    (
        // With the flow solved in rock every outer iteration corrects the
        // models for its pressure, which it solves first, and again for its
        // transport
        switches{"flowAndModels", true, true, false, 2, 1},
        switches{"flowAndModelsFaceForm", true, true, true, 2, 1},
        switches{"modelsOff", true, false, false, 0, 1},
        switches{"flowOff", false, true, false, 1, 0},
        switches{"flowAndModelsOff", false, false, false, 0, 0}
    ),
    [](const ::testing::TestParamInfo<switches>& i) { return i.param.name; }
);

} // End anonymous namespace
