/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The near-well source models wellMassSource and
    wellMassSourceMultiComponent on the water-oil-rock sample case with a
    multicomponent gas phase: the sources table, the density source at the
    assembly density, the species and "fieldValues" branches, pw from
    p_rgh and the fields they accept or warn about.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "wellSourcesTestTools.H"
#include "wellMassSourceMultiComponent.H"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::waterOilRockCase;

namespace
{

//- A row of 4 cells; the near-well cells are 1 and 3, in that order
Foam::test::boxSpec row()
{
    Foam::test::boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    return b;
}


//- The water-oil-rock case with a gas phase of species CH4, CO2, N2
class nearWellCase
:
    public waterOilRockCase
{
public:

    nearWellCase()
    :
        waterOilRockCase(row())
    {
        edit("constant/phaseProperties", "phases (water oil rock);",
            "phases (water oil gas rock);\n"
            "gas { type moving; residualAlpha 1e-6; }\n");
        edit("constant/phaseProperties", "    (oil in rock)",
            "    (gas in rock) { type Corey; Smin 0; Smax 1; krMax 1;"
            " n 2; }\n    (oil in rock)");
        edit("0/alpha.oil", "uniform 0.14", "uniform 0.1");

        std::string species;
        for (const char* s : {"CH4 16", "CO2 44", "N2 28"})
        {
            std::istringstream is(s);
            std::string name, W;
            is >> name >> W;
            species += name + " { specie { molWeight " + W + "; }"
                " thermodynamics { Cp 1000; Hf 0; }"
                " transport { mu 1.2e-5; Pr 0.7; } }\n";
        }
        write
        (
            "constant/thermophysicalProperties.gas",
            header("dictionary", "thermophysicalProperties.gas", "constant")
          + "thermoType { type heRhoThermo; mixture multiComponentMixture;"
            " transport const; thermo hConst; equationOfState perfectGas;"
            " specie specie; energy sensibleEnthalpy; }\n"
            "inertSpecie N2;\nspecies (CH4 CO2 N2);\n" + species
        );

        const std::string zg = "\".*\" { type zeroGradient; }";
        const auto scalarFile = [&](const std::string& name, const char* v)
        {
            write("0/" + name, fieldFile("volScalarField", name,
                name[0] == 'T' ? "[0 0 0 1 0 0 0]" : "[0 0 0 0 0 0 0]",
                std::string("uniform ") + v, zg));
        };
        scalarFile("alpha.gas", "0.04");
        scalarFile("T.gas", "350");
        scalarFile("Ydefault.gas", "0");
        scalarFile("CH4.gas", "0.8");
        scalarFile("CO2.gas", "0.15");
        scalarFile("N2.gas", "0.05");
        write("0/U.gas", fieldFile("volVectorField", "U.gas",
            "[0 1 -1 0 0 0 0]", "uniform (0 0 0)", zg));
    }

    //- The pressure of the mesh, which the density sources are linear in
    std::unique_ptr<volScalarField> p_rgh;

    //- The model of the given type: near-well cells 1 and 3, values of
    //  the water velocity and of the oil temperature, CO2 listed too
    autoPtr<fvModel> build(const word& type)
    {
        fluid();
        if (!p_rgh)
        {
            p_rgh.reset
            (
                new volScalarField
                (
                    IOobject("p_rgh", mesh().time().timeName(), mesh()),
                    mesh(),
                    dimensionedScalar("p", dimPressure, 0)
                )
            );
        }
        return Foam::test::model
        (
            mesh(),
            "nearWell",
            "type " + type + "; selectionMode points;"
            " points ((1.5 0.5 0.5) (3.5 0.5 0.5));"
            " fieldValues { U.water (1 2 3); T.oil 350;"
            " CO2.gas 7; thermo:rho.oil 5; }"
        );
    }

    //- Write the values of the two entries of a table field; the
    //  pressure pw is also that of the mesh in the entries' cells
    void set
    (
        fv::wellMassSource& m,
        const word& key,
        const scalar v0,
        const scalar v1
    )
    {
        scalarField& f = *m.sourcesRef()[key];
        f[0] = v0;
        f[1] = v1;

        if (key == "pw")
        {
            (*p_rgh)[1] = v0;
            (*p_rgh)[3] = v1;
        }
    }
};


//- The physical source per cell of a scalar matrix at its own field
scalarField physical(const fvScalarMatrix& eqn)
{
    return eqn.diag()*eqn.psi().primitiveField() - eqn.source();
}

} // End anonymous namespace


