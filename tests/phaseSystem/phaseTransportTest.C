/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Phase-fraction transport of phaseSystem::solve on a closed box: phase
    mass conserved to round-off with the fluxes it returns, fractions kept
    non-negative under fluxes far beyond a cell's content, the fvModels
    mass sources of a phase's density field taken in; the boundary flux
    and the flux correction after a mesh change. The transport of a pipe
    (no rock): mass balanced cell by cell, and the steps it refuses.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "fvModels.H"
#include "fvMatrices.H"
#include "fvcDiv.H"
#include "addToRunTimeSelectionTable.H"
#include "pimpleControl.H"
#include "localEulerDdtScheme.H"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace Foam;
using Foam::test::row;
using Foam::test::waterOilRockCase;

namespace Foam
{
namespace fv
{

//- Adds "rate" kg/s of mass (negative: removes) in cell "cell" to the
//  equation of the density field "field"
class testMassSource
:
    public fvModel
{
    word field_;
    label cell_;
    scalar rate_;

public:

    TypeName("testMassSource");

    testMassSource
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh),
        field_(coeffs().get<word>("field")),
        cell_(coeffs().get<label>("cell")),
        rate_(coeffs().get<scalar>("rate"))
    {}

    virtual wordList addSupFields() const
    {
        return wordList(1, field_);
    }

    virtual void addSup
    (
        const volScalarField&,
        fvMatrix<scalar>& eqn,
        const word&
    ) const
    {
        // The physical source is diag*psi - source
        eqn.source()[cell_] -= rate_;
    }
};

defineTypeNameAndDebug(testMassSource, 0);
addToRunTimeSelectionTable(fvModel, testMassSource, dictionary);

} // End namespace fv
} // End namespace Foam


namespace
{

//- Mass of a phase
double mass(const phaseModel& phase)
{
    return gSum
    (
        phase.primitiveField()*phase.rho()().primitiveField()
       *phase.mesh().V().field()
    );
}

//- The fractions of the moving phases, in their order
List<scalarField> movingFractions(const phaseSystem& fluid)
{
    List<scalarField> alphas(fluid.movingPhases().size());
    forAll(alphas, k)
    {
        alphas[k] = fluid.movingPhases()[k].primitiveField();
    }
    return alphas;
}

//- Every moving phase's fraction is, to the bit, the one it had
void expectUnchanged(const phaseSystem& fluid, const List<scalarField>& alpha0)
{
    forAll(alpha0, k)
    {
        const phaseModel& phase = fluid.movingPhases()[k];
        forAll(phase, celli)
        {
            EXPECT_EQ(phase[celli], alpha0[k][celli])
                << phase.name() << " in cell " << celli;
        }
    }
}

void advance(waterOilRockCase& c, phaseSystem& fluid)
{
    forAll(fluid.phases(), phasei)
    {
        fluid.phases()[phasei].oldTime();
    }
    c.time().setDeltaT(2);
    ++c.time();
}

//- The waterflood of the row (open at its ends, water entering at xmin,
//  no capillarity) with water saturations 0.1, 0.5, 0.9 and 0.2 at
//  porosity 0.2
void openRow(waterOilRockCase& c)
{
    Foam::test::setUpWaterflood(c, false);
    c.edit("0/alpha.water", "uniform 0;",
        "nonuniform List<scalar> 4 (0.02 0.1 0.18 0.04);");
    c.edit("0/alpha.oil", "uniform 0.2;",
        "nonuniform List<scalar> 4 (0.18 0.1 0.02 0.16);");
}

//- Write constant/phaseProperties with the given entries
void writePhaseProperties(waterOilRockCase& c, const std::string& entries)
{
    c.write
    (
        "constant/phaseProperties",
        Foam::test::foamTestCase::header
        (
            "dictionary", "phaseProperties", "constant"
        )
      + entries
    );
}


//- Build the phase system of the row and start a step: the time step of
//  each cell, 2 s, or with local time stepping 2, 1, 4 and 0.5 s, held in
//  rDeltaT
scalarField startStep
(
    waterOilRockCase& c,
    const bool LTS,
    std::unique_ptr<volScalarField>& rDeltaT
)
{
    if (LTS)
    {
        c.edit("system/fvSchemes", "default Euler", "default localEuler");
    }
    advance(c, c.fluid());

    if (!LTS)
    {
        return scalarField(4, 2.0);
    }

    const scalarField dt({2, 1, 4, 0.5});
    rDeltaT.reset
    (
        new volScalarField
        (
            IOobject(fv::localEulerDdt::rDeltaTName, "0", c.mesh()),
            c.mesh(),
            dimensionedScalar("rDeltaT", dimless/dimTime, 1)
        )
    );
    rDeltaT->primitiveFieldRef() = 1/dt;
    return dt;
}


//- A total flux Q along the row, in at xmin (patch 0), out at xmax
void setTotalFlux(phaseSystem& fluid, const scalar Q)
{
    surfaceScalarField& phi = fluid.phi();
    phi.primitiveFieldRef() = Q;
    phi.boundaryFieldRef()[0] == -Q;
    phi.boundaryFieldRef()[1] == Q;
}

} // End anonymous namespace


