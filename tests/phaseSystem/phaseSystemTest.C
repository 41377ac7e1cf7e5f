/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The porous phase system on the water-oil-rock sample case: phase lists,
    porosity, porous mobility and its lookup, per-phase list filling, the
    Darcy face coefficients and, at a stable contact before the first
    pressure solution, the coefficient of the change of the pressure,
    capillarity and the errors of bad input.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "surfaceFields.H"
#include "surfaceInterpolate.H"
#include "invKModel.H"
#include "fvcSnGrad.H"
#include "uniformDimensionedFields.H"

#include <gtest/gtest.h>
#include <cmath>
#include <sstream>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;
using Foam::test::foamTestCase;
using Foam::test::errorOf;

namespace
{

//- Four cells of 1 m along x
boxSpec row()
{
    boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    return b;
}

//- Water saturations 0.3, 0.5, 0.7, 1 at porosity 0.2, oil the rest
void writeSaturations(waterOilRockCase& c)
{
    c.write("0/alpha.water", c.read("0/alpha.water"));
    c.edit
    (
        "0/alpha.water",
        "uniform 0.06",
        "nonuniform List<scalar> 4 (0.06 0.1 0.14 0.2)"
    );
    c.edit
    (
        "0/alpha.oil",
        "uniform 0.14",
        "nonuniform List<scalar> 4 (0.14 0.1 0.06 0)"
    );
}

//- Corey water law of the sample case
double krWater(double S)
{
    const double Se = std::min(std::max((S - 0.2)/0.6, 0.0), 1.0);
    return 0.3*Se*Se;
}

//- Corey oil law of the sample case
double krOil(double S)
{
    const double Se = std::min(std::max((S - 0.2)/0.6, 0.0), 1.0);
    return 0.8*Se*Se;
}

//- Face fractions of every phase and a uniform face momentum diagonal AUf
//  for every phase, as the pressure equation hands them to setAUfs
void setAUfs(phaseSystem& fluid, const scalar AUf)
{
    const fvMesh& mesh = fluid.mesh();
    PtrList<surfaceScalarField> AUfs(fluid.phases().size());
    PtrList<surfaceScalarField> alphafs(fluid.phases().size());

    forAll(fluid.phases(), phasei)
    {
        alphafs.set
        (
            phasei,
            new surfaceScalarField
            (
                "alphaf",
                fvc::interpolate(fluid.phases()[phasei])
            )
        );
        AUfs.set
        (
            phasei,
            new surfaceScalarField
            (
                IOobject("AUf", "0", mesh),
                mesh,
                dimensionedScalar("AUf", dimDensity/dimTime, AUf)
            )
        );
    }

    fluid.setAUfs(AUfs, alphafs);
}

} // End anonymous namespace


