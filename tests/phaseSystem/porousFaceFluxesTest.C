/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The face fluxes of the implicit transport: each phase upstream of its
    own potential at a fixed total flux. Known fluxes of water under oil
    with the total flux upward and of a closed face's counter-current
    segregation; for two and three phases with gravity and capillarity the
    fluxes sum to the total flux, each flows out of the side it takes its
    mobility from, and the derivatives are those of finite differences.

\*---------------------------------------------------------------------------*/

#include "porousFaceFluxes.H"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Foam;

namespace
{

//- Face of 1 m2 with the normal upward: gravity drives a phase from the
//  neighbour (above) to the owner (below) by rho g
const double gSf = -9.81;

//- The fluxes of one face, with their derivatives
struct faceResult
{
    std::vector<double> F, dFo, dFn;
    std::vector<bool> fromOwner;
};

faceResult fluxes
(
    const double q,
    const double dcS,
    const std::vector<double>& rho,
    const std::vector<double>& Lo,
    const std::vector<double>& Ln,
    const std::vector<double>& dLo = {},
    const std::vector<double>& dLn = {},
    const std::vector<double>& offo = {},
    const std::vector<double>& offn = {},
    const std::vector<double>& doffo = {},
    const std::vector<double>& doffn = {}
)
{
    const size_t n = rho.size();
    const auto orZero = [n](const std::vector<double>& v)
    {
        return v.empty() ? std::vector<double>(n, 0) : v;
    };
    std::vector<double> Hg(n);
    for (size_t k = 0; k < n; ++k)
    {
        Hg[k] = rho[k]*gSf;
    }
    const std::vector<double> dlo(orZero(dLo)), dln(orZero(dLn));
    const std::vector<double> oo(orZero(offo)), on(orZero(offn));
    const std::vector<double> doo(orZero(doffo)), don(orZero(doffn));

    faceResult r{std::vector<double>(n), std::vector<double>(n),
        std::vector<double>(n), std::vector<bool>(n)};
    porousFaceFluxes faceFluxes(n);
    faceFluxes
    (
        q, dcS, Hg.data(), Lo.data(), Ln.data(), dlo.data(), dln.data(),
        oo.data(), on.data(), doo.data(), don.data(),
        r.F.data(), r.dFo.data(), r.dFn.data()
    );
    for (size_t k = 0; k < n; ++k)
    {
        r.fromOwner[k] = faceFluxes.fromOwner(k);
    }
    return r;
}

} // End anonymous namespace


// Water below (owner, mobile), oil at connate water above (neighbour:
// water's mobility 0 there), the total flux q upward. Oil rises at the
// pressure drop that carries q; water rises only if that drop beats its
// weight against the oil's: its flux is the share Lw/(Lw + Lo) of
// q - Lo (rho_w - rho_o) g, else zero: its potential drives it down, from
// above, where there is none. Hybrid upwinding (water's share of q from
// below, gravity's pull on it from above, where it has no mobility) moved
// Lw/(Lw + Lo) q upward in both cases
TEST(porousFaceFluxes, waterUnderOilRisesOnlyWhereItsPotentialDrivesIt)
{
    const std::vector<double> rho{1000, 800};
    const double Lw = 2e-9, Lo = 1e-9;
    const double gravity = Lo*(rho[0] - rho[1])*9.81;

    for (const double q : {0.25*gravity, 0.999*gravity, 2*gravity, 5*gravity})
    {
        SCOPED_TRACE(q/gravity);
        const faceResult r = fluxes(q, 1, rho, {Lw, Lo}, {0, 1e-9});

        const double Fw = std::max(Lw/(Lw + Lo)*(q - gravity), 0.0);
        EXPECT_NEAR(r.F[0], Fw, 1e-12*q);
        EXPECT_NEAR(r.F[1], q - Fw, 1e-12*q);
        EXPECT_TRUE(r.fromOwner[1]);
        EXPECT_EQ(r.fromOwner[0], q > gravity);
    }
}