// A total flux of ten cell pore volumes per step (Courant number 10),
// with the global or the local time step: each phase's mass changes in
// each cell by exactly the net inflow of the mass fluxes the step returns
// over that cell's time step; the fractions stay within the pores and fill
// them; all that enters is water
class phaseTransportStep : public ::testing::TestWithParam<bool> {};

TEST_P(phaseTransportStep, conservesMassCellByCellAndStaysBounded)
{
    const bool LTS = GetParam();

    waterOilRockCase c(row(4));
    openRow(c);
    // Local time steps of 2, 1, 4 and 0.5 s
    std::unique_ptr<volScalarField> rDeltaT;
    const scalarField dt(startStep(c, LTS, rDeltaT));
    phaseSystem& fluid = c.fluid();
    if (LTS)
    {
        ASSERT_TRUE(fv::localEulerDdt::enabled(c.mesh()));
    }

    const double Q = 10*0.2/2;
    setTotalFlux(fluid, Q);

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];
    const scalarField alphaW0(water.primitiveField());
    const scalarField alphaO0(oil.primitiveField());
    const double mw0 = mass(water);
    const double mo0 = mass(oil);

    fluid.solve();
    ASSERT_TRUE(fluid.transportConverged());

    for (const phaseModel* phase : {&water, &oil})
    {
        const scalarField rho(phase->rho()().primitiveField());
        const scalarField alpha0(phase == &water ? alphaW0 : alphaO0);
        const scalarField divF
        (
            fvc::div(phase->alphaRhoPhi())().primitiveField()
        );
        forAll(alpha0, celli)
        {
            const double dm = rho[celli]*((*phase)[celli] - alpha0[celli]);
            EXPECT_NEAR(dm, -dt[celli]*divF[celli], 1e-12*rho[celli])
                << phase->name() << " in cell " << celli;
            EXPECT_GE((*phase)[celli], 0) << celli;
        }
    }

    forAll(water, celli)
    {
        EXPECT_NEAR(water[celli] + oil[celli], 0.2, 1e-14) << celli;
    }

    // Water alone enters, the total flux
    EXPECT_NEAR(water.alphaPhi()().boundaryField()[0][0], -Q, 1e-15);
    EXPECT_EQ(oil.alphaPhi()().boundaryField()[0][0], 0);
    if (!LTS)
    {
        const double rhoW = water.rho()()[0], rhoO = oil.rho()()[0];
        const double outW = water.alphaPhi()().boundaryField()[1][0];
        EXPECT_NEAR(mass(water) - mw0, 2*rhoW*(Q - outW), 1e-12*mw0);
        EXPECT_NEAR(mass(oil) - mo0, -2*rhoO*(Q - outW), 1e-12*mo0);
    }

    // The rock does not move
    EXPECT_EQ(fluid.phases()["rock"][0], 0.8);
}

INSTANTIATE_TEST_SUITE_P
(
    timeSteps, phaseTransportStep, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i)
    {
        return std::string(i.param ? "local" : "global");
    }
);


