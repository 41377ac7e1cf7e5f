/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Two-phase pipe friction BeggsAndBrill: flow regimes and liquid holdup of
    the published correlation (evaluated here in its original field units)
    for each regime, horizontal, uphill and downhill; the two-phase friction
    multiplier; cells without liquid, without gas and at rest; the fields
    "FlowMap" and "holdup".

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellSourcesTestTools.H"
#include "BeggsAndBrill.H"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::makeScalarField;
using Foam::test::makeVectorField;

namespace
{

const double g = 9.81;
const double pi = 3.14159265358979323846;

// Case fluids (SI)
const double invD = 10;         // D = 0.1 m
const double rhoLiq = 800, sigma = 0.02, rhoMix = 400, muMix = 1e-3;
const double roughness = 1e-4;


// * * * * * * * * * Published correlation, field units  * * * * * * * * * //

enum regime { segregated = 1, intermittent = 2, distributed = 3,
    transition = 4 };

int referenceRegime(const double lambda, const double NFr)
{
    const double L1 = 316*std::pow(lambda, 0.302);
    const double L2 = 0.0009252*std::pow(lambda, -2.4684);
    const double L3 = 0.1*std::pow(lambda, -1.4516);
    const double L4 = 0.5*std::pow(lambda, -6.738);

    if ((lambda < 0.01 && NFr < L1) || (lambda >= 0.01 && NFr < L2))
        return segregated;
    if (lambda >= 0.01 && L2 <= NFr && NFr <= L3)
        return transition;
    if ((lambda >= 0.01 && lambda < 0.4 && L3 < NFr && NFr <= L1)
     || (lambda >= 0.4 && L3 < NFr && NFr <= L4))
        return intermittent;
    return distributed;
}

//- Liquid velocity number from SI inputs through the field-unit form
//  1.938 vsL[ft/s] (rhoL[lbm/ft3]/sigma[dyn/cm])^(1/4)
double liquidVelocityNumber(const double vsL)
{
    const double vsLft = vsL/0.3048;
    const double rhoLb = rhoLiq/16.018463;
    const double sigmaDyn = sigma*1000;
    return 1.938*vsLft*std::pow(rhoLb/sigmaDyn, 0.25);
}

double holdupOfRegime
(
    const int r,
    const double lambda,
    const double NFr,
    const double NLv,
    const double thetaDeg
)
{
    static const double abc[4][3] =
        {{0.98, 0.4846, 0.0868}, {0.845, 0.5351, 0.0173},
         {1.065, 0.5824, 0.0609}};
    const double* h = abc[r - 1];
    const double HL0 =
        std::max(h[0]*std::pow(lambda, h[1])/std::pow(NFr, h[2]), lambda);

    double C = 0;
    if (thetaDeg < 0)
    {
        C = (1 - lambda)*std::log(4.70*std::pow(lambda, -0.3692)
            *std::pow(NLv, 0.1244)*std::pow(NFr, -0.5056));
    }
    else if (thetaDeg > 0 && r == segregated)
    {
        C = (1 - lambda)*std::log(0.011*std::pow(lambda, -3.768)
            *std::pow(NLv, 3.539)*std::pow(NFr, -1.614));
    }
    else if (thetaDeg > 0 && r == intermittent)
    {
        C = (1 - lambda)*std::log(2.96*std::pow(lambda, 0.305)
            *std::pow(NLv, -0.4473)*std::pow(NFr, 0.0978));
    }
    C = std::max(C, 0.0);

    const double s = std::sin(1.8*thetaDeg*pi/180);
    const double psi = 1 + C*(s - 0.333*s*s*s);

    return HL0*psi;
}

double referenceHoldup
(
    const double lambda,
    const double NFr,
    const double vsL,
    const double thetaDeg
)
{
    const double NLv = liquidVelocityNumber(vsL);
    const int r = referenceRegime(lambda, NFr);

    double HL;
    if (r == transition)
    {
        const double L2 = 0.0009252*std::pow(lambda, -2.4684);
        const double L3 = 0.1*std::pow(lambda, -1.4516);
        const double A = (L3 - NFr)/(L3 - L2);
        HL =
            A*holdupOfRegime(segregated, lambda, NFr, NLv, thetaDeg)
          + (1 - A)*holdupOfRegime(intermittent, lambda, NFr, NLv, thetaDeg);
    }
    else
    {
        HL = holdupOfRegime(r, lambda, NFr, NLv, thetaDeg);
    }
    return std::min(std::max(HL, 0.005), 0.995);
}

//- Two-phase friction multiplier exp(S)
double twoPhaseMultiplier(const double lambda, const double HL)
{
    const double y = lambda/(HL*HL);
    if (y > 1 && y < 1.2)
    {
        return 2.2*y - 1.2;
    }
    const double x = std::log(y);
    return std::exp
    (
        x/(-0.0523 + 3.182*x - 0.8725*x*x + 0.01852*x*x*x*x)
    );
}

double swamee(const double Re)
{
    return test::swameeFactor(Re, roughness*invD);
}


// * * * * * * * * * * * * * * * * Test case * * * * * * * * * * * * * * * //

//- One cell per flow state: a mixture speed and direction, and the
//  superficial velocities of the liquid and the gas
struct flowState
{
    double lambda;      // no-slip liquid holdup
    double NFr;         // Froude number U^2/(g D)
    double thetaDeg;    // angle of the flow to the horizontal
    double alphaL = 0.5, alphaG = 0.5;