TEST(phaseSystem, buildsTheSampleCase)
{
    waterOilRockCase c;
    phaseSystem& fluid = c.fluid();

    ASSERT_EQ(fluid.phases().size(), 3);
    EXPECT_EQ(fluid.phases()[0].name(), "water");
    EXPECT_EQ(fluid.phases()[0].volScalarField::name(), "alpha.water");
    EXPECT_EQ(fluid.phases()["rock"].index(), 2);
    ASSERT_EQ(fluid.movingPhases().size(), 2);
    EXPECT_EQ(fluid.movingPhases()[1].name(), "oil");
    ASSERT_EQ(fluid.stationaryPhases().size(), 1);
    EXPECT_TRUE(fluid.stationaryPhases()[0].stationary());
    EXPECT_EQ(fluid.anisothermalPhases().size(), 0);
    EXPECT_EQ(fluid.multicomponentPhases().size(), 0);
    EXPECT_TRUE(c.mesh().foundObject<phaseSystem>("phaseProperties"));
    EXPECT_TRUE(fluid.found("timeStepControl"));

    // Registry names other models rely on
    for (const char* name : {"alpha.oil", "U.water", "thermo:rho.water",
        "alphaRhoPhi.oil", "phi", "invK.rock"})
    {
        EXPECT_TRUE(c.mesh().foundObject<regIOobject>(name)) << name;
    }

    // Water is slightly compressible, oil and rock are not
    EXPECT_FALSE(fluid.phases()["water"].incompressible());
    EXPECT_TRUE(fluid.phases()["oil"].isochoric());
    EXPECT_FALSE(fluid.incompressible());

    // The first phase's thermo owns the case pressure
    EXPECT_EQ(fluid.phases()[0].thermo().p().name(), "p");

    forAll(fluid.porosity(), celli)
    {
        EXPECT_NEAR(fluid.porosity()[celli], 0.2, 1e-15);
    }

    // Mixture density of the pore fluid: (0.06 rho_w + 0.14 rho_o)/0.2
    const double rhoW = 1000 + 2e7/(7.4e6*350);
    const tmp<volScalarField> rho(fluid.rho());
    EXPECT_NEAR(rho()[0], (0.06*rhoW + 0.14*850)/0.2, 1e-9);
    EXPECT_NEAR(fluid.mu()()[0], (0.06*1e-3 + 0.14*5e-3)/0.2, 1e-15);

    const tmp<volVectorField> invK(fluid.phases()["rock"].invK());
    EXPECT_EQ(invK()[0], vector(1e13, 1e13, 1e14));
}


TEST(phaseSystem, mobilityAtListedCells)
{
    waterOilRockCase c(row());
    writeSaturations(c);
    phaseSystem& fluid = c.fluid();

    const phaseModel& water = fluid.phases()["water"];
    const phaseModel& oil = fluid.phases()["oil"];
    const phaseModel& rock = fluid.phases()["rock"];

    const porousModel& wInR =
        fluid.lookupSubModel<porousModel>(orderedPhasePair(water, rock));
    const porousModel& oInR =
        fluid.lookupSubModel<porousModel>(orderedPhasePair(oil, rock));

    const labelList cells({3, 0, 1});
    const double S[4] = {0.3, 0.5, 0.7, 1.0};

    const tmp<scalarField> mw(wInR.mobility(cells, 0));
    const tmp<scalarField> mo(oInR.mobility(cells, 0));
    ASSERT_EQ(mw().size(), 3);
    forAll(cells, i)
    {
        const label celli = cells[i];
        EXPECT_NEAR(mw()[i], krWater(S[celli])/1e-3, 1e-10) << celli;
        EXPECT_NEAR(mo()[i], krOil(1 - S[celli])/5e-3, 1e-10) << celli;
    }

    // The saturation shift
    const tmp<scalarField> shifted(wInR.mobility(labelList({1}), 0.1));
    EXPECT_NEAR(shifted()[0], krWater(0.6)/1e-3, 1e-10);

    // The field form agrees
    const tmp<volScalarField> field(wInR.mobility());
    EXPECT_NEAR(field()[2], krWater(0.7)/1e-3, 1e-10);
    EXPECT_EQ(field().dimensions(), dimless/dimDynamicViscosity);

    EXPECT_TRUE(wInR.pair().ordered());
    EXPECT_EQ(wInR.pair().name(), "waterInRock");
    EXPECT_EQ(wInR.regIOobject::name(), "porousModel.waterInRock");
}