// Oil at its residual saturation (kr = 0 below S = 0.2) does not move,
// however large the flux that passes it
TEST(phaseTransport, aPhaseThatCannotMoveStaysWhereItIs)
{
    waterOilRockCase c(row(4));
    openRow(c);
    c.edit("0/alpha.water", "(0.02 0.1 0.18 0.04)", "(0.16 0.16 0.16 0.16)");
    c.edit("0/alpha.oil", "(0.18 0.1 0.02 0.16)", "(0.04 0.04 0.04 0.04)");
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);
    setTotalFlux(fluid, 5);

    fluid.solve();

    const phaseModel& oil = fluid.phases()["oil"];
    forAll(oil, celli)
    {
        EXPECT_EQ(oil[celli], 0.04) << celli;
    }
    EXPECT_EQ(gMax(mag(oil.alphaPhi()().primitiveField())), 0);
}


// The first cell of the row holds water and oil where neither can move
// (both laws start at a saturation of 0.6), the others water that can:
// the total flux out of the first cell is carried by the water of the
// second, so that every cell keeps its pores filled and the first passes
// on the water that enters it
TEST(phaseTransport, aFluxWithoutMobilityUpstreamIsCarriedByTheOtherSide)
{
    waterOilRockCase c(row(4));
    openRow(c);
    c.edit("constant/phaseProperties", "Smin    0.2;    // connate",
        "Smin    0.6;    // connate");
    c.edit("constant/phaseProperties", "Smin    0.2;    // residual",
        "Smin    0.6;    // residual");
    c.edit("0/alpha.water", "(0.02 0.1 0.18 0.04)", "(0.1 0.18 0.18 0.18)");
    c.edit("0/alpha.oil", "(0.18 0.1 0.02 0.16)", "(0.1 0.02 0.02 0.02)");
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);
    const double Q = 0.2/4;
    setTotalFlux(fluid, Q);

    fluid.solve();
    ASSERT_TRUE(fluid.transportConverged()) << fluid.transportFailure();

    const phaseModel& water = fluid.phases()["water"];
    const phaseModel& oil = fluid.phases()["oil"];
    forAll(water, celli)
    {
        EXPECT_NEAR(water[celli] + oil[celli], 0.2, 1e-14) << celli;
    }
    EXPECT_NEAR(water.alphaPhi()().primitiveField()[0], Q, 1e-15);
    EXPECT_EQ(oil.alphaPhi()().primitiveField()[0], 0);
    EXPECT_NEAR(water[0], 0.1, 1e-14);
}


TEST(phaseTransport, takesInTheMassSourcesOfTheDensityField)
{
    waterOilRockCase c(row(4));
    c.edit("constant/phaseProperties", "capillaryPressure", "noCapillary");
    c.write
    (
        "constant/fvModels",
        Foam::test::foamTestCase::header("dictionary", "fvModels", "constant")
      + "injector { type testMassSource; field thermo:rho.water; cell 1;"
        " rate 3; }\n"
        "producer { type testMassSource; field thermo:rho.oil; cell 2;"
        " rate -10; }\n"
        "overdrawn { type testMassSource; field thermo:rho.oil; cell 3;"
        " rate -500; }\n"
    );
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];

    const double mw0 = mass(water);
    const double alphaO2 = oil[2];

    fluid.solve();

    // Injection and production: exactly the rate times the step
    EXPECT_NEAR(mass(water) - mw0, 3*2, 1e-9);
    const double rhoO = 850;
    EXPECT_NEAR(oil[2], alphaO2 - 10*2/rhoO, 1e-14);

    // A sink beyond the content empties the cell and no more
    EXPECT_EQ(oil[3], 0);

    // The continuity error accounts for the sources
    fluid.correctContinuityError();
    EXPECT_LT(gMax(mag(water.continuityError().primitiveField())), 1e-9);
}