    double speed() const
    {
        return std::sqrt(NFr*g/invD);
    }

    vector direction() const
    {
        const double t = thetaDeg*pi/180;
        return vector(std::cos(t), 0, std::sin(t));
    }
};


struct twoPhaseCase
{
    foamTestCase c;
    std::unique_ptr<volScalarField> invDf, rho, mu, alphaL, alphaG, rhoL;
    std::unique_ptr<volVectorField> U, UL, UG;

    explicit twoPhaseCase(const std::vector<flowState>& states)
    :
        c
        (
            test::chainBox(states.size(), 0.1*states.size(), 0.1, 0.1)
        )
    {
        const fvMesh& mesh = c.mesh();
        invDf = makeScalarField(mesh, "invD", dimless/dimLength, invD);
        rho = makeScalarField(mesh, "rho", dimDensity, rhoMix);
        mu = makeScalarField(mesh, "mu", dimDynamicViscosity, muMix);
        alphaL = makeScalarField(mesh, "alpha.oil", dimless, 0.5);
        alphaG = makeScalarField(mesh, "alpha.gas", dimless, 0.5);
        rhoL = makeScalarField(mesh, "thermo:rho.oil", dimDensity, rhoLiq);
        U = makeVectorField(mesh, "U", dimVelocity, Zero);
        UL = makeVectorField(mesh, "U.oil", dimVelocity, Zero);
        UG = makeVectorField(mesh, "U.gas", dimVelocity, Zero);

        forAll(states, i)
        {
            const flowState& s = states[i];
            const double v = s.speed();
            (*U)[i] = v*s.direction();
            (*alphaL)[i] = s.alphaL;
            (*alphaG)[i] = s.alphaG;
            // Superficial velocities lambda v and (1 - lambda) v
            if (s.alphaL > 0)
            {
                (*UL)[i] = s.lambda*v/s.alphaL*s.direction();
            }
            if (s.alphaG > 0)
            {
                (*UG)[i] = (1 - s.lambda)*v/s.alphaG*s.direction();
            }
        }
    }