TEST(phaseSystem, lookupSubModelOrderedUnorderedAndMissing)
{
    waterOilRockCase c;
    phaseSystem& fluid = c.fluid();

    const phaseModel& water = fluid.phases()["water"];
    const phaseModel& oil = fluid.phases()["oil"];
    const phaseModel& rock = fluid.phases()["rock"];

    const porousModel& ordered =
        fluid.lookupSubModel<porousModel>(orderedPhasePair(water, rock));
    EXPECT_EQ(&ordered, &fluid.porousModels()[phasePairKey("water", "rock", true)]());

    // An unordered pair: its own name, or else the other order's name
    dictionary dict;
    dict.add("type", "Corey");
    dict.add("Smin", 0.1);
    dict.add("Smax", 0.9);
    dict.add("krMax", 1.0);
    dict.add("n", 1.0);
    porousModel model(dict, oil, rock);
    model.rename("porousModel.rockAndOil");

    EXPECT_EQ
    (
        &fluid.lookupSubModel<porousModel>(phasePair(oil, rock)),
        &model
    );
    EXPECT_EQ
    (
        &fluid.lookupSubModel<porousModel>(phasePair(rock, oil)),
        &model
    );

    EXPECT_EQ(phasePair(oil, rock).name(), "oilAndRock");
    EXPECT_EQ(phasePair(oil, rock).otherName(), "rockAndOil");

    // No model for (oil in water)
    const std::string msg
    (
        errorOf
        (
            [&]()
            {
                fluid.lookupSubModel<porousModel>(orderedPhasePair(oil, water));
            }
        )
    );
    EXPECT_NE(msg.find("porousModel.oilInWater"), std::string::npos) << msg;
}


TEST(phaseSystem, fillFieldsNamesAndZeroes)
{
    waterOilRockCase c(row());
    phaseSystem& fluid = c.fluid();

    PtrList<surfaceScalarField> list(fluid.phases().size());
    surfaceScalarField* waterField = new surfaceScalarField
    (
        IOobject("AUf.water", "0", c.mesh()),
        c.mesh(),
        dimensionedScalar("one", dimDensity/dimTime, 1)
    );
    list.set(0, waterField);

    fluid.fillFields("AUf", dimDensity/dimTime, list);
    ASSERT_TRUE(list.set(1) && list.set(2));

    EXPECT_EQ(&list[0], waterField);
    EXPECT_EQ(list[0].primitiveField()[0], 1);
    EXPECT_EQ(list[1].name(), "AUf.oil");
    EXPECT_EQ(list[2].name(), "AUf.rock");
    for (const label i : {1, 2})
    {
        EXPECT_EQ(list[i].dimensions(), dimDensity/dimTime);
        EXPECT_EQ(gMax(mag(list[i].primitiveField())), 0);
        EXPECT_EQ(list[i].writeOpt(), IOobject::NO_WRITE);
        EXPECT_TRUE(c.mesh().foundObject<surfaceScalarField>(list[i].name()));
        forAll(list[i].boundaryField(), patchi)
        {
            EXPECT_EQ(list[i].boundaryField()[patchi].type(), "calculated");
        }
    }
}


TEST(phaseSystem, DarcyFaceCoefficients)
{
    waterOilRockCase c(row());
    writeSaturations(c);

    // Water flows in +x; oil has no flux yet
    c.write("0/phi.water", c.read("0/alpha.water"));
    c.write
    (
        "0/phi.water",
        Foam::test::foamTestCase::header("surfaceScalarField", "phi.water", "0")
      + "dimensions [0 3 -1 0 0 0 0];\ninternalField uniform 1e-6;\n"
        "boundaryField { \".*\" { type calculated; value uniform 0; } }\n"
    );

    phaseSystem& fluid = c.fluid();

    const double S[4] = {0.3, 0.5, 0.7, 1.0};
    const double kx = 1e-13;

    for (const double AUf : {0.0, 1e10})
    {
        setAUfs(fluid, AUf);
        const PtrList<surfaceScalarField> C(fluid.rAUfContributions());
        const PtrList<surfaceVectorField> V(fluid.rAUVfContributions());
        ASSERT_EQ(C.size(), 3);
        ASSERT_EQ(V.size(), 3);

        // Internal faces 0, 1, 2 along x between cells f and f + 1
        for (label facei = 0; facei < 3; ++facei)
        {
            // Upstream: the owner, for the water by its own flux, for the
            // oil, which has not flowed, by the total flux
            const double Lw = krWater(S[facei])/1e-3*kx;
            const double Lo = krOil(1 - S[facei])/5e-3*kx;

            const double afw = 0.5*(S[facei] + S[facei + 1])*0.2;
            const double mfw2 = afw*afw;
            const double mfo2 = (0.2 - afw)*(0.2 - afw);

            const double Cw = mfw2*Lw/(mfw2 + Lw*AUf);
            const double Co = mfo2*Lo/(mfo2 + Lo*AUf);

            EXPECT_NEAR(C[0][facei], Cw, 1e-12*Cw) << facei << ' ' << AUf;
            EXPECT_NEAR(C[1][facei], Co, 1e-12*Co) << facei << ' ' << AUf;
            EXPECT_EQ(C[2][facei], 0);

            // V carries the diagonal permeability: z is ten times tighter
            EXPECT_NEAR(V[0][facei].x(), Cw, 1e-12*Cw);
            EXPECT_NEAR(V[0][facei].z(), 0.1*Cw, 1e-12*Cw);
            EXPECT_EQ(V[2][facei], vector::zero);
        }

        EXPECT_EQ(C[0].dimensions(), dimTime/dimDensity);
        EXPECT_EQ(V[1].dimensions(), dimTime/dimDensity);
    }

    // Where nothing flows the mobility is the mean of the two cells
    fluid.phases()["water"].phiRef() *= scalar(0);
    fluid.phi() *= scalar(0);
    setAUfs(fluid, 0);
    const PtrList<surfaceScalarField> C(fluid.rAUfContributions());
    for (label facei = 0; facei < 3; ++facei)
    {
        const double Lw =
            0.5*(krWater(S[facei]) + krWater(S[facei + 1]))/1e-3*kx;
        EXPECT_NEAR(C[0][facei], Lw, 1e-12*Lw) << facei;
    }
}


