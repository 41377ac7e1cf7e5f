/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Collector efficiencies of deep-bed filtration: the Nelson-Ginn and the
    Messina-Marchisio-Sethi correlations against the correlations written
    here from their published forms, the filter coefficient from the
    efficiency, and the limits of a phase at rest, neutral buoyancy and a
    void rock.

\*---------------------------------------------------------------------------*/

#include "acidCoreCase.H"
#include "filterCoefficientModel.H"
#include "phaseSystem.H"
#include "IStringStream.H"

#include <gtest/gtest.h>
#include <cmath>

using namespace Foam;
using namespace Foam::test;

namespace
{

// The core: porosity 0.4 (also initially), water-like carrier at 300 K
const double porosity = 0.4;
const double mu = 1e-3;
const double T = 300;
const double g = 9.81;
const double dp = 1e-6;
const double rhoS = 1000;

//- Dimensionless groups of colloid filtration (Happel sphere-in-cell)
struct groups
{
    double NA, NR, NG, Pe, s, As;

    groups(double speed, double x, double rhoP, double porosityIni)
    {
        const double pi = M_PI;
        const double a = dp/2;
        const double U = std::max(speed*porosity, 2.220446049250313e-16);

        // London (attraction) number with A = 1e-20 J
        NA = 1e-20/(9*pi*mu*a*a*U);
        NR = dp/x;

        // Stokes settling velocity over the approach velocity
        NG = 2*a*a*(rhoP - rhoS)*g/(9*mu*U);

        // Stokes-Einstein diffusivity, Boltzmann 1.38048e-23 J/K
        const double Dinf = 1.38048e-23*T/(6*pi*mu*a);
        Pe = U*x/Dinf;

        s = std::cbrt(1 - porosityIni);
        As =
            2*(1 - std::pow(s, 5))
           /(2 - 3*s + 3*std::pow(s, 5) - 2*std::pow(s, 6));
    }
};

double NelsonGinn(const groups& G)
{
    const double x1 = G.NG/(G.NG + 1);
    const double N1 =
        2.4*std::pow(G.Pe, -0.68)*std::cbrt(G.As)*std::pow(x1, 0.8)
       *std::pow(G.NA, 0.015)*std::pow(G.Pe/(G.Pe + 16), 0.75);
    const double N2 = G.As*std::pow(G.NR, 1.875)*std::pow(G.NA, 0.125);
    const double N3 = 0.7*G.NG*std::pow(G.NR, -0.05)*x1/(x1 + 0.9);
    return G.s*G.s*(N1 + N2 + N3);
}

double MessinaMarchisioSethi(const groups& G)
{
    const double As = G.As, NR = G.NR, NG = G.NG, Pe = G.Pe, s = G.s;

    const double shared =
        NG*(1 + 6.0187*NR*NR)
      + std::pow(As, 0.1259)*std::pow(NG, 0.8741)
       *(0.0442 + 0.122*std::pow(NR, 0.421))
      + std::pow(As, 0.3662)*std::pow(Pe, -0.6338)
       *(2.9352 + 2.748*std::pow(NR, 0.3737));
    const double diffusion = (7.5609 + 4.9534*NR)/(Pe*(2 - 2*s));
    const double NGPe = std::pow(NG, 0.655)*std::pow(Pe, -0.345);
    const double AsNGPe =
        std::pow(As, 0.1562)*std::pow(NG, 0.5873)*std::pow(Pe, -0.2565);

    const double etaA =
        1.5062*As*std::pow(NR, 1.9834) + shared + diffusion
      + NGPe*(0.9461 + 1.1626*std::pow(NR, 0.6012))
      + AsNGPe*(-0.674 - 0.7119*std::pow(NR, 0.5438));
    const double etaB =
        1 + 6.0098*As*std::pow(NR, 1.9834) + shared + s*s*diffusion
      + NGPe*(2.7972 + 3.4372*std::pow(NR, 0.6012))
      + AsNGPe*(-1.1945 - 1.2616*std::pow(NR, 0.5438));

    return s*s*etaA/etaB;
}

//- Filter coefficient of a bed of collectors of diameter x
double lambda(double eta, double x, double porosityIni)
{
    return 1.5*std::cbrt(1 - porosityIni)*eta/x;
}

//- A core of the cells' acid speeds, the fines of density rhoP
struct filterCore
{
    acidCoreCase c;

    filterCore(const std::vector<double>& speeds, double rhoP)
    :
        c(spec(speeds.size()))
    {
        c.speeds(speeds, 1e-4);
        std::ostringstream fines;
        fines << "fines { equationOfState { rho " << rhoP << "; } }";
        c.edit
        (
            "constant/thermophysicalProperties.acid",
            "fines { equationOfState { rho 2650; } }",
            fines.str()
        );
    }

    static coreSpec spec(std::size_t n)
    {
        coreSpec s;
        s.nx = s.Lx = n;
        s.rock = 1 - porosity;
        s.acid = porosity;
        s.porosityIni = porosity;
        return s;
    }

    autoPtr<filterCoefficientModel> model(const std::string& type)
    {
        IStringStream is("type " + type + "; d 1e-6; nameSolvent H2O;");
        const dictionary dict(is);
        return filterCoefficientModel::New("fines", dict, c.acidRockPair());
    }

    //- Collector diameters, m
    volScalarField collectors(const std::vector<double>& x)
    {
        volScalarField field
        (
            IOobject("x", c.time().timeName(), c.mesh()),
            c.mesh(),
            dimensionedScalar("x", dimLength, x[0])
        );
        forAll(field, celli)
        {
            field[celli] = x[celli];
        }
        return field;
    }
};

} // End anonymous namespace


