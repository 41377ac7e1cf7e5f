/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A multicomponent, anisothermal gas phase beside water, oil and rock:
    the phase lists, the species and their transfer table, and the phase
    equations joined with the transfer tables as the outer iteration joins
    them (matching fields and dimensions).

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "fvMatrices.H"
#include "basicSpecieMixture.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::foamTestCase;
using Foam::test::waterOilRockCase;
using Foam::test::errorOf;

namespace
{

//- Add a gas phase with the species CH4, CO2 and N2 (N2 inert)
void addGas(waterOilRockCase& c)
{
    c.edit("constant/phaseProperties", "phases (water oil rock);",
        "phases (water oil gas rock);\n\n"
        "gas\n{\n    type moving;\n    residualAlpha 1e-6;\n"
        "    isothermal false;\n}\n");
    c.edit("constant/phaseProperties", "    (oil in rock)",
        "    (gas in rock)\n    {\n        type Corey; Smin 0; Smax 1;"
        " krMax 1; n 2;\n    }\n\n    (oil in rock)");
    c.edit("0/alpha.oil", "uniform 0.14", "uniform 0.1");

    std::string species;
    for (const char* s : {"CH4 16.04 2200", "CO2 44.01 840", "N2 28.01 1040"})
    {
        std::istringstream is(s);
        std::string name, W, Cp;
        is >> name >> W >> Cp;
        species += name + "\n{\n    specie { molWeight " + W + "; }\n"
            "    thermodynamics { Cp " + Cp + "; Hf 0; }\n"
            "    transport { mu 1.2e-5; Pr 0.7; }\n}\n";
    }

    c.write
    (
        "constant/thermophysicalProperties.gas",
        foamTestCase::header("dictionary", "thermophysicalProperties.gas",
            "constant")
      + "thermoType\n{\n    type heRhoThermo;\n"
        "    mixture multiComponentMixture;\n    transport const;\n"
        "    thermo hConst;\n    equationOfState perfectGas;\n"
        "    specie specie;\n    energy sensibleEnthalpy;\n}\n"
        "inertSpecie N2;\nspecies (CH4 CO2 N2);\n" + species
    );

    const std::string zg = "\".*\" { type zeroGradient; }";
    c.write("0/alpha.gas",
        foamTestCase::fieldFile("volScalarField", "alpha.gas", "[0 0 0 0 0 0 0]",
            "0.04", zg));
    c.write("0/T.gas",
        foamTestCase::fieldFile("volScalarField", "T.gas", "[0 0 0 1 0 0 0]",
            "350", zg));
    c.write("0/Ydefault.gas",
        foamTestCase::fieldFile("volScalarField", "Ydefault.gas",
            "[0 0 0 0 0 0 0]", "0", zg));
    c.write("0/CH4.gas",
        foamTestCase::fieldFile("volScalarField", "CH4.gas",
            "[0 0 0 0 0 0 0]", "0.8", zg));
    c.write("0/CO2.gas",
        foamTestCase::fieldFile("volScalarField", "CO2.gas",
            "[0 0 0 0 0 0 0]", "0.15", zg));
    c.write("0/N2.gas",
        foamTestCase::fieldFile("volScalarField", "N2.gas",
            "[0 0 0 0 0 0 0]", "0.05", zg));
    c.write("0/U.gas",
        foamTestCase::fieldFile("volVectorField", "U.gas", "[0 1 -1 0 0 0 0]",
            "(0 0 0)", "\".*\" { type fixedValue; value uniform (0 0 0); }"));
}

boxSpec row()
{
    boxSpec b;
    b.nx = 3;
    b.Lx = 3;
    return b;
}

} // End anonymous namespace


TEST(phaseEquations, multicomponentGasPhase)
{
    waterOilRockCase c(row());
    addGas(c);
    phaseSystem& fluid = c.fluid();

    phaseModel& gas = fluid.phases()["gas"];
    ASSERT_EQ(fluid.multicomponentPhases().size(), 1);
    EXPECT_EQ(&fluid.multicomponentPhases()[0], &gas);
    ASSERT_EQ(fluid.anisothermalPhases().size(), 1);
    EXPECT_FALSE(gas.pure());
    EXPECT_TRUE(fluid.phases()["water"].pure());

    // Species named by the phase group; the inert one is not solved
    ASSERT_EQ(gas.Y().size(), 3);
    EXPECT_EQ(gas.Y()[0].name(), "CH4.gas");
    ASSERT_EQ(gas.activeSpecies().size(), 2);
    EXPECT_EQ(gas.activeSpecies()[1].name(), "CO2.gas");
    EXPECT_EQ(gas.Y("CO2")[0], 0.15);

    autoPtr<phaseSystem::speciesTransferTable> Yt(fluid.speciesTransfer());
    EXPECT_EQ(Yt->size(), 2);
    EXPECT_TRUE(Yt->found("CH4.gas"));
    EXPECT_TRUE(Yt->found("CO2.gas"));

    // The inert species closes the sum
    gas.activeSpecies()[0].primitiveFieldRef() = 0.7;
    fluid.correctSpecies();
    EXPECT_NEAR(gas.Y("N2")[1], 0.15, 1e-15);

    const std::string noH2(errorOf([&]() { gas.Y("H2"); }));
    EXPECT_NE(noH2.find("Phase gas has no species H2"), std::string::npos)
        << noH2;
    const std::string pure
    (
        errorOf([&]() { fluid.phases()["water"].Y("H2O"); })
    );
    EXPECT_NE(pure.find("water is pure"), std::string::npos) << pure;

    // The composition: species names in order and molar masses (kg/kmol)
    const basicSpecieMixture& composition = gas.composition();
    EXPECT_EQ(composition.species(), wordList({"CH4", "CO2", "N2"}));
    EXPECT_EQ(composition.W(1), 44.01);
    EXPECT_EQ(&composition.Y(2), &gas.Y()[2]);
    const std::string noComposition
    (
        errorOf([&]() { fluid.phases()["oil"].composition(); })
    );
    EXPECT_NE(noComposition.find("oil is pure"), std::string::npos)
        << noComposition;
}