TEST(wellMassSource, tableHasPressuresPhasesAndSpeciesOverItsCells)
{
    nearWellCase c;

    for (const word type : {"wellMassSource", "wellMassSourceMultiComponent"})
    {
        autoPtr<fvModel> m(c.build(type));
        auto& src = refCast<fv::wellMassSource>(m());

        EXPECT_EQ(src.cells(), labelList({1, 3}));

        // Found by the well solvers under the type and the entry name
        EXPECT_EQ
        (
            &c.mesh().lookupObject<regIOobject>(type + ".nearWell"),
            static_cast<regIOobject*>(&src)
        );

        const std::set<word> expected
        {
            "pwRef", "pw", "dp", "water", "oil", "gas",
            "CH4.gas", "CO2.gas", "N2.gas"
        };
        const wordList keys(src.sources().toc());
        EXPECT_EQ(std::set<word>(keys.begin(), keys.end()), expected);

        forAllConstIters(src.sources(), iter)
        {
            EXPECT_EQ(iter.val()->size(), 2) << iter.key();
            EXPECT_EQ(max(mag(*iter.val())), 0) << iter.key();
        }

        // Only the listed fields; not the densities nor the species
        const wordList fields(src.addSupFields());
        EXPECT_EQ
        (
            std::set<word>(fields.begin(), fields.end()),
            std::set<word>({"U.water", "T.oil", "CO2.gas", "thermo:rho.oil"})
        );
    }

    autoPtr<fvModel> m(c.build("wellMassSourceMultiComponent"));
    EXPECT_EQ
    (
        refCast<fv::wellMassSourceMultiComponent>(m()).species(),
        hashedWordList({"CH4.gas", "CO2.gas", "N2.gas"})
    );
}


TEST(wellMassSource, densitySourceAtTheAssemblyDensityIsTheWrittenRate)
{
    nearWellCase c;
    autoPtr<fvModel> m(c.build("wellMassSource"));
    auto& src = refCast<fv::wellMassSource>(m());

    const phaseModel& oil = c.fluid().phases()["oil"];
    const volScalarField& rho = oil.thermo().rho()();

    struct rateCase
    {
        scalar S, pw, pwRef;
    };

    // Production and injection, explicit and wholly implicit forms
    for
    (
        const rateCase& rc :
        {
            rateCase{-2.5, 2.1e7, 2.0e7},
            rateCase{0.75, 1.9e7, 2.0e7},
            rateCase{-1.0, 3.0e5, 0}
        }
    )
    {
        c.set(src, "oil", rc.S, 2*rc.S);
        c.set(src, "pw", rc.pw, rc.pw);
        c.set(src, "pwRef", rc.pwRef, rc.pwRef);
        c.set(src, "dp", rc.pw - rc.pwRef, rc.pw - rc.pwRef);

        ASSERT_TRUE(src.addsSupToField(rho.name()));

        fvScalarMatrix eqn(rho, dimMass/dimTime);
        src.addSup(oil, rho, eqn, rho.name());

        const scalarField S(physical(eqn));
        const scalarField expected({0, rc.S, 0, 2*rc.S});
        forAll(S, celli)
        {
            EXPECT_NEAR(S[celli], expected[celli], 1e-12*mag(rc.S))
                << "S " << rc.S << " cell " << celli;
        }

        // The implicit part follows the density: S (pw rho/rho0 - pwRef)/dp
        const scalar f = 1.01;
        const scalar atF =
            eqn.diag()[1]*f*rho[1] - eqn.source()[1];
        EXPECT_NEAR
        (
            atF,
            rc.S*(rc.pw*f - rc.pwRef)/(rc.pw - rc.pwRef),
            1e-9*mag(rc.S*rc.pw/(rc.pw - rc.pwRef))
        );
    }
}


TEST(wellMassSource, zeroPressureDifferenceGivesNoDensitySource)
{
    nearWellCase c;
    autoPtr<fvModel> m(c.build("wellMassSource"));
    auto& src = refCast<fv::wellMassSource>(m());

    const phaseModel& water = c.fluid().phases()["water"];
    const volScalarField& rho = water.thermo().rho()();

    // Right after construction: every entry zero
    {
        fvScalarMatrix eqn(rho, dimMass/dimTime);
        src.addSup(water, rho, eqn, rho.name());
        EXPECT_EQ(max(mag(eqn.source())), 0);
        EXPECT_EQ(max(mag(eqn.diag())), 0);
    }

    // A rate written with dp in only one entry: the other adds nothing
    c.set(src, "water", -1, -3);
    c.set(src, "pw", 2e7, 2e7);
    c.set(src, "pwRef", 1e7, 1e7);
    c.set(src, "dp", 1e7, 0);

    fvScalarMatrix eqn(rho, dimMass/dimTime);
    src.addSup(water, rho, eqn, rho.name());
    const scalarField S(physical(eqn));

    EXPECT_TRUE(std::isfinite(sum(S)));
    EXPECT_NEAR(S[1], -1, 1e-12);
    EXPECT_EQ(S[3], 0);
}


