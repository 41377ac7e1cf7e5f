/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Pore-volume factor models: the velocity law of "Ui" against the power
    law with its exponential cut-off, and "UiCaSw" reducing to it at the
    reference concentration and full saturation, with its dissolution cap.

\*---------------------------------------------------------------------------*/

#include "acidCoreCase.H"
#include "pvbtModel.H"
#include "IStringStream.H"

#include <gtest/gtest.h>
#include <cfenv>
#include <cmath>

using namespace Foam;
using namespace Foam::test;

namespace
{

const double vOpt = 1e-4;
const double pvbtOpt = 2;

//- The velocity law, written from its definition
double powerLaw(double u, double vExp)
{
    const double c = std::pow(1 - std::exp(-4.0), 2);
    return
        c*pvbtOpt*std::cbrt(u)
       /std::pow(1 - std::exp(-4*std::pow(u, vExp)), 2);
}

autoPtr<pvbtModel> select(const phaseModel& rock, const std::string& text)
{
    IStringStream is(text);
    const dictionary dict(is);
    return pvbtModel::New(dict, rock);
}

std::string uiDict(double vExp)
{
    std::ostringstream os;
    os  << "pvbtModel Ui; PVBTCoeffs { pvbtPhaseName acid; }"
        << " UiCoeffs { pvbtOpt " << pvbtOpt << "; vOpt " << vOpt
        << "; vExp " << vExp << "; }";
    return os.str();
}

//- Molar concentration of HCl in the acid phase of the core, mol/m3
const double CaHCl = 0.15*1000/36.46e-3;

std::string uiCaSwDict
(
    const std::string& acid,
    double CaRef,
    double pvbtOptCaSw = pvbtOpt
)
{
    // The acid counted twice at half the pore fills it: Sw = 1
    std::ostringstream os;
    os.precision(17);
    os  << "pvbtModel UiCaSw;"
        << " PVBTCoeffs { pvbtPhaseName acid; alpha 0.05; acid " << acid
        << "; }"
        << " UiCaSwCoeffs { residualPhaseName acid; pvbtOpt " << pvbtOptCaSw
        << "; vOpt " << vOpt << "; vExp 2; CaRef " << CaRef
        << "; psi1 0.7; psi2 0.4; eps1 1.5; eps2 0.5; eps3 2; eps4 3; }";
    return os.str();
}

coreSpec halfFilled()
{
    coreSpec spec;
    spec.acid = 0.1;
    return spec;
}

} // End anonymous namespace


TEST(pvbtUi, followsThePowerLawWithItsCutOff)
{
    struct caseRow { double u, vExp, relTol; };
    const std::vector<caseRow> rows =
    {
        {1, 2, 1e-15},      // the optimum: pvbtOpt itself
        {100, 2, 1e-14},    // the power law u^(1/3)
        {0.5, 2, 1e-14},
        {3, 0.5, 1e-14},
        {1e-6, 2, 1e-3}     // the cut-off: SMALL inside the square counts
    };

    coreSpec spec;
    spec.nx = spec.Lx = rows.size();
    acidCoreCase c(spec);
    std::vector<double> speeds;
    for (const caseRow& r : rows)
    {
        speeds.push_back(r.u*vOpt);
    }
    c.speeds(speeds, vOpt);
    const phaseModel& rock = c.fluid().phases()["rock"];

    for (const double vExp : {2.0, 0.5})
    {
        const tmp<volScalarField> pvbt(select(rock, uiDict(vExp))->pvbt());
        EXPECT_EQ(pvbt().dimensions(), dimless);

        forAll(rows, i)
        {
            if (rows[i].vExp != vExp)
            {
                continue;
            }
            const double expected = powerLaw(rows[i].u, vExp);
            EXPECT_NEAR(pvbt()[i], expected, rows[i].relTol*expected)
                << "u = " << rows[i].u;
        }

        // The boundary follows the boundary velocity (vOpt)
        if (vExp == 2)
        {
            EXPECT_NEAR
            (
                pvbt().boundaryField()[0][0], pvbtOpt, 1e-15*pvbtOpt
            );
        }
    }
}


TEST(pvbtUi, restVanishesAndNoCutOffLeavesThePowerLaw)
{
    acidCoreCase c;
    c.speeds({0, 8*vOpt, 27*vOpt, vOpt}, vOpt);
    const phaseModel& rock = c.fluid().phases()["rock"];

    const tmp<volScalarField> atRest(select(rock, uiDict(2))->pvbt());
    EXPECT_EQ(atRest()[0], 0);

    // vExp 0: a constant cut-off, pvbtOpt u^(1/3)
    const tmp<volScalarField> flat(select(rock, uiDict(0))->pvbt());
    EXPECT_NEAR(flat()[1], 2*pvbtOpt, 1e-13);
    EXPECT_NEAR(flat()[2], 3*pvbtOpt, 1e-13);
}


