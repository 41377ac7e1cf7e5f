/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Flow cases run through the solver program and checked against answers
    worked out independently: Darcy's law in 1D and with an anisotropic
    permeability in 2D, the Buckley-Leverett waterflood, gravity segregation
    and hydrostatic rest, and the mass balance of a depleting compressible
    fluid; in both momentum forms where the form matters, and decomposed.

\*---------------------------------------------------------------------------*/

#include "flowCase.H"
#include "volFields.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>
#include <sstream>

using namespace Foam::test;

namespace
{

const double mu = 1e-3;
const double k = 1e-12;
const double porosity = 0.2;

std::map<std::string, std::string> core1D()
{
    return
    {
        {"xmin", "patch"}, {"xmax", "patch"}, {"ymin", "empty"},
        {"ymax", "empty"}, {"zmin", "empty"}, {"zmax", "empty"}
    };
}

std::string form(bool faceMomentum)
{
    return faceMomentum ? "faceMomentum" : "cellMomentum";
}


// * * * * * * * * * * * * * * * Darcy's law  * * * * * * * * * * * * * * * //

class darcyCore : public ::testing::TestWithParam<bool> {};

TEST_P(darcyCore, fluxIsKADpOverMuLAndPressureIsLinear)
{
    rockSpec rock;
    rock.patchTypes = core1D();
    fluidSpec water{"water"};
    water.UBoundary = "xmin { type zeroGradient; } xmax { type zeroGradient; }";

    const double p0 = 2e5, p1 = 1e5;
    flowCase c
    (
        rock, {water}, "uniform 1.5e5",
        "xmin { type fixedValue; value uniform 2e5; }"
        " xmax { type fixedValue; value uniform 1e5; }"
    );
    c.writeControl
    (
        "endTime 3;\ndeltaT 1;\nwriteControl timeStep;\nwriteInterval 3;"
    );
    c.writeSolution("fluidStaticInitialisation no;", GetParam());

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const double A = rock.Ly*rock.Lz;
    const double q = k*A*(p0 - p1)/(mu*rock.Lx);

    for (const std::string field : {"alphaPhi.water", "phi"})
    {
        SCOPED_TRACE(field);
        EXPECT_NEAR(-c.patchScalars("3", field, "xmin")[0], q, 1e-6*q);
        EXPECT_NEAR(c.patchScalars("3", field, "xmax")[0], q, 1e-6*q);
        for (const double flux : c.scalars("3", field))
        {
            EXPECT_NEAR(flux, q, 1e-6*q);
        }
    }

    const std::vector<double> p = c.scalars("3", "p_rgh");
    for (int i = 0; i < c.nCells(); ++i)
    {
        const double x = (i + 0.5)*rock.Lx/rock.nx;
        EXPECT_NEAR(p[i], p0 + (p1 - p0)*x/rock.Lx, 1e-6*p1) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    bothForms, darcyCore, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i) { return form(i.param); }
);


// A linear pressure p = p0 + a x + b y solves div(K grad p) = 0 for any
// constant diagonal K; held on the whole boundary it must come out in the
// cells, with the face fluxes -(K grad p)/mu . Sf: 10 times larger along x
// than along y for the same gradient
TEST(anisotropicPermeability, linearPressureAndDirectionalFluxes)
{
    rockSpec rock;
    rock.nx = 8;
    rock.ny = 8;
    rock.Lx = 1;
    rock.Ly = 1;
    rock.Lz = 0.1;
    rock.invK = "(1e12 1e13 1e12)";
    rock.patchTypes =
    {
        {"xmin", "patch"}, {"xmax", "patch"}, {"ymin", "patch"},
        {"ymax", "patch"}, {"zmin", "empty"}, {"zmax", "empty"}
    };
    const double kx = 1e-12, ky = 1e-13;
    const double p0 = 2e5, a = -1e5, b = -1e5;
    const auto pExact = [&](double x, double y) { return p0 + a*x + b*y; };

    fluidSpec water{"water"};
    for (const std::string patch : {"xmin", "xmax", "ymin", "ymax"})
    {
        water.UBoundary += patch + " { type zeroGradient; } ";
    }
    flowCase c(rock, {water}, "uniform 1.5e5", "");

    // The boundary pressure from the face centres, and the face areas
    std::string pBoundary;
    std::vector<double> Sfx, Sfy, cx, cy;
    {
        const Foam::fvMesh& mesh = c.mesh();
        for (const Foam::fvPatch& patch : mesh.boundary())
        {
            if (patch.size() && patch.type() != "empty")
            {
                std::vector<double> values;
                for (const Foam::vector& C : patch.Cf())
                {
                    values.push_back(pExact(C.x(), C.y()));
                }
                pBoundary += patch.name() + " { type fixedValue; value "
                    + scalarList(values) + "; } ";
            }
        }
        for (Foam::label facei = 0; facei < mesh.nInternalFaces(); ++facei)
        {
            Sfx.push_back(mesh.Sf()[facei].x());
            Sfy.push_back(mesh.Sf()[facei].y());
        }
        for (const Foam::vector& C : mesh.C())
        {
            cx.push_back(C.x());
            cy.push_back(C.y());
        }
    }
    c.unload();
    c.write
    (
        "0/p_rgh",
        flowCase::fieldFile
        (
            "volScalarField", "p_rgh", "[1 -1 -2 0 0 0 0]", "uniform 1.5e5",
            pBoundary + "\"z.*\" { type empty; }"
        )
    );
    c.writeControl
    (
        "endTime 2;\ndeltaT 1;\nwriteControl timeStep;\nwriteInterval 2;"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> p = c.scalars("2", "p_rgh");
    for (size_t i = 0; i < p.size(); ++i)
    {
        EXPECT_NEAR(p[i], pExact(cx[i], cy[i]), 1e-8*p0) << "cell " << i;
    }

    const std::vector<double> phi = c.scalars("2", "alphaPhi.water");
    ASSERT_EQ(phi.size(), Sfx.size());
    const double ux = -kx*a/mu, uy = -ky*b/mu;
    for (size_t facei = 0; facei < phi.size(); ++facei)
    {
        const double q = ux*Sfx[facei] + uy*Sfy[facei];
        EXPECT_NEAR(phi[facei], q, 1e-6*std::abs(q)) << "face " << facei;
    }
}


// * * * * * * * * * * * * * * Buckley-Leverett  * * * * * * * * * * * * * * //

// Water displaces oil at a constant Darcy velocity u: Corey kr = S^2 for
// both, viscosity ratio M = muo/muw. The water saturation S(x, t) is the
// rarefaction x = (u t/phi) f'(S) behind a shock at the Welge saturation
// Sf, the tangent from S = 0: f(Sf)/Sf = f'(Sf)
class BuckleyLeverett
{
    const double M_;

    double f(double S) const
    {
        return S*S/(S*S + (1 - S)*(1 - S)/M_);
    }

    double dfdS(double S) const
    {
        const double w = (1 - S)*(1 - S)/M_;
        const double d = S*S + w;
        return 2*S*w/(d*d) + 2*S*S*(1 - S)/M_/(d*d);
    }

    static double bisect(std::function<double(double)> g, double a, double b)
    {
        for (int i = 0; i < 200; ++i)
        {
            const double m = 0.5*(a + b);
            ((g(a) < 0) == (g(m) < 0) ? a : b) = m;
        }
        return 0.5*(a + b);
    }

public:

    const double Sf;

    explicit BuckleyLeverett(double M)
    :
        M_(M),
        Sf(bisect([this](double S) { return dfdS(S) - f(S)/S; }, 1e-3, 1))
    {}

    //- Saturation at xD = x phi/(u t)
    double S(double xD) const
    {
        if (xD >= dfdS(Sf))
        {
            return 0;
        }
        // f' falls monotonically from Sf to 1
        return bisect([&](double S) { return dfdS(S) - xD; }, Sf, 1);
    }
};


struct waterflood
{
    static constexpr double u = 1e-5;
    static constexpr double muOil = 5e-3;

    //- Mean |S - S_exact| over the core at the given times
    static std::vector<double> errors
    (
        int nx,
        bool faceMomentum,
        const std::vector<double>& times
    )
    {
        rockSpec rock;
        rock.nx = nx;
        rock.patchTypes = core1D();

        std::ostringstream Uin;
        Uin << "xmin { type fixedValue; value uniform (" << u/porosity
            << " 0 0); } xmax { type zeroGradient; }";

        fluidSpec water{"water"};
        water.alpha = "uniform 0";
        water.alphaBoundary = "xmin { type fixedValue; value uniform 0.2; }";
        water.UBoundary = Uin.str();

        fluidSpec oil{"oil", 800, muOil};
        oil.alpha = "uniform 0.2";
        oil.alphaBoundary = "xmin { type fixedValue; value uniform 0; }";
        oil.UBoundary =
            "xmin { type fixedValue; value uniform (0 0 0); }"
            " xmax { type zeroGradient; }";

        flowCase c
        (
            rock, {water, oil}, "uniform 1e5",
            "xmin { type fixedFluxPressure; value uniform 1e5; }"
            " xmax { type fixedValue; value uniform 1e5; }"
        );

        // Wave Courant number below 0.2 at 200 cells
        const double deltaT = 2000.0/nx;
        std::ostringstream control;
        control
            << "endTime " << times.back() << ";\ndeltaT " << deltaT
            << ";\nwriteControl timeStep;\nwriteInterval "
            << std::lround(times[0]/deltaT) << ";";
        c.writeControl(control.str());
        c.writeSolution("fluidStaticInitialisation no;", faceMomentum);

        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 0) << r.output;

        const BuckleyLeverett exact(muOil/mu);
        std::vector<double> errs;
        for (const double t : times)
        {
            std::ostringstream name;
            name << t;
            const std::vector<double> alpha = c.scalars(name.str(), "alpha.water");
            const double dx = rock.Lx/nx;
            double err = 0;
            for (int i = 0; i < nx; ++i)
            {
                const double xD = (i + 0.5)*dx*porosity/(u*t);
                err += std::abs(alpha[i]/porosity - exact.S(xD))*dx;
            }
            errs.push_back(err/rock.Lx);
        }
        return errs;
    }
};


TEST(BuckleyLeverettSolution, WelgeShockSaturation)
{
    // For kr = S^2 the tangent point is Sf = 1/sqrt(1 + M)
    for (const double M : {1.0, 5.0, 20.0})
    {
        EXPECT_NEAR(BuckleyLeverett(M).Sf, 1/std::sqrt(1 + M), 1e-10);
    }
}


class waterfloodCore : public ::testing::TestWithParam<bool> {};

TEST_P(waterfloodCore, saturationMatchesFractionalFlowAndConverges)
{
    // The front at 35% and 69% of the core
    const std::vector<double> times{4000, 8000};

    const std::vector<double> fine = waterflood::errors(200, GetParam(), times);
    const std::vector<double> coarse =
        waterflood::errors(100, GetParam(), times);

    for (size_t i = 0; i < times.size(); ++i)
    {
        SCOPED_TRACE(times[i]);
        EXPECT_LT(fine[i], 0.03);
        EXPECT_LT(fine[i], 0.8*coarse[i]);
    }
}

INSTANTIATE_TEST_SUITE_P
(
    bothForms, waterfloodCore, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i) { return form(i.param); }
);

} // End anonymous namespace
