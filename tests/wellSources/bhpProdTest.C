/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The bottom-hole-pressure producer bhpProd on the water-oil-rock sample
    case (3 x 3 cells of 10 m x 10 m x 2 m, the well in the centre cell):
    its rates against Peaceman's well index and the Corey mobilities of the
    phases, the 1 Pa floor of the drive, several rock phases, the density
    source at the assembly density, the sources before the first
    correction and the fields it accepts or warns about.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "wellSourcesTestTools.H"
#include "bhpProd.H"

#include <gtest/gtest.h>

#include <cmath>

using namespace Foam;
using Foam::test::waterOilRockCase;

namespace
{

const double pi = 3.14159265358979323846;

Foam::test::boxSpec square()
{
    Foam::test::boxSpec b;
    b.nx = 3;
    b.ny = 3;
    b.Lx = 30;
    b.Ly = 30;
    b.Lz = 2;
    return b;
}


//- Peaceman's well index of a 10 m x 10 m x 2 m cell, vertical well of
//  radius 0.1 m and skin 0.5, permeabilities kx, ky
double peacemanWI(const double kx, const double ky)
{
    const double dx = 10, dy = 10, h = 2, rw = 0.1, skin = 0.5;
    const double re =
        0.28*std::sqrt(std::sqrt(ky/kx)*dx*dx + std::sqrt(kx/ky)*dy*dy)
       /(std::pow(ky/kx, 0.25) + std::pow(kx/ky, 0.25));
    return 2*pi*std::sqrt(kx*ky)*h/(std::log(re/rw) + skin);
}


//- Corey relative permeability
double corey(double S, double Smin, double Smax, double krMax)
{
    const double Se = std::min(std::max((S - Smin)/(Smax - Smin), 0.0), 1.0);
    return krMax*Se*Se;
}


//- Mobilities kr/mu of the sample's water (S = 0.3) and oil (S = 0.7)
const double lambdaWater = corey(0.3, 0.2, 0.8, 0.3)/1e-3;
const double lambdaOil = corey(0.7, 0.2, 0.8, 0.8)/5e-3;


class producerCase
:
    public waterOilRockCase
{
public:

    std::unique_ptr<volScalarField> p_rgh;

    producerCase()
    :
        waterOilRockCase(square())
    {
        edit("0/invK.rock", "(1e13 1e13 1e14)", "(1e13 4e13 1e14)");
    }

    //- The producer; Pbh falls from 1.8e7 Pa at t = 0 to 1.6e7 at t = 10
    autoPtr<fvModel> build(const std::string& extra = "")
    {
        fluid();
        p_rgh.reset
        (
            new volScalarField
            (
                IOobject("p_rgh", "0", mesh(), IOobject::MUST_READ),
                mesh()
            )
        );

        return Foam::test::model
        (
            mesh(),
            "producer",
            "type bhpProd; selectionMode points; points ((15 15 1));"
            " wellRadius 0.1; skin 0.5;"
            " Pbh table ((0 1.8e7) (10 1.6e7));"
            " fieldValues { U.water (1 0 0); }" + extra
        );
    }

    const volScalarField& rho(const word& phase)
    {
        return fluid().phases()[phase].thermo().rho()();
    }

    const volScalarField& rate(const fvModel& m, const word& phase)
    {
        return refCast<const fv::bhpProd>(m).massRate(phase);
    }

    //- A second rock phase like the sample's rock, with its fraction, its
    //  inverse permeability and the Corey keywords of water and oil in it
    void addRock
    (
        const std::string& name,
        const std::string& alpha,
        const std::string& invK,
        const std::string& water,
        const std::string& oil
    )
    {
        const Foam::test::runResult r = run
        (
            "cp constant/thermophysicalProperties.rock"
            " constant/thermophysicalProperties." + name
          + " && for f in T alpha invK; do"
            " sed 's/\\.rock/." + name + "/' 0/$f.rock > 0/$f." + name
          + "; done"
        );
        ASSERT_EQ(r.status, 0) << r.output;
        edit("0/alpha." + name, "uniform 0.8", alpha);
        edit("0/invK." + name, "(1e13 4e13 1e14)", invK);
        edit("constant/phaseProperties", "phases (water oil rock);",
            "phases (water oil rock " + name + ");\n"
          + name + " { type stationary; residualAlpha 1e-6;"
            " invK { type constant; } }\n");
        edit("constant/phaseProperties", "    (oil in rock)",
            "    (water in " + name + ") { type Corey; " + water + " }\n"
            "    (oil in " + name + ") { type Corey; " + oil + " }\n"
            "    (oil in rock)");
    }
};


scalarField physical(const fvScalarMatrix& eqn)
{
    return eqn.diag()*eqn.psi().primitiveField() - eqn.source();
}

} // End anonymous namespace