TEST(phaseTransport, boundaryFluxAndFluxCorrection)
{
    waterOilRockCase c(row(4));
    c.edit("0/U.water", "internalField   uniform (0 0 0)",
        "internalField   uniform (1e-3 0 0)");
    phaseSystem& fluid = c.fluid();
    const fvMesh& mesh = c.mesh();
    phaseModel& water = fluid.phases()["water"];

    // Fixed-value velocity patches impose the boundary flux
    water.URef().boundaryFieldRef()[0] == vector(2e-3, 0, 0);
    water.phiRef().boundaryFieldRef()[0] == 7.0;
    fluid.correctBoundaryFlux();
    EXPECT_NEAR
    (
        water.phi()().boundaryField()[0][0],
        -2e-3*mesh.magSf().boundaryField()[0][0],
        1e-18
    );
    water.URef().boundaryFieldRef()[0] == vector::zero;

    // After a mesh change the fluxes are made divergence free
    volScalarField p_rgh
    (
        IOobject("p_rgh", "0", mesh),
        mesh,
        dimensionedScalar("p", dimPressure, 0),
        "zeroGradient"
    );
    pimpleControl pimple(c.mesh());
    const pressureReference pressureReference
    (
        p_rgh,
        mesh.solutionDict().subDict("PIMPLE"),
        false
    );

    fluid.meshUpdate();
    fluid.correctPhi(p_rgh, tmp<volScalarField>(), pressureReference, pimple);

    const tmp<volScalarField> divPhi(fvc::div(fluid.phi()));
    EXPECT_LT(gMax(mag(divPhi().primitiveField())), 1e-10);

    // The phase fluxes add up to the total
    surfaceScalarField sum(0*fluid.phi());
    forAll(fluid.movingPhases(), movingi)
    {
        sum += fluid.movingPhases()[movingi].alphaPhi();
    }
    EXPECT_LT(gMax(mag(sum.primitiveField() - fluid.phi().primitiveField())), 1e-12);
}


TEST(phaseTransport, singleMovingPhaseFillsThePoreSpace)
{
    // Water alone in rock of porosity 0.2, started short of filling the
    // pores and moved by fluxes that do not balance: its fraction is the
    // porosity whatever the fluxes
    waterOilRockCase c(row(4));
    writePhaseProperties
    (
        c,
        "phases (water rock);\n"
        "water { type moving; residualAlpha 1e-6; }\n"
        "rock { type stationary; residualAlpha 1e-6;"
        " invK { type constant; } }\n"
        "relativePermeability ( (water in rock)"
        " { type Corey; Smin 0; Smax 1; krMax 1; n 1; } );\n"
    );
    c.edit("0/alpha.water", "uniform 0.06", "uniform 0.15");
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    setTotalFlux(fluid, 600);

    fluid.solve();

    forAll(water, celli)
    {
        EXPECT_NEAR(water[celli], 0.2, 1e-15) << celli;
    }
}


// Water and oil in a pipe (no rock) of four cells of 1 m3, the mixture's
// flux ten cells a step through it, water injected in the first cell and
// oil drawn from the last far beyond what it holds, with the global or the
// local time step: each phase's mass changes in each cell by exactly the
// net inflow of the fluxes the step returns and the source it applied;
// the sink takes the oil that the cell holds and no more, no phase goes
// negative
class pipeTransportStep : public ::testing::TestWithParam<bool> {};

TEST_P(pipeTransportStep, conservesMassCellByCellAndSinksStayWithinTheCell)
{
    const bool LTS = GetParam();

    waterOilRockCase c(row(4));
    writePhaseProperties
    (
        c,
        "phases (water oil);\n"
        "water { type moving; residualAlpha 1e-6; }\n"
        "oil { type moving; residualAlpha 1e-6; }\n"
    );
    c.edit("0/alpha.water", "uniform 0.06;",
        "nonuniform List<scalar> 4 (0.1 0.5 0.9 0.2);");
    c.edit("0/alpha.oil", "uniform 0.14;",
        "nonuniform List<scalar> 4 (0.9 0.5 0.1 0.8);");
    c.write
    (
        "constant/fvModels",
        Foam::test::foamTestCase::header("dictionary", "fvModels", "constant")
      + "injector { type testMassSource; field thermo:rho.water; cell 0;"
        " rate 3; }\n"
        "overdrawn { type testMassSource; field thermo:rho.oil; cell 3;"
        " rate -5000; }\n"
    );
    std::unique_ptr<volScalarField> rDeltaT;
    const scalarField dt(startStep(c, LTS, rDeltaT));
    phaseSystem& fluid = c.fluid();

    // The mixture's flux along the pipe, closed at its ends
    const double Q = 10.0/2;
    for (phaseModel& phase : fluid.movingPhases())
    {
        phase.phiRef().primitiveFieldRef() = Q;
    }

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];
    const scalarField alphaW0(water.primitiveField());
    const scalarField alphaO0(oil.primitiveField());

    fluid.solve();

    forAll(fluid.movingPhases(), k)
    {
        const phaseModel& phase = fluid.movingPhases()[k];
        const scalarField rho(phase.rho()().primitiveField());
        const scalarField alpha0(&phase == &water ? alphaW0 : alphaO0);
        const scalarField divF
        (
            fvc::div(phase.alphaRhoPhi())().primitiveField()
        );
        const scalarField& S = fluid.transportSources()[k];
        forAll(alpha0, celli)
        {
            const double dm = rho[celli]*(phase[celli] - alpha0[celli]);
            EXPECT_NEAR
            (
                dm,
                dt[celli]*(S[celli] - divF[celli]),
                1e-12*rho[celli]
            ) << phase.name() << " in cell " << celli;
            EXPECT_GE(phase[celli], 0) << celli;
        }
    }

    // Water enters as asked; the sink takes part of the oil of the last
    // cell, at most what it held and received
    EXPECT_EQ(fluid.transportSources()[0][0], 3);
    const double Soil = fluid.transportSources()[1][3];
    EXPECT_LT(Soil, 0);
    EXPECT_LE
    (
        -Soil*dt[3],
        alphaO0[3]*oil.rho()()[3] + dt[3]*oil.alphaRhoPhi()()[2]
    );
}