// Water (S = 1) in the two cells of the row at low x, oil at the connate
// water (S = 0.2) in the other two. Before the first pressure solution
// every phase is taken upstream of its buoyancy: with gravity along -x
// the contact's face (1) has no phase with mobility upstream, and there
// the pressure's change takes the mean total mobility of its cells (the
// water's 0.3/1e-3 and the oil's 0.8/5e-3) times the face permeability,
// which the total conductance holds with the phases'. No face has such a
// coefficient where the water lies above the oil, without gravity, or
// once a pressure solution has given the phases their fluxes
TEST(phaseSystem, stableContactTakesTheChangeOfThePressureAtTheCellsMobility)
{
    struct contactCase
    {
        std::string what;
        double gx;
        bool solved;
        bool change;
    };

    const std::vector<contactCase> cases
    {
        {"water below the oil", -9.81, false, true},
        {"water above the oil", 9.81, false, false},
        {"no gravity", 0, false, false},
        {"after a pressure solution", -9.81, true, false}
    };

    for (const contactCase& cc : cases)
    {
        waterOilRockCase c(row());
        c.write("0/alpha.water", c.read("0/alpha.water"));
        c.edit
        (
            "0/alpha.water", "uniform 0.06",
            "nonuniform List<scalar> 4 (0.2 0.2 0.04 0.04)"
        );
        c.edit
        (
            "0/alpha.oil", "uniform 0.14",
            "nonuniform List<scalar> 4 (0 0 0.16 0.16)"
        );

        const fvMesh& mesh = c.mesh();
        const uniformDimensionedVectorField g
        (
            IOobject
            (
                "g", mesh.time().constant(), mesh,
                IOobject::NO_READ, IOobject::NO_WRITE
            ),
            dimensionedVector("g", dimAcceleration, vector(cc.gx, 0, 0))
        );

        phaseSystem& fluid = c.fluid();
        if (cc.solved)
        {
            fluid.correctKinematics();
        }
        setAUfs(fluid, 0);

        if (!cc.change)
        {
            EXPECT_EQ(fluid.changeVf(), nullptr) << cc.what;
            EXPECT_EQ(fluid.changeP0(), nullptr) << cc.what;
            continue;
        }

        ASSERT_NE(fluid.changeVf(), nullptr) << cc.what;
        ASSERT_NE(fluid.changeP0(), nullptr) << cc.what;
        const surfaceVectorField& V = *fluid.changeVf();
        const double lambdaT = 0.5*(0.3/1e-3 + 0.8/5e-3);
        for (label facei = 0; facei < 3; ++facei)
        {
            const vector expected
            (
                facei == 1 ? lambdaT*vector(1e-13, 1e-13, 1e-14) : Zero
            );
            EXPECT_LT(mag(V[facei] - expected), 1e-12*lambdaT*1e-13)
                << cc.what << ", face " << facei;
        }
        forAll(V.boundaryField(), patchi)
        {
            EXPECT_EQ(gMax(mag(V.boundaryField()[patchi])()), 0)
                << cc.what << ", patch " << patchi;
        }

        // The pressure the change is taken from: p as it stands
        const volScalarField& p = fluid.phases()[0].thermo().p();
        forAll(p, celli)
        {
            EXPECT_EQ((*fluid.changeP0())[celli], p[celli]);
        }

        // The phases' floor (1e-8 of the pore fluid's mobility) beside it
        const tmp<surfaceScalarField> tLambda(fluid.totalConductance());
        EXPECT_NEAR(tLambda()[1], lambdaT*1e-13, 1e-6*lambdaT*1e-13)
            << cc.what;
    }
}