TEST(bhpProd, ratesFollowWellIndexDensityAndMobility)
{
    producerCase c;
    autoPtr<fvModel> m(c.build());

    c.time().setTime(scalar(5), label(1));
    (*c.p_rgh)[4] = 2.0e7;

    m->correct();

    // Pbh(5) = 1.7e7: a drive of 3e6 Pa
    const double WI = peacemanWI(1e-13, 2.5e-14);
    const double qw = -3e6*c.rho("water")[4]*WI*lambdaWater;
    const double qo = -3e6*c.rho("oil")[4]*WI*lambdaOil;

    const volScalarField& rw = c.rate(m(), "water");
    const volScalarField& ro = c.rate(m(), "oil");

    EXPECT_NEAR(rw[4], qw, 1e-12*mag(qw));
    EXPECT_NEAR(ro[4], qo, 1e-12*mag(qo));

    // Volumetric rates in the ratio of the mobilities
    EXPECT_NEAR
    (
        (rw[4]/c.rho("water")[4])/(ro[4]/c.rho("oil")[4]),
        lambdaWater/lambdaOil,
        1e-12
    );

    // Only the connection cell produces
    EXPECT_EQ(sum(mag(rw.primitiveField())), mag(rw[4]));

    // Registered, in kg/s
    EXPECT_EQ(&c.mesh().lookupObject<volScalarField>("producer.oil"), &ro);
    EXPECT_EQ(ro.dimensions(), dimMass/dimTime);

    // The next correction starts from zero
    m->correct();
    EXPECT_NEAR(rw[4], qw, 1e-12*mag(qw));
}


TEST(bhpProd, densitySourceIsTheRateWhileDriveAboveOnePascal)
{
    producerCase c;
    autoPtr<fvModel> m(c.build());
    const volScalarField& rho = c.rho("water");
    const phaseModel& water = c.fluid().phases()["water"];

    struct driveCase
    {
        double drive;       // p_rgh - Pbh
        double factor;      // density source / rate at the assembly density
        double rateDrive;   // drive of the rate law
    };

    for
    (
        const driveCase& dc :
        {
            driveCase{2.5e6, 1, 2.5e6},
            driveCase{1, 1, 1},
            driveCase{0.25, 0.25, 1},
            driveCase{-4e3, -4e3, 1}
        }
    )
    {
        (*c.p_rgh)[4] = 1.8e7 + dc.drive;
        m->correct();

        const double S = c.rate(m(), "water")[4];
        const double expectedRate =
            -dc.rateDrive*rho[4]*peacemanWI(1e-13, 2.5e-14)*lambdaWater;
        EXPECT_NEAR(S, expectedRate, 1e-9*mag(expectedRate)) << dc.drive;

        fvScalarMatrix eqn(rho, dimMass/dimTime);
        m->addSup(water, rho, eqn, rho.name());
        const scalarField source(physical(eqn));

        // Rounding of the two parts, each about Pbh/dp times the rate
        const double tol =
            1e-14*(1.8e7/dc.rateDrive)*mag(S) + 1e-12*mag(dc.factor*S);
        EXPECT_NEAR(source[4], dc.factor*S, tol) << dc.drive;
        EXPECT_EQ(sum(mag(source)), mag(source[4])) << dc.drive;
    }
}


TEST(bhpProd, sourcesBeforeTheFirstCorrectionAreZero)
{
    producerCase c;
    autoPtr<fvModel> m(c.build());
    const phaseModel& water = c.fluid().phases()["water"];
    const volScalarField& rho = c.rho("water");

    fvScalarMatrix eqn(rho, dimMass/dimTime);
    m->addSup(water, rho, eqn, rho.name());

    EXPECT_EQ(max(mag(eqn.source())), 0);
    EXPECT_EQ(max(mag(eqn.diag())), 0);
}