INSTANTIATE_TEST_SUITE_P
(
    timeStep,
    pipeTransportStep,
    ::testing::Values(false, true)
);


// A pipe of water and oil at rest (no rock, no flux) whose step starts
// from a spoiled value of the oil. A step the transport cannot take fails,
// naming the phase, the cell and the value, and changes no fraction: a
// density that is not a number or is infinite, in a cell or on a boundary
// face (the fraction, the mass over it, would be not a number or none),
// and a fraction at the start below zero beyond the round-off of the mass
// that the cell's balance moves (set to zero it would create that mass).
// Within that round-off the fraction is set to zero and the step stands
struct spoiledPipe
{
    std::string name;

    //- What is spoiled: the oil's density in cell 1, on the face of xmin
    //  (next to cell 0), or its fraction at the start in cell 2
    enum { density, faceDensity, startFraction } what;
    scalar value;

    //- The parts of the failure, none when the step stands
    std::vector<std::string> expected;
};

class pipeTransportFailure : public ::testing::TestWithParam<spoiledPipe> {};

TEST_P(pipeTransportFailure, isReportedNamingTheCellAndChangesNothing)
{
    const spoiledPipe& sp = GetParam();

    waterOilRockCase c(row(4));
    writePhaseProperties
    (
        c,
        "phases (water oil);\n"
        "water { type moving; residualAlpha 1e-6; }\n"
        "oil { type moving; residualAlpha 1e-6; }\n"
    );
    c.edit("0/alpha.water", "uniform 0.06;", "uniform 0.5;");
    c.edit("0/alpha.oil", "uniform 0.14;", "uniform 0.5;");
    phaseSystem& fluid = c.fluid();

    // The densities of the start are kept as the step's old ones, so that
    // a spoiled density is the new one only
    for (phaseModel& phase : fluid.movingPhases())
    {
        phase.thermoRef().rho().oldTime();
    }
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];
    switch (sp.what)
    {
        case spoiledPipe::density:
            oil.thermoRef().rho().primitiveFieldRef()[1] = sp.value;
            break;
        case spoiledPipe::faceDensity:
            oil.thermoRef().rho().boundaryFieldRef()[0][0] = sp.value;
            break;
        case spoiledPipe::startFraction:
            oil.oldTime().primitiveFieldRef()[2] = sp.value;
            break;
    }

    const List<scalarField> alpha0(movingFractions(fluid));

    fluid.solve();

    if (sp.expected.empty())
    {
        ASSERT_TRUE(fluid.transportConverged()) << fluid.transportFailure();
        EXPECT_EQ(oil[2], 0);
        forAll(water, celli)
        {
            EXPECT_NEAR(water[celli], 0.5, 1e-15) << celli;
        }
        return;
    }

    EXPECT_FALSE(fluid.transportConverged());
    const std::string failure(fluid.transportFailure());
    for (const std::string& part : sp.expected)
    {
        EXPECT_NE(failure.find(part), std::string::npos) << failure;
    }
    expectUnchanged(fluid, alpha0);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, pipeTransportFailure,
    ::testing::Values
    (
        spoiledPipe
        {
            "densityNotANumber",
            spoiledPipe::density,
            std::numeric_limits<scalar>::quiet_NaN(),
            {
                "phase oil has the density nan kg/m3, which is not positive"
                " and finite, at the cell at (1.5 0.5 0.5)"
            }
        },
        spoiledPipe
        {
            "densityInfinite",
            spoiledPipe::density,
            std::numeric_limits<scalar>::infinity(),
            {
                "phase oil has the density inf kg/m3, which is not positive"
                " and finite, at the cell at (1.5 0.5 0.5)"
            }
        },
        spoiledPipe
        {
            "boundaryDensityNotANumber",
            spoiledPipe::faceDensity,
            std::numeric_limits<scalar>::quiet_NaN(),
            {
                "phase oil has the density nan kg/m3, which is not positive"
                " and finite, at the cell at (0.5 0.5 0.5)"
            }
        },
        // The cell's balance moves 500 kg/m3 of water and 850 |alpha| of
        // oil: a mass of -8.5e-7 kg/m3 is 1.7e-9 of it, beyond the
        // round-off 1e-10; -8.5e-9 kg/m3 is within it
        spoiledPipe
        {
            "negativeMass",
            spoiledPipe::startFraction,
            -1e-9,
            {
                "the pipe transport would leave phase oil the negative mass"
                " -8.5",
                "e-07 kg/m3 at the cell at (2.5 0.5 0.5)"
            }
        },
        spoiledPipe
        {
            "negativeMassWithinRoundOff",
            spoiledPipe::startFraction,
            -1e-11,
            {}
        }
    ),
    [](const ::testing::TestParamInfo<spoiledPipe>& i)
    {
        return i.param.name;
    }
);


