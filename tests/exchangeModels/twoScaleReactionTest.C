/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Acid rock dissolution: the characteristic length from the saturation,
    and the two-scale rate (mass transfer on a Sherwood correlation in
    series with the surface reaction) with its reaction- and
    transport-limited limits, its pore-scale fields and its checks of the
    rock's permeability and of the fluid's stationary species.

\*---------------------------------------------------------------------------*/

#include "acidCoreCase.H"
#include "massTransferModel.H"
#include "characteristicLength.H"
#include "phaseSystem.H"
#include "IStringStream.H"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace Foam;
using namespace Foam::test;

namespace
{

const double eps = 2.220446049250313e-16;

//- The pair (acid, rock) of a core, with the transport dictionary and
//  gravity registered
struct reactionCore
{
    acidCoreCase c;
    const phasePair* pair = nullptr;

    explicit reactionCore(const coreSpec& spec = coreSpec())
    :
        c(spec)
    {}

    void build()
    {
        pair = &c.acidRockPair();
    }

    autoPtr<massTransferModel> model
    (
        double ks,
        const std::string& species =
            "rockSpecies (CaCO3); acidSpecies (HCl);"
    )
    {
        std::ostringstream os;
        os.precision(17);
        os  << "type twoScaleReaction; twoScaleReactionCoeffs { " << species
            << " Shinf 3.66; ks " << ks << "; alpha { CaCO3.HCl 0.05; }"
            << " contactEfficiency { type constant; value 1; }"
            << " characteristicLength { type etaSw; } }";
        IStringStream is(os.str());
        const dictionary dict(is);
        return massTransferModel::New(dict, *pair);
    }
};

//- Mass transfer coefficient of HCl (2e-9 m2/s in water, nu = 1e-6 m2/s)
//  to the pore wall at a length l, Sherwood Shinf + 0.7 Re^1/2 Sc^1/3
double kcHCl(double superficialSpeed, double l)
{
    const double nu = 1e-6, D = 2e-9;
    const double Re = 2*superficialSpeed*l/nu;
    const double Sh = 3.66 + 0.7*std::sqrt(Re)*std::cbrt(nu/D);
    return D*Sh/(2*l);
}

} // End anonymous namespace