TEST(wellMassSource, correctSetsPwFromPrghOnly)
{
    nearWellCase c;
    autoPtr<fvModel> m(c.build("wellMassSource"));
    auto& src = refCast<fv::wellMassSource>(m());

    volScalarField& p_rgh = *c.p_rgh;
    c.set(src, "pw", 5, 5);
    p_rgh.primitiveFieldRef() = scalarList({1e6, 2e6, 3e6, 4e6});

    c.set(src, "dp", 7, 8);
    src.correct();

    EXPECT_EQ(*src.sources()["pw"], scalarList({2e6, 4e6}));
    EXPECT_EQ(*src.sources()["dp"], scalarList({7, 8}));
    EXPECT_EQ(*src.sources()["pwRef"], scalarField(2, Zero));
}


TEST(wellMassSource, listedFieldsTakeThePhaseRateTimesTheirValue)
{
    nearWellCase c;

    const phaseSystem& fluid = c.fluid();
    const phaseModel& oil = fluid.phases()["oil"];
    const volScalarField& T = oil.thermo().T();
    const volScalarField& rhoOil = oil.thermo().rho()();

    const phaseModel& water = fluid.phases()["water"];
    volVectorField& Uw = const_cast<phaseModel&>(water).URef();

    for (const bool multi : {false, true})
    {
        autoPtr<fvModel> m
        (
            c.build(multi ? "wellMassSourceMultiComponent" : "wellMassSource")
        );
        auto& src = refCast<fv::wellMassSource>(m());
        const std::string which(multi ? "multicomponent" : "plain");

        c.set(src, "water", -2, 3);
        c.set(src, "oil", -4, 5);
        c.set(src, "pw", 2e7, 2e7);
        c.set(src, "pwRef", 1e7, 1e7);
        c.set(src, "dp", 1e7, 1e7);

        // A listed velocity: S v in every near-well cell
        {
            fvVectorMatrix eqn(Uw, dimForce);
            src.addSup(water, water.thermo().rho()(), eqn, Uw.name());
            EXPECT_EQ(eqn.source()[1], -(-2)*vector(1, 2, 3)) << which;
            EXPECT_EQ(eqn.source()[3], -3*vector(1, 2, 3)) << which;
            EXPECT_EQ(eqn.source()[0], vector::zero) << which;
        }

        // A listed scalar: S times the listed value
        {
            fvScalarMatrix eqn(T, dimPower);
            src.addSup(rhoOil, eqn, T.name());
            EXPECT_EQ(eqn.source()[1], 4*350.0) << which;
            EXPECT_EQ(eqn.source()[3], -5*350.0) << which;
        }

        // A listed density: the density branch, not the listed value
        {
            fvScalarMatrix eqn(rhoOil, dimMass/dimTime);
            src.addSup(rhoOil, eqn, rhoOil.name());
            const scalarField S(physical(eqn));
            EXPECT_NEAR(S[1], -4, 1e-12) << which;
            EXPECT_NEAR(S[3], 5, 1e-12) << which;
        }
    }
}