// A step the transport cannot take is reported, naming the cell, and
// leaves the fractions as they were: a flux that takes out of a cell more
// than it holds and brings nothing in (the cell would be emptied), and a
// cell without fluid through which nothing flows (its Newton diagonal is
// zero: a division by it stopped the run with a floating-point exception)
struct failedStep
{
    std::string name;
    std::string alphaWater;
    std::string alphaOil;
    scalar Q;
    std::string expected;
};

class phaseTransportFailure : public ::testing::TestWithParam<failedStep> {};

TEST_P(phaseTransportFailure, isReportedNamingTheCellAndChangesNothing)
{
    const failedStep& f = GetParam();

    waterOilRockCase c(row(4));
    openRow(c);
    c.edit("0/alpha.water", "(0.02 0.1 0.18 0.04)", f.alphaWater);
    c.edit("0/alpha.oil", "(0.18 0.1 0.02 0.16)", f.alphaOil);
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    // Out of the first cell only, nothing into it
    surfaceScalarField& phi = fluid.phi();
    phi.primitiveFieldRef() = 0;
    phi.primitiveFieldRef()[0] = f.Q;
    phi.boundaryFieldRef()[0] == 0;
    phi.boundaryFieldRef()[1] == f.Q;

    const List<scalarField> alpha0(movingFractions(fluid));

    fluid.solve();

    EXPECT_FALSE(fluid.transportConverged());
    const std::string failure(fluid.transportFailure());
    EXPECT_NE(failure.find(f.expected), std::string::npos) << failure;
    expectUnchanged(fluid, alpha0);
}

INSTANTIATE_TEST_SUITE_P
(
    cases, phaseTransportFailure,
    ::testing::Values
    (
        // Ten pore volumes of the first cell leave it in the step
        failedStep
        {
            "emptiedCell",
            "(0.1 0.1 0.1 0.1)", "(0.1 0.1 0.1 0.1)", 10*0.2/2,
            "would empty the cell at (0.5 0.5 0.5)"
        },
        // The last cell holds no fluid
        failedStep
        {
            "cellWithoutFluid",
            "(0.1 0.1 0.1 0)", "(0.1 0.1 0.1 0)", 0,
            "zero or non-finite diagonal at the cell at (3.5 0.5 0.5)"
        }
    ),
    [](const ::testing::TestParamInfo<failedStep>& i)
    {
        return i.param.name;
    }
);