TEST(filterCoefficientModels, efficienciesAndFilterCoefficients)
{
    // Speeds of the acid (m/s) and collector diameters (m) per cell
    const std::vector<double> speeds{1e-4, 3e-4, 2e-5};
    const std::vector<double> diameters{2e-4, 5e-4, 1e-4};

    filterCore core(speeds, 2650);
    const volScalarField x(core.collectors(diameters));

    for (const std::string type : {"NelsonGinn", "MessinaMarchisioSethi"})
    {
        const autoPtr<filterCoefficientModel> model(core.model(type));
        const tmp<volScalarField> eta(model->eta(x));
        const tmp<volScalarField> lam(model->lambda(x));
        EXPECT_EQ(eta().dimensions(), dimless);
        EXPECT_EQ(lam().dimensions(), dimless/dimLength);

        forAll(speeds, celli)
        {
            const groups G(speeds[celli], diameters[celli], 2650, porosity);
            const double expected =
                type == "NelsonGinn"
              ? NelsonGinn(G)
              : MessinaMarchisioSethi(G);

            EXPECT_NEAR(eta()[celli], expected, 1e-10*expected)
                << type << " cell " << celli;
            EXPECT_NEAR
            (
                lam()[celli],
                lambda(expected, diameters[celli], porosity),
                1e-10*lambda(expected, diameters[celli], porosity)
            ) << type << " cell " << celli;
        }
    }

    // The reference point: 1 um fines on 0.2 mm grains at 0.1 mm/s
    const autoPtr<filterCoefficientModel> NG(core.model("NelsonGinn"));
    EXPECT_NEAR(NG->eta(x)()[0], 1.53676e-3, 1e-5*1.53676e-3);
    EXPECT_NEAR(NG->lambda(x)()[0], 9.72118, 1e-5*9.72118);
    const autoPtr<filterCoefficientModel> MMS
    (
        core.model("MessinaMarchisioSethi")
    );
    EXPECT_NEAR(MMS->eta(x)()[0], 0.0309576, 1e-5*0.0309576);
    EXPECT_NEAR(MMS->lambda(x)()[0], 195.83, 1e-4*195.83);
}


TEST(filterCoefficientModels, limits)
{
    // A phase at rest: the speed floor keeps every group finite
    {
        filterCore core({0, 1e-4}, 2650);
        const volScalarField x(core.collectors({2e-4, 2e-4}));

        const double etaMMS =
            core.model("MessinaMarchisioSethi")->eta(x)()[0];
        EXPECT_NEAR(etaMMS, 0.599447, 1e-5*0.599447);
        const double etaNG = core.model("NelsonGinn")->eta(x)()[0];
        EXPECT_NEAR(etaNG, 1.38337e9, 1e-5*1.38337e9);

        // A void cell (initial porosity 1) filters nothing
        volScalarField& porosityIni =
            core.c.mesh().lookupObjectRef<volScalarField>("porosityIni");
        porosityIni[1] = 1;
        for (const char* type : {"NelsonGinn", "MessinaMarchisioSethi"})
        {
            EXPECT_EQ(core.model(type)->eta(x)()[1], 0) << type;
            EXPECT_EQ(core.model(type)->lambda(x)()[1], 0) << type;
        }
    }

    // Neutrally buoyant fines: no gravity number; Nelson-Ginn keeps the
    // interception term alone
    {
        filterCore core({1e-4}, rhoS);
        const volScalarField x(core.collectors({2e-4}));
        const groups G(1e-4, 2e-4, rhoS, porosity);
        ASSERT_EQ(G.NG, 0);

        const double eta = core.model("NelsonGinn")->eta(x)()[0];
        const double interception =
            G.s*G.s*G.As*std::pow(G.NR, 1.875)*std::pow(G.NA, 0.125);
        EXPECT_NEAR(eta, interception, 1e-12*interception);

        const double etaMMS =
            core.model("MessinaMarchisioSethi")->eta(x)()[0];
        const double expected = MessinaMarchisioSethi(G);
        EXPECT_NEAR(etaMMS, expected, 1e-10*expected);
    }
}


TEST(filterCoefficientModels, constructionErrors)
{
    filterCore core({1e-4}, 2650);

    const std::vector<std::pair<std::string, std::string>> rows =
    {
        {"type NelsonGinn; nameSolvent H2O;", "d"},
        {"type NelsonGinn; d 1e-6;", "nameSolvent"},
        {"type NelsonGinn; d 1e-6; nameSolvent brine;", "brine"},
        {"type Yao; d 1e-6; nameSolvent H2O;",
         "Unknown filterCoefficientModel type Yao"},
        {"type NelsonGinn; d 0; nameSolvent H2O;",
         "Filter coefficient of fines: d = 0 is out of range"}
    };

    for (const auto& row : rows)
    {
        IStringStream is(row.first);
        const dictionary dict(is);
        expectFatal
        (
            [&]()
            {
                filterCoefficientModel::New
                (
                    "fines", dict, core.c.acidRockPair()
                );
            },
            row.second,
            row.first
        );
    }

    // Fines lighter than their solvent: the gravity number would be
    // negative and raised to fractional powers
    filterCore light({1e-4}, 900);
    expectFatal
    (
        [&]() { light.model("NelsonGinn"); },
        "the particle density 900 kg/m3 is below the density 1000 kg/m3 of"
        " the solvent H2O",
        "light fines"
    );
}