TEST(bhpProd, rockPhasesAddTheirWellIndicesAtTheirShareOfTheSolid)
{
    producerCase c;
    c.addRock("sand", "uniform 0.3", "(2e12 2e12 1e14)",
        "Smin 0; Smax 1; krMax 1; n 2;", "Smin 0; Smax 1; krMax 1; n 2;");
    c.edit("0/alpha.rock", "uniform 0.8", "uniform 0.5");

    autoPtr<fvModel> m(c.build());
    (*c.p_rgh)[4] = 1.9e7;
    m->correct();

    // Each rock's permeability times its share of the solid, as the
    // phase system weights the rocks' Darcy conductances
    const double WIrock = peacemanWI(0.5/0.8*1e-13, 0.5/0.8*2.5e-14);
    const double WIsand = peacemanWI(0.3/0.8*5e-13, 0.3/0.8*5e-13);

    const double S = 0.7;
    const double lambdaOilSand = corey(S, 0, 1, 1)/5e-3;

    const double expected =
        -1e6*c.rho("oil")[4]*(WIrock*lambdaOil + WIsand*lambdaOilSand);

    EXPECT_NEAR(c.rate(m(), "oil")[4], expected, 1e-12*mag(expected));
}


TEST(bhpProd, twoIdenticalHalvesOfARockProduceAsTheWhole)
{
    // The same rock, once as one phase of fraction 0.8 and once as two
    // phases of 0.4 each
    scalar whole = 0;
    {
        producerCase c;
        autoPtr<fvModel> m(c.build());
        (*c.p_rgh)[4] = 1.9e7;
        m->correct();
        whole = c.rate(m(), "oil")[4];
    }

    producerCase c;
    c.addRock("rock2", "uniform 0.4", "(1e13 4e13 1e14)",
        "Smin 0.2; Smax 0.8; krMax 0.3; n 2;",
        "Smin 0.2; Smax 0.8; krMax 0.8; n 2;");
    c.edit("0/alpha.rock", "uniform 0.8", "uniform 0.4");

    autoPtr<fvModel> m(c.build());
    (*c.p_rgh)[4] = 1.9e7;
    m->correct();

    ASSERT_LT(whole, 0);
    EXPECT_NEAR(c.rate(m(), "oil")[4], whole, 1e-12*mag(whole));
}


TEST(bhpProd, otherFieldsLoseTheRateTimesTheirValue)
{
    producerCase c;
    autoPtr<fvModel> m(c.build());
    (*c.p_rgh)[4] = 1.9e7;
    m->correct();

    const phaseModel& water = c.fluid().phases()["water"];
    volVectorField& U = const_cast<phaseModel&>(water).URef();

    fvVectorMatrix eqn(U, dimForce);
    m->addSup(water, c.rho("water"), eqn, U.name());

    const double S = c.rate(m(), "water")[4];
    ASSERT_LT(S, 0);
    EXPECT_EQ(eqn.source()[4], -S*vector(1, 0, 0));
    EXPECT_EQ(eqn.source()[0], vector::zero);
}


TEST(bhpProd, acceptsDensitiesAndListedFieldsAndWarnsOnOthers)
{
    producerCase c;
    autoPtr<fvModel> m(c.build());

    struct fieldCase
    {
        word field;
        bool accepted, warns;
    };

    for
    (
        const fieldCase& fc :
        {
            fieldCase{"p_rgh", false, false},
            fieldCase{"alpha.rock", false, false},
            fieldCase{"thermo:rho.oil", true, false},
            fieldCase{"U.water", true, false},
            fieldCase{"U.oil", false, true},
            fieldCase{"T.water", false, true}
        }
    )
    {
        testing::internal::CaptureStdout();
        EXPECT_EQ(m->addsSupToField(fc.field), fc.accepted) << fc.field;
        const std::string out = testing::internal::GetCapturedStdout();

        const std::string message =
            "No value supplied for field " + fc.field
          + " in bhpProd fvModel producer\n";
        EXPECT_EQ(out.find(message) != std::string::npos, fc.warns)
            << fc.field << "\n" << out;
    }

    EXPECT_EQ(m->addSupFields(), wordList({"U.water"}));
}


TEST(bhpProd, missingPbhOrFieldValuesIsAnInputError)
{
    producerCase c;
    c.fluid();

    for
    (
        const std::string entry :
        {
            "type bhpProd; selectionMode points; points ((15 15 1));"
            " wellRadius 0.1; fieldValues {}",
            "type bhpProd; selectionMode points; points ((15 15 1));"
            " wellRadius 0.1; Pbh 1e7;"
        }
    )
    {
        EXPECT_THROW
        (
            Foam::test::model(c.mesh(), "producer", entry),
            Foam::error
        ) << entry;
    }
}


// ************************************************************************* //