    autoPtr<fvModel> model(const std::string& extra = "selectionMode all;")
    {
        return test::model
        (
            c.mesh(),
            "twoPhase",
            "type BeggsAndBrill; " + extra + " rho rho; mu mu; U U;"
            " roughness 1e-4; liqPhase oil; gasPhase gas; sigma 0.02;"
        );
    }
};


std::vector<flowState> regimeStates()
{
    // A point inside each regime, horizontal, uphill 30 and downhill 30
    // degrees
    const std::pair<double, double> points[] =
    {
        {0.1, 0.1},     // segregated  (L2 = 0.27)
        {0.1, 1.0},     // transition  (L2 = 0.27, L3 = 2.8)
        {0.1, 10},      // intermittent (L3 = 2.8, L1 = 158)
        {0.1, 400},     // distributed (L1 = 158)
        {0.005, 1},     // segregated, lambda < 0.01 (L1 = 64)
        {0.6, 0.01},    // segregated  (L2 = 0.0033)
        {0.6, 0.1},     // transition  (L3 = 0.21)
        {0.6, 5},       // intermittent (L4 = 15.6)
        {0.6, 40}       // distributed
    };

    std::vector<flowState> states;
    for (const double theta : {0.0, 30.0, -30.0})
    {
        for (const auto& p : points)
        {
            flowState s;
            s.lambda = p.first;
            s.NFr = p.second;
            s.thetaDeg = theta;
            states.push_back(s);
        }
    }
    return states;
}


TEST(BeggsAndBrill, regimeHoldupAndFrictionOfThePublishedCorrelation)
{
    const std::vector<flowState> states = regimeStates();
    twoPhaseCase t(states);
    const fvMesh& mesh = t.c.mesh();

    autoPtr<fvModel> m = t.model();
    const fv::BeggsAndBrill& bb = dynamic_cast<const fv::BeggsAndBrill&>(m());
    m->correct();

    std::set<int> regimesSeen;
    forAll(states, i)
    {
        const flowState& s = states[i];
        SCOPED_TRACE
        (
            "lambda " + std::to_string(s.lambda) + " NFr "
          + std::to_string(s.NFr) + " theta " + std::to_string(s.thetaDeg)
        );

        const int r = referenceRegime(s.lambda, s.NFr);
        regimesSeen.insert(r);
        EXPECT_EQ(bb.FlowMap()[i], r);

        const double HL =
            referenceHoldup(s.lambda, s.NFr, s.lambda*s.speed(), s.thetaDeg);
        // The published constants (1.938, 0.333) are rounded
        EXPECT_NEAR(bb.holdup()[i], HL, 3e-3*HL);

        // Two-phase multiplier on the Swamee friction factor
        const double v = s.speed();
        const double Re = rhoMix*v/(muMix*invD);
        const double Sp =
            twoPhaseMultiplier(s.lambda, HL)*swamee(Re)
           *0.5*rhoMix*v*invD*mesh.V()[i];
        EXPECT_NEAR(bb.Sp()[i], Sp, 1e-2*Sp);
    }
    EXPECT_EQ(regimesSeen.size(), 4u);

    // The inclination matters where the correlation says so: more liquid
    // uphill, less downhill, distributed flow uphill uncorrected
    const label n = states.size()/3;
    EXPECT_GT(bb.holdup()[n], bb.holdup()[0]);
    EXPECT_LT(bb.holdup()[2*n], bb.holdup()[0]);
    EXPECT_DOUBLE_EQ(bb.holdup()[n + 3], bb.holdup()[3]);

    // The phase form weights the sink by the fraction of the cell
    fvVectorMatrix whole(*t.U, dimForce);
    fvVectorMatrix phase(*t.U, dimForce);
    m->addSup(*t.rho, whole, "U");
    m->addSup(*t.alphaG, *t.rho, phase, "U");
    forAll(states, i)
    {
        EXPECT_DOUBLE_EQ(-whole.diag()[i], bb.Sp()[i]);
        EXPECT_DOUBLE_EQ(phase.diag()[i], 0.5*whole.diag()[i]);
    }
}


TEST(BeggsAndBrill, regimeBoundariesLandOnTheirSide)
{
    using fv::BeggsAndBrill;
    typedef BeggsAndBrill::flowRegime fr;

    const double l = 0.1;
    const double L1 = 316*std::pow(l, 0.302);
    const double L2 = 0.0009252*std::pow(l, -2.4684);
    const double L3 = 0.1*std::pow(l, -1.4516);
    const double L4high = 0.5*std::pow(0.5, -6.738);
    const double L1low = 316*std::pow(0.005, 0.302);

    struct boundaryCase
    {
        double lambda, NFr;
        fr expected;
    };
    const boundaryCase cases[] =
    {
        {l, L2, fr::transition},
        {l, L3, fr::transition},
        {l, L1, fr::intermittent},
        {0.5, L4high, fr::intermittent},
        {0.005, L1low, fr::distributed},
        // Just above lambda = 0.01 the published boundaries overlap:
        // L1 <= NFr < L2 is segregated
        {0.01001, 79, fr::segregated},
        {0.01, 0.5*0.0009252*std::pow(0.01, -2.4684), fr::segregated},
        {0.4, 1, fr::intermittent},
        {0.5, std::numeric_limits<double>::quiet_NaN(), fr::none}
    };

    for (const boundaryCase& bc : cases)
    {
        EXPECT_EQ(BeggsAndBrill::regime(bc.lambda, bc.NFr), bc.expected)
            << "lambda " << bc.lambda << " NFr " << bc.NFr;
    }
    // The overlap case is what the table claims
    ASSERT_LE(316*std::pow(0.01001, 0.302), 79);
    ASSERT_LT(79, 0.0009252*std::pow(0.01001, -2.4684));
}


TEST(BeggsAndBrill, singlePhaseCellsAndCellsAtRest)
{
    flowState noLiquid;
    noLiquid.lambda = 0;
    noLiquid.NFr = 2;
    noLiquid.thetaDeg = 0;
    noLiquid.alphaL = 0;
    noLiquid.alphaG = 1;

    flowState noGas = noLiquid;
    noGas.lambda = 1;
    noGas.alphaL = 1;
    noGas.alphaG = 0;
    noGas.thetaDeg = 45;

    flowState rest = noLiquid;
    rest.NFr = 0;
    rest.alphaL = 0.5;
    rest.alphaG = 0.5;

    twoPhaseCase t({noLiquid, noGas, rest, noGas});
    const fvMesh& mesh = t.c.mesh();
    autoPtr<fvModel> m = t.model();
    const fv::BeggsAndBrill& bb = dynamic_cast<const fv::BeggsAndBrill&>(m());

    // A cell with NaN invD has no regime: it keeps its last one
    m->correct();
    const double lastRegime = bb.FlowMap()[3];
    EXPECT_GT(lastRegime, 0);
    (*t.invDf)[3] = std::numeric_limits<double>::quiet_NaN();
    m->correct();

    // Without liquid: the smallest holdup
    EXPECT_TRUE
    (
        bb.FlowMap()[0] == segregated || bb.FlowMap()[0] == distributed
    );
    EXPECT_GE(bb.holdup()[0], 0.005);

    // Without gas: all liquid, holdup capped at 0.995, and the friction
    // multiplied by 2.2 y - 1.2 with y = 1/0.995^2
    EXPECT_DOUBLE_EQ(bb.holdup()[1], 0.995);
    const double v = noGas.speed();
    const double Re = rhoMix*v/(muMix*invD);
    const double y = 1/sqr(0.995);
    EXPECT_NEAR
    (
        bb.Sp()[1],
        (2.2*y - 1.2)*swamee(Re)*0.5*rhoMix*v*invD*mesh.V()[1],
        1e-9*bb.Sp()[1]
    );

    // At rest: no sink
    EXPECT_EQ(bb.Sp()[2], 0);

    EXPECT_EQ(bb.FlowMap()[3], lastRegime);
    EXPECT_EQ(bb.holdup()[3], 0.005);
}


TEST(BeggsAndBrill, fieldsAreWrittenSharedAndInputsChecked)
{
    flowState s;
    s.lambda = 0.1;
    s.NFr = 10;
    s.thetaDeg = 0;
    twoPhaseCase t({s, s, s});
    fvMesh& mesh = t.c.mesh();

    // Two models on one mesh fill the same fields on their own cells
    autoPtr<fvModel> first =
        t.model("selectionMode points; points ((0.05 0.05 0.05));");
    autoPtr<fvModel> second =
        t.model("selectionMode points; points ((0.25 0.05 0.05));");
    first->correct();
    second->correct();

    const volScalarField& FlowMap =
        mesh.lookupObject<volScalarField>("FlowMap");
    EXPECT_EQ(FlowMap[0], intermittent);
    EXPECT_EQ(FlowMap[1], 0);
    EXPECT_EQ(FlowMap[2], intermittent);
    EXPECT_EQ(FlowMap.boundaryField()[0][0], 0);
    EXPECT_EQ(FlowMap.dimensions(), dimless);

    t.c.time().writeNow();
    const std::string timeName = mesh.time().timeName();
    for (const std::string name : {"FlowMap", "holdup"})
    {
        ASSERT_TRUE(t.c.exists(timeName + "/" + name)) << name;
        EXPECT_NE
        (
            t.c.read(timeName + "/" + name).find("nonuniform"),
            std::string::npos
        ) << name;
    }

    // Missing inputs
    struct errorCase
    {
        std::string entry, message;
        bool atCorrect;
    };
    const errorCase cases[] =
    {
        {"type BeggsAndBrill; selectionMode all; rho rho; mu mu; U U;"
            " roughness 0; liqPhase oil; gasPhase gas;", "sigma", false},
        {"type BeggsAndBrill; selectionMode all; rho rho; mu mu; U U;"
            " roughness 0; liqPhase water; gasPhase gas; sigma 0.07;",
            "alpha.water", true}
    };
    for (const errorCase& ec : cases)
    {
        try
        {
            autoPtr<fvModel> m = test::model(mesh, "bad", ec.entry);
            ASSERT_TRUE(ec.atCorrect) << ec.entry;
            m->correct();
            FAIL() << "expected a fatal error";
        }
        catch (const Foam::error& err)
        {
            EXPECT_NE(err.message().find(ec.message), std::string::npos)
                << err.message();
        }
    }
}

} // End anonymous namespace