TEST(phaseSystem, capillarityIsTheGradientOfTheCapillaryPressure)
{
    waterOilRockCase c(row());
    writeSaturations(c);
    phaseSystem& fluid = c.fluid();

    // pc = 5000 Se^(-1/2), Se = (Sw - 0.2)/0.8; the water pressure is
    // p - pc, so the water flux is driven by snGrad(pc)
    const double S[4] = {0.3, 0.5, 0.7, 1.0};
    auto pc = [](double Sw) { return 5000/std::sqrt((Sw - 0.2)/0.8); };

    const tmp<surfaceScalarField> capW
    (
        fluid.capillarity(fluid.phases()["water"])
    );
    const tmp<surfaceScalarField> capO
    (
        fluid.capillarity(fluid.phases()["oil"])
    );

    EXPECT_EQ(capW().dimensions(), dimPressure/dimLength);
    for (label facei = 0; facei < 3; ++facei)
    {
        const double expected = pc(S[facei + 1]) - pc(S[facei]);
        EXPECT_NEAR(capW()[facei], expected, 1e-9*mag(expected)) << facei;
        EXPECT_EQ(capO()[facei], 0);
    }

    const tmp<surfaceScalarField> st
    (
        fluid.surfaceTension(fluid.phases()["water"])
    );
    EXPECT_EQ(st().dimensions(), dimPressure/dimLength);
    EXPECT_EQ(gMax(mag(st().primitiveField())), 0);

    // Face-normal gradients: oriented, so that they join the oriented
    // gravity flux ghf snGrad(rho) |Sf| of the pressure equation
    EXPECT_EQ(st().oriented().oriented(), orientedType::ORIENTED);
    EXPECT_EQ(capW().oriented().oriented(), orientedType::ORIENTED);
}


TEST(phaseSystem, transferTablesAndPressureListsCoverThePhases)
{
    waterOilRockCase c;
    phaseSystem& fluid = c.fluid();

    autoPtr<phaseSystem::momentumTransferTable> m(fluid.momentumTransfer());
    EXPECT_EQ(m->size(), 2);
    EXPECT_TRUE(m->found("water"));
    EXPECT_TRUE(m->found("oil"));
    EXPECT_EQ((*m)["oil"]->psi().name(), "U.oil");
    EXPECT_EQ((*m)["oil"]->dimensions(), dimForce);

    EXPECT_EQ(fluid.heatTransfer()->size(), 0);
    EXPECT_EQ(fluid.speciesTransfer()->size(), 0);

    const PtrList<surfaceScalarField> AF(fluid.AFfs());
    EXPECT_TRUE(AF.set(0) && AF.set(1) && !AF.set(2));

    PtrList<surfaceScalarField> alpharAUfs(3);
    const PtrList<surfaceScalarField> corr(fluid.ddtCorrFluxes(alpharAUfs));
    EXPECT_TRUE(corr.set(0) && corr.set(1) && !corr.set(2));
    EXPECT_EQ(corr[1].dimensions(), dimVolume/dimTime);

    EXPECT_EQ(fluid.explicitFluxes(alpharAUfs).size(), 3);
    EXPECT_EQ(fluid.massTransferRates().size(), 3);
    EXPECT_FALSE(fluid.massTransferPressureCoeffs().set(0));
    EXPECT_FALSE(fluid.phases()[0].Uf().valid());
}