TEST(etaSw, characteristicLengthGrowsWithSaturation)
{
    // Porosity 0.2: saturations 0, 0.75, 1 and 1.5
    coreSpec spec;
    reactionCore core(spec);
    core.c.scalarField("alpha.acid", "[0 0 0 0 0 0 0]", {0, 0.15, 0.2, 0.3});
    core.build();

    IStringStream is("characteristicLength { type etaSw; }");
    const dictionary dict(is);
    autoPtr<characteristicLength> model
    (
        characteristicLength::New(dict, *core.pair)
    );

    const fvMesh& mesh = core.c.mesh();
    const volScalarField a
    (
        IOobject("a", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("a", dimless, 1)
    );
    const double b0 = 1e-5;
    const volScalarField b
    (
        IOobject("b", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("b", dimLength, b0)
    );

    const tmp<volScalarField> l(model->delta(a, b));
    EXPECT_EQ(l().dimensions(), dimLength);
    EXPECT_EQ(l()[0], eps);
    EXPECT_NEAR(l()[1], 0.5*b0 + eps, 1e-15*b0);
    EXPECT_EQ(l()[2], b0 + eps);
    EXPECT_EQ(l()[3], b0 + eps);

    // A half efficiency: full length at half the saturation
    const tmp<volScalarField> half(model->delta(0.5*a, b));
    EXPECT_EQ(half()[1], b0 + eps);

    // The length must be a length
    EXPECT_THROW(model->delta(a, a), Foam::error);
}


TEST(twoScaleReaction, rateOfTransferAndReactionInSeries)
{
    // Uniform cells: porosity and inverse permeability at their initial
    // values, the acid filling the pore space (Sw = 1), efficiency 1; the
    // characteristic length is the pore radius (plus 2^-52 m, a relative
    // 2e-11 here)
    coreSpec spec;
    reactionCore core(spec);
    core.build();

    const double rp0 = 1e-5, av0 = 5e3, alpha = 0.05;
    const double Ca = 1000*spec.YHCl/36.46e-3;
    const double kc = kcHCl(spec.acid*spec.Ux, rp0);

    struct row { const char* what; double ks; double expected; double tol; };
    const std::vector<row> rows =
    {
        {"in series", 2e-4,
         spec.YCaCO3*av0*kc*2e-4/(kc + 2e-4)*Ca*alpha, 1e-10},
        {"reaction-limited", 1e-12,
         spec.YCaCO3*av0*1e-12*Ca*alpha, 1e-8},
        {"transport-limited", 1e3,
         spec.YCaCO3*av0*kc*Ca*alpha, 1e-6}
    };

    for (const row& r : rows)
    {
        autoPtr<massTransferModel> model(core.model(r.ks));
        EXPECT_FALSE(model->mixture());
        ASSERT_EQ(model->species().size(), 1);

        HashPtrTable<volScalarField> dmidt(model->dmidtf());
        ASSERT_TRUE(dmidt.found("CaCO3")) << r.what;
        const volScalarField& rate = *dmidt["CaCO3"];
        EXPECT_EQ(rate.name(), "dmidt.CaCO3");
        EXPECT_EQ(rate.dimensions(), dimDensity/dimTime);

        forAll(rate, celli)
        {
            EXPECT_NEAR(rate[celli], r.expected, r.tol*r.expected)
                << r.what << " cell " << celli;
        }
        EXPECT_EQ(rate.boundaryField()[0][0], 0);

        // The total is the sum over the rock species
        EXPECT_NEAR(model->dmdtf()()[0], r.expected, r.tol*r.expected);

        // The acid consumed: 0.05 kg of calcite per mol of HCl
        const HashPtrTable<volScalarField> consumed(model->consumedf());
        ASSERT_TRUE(consumed.found("HCl"));
        const double acid = r.expected*36.46e-3/alpha;
        EXPECT_NEAR((*consumed["HCl"])[0], acid, r.tol*acid);

        // The pore-scale fields of the call
        const fvMesh& mesh = core.c.mesh();
        EXPECT_NEAR(mesh.lookupObject<volScalarField>("rp")[0], rp0, 1e-15);
        EXPECT_NEAR
        (
            mesh.lookupObject<volScalarField>("av")[0], av0, 1e-10*av0
        );
        EXPECT_NEAR
        (
            mesh.lookupObject<volScalarField>("charLen")[0], rp0, 1e-15
        );
        EXPECT_NEAR
        (
            mesh.lookupObject<volScalarField>("kc")[0], kc, 1e-10*kc
        );
    }
}


TEST(twoScaleReaction, poreScaleFollowsPorosityAndPermeability)
{
    // The rock opened: porosity 0.3 from 0.2, permeability up fourfold
    coreSpec spec;
    spec.rock = 0.7;
    spec.acid = 0.3;
    spec.invK = 2.5e11;
    reactionCore core(spec);
    core.c.write
    (
        "0/invKIni.rock",
        foamTestCase::fieldFile
        (
            "volVectorField", "invKIni.rock", "[0 -2 0 0 0 0 0]",
            "uniform (1e12 1e12 1e12)", "\".*\" { type zeroGradient; }"
        )
    );
    core.build();

    autoPtr<massTransferModel> model(core.model(2e-4));
    model->dmidtf();

    // rp = rp0 sqrt(K/K0 porosityIni/porosity), av = av0 porosity/
    // porosityIni rp0/rp
    const double rp = 1e-5*std::sqrt(4*0.2/0.3);
    const fvMesh& mesh = core.c.mesh();
    EXPECT_NEAR(mesh.lookupObject<volScalarField>("rp")[0], rp, 1e-12*rp);
    const double av = 5e3*0.3/0.2*1e-5/rp;
    EXPECT_NEAR(mesh.lookupObject<volScalarField>("av")[0], av, 1e-10*av);
}


TEST(twoScaleReaction, emptySpeciesLists)
{
    reactionCore core;
    core.build();

    // No acid: zero rates, and kc keeps its initial value ks
    {
        autoPtr<massTransferModel> model
        (
            core.model(2e-4, "rockSpecies (CaCO3); acidSpecies ();")
        );
        HashPtrTable<volScalarField> dmidt(model->dmidtf());
        ASSERT_EQ(dmidt.size(), 1);
        EXPECT_EQ(max(*dmidt["CaCO3"]).value(), 0);
        EXPECT_EQ(core.c.mesh().lookupObject<volScalarField>("kc")[0], 2e-4);
    }

    // No rock species: an empty table
    {
        autoPtr<massTransferModel> model
        (
            core.model(2e-4, "rockSpecies (); acidSpecies (HCl);")
        );
        EXPECT_EQ(model->dmidtf().size(), 0);
    }
}


TEST(twoScaleReaction, constructionChecks)
{
    struct row
    {
        const char* what;
        std::function<void(acidCoreCase&)> setUp;
        const char* message;
    };

    const std::vector<row> rows =
    {
        {
            "anisotropic rock",
            [](acidCoreCase& c)
            {
                c.write
                (
                    "0/invK.rock",
                    foamTestCase::fieldFile
                    (
                        "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]",
                        "uniform (1e12 1e12 1.001e12)",
                        "\".*\" { type zeroGradient; }"
                    )
                );
            },
            "can only be used with isotropic permeability \ncell: 0"
        },
        {
            "rock species not stationary in the fluid",
            [](acidCoreCase& c)
            {
                c.edit
                (
                    "constant/thermophysicalProperties.acid",
                    "stationarySpecies (CaCO3);",
                    ""
                );
            },
            "must contain the following specie:\nCaCO3"
        },
        {
            "no diffusivities",
            [](acidCoreCase& c)
            {
                c.edit
                (
                    "constant/thermophysicalTransport.acid",
                    "Dm",
                    "D"
                );
            },
            "Dm"
        }
    };

    for (const row& r : rows)
    {
        reactionCore core;
        r.setUp(core.c);
        core.build();
        expectFatal([&]() { core.model(2e-4); }, r.message, r.what);
    }
}


namespace
{

//- Still acid (no flow, Sh = Shinf) dissolving the calcite of the rock
coreSpec stillAcidCore()
{
    coreSpec spec;
    spec.Ux = 0;
    spec.phaseProperties =
        "massTransfer\n(\n    (acid in rock)\n    {\n"
        "        type twoScaleReaction;\n"
        "        twoScaleReactionCoeffs\n        {\n"
        "            rockSpecies (CaCO3); acidSpecies (HCl);\n"
        "            Shinf 3.66; ks 2e-4; alpha { CaCO3.HCl 0.05; }\n"
        "            contactEfficiency { type constant; value 1; }\n"
        "            characteristicLength { type etaSw; }\n"
        "        }\n    }\n);\n";
    return spec;
}

} // End anonymous namespace


TEST(twoScaleReaction, phaseSystemDissolvesTheRockIntoTheAcid)
{
    const coreSpec spec(stillAcidCore());
    acidCoreCase c(spec);
    phaseSystem& fluid = c.fluid();
    ASSERT_EQ(fluid.massTransferModels().size(), 1);

    const phaseModel& acid = fluid.phases()["acid"];
    const phaseModel& rock = fluid.phases()["rock"];
    const double rhoRock = 2650;

    const double kc = kcHCl(0, 1e-5);
    const double R =
        spec.YCaCO3*5e3*kc*2e-4/(kc + 2e-4)*(1000*spec.YHCl/36.46e-3)*0.05;

    const double dt = 1e-3;
    c.time().setDeltaT(dt);
    ++c.time();
    fluid.solve();
    fluid.correct();

    // The rock loses the dissolved mass and the porosity rises; the acid,
    // the only fluid, fills the pores, and the mass it gains beyond that
    // volume reaches the pressure equation through the transfer rates
    // below (the characteristic length carries 2^-52 m: 2e-11 relative)
    EXPECT_NEAR(rock[0], spec.rock - dt*R/rhoRock, 1e-10*dt*R/rhoRock);
    EXPECT_NEAR(fluid.porosity()[0], 1 - rock[0], 1e-15);
    EXPECT_NEAR(acid[0], fluid.porosity()[0], 1e-15);
    EXPECT_GT(fluid.porosity()[0], 1 - spec.rock);

    // The rates of the pressure equation: gain of the acid, loss of the rock
    const PtrList<volScalarField> dmdts(fluid.massTransferRates());
    ASSERT_TRUE(dmdts.set(acid.index()));
    ASSERT_TRUE(dmdts.set(rock.index()));
    EXPECT_NEAR(dmdts[acid.index()][0], R, 1e-10*R);
    EXPECT_EQ(dmdts[rock.index()][0], -dmdts[acid.index()][0]);

    // CaCO3 moves from the rock's species to the acid's
    autoPtr<phaseSystem::speciesTransferTable> Yt(fluid.speciesTransfer());
    const scalar V = c.mesh().V()[0];
    EXPECT_NEAR((*Yt)["CaCO3.rock"]->source()[0], V*R, 1e-10*V*R);
    EXPECT_EQ
    (
        (*Yt)["CaCO3.acid"]->source()[0],
        -(*Yt)["CaCO3.rock"]->source()[0]
    );
    // and the acid is consumed, 36.46 g of HCl per 50 g of calcite
    const double A = R*36.46e-3/0.05;
    EXPECT_NEAR((*Yt)["HCl.acid"]->source()[0], V*A, 1e-10*V*A);
}


// A step long enough to dissolve the calcite twice over: the rock keeps its
// silica, and what the acid gains (the rates of the pressure equation and
// of the species) is exactly the calcite there was, no more
TEST(twoScaleReaction, dissolvesNoMoreThanTheRockHolds)
{
    const coreSpec spec(stillAcidCore());
    acidCoreCase c(spec);
    phaseSystem& fluid = c.fluid();

    const phaseModel& acid = fluid.phases()["acid"];
    const phaseModel& rock = fluid.phases()["rock"];
    const double rhoRock = 2650;
    const double calcite = spec.rock*spec.YCaCO3*rhoRock;

    const double kc = kcHCl(0, 1e-5);
    const double R =
        spec.YCaCO3*5e3*kc*2e-4/(kc + 2e-4)*(1000*spec.YHCl/36.46e-3)*0.05;

    const double dt = 2*calcite/R;
    c.time().setDeltaT(dt);
    ++c.time();
    fluid.solve();
    fluid.correct();

    const PtrList<volScalarField> dmdts(fluid.massTransferRates());
    autoPtr<phaseSystem::speciesTransferTable> Yt(fluid.speciesTransfer());
    const scalar V = c.mesh().V()[0];

    forAll(rock, celli)
    {
        EXPECT_NEAR(rock[celli], spec.rock*(1 - spec.YCaCO3), 1e-12) << celli;
        EXPECT_NEAR(dmdts[acid.index()][celli]*dt, calcite, 1e-12*calcite);
        EXPECT_EQ(dmdts[rock.index()][celli], -dmdts[acid.index()][celli]);
        EXPECT_NEAR
        (
            (*Yt)["CaCO3.rock"]->source()[celli]*dt,
            V*calcite,
            1e-12*V*calcite
        );
        // The acid consumed follows the calcite dissolved
        EXPECT_NEAR
        (
            (*Yt)["HCl.acid"]->source()[celli]*dt,
            V*calcite*36.46e-3/0.05,
            1e-12*V*calcite
        );
    }
}