TEST(pvbtUi, missingKeywordsAndPhases)
{
    acidCoreCase c;
    const phaseModel& rock = c.fluid().phases()["rock"];

    const std::vector<std::pair<std::string, std::string>> rows =
    {
        {"pvbtModel Ui; PVBTCoeffs { pvbtPhaseName acid; }"
         " UiCoeffs { pvbtOpt 2; vOpt 1e-4; }", "vExp"},
        {"pvbtModel Ui; UiCoeffs { pvbtOpt 2; vOpt 1e-4; vExp 2; }",
         "PVBTCoeffs"},
        // Keywords are not taken from enclosing dictionaries
        {"pvbtModel Ui; vOpt 1e-4; PVBTCoeffs { pvbtPhaseName acid; }"
         " UiCoeffs { pvbtOpt 2; vExp 2; }", "vOpt"},
        {"pvbtModel Vi;", "Unknown pvbtModel type Vi"}
    };

    for (const auto& row : rows)
    {
        expectFatal
        (
            [&]() { select(rock, row.first); },
            row.second,
            row.first
        );
    }

    // A phase that does not exist is found missing when evaluated
    const autoPtr<pvbtModel> model
    (
        select
        (
            rock,
            "pvbtModel Ui; PVBTCoeffs { pvbtPhaseName brine; }"
            " UiCoeffs { pvbtOpt 2; vOpt 1e-4; vExp 2; }"
        )
    );
    EXPECT_THROW(model->pvbt(), Foam::error);
}


TEST(pvbtUiCaSw, reducesToUiAtTheReferenceConcentrationAndFullSaturation)
{
    acidCoreCase c(halfFilled());
    c.speeds({vOpt, 100*vOpt, 0.5*vOpt, 3*vOpt}, vOpt);
    const phaseModel& rock = c.fluid().phases()["rock"];

    const tmp<volScalarField> ui(select(rock, uiDict(2))->pvbt());

    // The acid species by its field name, and the mixture molar mass for
    // "Ya" (a registered field of that name)
    volScalarField* Ya = new volScalarField
    (
        IOobject("Ya", c.time().timeName(), c.mesh()),
        c.mesh(),
        dimensionedScalar("Ya", dimless, 0.15)
    );
    Ya->store();
    const double Wmix = 1/(0.15/36.46 + 0.85/18.015);
    const double CaMix = 0.15*1000/(Wmix*1e-3);

    for
    (
        const auto& acid :
        {
            std::make_pair(std::string("HCl.acid"), CaHCl),
            std::make_pair(std::string("Ya"), CaMix)
        }
    )
    {
        const tmp<volScalarField> caSw
        (
            select(rock, uiCaSwDict(acid.first, acid.second))->pvbt()
        );

        forAll(ui(), celli)
        {
            EXPECT_NEAR(caSw()[celli], ui()[celli], 1e-12*ui()[celli])
                << acid.first << " cell " << celli;
        }
        EXPECT_NEAR(caSw()[0], pvbtOpt, 1e-12*pvbtOpt);
    }
}


TEST(pvbtUiCaSw, capsAtTheRockThatTheAcidCanDissolve)
{
    coreSpec spec = halfFilled();
    spec.porosityIni = 0.25;
    acidCoreCase c(spec);
    c.speeds({0, vOpt, 100*vOpt, 0.5*vOpt}, vOpt);
    const phaseModel& rock = c.fluid().phases()["rock"];

    // rho_rock (1 - porosityIni)/(alpha CaRef porosityIni)
    const double PVmax = 2650*0.75/(0.05*CaHCl*0.25);

    // At rest the law is unbounded: the cap binds
    const tmp<volScalarField> low
    (
        select(rock, uiCaSwDict("HCl.acid", CaHCl))->pvbt()
    );
    EXPECT_NEAR(low()[0], PVmax, 1e-12*PVmax);
    EXPECT_NEAR(low()[1], pvbtOpt, 1e-12*pvbtOpt);

    // A law above the cap everywhere: the cap, whatever the speed
    const tmp<volScalarField> high
    (
        select(rock, uiCaSwDict("HCl.acid", CaHCl, 1e4))->pvbt()
    );
    forAll(high(), celli)
    {
        EXPECT_NEAR(high()[celli], PVmax, 1e-12*PVmax) << "cell " << celli;
    }

    // Lower concentration (Cr > 1) raises the factor with psi1 and psi2
    const tmp<volScalarField> dilute
    (
        select(rock, uiCaSwDict("HCl.acid", 2*CaHCl))->pvbt()
    );
    EXPECT_GT(dilute()[1], low()[1]);

    // No acid, or a fraction a little below zero as a transport leaves
    // ahead of the acid: the cap, without a power of a negative ratio (an
    // invalid operation, which stops a solver that traps them)
    volScalarField& Y = c.mesh().lookupObjectRef<volScalarField>("HCl.acid");
    Y.primitiveFieldRef()[1] = 0;
    Y.primitiveFieldRef()[2] = -3e-11;
    std::feclearexcept(FE_ALL_EXCEPT);
    const tmp<volScalarField> none
    (
        select(rock, uiCaSwDict("HCl.acid", CaHCl))->pvbt()
    );
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    EXPECT_NEAR(none()[1], PVmax, 1e-12*PVmax);
    EXPECT_NEAR(none()[2], PVmax, 1e-12*PVmax);
}


TEST(pvbtUiCaSw, acidThatIsNoSpeciesOfTheCarryingPhase)
{
    acidCoreCase c(halfFilled());
    const phaseModel& rock = c.fluid().phases()["rock"];

    // Registered, but no species of thermophysicalProperties.acid
    volScalarField* Y = new volScalarField
    (
        IOobject("HBr.acid", c.time().timeName(), c.mesh()),
        c.mesh(),
        dimensionedScalar("Y", dimless, 0.1)
    );
    Y->store();

    const autoPtr<pvbtModel> model
    (
        select(rock, uiCaSwDict("HBr.acid", CaHCl))
    );
    expectFatal
    (
        [&]() { model->pvbt(); },
        "HBr.acid is no species",
        "an acid without a molar mass"
    );
}