TEST(wellMassSource, speciesMoveWithTheirPhasesMassSource)
{
    // The gas leaves cell 1 and enters cell 3, and the region's pressure
    // has moved since the rates were written: the phase's mass source is
    // 1.5 and 0.5 times its entries. Each species is that source times
    // its fraction: the cell's own where the gas leaves (implicit), the
    // inflow's 0.3 of CO2 where it enters
    nearWellCase c;

    const phaseModel& gas = c.fluid().phases()["gas"];
    const volScalarField& rhoGas = gas.thermo().rho()();
    const volScalarField& CH4 = gas.Y()[0];
    const volScalarField& CO2 = gas.Y()[1];

    for (const bool multi : {false, true})
    {
        autoPtr<fvModel> m
        (
            c.build(multi ? "wellMassSourceMultiComponent" : "wellMassSource")
        );
        auto& src = refCast<fv::wellMassSource>(m());
        const std::string which(multi ? "multicomponent" : "plain");

        // The inflow's fractions: the entries themselves (plain) or the
        // species mass rates at the phase's entry (multicomponent)
        const scalar Sin = 7;
        const auto inflow = [&](const scalar Y) { return multi ? Sin*Y : Y; };

        c.set(src, "gas", -6, Sin);
        c.set(src, "CO2.gas", inflow(0.4), inflow(0.3));
        c.set(src, "CH4.gas", inflow(0.5), inflow(0.6));
        c.set(src, "pw", 2.5e7, 1.5e7);
        c.set(src, "pwRef", 1e7, 1e7);
        c.set(src, "dp", 1e7, 1e7);

        fvScalarMatrix rhoEqn(rhoGas, dimMass/dimTime);
        src.addSup(gas, rhoGas, rhoEqn, rhoGas.name());
        const scalarField Sm(physical(rhoEqn));
        ASSERT_NEAR(Sm[1], -9, 1e-12) << which;
        ASSERT_NEAR(Sm[3], 3.5, 1e-12) << which;

        // CO2 is listed; CH4 only the multicomponent model takes
        ASSERT_TRUE(src.addsSupToField(CO2.name())) << which;
        EXPECT_EQ(src.addsSupToField(CH4.name()), multi) << which;

        struct specieCase
        {
            const volScalarField& Y;
            scalar Yin;
        };

        for (const specieCase& sc : {specieCase{CO2, 0.3}, {CH4, 0.6}})
        {
            if (!src.addsSupToField(sc.Y.name()))
            {
                continue;
            }

            fvScalarMatrix eqn(sc.Y, dimMass/dimTime);
            src.addSup(gas, rhoGas, eqn, sc.Y.name());
            const std::string at(which + ' ' + sc.Y.name());

            EXPECT_NEAR(physical(eqn)[3], Sm[3]*sc.Yin, 1e-12) << at;
            EXPECT_EQ(eqn.diag()[3], 0) << at;

            // Out at the cell's own fraction, whatever it is solved to
            EXPECT_NEAR(physical(eqn)[1], Sm[1]*sc.Y[1], 1e-12) << at;
            EXPECT_EQ(eqn.source()[1], 0) << at;
            EXPECT_NEAR(eqn.diag()[1], Sm[1], 1e-12) << at;
        }
    }
}


TEST(wellMassSource, acceptsDensitiesAndListedFieldsAndWarnsOnOthers)
{
    nearWellCase c;

    struct fieldCase
    {
        word field;
        bool plain, multi;
        bool plainWarns, multiWarns;
    };

    const std::vector<fieldCase> cases
    {
        {"p_rgh", false, false, false, false},
        {"alpha.rock", false, false, false, false},
        {"T.rock", false, false, false, false},
        {".water", false, false, false, false},
        {"thermo:rho.water", true, true, false, false},
        {"U.water", true, true, false, false},
        {"CO2.gas", true, true, false, false},
        {"CH4.gas", false, true, true, false},
        {"T.water", false, false, true, true},
        {"U.oil", false, false, true, true}
    };

    for (const bool multi : {false, true})
    {
        const word type
        (
            multi ? "wellMassSourceMultiComponent" : "wellMassSource"
        );
        autoPtr<fvModel> m(c.build(type));

        for (const fieldCase& fc : cases)
        {
            testing::internal::CaptureStdout();
            const bool accepted = m->addsSupToField(fc.field);
            const std::string out = testing::internal::GetCapturedStdout();

            EXPECT_EQ(accepted, multi ? fc.multi : fc.plain)
                << type << " " << fc.field;

            const bool warns = multi ? fc.multiWarns : fc.plainWarns;
            const std::string message =
                "No value supplied for field " + fc.field + " in " + type
              + " fvModel \n";
            EXPECT_EQ(out.find(message) != std::string::npos, warns)
                << type << " " << fc.field << "\n" << out;
        }
    }
}


TEST(wellMassSource, readKeepsTheTableAndRefusesOtherCells)
{
    nearWellCase c;
    autoPtr<fvModel> m(c.build("wellMassSource"));
    auto& src = refCast<fv::wellMassSource>(m());
    c.set(src, "water", -1, -2);

    const auto entry = [](const std::string& points)
    {
        IStringStream is
        (
            "type wellMassSource; selectionMode points; points ("
          + points + "); fieldValues { T.water 300; }"
        );
        return dictionary(is);
    };

    // The same cells: new values, the table as it was
    EXPECT_TRUE(m->read(entry("(1.5 0.5 0.5) (3.5 0.5 0.5)")));
    EXPECT_EQ(m->addSupFields(), wordList({"T.water"}));
    EXPECT_EQ(*src.sources()["water"], scalarList({-1, -2}));

    // Other cells would no longer match the table's entries
    EXPECT_THROW(m->read(entry("(0.5 0.5 0.5)")), Foam::error);
}


TEST(wellMassSource, missingFieldValuesIsAnInputError)
{
    nearWellCase c;
    c.fluid();

    for (const word type : {"wellMassSource", "wellMassSourceMultiComponent"})
    {
        EXPECT_THROW
        (
            Foam::test::model
            (
                c.mesh(), "nearWell",
                "type " + type + "; selectionMode all;"
            ),
            Foam::error
        ) << type;
    }
}


// ************************************************************************* //