TEST(phaseEquations, joinTheTransferTables)
{
    waterOilRockCase c(row());
    addGas(c);
    c.write
    (
        "system/fvSchemes",
        foamTestCase::header("dictionary", "fvSchemes", "system")
      + "ddtSchemes { default Euler; }\n"
        "gradSchemes { default Gauss linear; }\n"
        "divSchemes { default Gauss upwind; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes { default linear; }\n"
        "snGradSchemes { default corrected; }\n"
    );
    phaseSystem& fluid = c.fluid();
    c.time().setDeltaT(10);
    ++c.time();

    autoPtr<phaseSystem::momentumTransferTable> Ut(fluid.momentumTransfer());
    autoPtr<phaseSystem::momentumTransferTable> Uft
    (
        fluid.faceMomentumTransfer()
    );
    autoPtr<phaseSystem::heatTransferTable> Ht(fluid.heatTransfer());
    autoPtr<phaseSystem::speciesTransferTable> Yt(fluid.speciesTransfer());

    forAll(fluid.movingPhases(), movingi)
    {
        phaseModel& phase = fluid.movingPhases()[movingi];

        const tmp<fvVectorMatrix> UEqn(phase.UEqn() == *(*Ut)[phase.name()]);
        EXPECT_EQ(UEqn().psi().name(), "U." + phase.name());
        EXPECT_EQ(UEqn().dimensions(), dimForce);

        const tmp<fvVectorMatrix> UfEqn
        (
            phase.UfEqn() == *(*Uft)[phase.name()]
        );
        EXPECT_EQ(UfEqn().dimensions(), dimForce);
    }

    phaseModel& gas = fluid.phases()["gas"];
    const tmp<fvScalarMatrix> heEqn(gas.heEqn() == *(*Ht)["gas"]);
    EXPECT_EQ(heEqn().psi().name(), "h.gas");

    // The energy equation of a rock phase builds too
    const tmp<fvScalarMatrix> heRock(fluid.phases()["rock"].heEqn());
    EXPECT_EQ(heRock().dimensions(), dimEnergy/dimTime);

    forAll(gas.activeSpecies(), speciei)
    {
        volScalarField& Yi = gas.activeSpecies()[speciei];
        const tmp<fvScalarMatrix> YiEqn(gas.YiEqn(Yi) == *(*Yt)[Yi.name()]);
        EXPECT_EQ(YiEqn().dimensions(), dimMass/dimTime);
    }
}


TEST(phaseEquations, heatTransferBetweenFluidAndRock)
{
    waterOilRockCase c(row());
    c.edit("constant/phaseProperties", "    type            moving;\n"
        "    residualAlpha   1e-6;\n}\n\noil",
        "    type            moving;\n    residualAlpha   1e-6;\n"
        "    isothermal      false;\n}\n\noil");
    c.edit("constant/phaseProperties", "    residualAlpha   1e-6;\n\n"
        "    invK", "    residualAlpha   1e-6;\n    isothermal      false;\n\n"
        "    invK");
    c.edit("constant/phaseProperties", "timeStepControl",
        "heatTransfer\n(\n    (rock and water) { K 1e5; }\n);\n\n"
        "timeStepControl");
    c.edit("0/T.rock", "uniform 350", "uniform 400");

    phaseSystem& fluid = c.fluid();
    ASSERT_EQ(fluid.anisothermalPhases().size(), 2);

    autoPtr<phaseSystem::heatTransferTable> Ht(fluid.heatTransfer());
    ASSERT_EQ(Ht->size(), 2);

    // Applied to the current energies each side gets K (T_other - T),
    // W/m3; the two sum to zero
    const fvScalarMatrix& Mw = *(*Ht)["water"];
    const fvScalarMatrix& Mr = *(*Ht)["rock"];
    const tmp<volScalarField> qw(Mw & fluid.phases()["water"].thermo().he());
    const tmp<volScalarField> qr(Mr & fluid.phases()["rock"].thermo().he());

    forAll(qw(), celli)
    {
        EXPECT_NEAR(qw()[celli], 1e5*50, 1e-6) << celli;
        EXPECT_NEAR(qr()[celli], -1e5*50, 1e-6) << celli;
    }

    // The phase's own part is implicit: a positive diagonal in the
    // equation it joins (the table stands on the right-hand side)
    EXPECT_LT(gMax(Mw.diag()), 0);

    // The energy equation of the water joins its table entry
    c.time().setDeltaT(10);
    ++c.time();
    const tmp<fvScalarMatrix> heEqn
    (
        fluid.phases()["water"].heEqn() == Mw
    );
    EXPECT_EQ(heEqn().dimensions(), dimEnergy/dimTime);
}