struct badInput
{
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* expected;
};

class phaseSystemBadInput
:
    public ::testing::TestWithParam<badInput>
{};


TEST_P(phaseSystemBadInput, stopsNamingTheCause)
{
    const badInput& b = GetParam();

    waterOilRockCase c;
    if (std::string(b.to) == "<remove>")
    {
        c.run(std::string("rm ") + b.file);
    }
    else
    {
        c.edit(b.file, b.from, b.to);
    }

    const std::string msg(errorOf([&]() { c.fluid(); }));
    EXPECT_NE(msg.find(b.expected), std::string::npos)
        << b.name << " gave: " << msg;
}

INSTANTIATE_TEST_SUITE_P
(
    cases,
    phaseSystemBadInput,
    ::testing::Values
    (
        badInput{"missingPhase", "constant/phaseProperties",
            "phases (water oil rock);", "phases (water oil gas rock);",
            "gas"},
        badInput{"missingPairModel", "constant/phaseProperties",
            "(oil in rock)", "(oil in water)", "(oil in water)"},
        badInput{"missingThermo", "constant/thermophysicalProperties.oil",
            "", "<remove>", "thermophysicalProperties.oil"},
        badInput{"missingFraction", "0/alpha.oil", "", "<remove>",
            "alpha.oil"},
        badInput{"missingInvK", "0/invK.rock", "", "<remove>", "invK.rock"},
        badInput{"rockFraction", "0/alpha.rock", "uniform 0.8",
            "uniform 1.5", "alpha.rock = 1.5 in cell 0"},
        badInput{"negativeRockFraction", "0/alpha.rock", "uniform 0.8",
            "uniform -0.1", "alpha.rock = -0.1 in cell 0"},
        badInput{"residualAlpha", "constant/phaseProperties",
            "residualAlpha   1e-6;\n}\n\noil",
            "residualAlpha   0;\n}\n\noil", "residualAlpha = 0"},
        badInput{"permeability", "0/invK.rock", "(1e13 1e13 1e14)",
            "(1e13 -1e13 1e14)",
            "invK.rock component y = -1e+13 in cell 0 is out of range"},
        badInput{"phaseType", "constant/phaseProperties",
            "type            moving;", "type            fluid;",
            "unknown type fluid"},
        badInput{"capillaryCycle", "constant/phaseProperties",
            "(water in oil)\n    {\n        type    BrooksCorey;",
            "(oil in water) { type none; }\n    (water in oil)\n    {\n"
            "        type    BrooksCorey;", "cycle"}
    ),
    [](const ::testing::TestParamInfo<badInput>& info)
    {
        return std::string(info.param.name);
    }
);


TEST(phaseSystem, nonPositiveViscosityStopsTheMobility)
{
    waterOilRockCase c;
    c.edit("constant/thermophysicalProperties.oil", "mu          5e-3;",
        "mu          -5e-3;");
    phaseSystem& fluid = c.fluid();

    const porousModel& oInR = fluid.lookupSubModel<porousModel>
    (
        orderedPhasePair(fluid.phases()["oil"], fluid.phases()["rock"])
    );

    const std::string expected
    (
        "Viscosity of phase oil is not positive: -0.005"
    );
    const std::string atCells
    (
        errorOf([&]() { oInR.mobility(labelList({0}), 0); })
    );
    EXPECT_NE(atCells.find(expected), std::string::npos) << atCells;
    const std::string field(errorOf([&]() { oInR.mobility(); }));
    EXPECT_NE(field.find(expected), std::string::npos) << field;
}