// A closed face (q = 0), water above oil: water sinks and oil rises by the
// same volume, T (rho_w - rho_o) g with T = Lw Lo/(Lw + Lo) of the
// mobilities where each comes from, whatever is on the other side
TEST(porousFaceFluxes, closedFaceSegregatesCounterCurrent)
{
    const std::vector<double> rho{1000, 800};
    const double Lw = 3e-9, Lo = 1e-9;
    const double T = Lw*Lo/(Lw + Lo);

    // Water's mobility from above, oil's from below; what each has on the
    // far side must not matter
    const faceResult r = fluxes(0, 1, rho, {7e-9, Lo}, {Lw, 5e-9});

    EXPECT_NEAR(r.F[0], -T*200*9.81, 1e-12*T*2000);
    EXPECT_NEAR(r.F[1], T*200*9.81, 1e-12*T*2000);
    EXPECT_FALSE(r.fromOwner[0]);
    EXPECT_TRUE(r.fromOwner[1]);

    // Nothing to move upstream of either: nothing moves
    const faceResult none = fluxes(0, 1, rho, {1e-9, 0}, {0, 1e-9});
    EXPECT_EQ(none.F[0], 0);
    EXPECT_EQ(none.F[1], 0);
}


// A total flux out of a side where no phase can move: the phases that can
// move on the other side carry it, by their mobilities there, with and
// without a drive of one against the other; with mobility on neither side
// nothing moves
TEST(porousFaceFluxes, noMobilityUpstreamTheOtherSideCarriesTheFlux)
{
    const double q = 1e-6;
    for (const double dcS : {0.0, 1.0})
    {
        SCOPED_TRACE(dcS);
        // Level face without gravity (gSf applies to the vertical drive
        // only through rho: equal densities give no drive), then water
        // over oil with gravity
        const std::vector<double> rho =
            dcS == 0 ? std::vector<double>{800, 800}
          : std::vector<double>{1000, 800};
        const faceResult r = fluxes(q, dcS, rho, {0, 0}, {3e-9, 1e-9});
        EXPECT_NEAR(r.F[0] + r.F[1], q, 1e-12*q);
        EXPECT_FALSE(r.fromOwner[0]);
        EXPECT_FALSE(r.fromOwner[1]);
        if (dcS == 0)
        {
            EXPECT_NEAR(r.F[0], 0.75*q, 1e-15*q);
        }

        // The way back: into the owner, from a neighbour that has none
        const faceResult b = fluxes(-q, dcS, rho, {3e-9, 1e-9}, {0, 0});
        EXPECT_NEAR(b.F[0] + b.F[1], -q, 1e-12*q);
        EXPECT_TRUE(b.fromOwner[0]);
        EXPECT_TRUE(b.fromOwner[1]);

        const faceResult none = fluxes(q, dcS, rho, {0, 0}, {0, 0});
        EXPECT_EQ(none.F[0], 0);
        EXPECT_EQ(none.F[1], 0);
    }
}


// Three phases at rest on a closed face: the heaviest sinks, the lightest
// rises, and the one between flows where the pressure that closes the
// face puts it; their fluxes cancel
TEST(porousFaceFluxes, threePhasesSortByTheirPotentials)
{
    const std::vector<double> rho{1000, 800, 200};
    const std::vector<double> L{1e-9, 1e-9, 4e-9};
    const faceResult r = fluxes(0, 1, rho, L, L);

    // The common pressure drop P solves sum L_k (G_k - P) = 0: the
    // mobility-weighted mean of G_k = rho_k g
    const double P = (1000 + 800 + 4*200)/6.0*gSf;
    for (int k = 0; k < 3; ++k)
    {
        EXPECT_NEAR(r.F[k], L[k]*(rho[k]*gSf - P), 1e-12*L[k]*std::abs(P));
    }
    EXPECT_LT(r.F[0], 0);
    EXPECT_LT(r.F[1], 0);
    EXPECT_GT(r.F[2], 0);
    EXPECT_NEAR(r.F[0] + r.F[1] + r.F[2], 0, 1e-12*L[2]*std::abs(P));
}


// Mobilities and pressure offsets of each side as smooth functions of that
// side's unknown x: the fluxes' derivatives against central differences,
// for two and three phases, with gravity and capillarity, both ways of
// the total flux
namespace
{

struct sideModel
{
    //- L_k = a_k (x + b_k)^2, off_k = c_k x^2 + d_k x
    std::vector<double> a, b, c, d;