TEST(phaseSystem, porosityAndMixtureFollowTheFractions)
{
    // The start-up may clip the rock and rescale the fluids after the
    // phase system is built: a rock fraction of 1 is let through until then
    waterOilRockCase c;
    c.edit("0/alpha.rock", "uniform 0.8", "uniform 1");
    phaseSystem& fluid = c.fluid();
    EXPECT_EQ(fluid.porosity()[0], 0);

    // Rock 0.3, water 0.2, oil 0.6 (the fluids not yet scaled)
    fluid.phases()["rock"].primitiveFieldRef() = 0.3;
    fluid.phases()["water"].primitiveFieldRef() = 0.2;
    fluid.phases()["oil"].primitiveFieldRef() = 0.6;
    EXPECT_NEAR(fluid.porosity()[0], 0.7, 1e-15);

    const double rhoW = 1000 + 2e7/(7.4e6*350);
    EXPECT_NEAR(fluid.rho()()[0], (0.2*rhoW + 0.6*850)/0.8, 1e-9);

    // In the time loop a rock fraction of 1 stops the run
    fluid.phases()["rock"].primitiveFieldRef() = 1;
    const std::string msg(errorOf([&]() { fluid.correct(); }));
    EXPECT_NE(msg.find("rock phase rock is 1 in cell 0"), std::string::npos)
        << msg;
}


TEST(phaseSystem, inverseFacePermeabilityIsTheSeriesMean)
{
    waterOilRockCase c(row());
    c.edit("0/invK.rock", "uniform (1e13 1e13 1e14)",
        "nonuniform List<vector> 4 ((1e13 1e13 1e14) (3e13 1e13 1e14)"
        " (3e13 1e13 1e14) (3e13 1e13 1e14))");
    phaseSystem& fluid = c.fluid();
    invKModel& model = fluid.phases()["rock"].invKModelRef();
    EXPECT_EQ(model.type(), "constant");

    // Across x faces the face permeability of two cells in series is their
    // harmonic mean: the inverse permeabilities average
    const tmp<surfaceVectorField> invKTf(model.invKTf());
    const tmp<surfaceScalarField> invKf(model.invKf());
    EXPECT_DOUBLE_EQ(invKTf()[0].x(), 2e13);
    EXPECT_DOUBLE_EQ(invKf()[0], 2e13);
    EXPECT_DOUBLE_EQ(invKf()[1], 3e13);

    // The normal value of a z face is the z entry
    const label zPatch = c.mesh().boundaryMesh().findPatchID("zmin");
    EXPECT_DOUBLE_EQ(invKf().boundaryField()[zPatch][0], 1e14);

    // A change through invKRef reaches the faces at the next correct
    model.invKRef().primitiveFieldRef()[0].x() = 5e13;
    fluid.correct();
    EXPECT_DOUBLE_EQ(model.invKf()()[0], 4e13);
}