    double L(size_t k, double x) const
    {
        return a[k]*(x + b[k])*(x + b[k]);
    }
    double dL(size_t k, double x) const
    {
        return 2*a[k]*(x + b[k]);
    }
    double off(size_t k, double x) const
    {
        return c[k]*x*x + d[k]*x;
    }
    double doff(size_t k, double x) const
    {
        return 2*c[k]*x + d[k];
    }
};

struct derivativeCase
{
    const char* name;
    std::vector<double> rho;
    sideModel model;
    double q;
    double xo, xn;
};

faceResult evaluate(const derivativeCase& c, double xo, double xn)
{
    const size_t n = c.rho.size();
    std::vector<double> Lo(n), Ln(n), dLo(n), dLn(n);
    std::vector<double> offo(n), offn(n), doffo(n), doffn(n);
    for (size_t k = 0; k < n; ++k)
    {
        Lo[k] = c.model.L(k, xo);
        Ln[k] = c.model.L(k, xn);
        dLo[k] = c.model.dL(k, xo);
        dLn[k] = c.model.dL(k, xn);
        offo[k] = c.model.off(k, xo);
        offn[k] = c.model.off(k, xn);
        doffo[k] = c.model.doff(k, xo);
        doffn[k] = c.model.doff(k, xn);
    }
    return fluxes
    (
        c.q, 2, c.rho, Lo, Ln, dLo, dLn, offo, offn, doffo, doffn
    );
}

class faceFluxDerivatives
:
    public ::testing::TestWithParam<derivativeCase>
{};

} // End anonymous namespace


TEST_P(faceFluxDerivatives, sumToTheTotalFluxAndMatchFiniteDifferences)
{
    const derivativeCase& c = GetParam();
    const size_t n = c.rho.size();
    const faceResult r = evaluate(c, c.xo, c.xn);

    double sum = 0, scale = std::abs(c.q);
    for (size_t k = 0; k < n; ++k)
    {
        sum += r.F[k];
        scale = std::max(scale, std::abs(r.F[k]));

        // Each phase leaves the side it takes its mobility from
        EXPECT_GE(r.fromOwner[k] ? r.F[k] : -r.F[k], 0) << "phase " << k;
    }
    EXPECT_NEAR(sum, c.q, 1e-12*scale);

    const double h = 1e-6;
    const faceResult oP = evaluate(c, c.xo + h, c.xn);
    const faceResult oM = evaluate(c, c.xo - h, c.xn);
    const faceResult nP = evaluate(c, c.xo, c.xn + h);
    const faceResult nM = evaluate(c, c.xo, c.xn - h);
    for (size_t k = 0; k < n; ++k)
    {
        // The upstream sides do not change within the differences
        ASSERT_EQ(oP.fromOwner, r.fromOwner);
        ASSERT_EQ(nM.fromOwner, r.fromOwner);

        EXPECT_NEAR(r.dFo[k], (oP.F[k] - oM.F[k])/(2*h), 1e-6*scale)
            << "phase " << k;
        EXPECT_NEAR(r.dFn[k], (nP.F[k] - nM.F[k])/(2*h), 1e-6*scale)
            << "phase " << k;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    cases,
    faceFluxDerivatives,
    ::testing::Values
    (
        // Water-oil, capillary offsets, the flux up and down
        derivativeCase
        {
            "twoPhasesUp", {1000, 800},
            {{2e-9, 4e-10}, {0.1, 0.9}, {0, -3e3}, {0, -1e3}},
            3e-7, 0.5, 0.3
        },
        derivativeCase
        {
            "twoPhasesDown", {1000, 800},
            {{2e-9, 4e-10}, {0.1, 0.9}, {0, -3e3}, {0, -1e3}},
            -3e-7, 0.5, 0.3
        },
        // Counter-current: the flux too small to lift the water
        derivativeCase
        {
            "twoPhasesCounterCurrent", {1000, 800},
            {{2e-9, 4e-10}, {0.1, 0.9}, {0, -3e3}, {0, -1e3}},
            1e-8, 0.6, 0.4
        },
        // Water, oil and gas, a capillary offset on each of the two
        // lighter phases
        derivativeCase
        {
            "threePhasesUp", {1000, 800, 150},
            {{2e-9, 4e-10, 3e-8}, {0.1, 0.9, 0.2}, {0, -2e3, -5e3},
             {0, -1e3, 2e3}},
            2e-6, 0.5, 0.3
        },
        derivativeCase
        {
            "threePhasesClosed", {1000, 800, 150},
            {{2e-9, 4e-10, 3e-8}, {0.1, 0.9, 0.2}, {0, -2e3, -5e3},
             {0, -1e3, 2e3}},
            0, 0.5, 0.3
        },
        derivativeCase
        {
            "threePhasesDown", {1000, 800, 150},
            {{2e-9, 4e-10, 3e-8}, {0.1, 0.9, 0.2}, {0, -2e3, -5e3},
             {0, -1e3, 2e3}},
            -4e-6, 0.45, 0.35
        }
    ),
    [](const ::testing::TestParamInfo<derivativeCase>& i)
    {
        return std::string(i.param.name);
    }
);


// ************************************************************************* //