TEST(phaseSystem, twoRockPhasesShareTheConductance)
{
    // Rock and shale, 0.4 each: each carries half of the solid
    waterOilRockCase c(row());
    c.edit("constant/phaseProperties", "phases (water oil rock);",
        "phases (water oil rock shale);\n\n"
        "shale\n{\n    type stationary;\n    residualAlpha 1e-6;\n"
        "    invK { type constant; }\n}\n");
    c.edit("constant/phaseProperties", "    (oil in rock)",
        "    (water in shale) { type Corey; Smin 0; Smax 1; krMax 1; n 1; }\n"
        "    (oil in shale) { type Corey; Smin 0; Smax 1; krMax 1; n 1; }\n"
        "    (oil in rock)");
    c.write("constant/thermophysicalProperties.shale",
        c.read("constant/thermophysicalProperties.rock"));
    c.edit("0/alpha.rock", "uniform 0.8", "uniform 0.4");
    c.write("0/alpha.shale",
        foamTestCase::fieldFile("volScalarField", "alpha.shale",
            "[0 0 0 0 0 0 0]", "0.4", "\".*\" { type zeroGradient; }"));
    c.write("0/T.shale",
        foamTestCase::fieldFile("volScalarField", "T.shale",
            "[0 0 0 1 0 0 0]", "350", "\".*\" { type zeroGradient; }"));
    c.write("0/invK.shale",
        foamTestCase::fieldFile("volVectorField", "invK.shale",
            "[0 -2 0 0 0 0 0]", "(1e15 1e15 1e16)",
            "\".*\" { type zeroGradient; }"));

    phaseSystem& fluid = c.fluid();
    ASSERT_EQ(fluid.stationaryPhases().size(), 2);
    EXPECT_NEAR(fluid.porosity()[1], 0.2, 1e-15);

    setAUfs(fluid, 0);
    const PtrList<surfaceScalarField> C(fluid.rAUfContributions());
    const PtrList<surfaceVectorField> V(fluid.rAUVfContributions());

    // Water saturation 0.3: Corey 0.3 Se^2 (Se = 1/6) in the rock, linear
    // in the shale; no flux yet, so the mean of two equal cells
    const double lambdaRock = 0.3*sqr(0.1/0.6)/1e-3;
    const double lambdaShale = 0.3/1e-3;
    const double Cx = 0.5*lambdaRock*1e-13 + 0.5*lambdaShale*1e-15;
    const double Cz = 0.5*lambdaRock*1e-14 + 0.5*lambdaShale*1e-16;
    EXPECT_NEAR(C[0][0], Cx, 1e-12*Cx);
    EXPECT_NEAR(V[0][0].x(), Cx, 1e-12*Cx);
    EXPECT_NEAR(V[0][0].z(), Cz, 1e-12*Cz);
    EXPECT_EQ(C[3][0], 0);
}


TEST(phaseSystem, zeroCapillarityJoinsTheOrientedForceFlux)
{
    // Without capillary models: the force flux of the pressure equation,
    // ghf snGrad(rho) |Sf| - surfaceTension |Sf| - capillarity |Sf|
    waterOilRockCase c(row());
    c.edit("constant/phaseProperties", "capillaryPressure", "noCapillary");
    phaseSystem& fluid = c.fluid();
    const fvMesh& mesh = c.mesh();
    const phaseModel& water = fluid.phases()["water"];

    const dimensionedScalar g("g", dimAcceleration, -9.81);
    const surfaceScalarField ghSnGradRho
    (
        g*mesh.Cf().component(vector::Z)*fvc::snGrad(fluid.rho())
       *mesh.magSf()
    );
    const surfaceScalarField force
    (
        (ghSnGradRho - fluid.surfaceTension(water)*mesh.magSf())
      - fluid.capillarity(water)*mesh.magSf()
    );
    EXPECT_EQ(gMax(mag(force.primitiveField())), 0);
}


TEST(phaseSystem, withoutRockThePhasesShareTheMixturesMomentumBalance)
{
    // A well region: fluids only, porosity 1, no Darcy drag
    waterOilRockCase c(row());
    c.edit("constant/phaseProperties", "phases (water oil rock);",
        "phases (water oil);");
    c.edit("0/alpha.water", "uniform 0.06", "uniform 0.3");
    c.edit("0/alpha.oil", "uniform 0.14", "uniform 0.7");
    phaseSystem& fluid = c.fluid();

    EXPECT_EQ(fluid.stationaryPhases().size(), 0);
    EXPECT_EQ(fluid.porousModels().size(), 0);
    EXPECT_EQ(fluid.porosity()[2], 1);

    setAUfs(fluid, 50);
    const PtrList<surfaceScalarField> C(fluid.rAUfContributions());
    const PtrList<surfaceVectorField> V(fluid.rAUVfContributions());

    // The phases move together: each has its fraction's share of the
    // mixture's coefficient 1/(sum of the diagonals), isotropic
    EXPECT_NEAR(C[0][1], 0.3/100, 1e-15);
    EXPECT_NEAR(C[1][1], 0.7/100, 1e-15);
    EXPECT_NEAR(V[1][1].z(), 0.7/100, 1e-15);
}
