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
#include "solverCase.H"
#include "volFields.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numeric>
#include <regex>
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
// Sf, the tangent from S = 0: f(Sf)/Sf = f'(Sf). Upward, against gravity,
// the water's fractional flow is f0(S) (1 - G kro(S)) with the gravity
// number G = k (rho_w - rho_o) g/(muo u)
class BuckleyLeverett
{
    const double M_;
    const double G_;

    double f0(double S) const
    {
        return S*S/(S*S + (1 - S)*(1 - S)/M_);
    }

    double df0dS(double S) const
    {
        const double w = (1 - S)*(1 - S)/M_;
        const double d = S*S + w;
        return 2*S*w/(d*d) + 2*S*S*(1 - S)/M_/(d*d);
    }

    double f(double S) const
    {
        return f0(S)*(1 - G_*(1 - S)*(1 - S));
    }

    double dfdS(double S) const
    {
        return
            df0dS(S)*(1 - G_*(1 - S)*(1 - S))
          + f0(S)*2*G_*(1 - S);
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

    //- The front's x phi/(u t)
    double frontSpeed() const
    {
        return dfdS(Sf);
    }

    //- With a gravity number G above 1 the water held back by its weight
    //  (f < 0) lies below 1 - 1/sqrt(G), where the tangent cannot touch
    explicit BuckleyLeverett(double M, double G = 0)
    :
        M_(M),
        G_(G),
        Sf
        (
            bisect
            (
                [this](double S) { return dfdS(S) - f(S)/S; },
                G > 1 ? 1 - 1/std::sqrt(G) + 1e-9 : 1e-3,
                1
            )
        )
    {}

    //- Saturation at xD = x phi/(u t)
    double S(double xD) const
    {
        if (xD >= frontSpeed())
        {
            return 0;
        }
        // f' falls monotonically from Sf to 1
        return bisect([&](double S) { return dfdS(S) - xD; }, Sf, 1);
    }
};


//- Water injected at Darcy velocity u into an oil-filled core of nx cells
struct waterflood
:
    public flowCase
{
    static constexpr double u = 1e-5;
    static constexpr double muOil = 5e-3;

    static rockSpec core(int nx)
    {
        rockSpec r;
        r.nx = nx;
        r.patchTypes = core1D();
        return r;
    }

    //- Water (compressible with the gas constant R > 0) and oil
    static std::vector<fluidSpec> fluids(double R)
    {
        std::ostringstream Uin;
        Uin << "xmin { type fixedValue; value uniform (" << u/porosity
            << " 0 0); } xmax { type zeroGradient; }";

        fluidSpec water("water");
        water.R = R;
        water.alpha = "uniform 0";
        water.alphaBoundary = "xmin { type fixedValue; value uniform 0.2; }";
        water.UBoundary = Uin.str();

        fluidSpec oil("oil", 800, muOil);
        oil.alpha = "uniform 0.2";
        oil.alphaBoundary = "xmin { type fixedValue; value uniform 0; }";
        oil.UBoundary =
            "xmin { type fixedValue; value uniform (0 0 0); }"
            " xmax { type zeroGradient; }";

        return {water, oil};
    }

    //- The core of nx cells, water compressible with R > 0, the
    //  capillaryPressure entries of the rock, and with a gravity number
    //  G > 0 upright, the water entering at the bottom, of the
    //  permeability that gives G
    explicit waterflood
    (
        int nx,
        double R = 0,
        const std::string& capillaryPressure = "",
        double G = 0
    )
    :
        flowCase
        (
            [&]()
            {
                rockSpec r(core(nx));
                r.capillaryPressure = capillaryPressure;
                if (G > 0)
                {
                    const double invK = (1000 - 800)*9.81/(G*muOil*u);
                    r.invK =
                        "(" + std::to_string(invK) + " "
                      + std::to_string(invK) + " " + std::to_string(invK)
                      + ")";
                    r.g = "(-9.81 0 0)";
                }
                return r;
            }(),
            fluids(R), "uniform 1e5",
            "xmin { type fixedFluxPressure; value uniform 1e5; }"
            " xmax { type fixedValue; value uniform 1e5; }"
        )
    {}

    //- Mean |S - S_exact| over the core at the given times, with the
    //  given time step (by default a wave Courant number below 0.2 at 200
    //  cells)
    static std::vector<double> errors
    (
        int nx,
        bool faceMomentum,
        const std::vector<double>& times,
        double deltaT = 0,
        double G = 0,
        const std::function<void(double, const std::vector<double>&)>&
            check = nullptr
    )
    {
        waterflood c(nx, 0, "", G);
        const rockSpec rock(c.flowCase::rock());

        if (deltaT == 0)
        {
            deltaT = 2000.0/nx;
        }
        std::ostringstream control;
        control
            << "endTime " << times.back() << ";\ndeltaT " << deltaT
            << ";\nwriteControl timeStep;\nwriteInterval "
            << std::lround(times[0]/deltaT) << ";";
        c.writeControl(control.str());
        c.writeSolution("fluidStaticInitialisation no;", faceMomentum);

        const runResult r = c.runSolver();
        EXPECT_EQ(r.status, 0) << r.output;

        const BuckleyLeverett exact(muOil/mu, G);
        std::vector<double> errs;
        for (const double t : times)
        {
            std::ostringstream name;
            name << t;
            const std::vector<double> alpha = c.scalars(name.str(), "alpha.water");
            if (check)
            {
                check(t, alpha);
            }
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


//- Largest |sum of the fluid fractions - porosity| of the waterflood after
//  4000 s in steps of 20 s with the given outer correctors
double poreFillingError(int nOuterCorrectors)
{
    waterflood c(200);
    c.writeControl
    (
        "endTime 4000;\ndeltaT 20;\nwriteControl timeStep;\nwriteInterval 200;"
    );
    c.writeSolution
    (
        "fluidStaticInitialisation no; nOuterCorrectors "
      + std::to_string(nOuterCorrectors) + ";"
    );
    const runResult r = c.runSolver();
    EXPECT_EQ(r.status, 0) << r.output;

    const std::vector<double> water = c.scalars("4000", "alpha.water");
    const std::vector<double> oil = c.scalars("4000", "alpha.oil");
    double err = 0;
    for (size_t i = 0; i < water.size(); ++i)
    {
        err = std::max(err, std::abs(water[i] + oil[i] - porosity));
    }
    return err;
}


// Incompressible fluids fill the pore space in every cell once the outer
// iterations of a step have converged
TEST(waterfloodVolume, fluidsFillThePoreSpaceWithConvergedOuterIterations)
{
    EXPECT_LT(poreFillingError(10), 1e-6);
}


// With one outer iteration per step the fractions move with the fluxes of
// the previous step's pressure solution; at the inlet they must not pour in
// what the start fields' boundary velocity brings before any pressure
// solution
TEST(waterfloodVolume, fluidsFillThePoreSpaceWithOneOuterIteration)
{
    EXPECT_LT(poreFillingError(1), 1e-6);
}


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


// Water pushed up into oil against its weight (gravity number 2): the front
// is the shock to the Welge saturation of the fractional flow with
// gravity, 0.757, sharper and slower than without. Where water lies under
// oil with no water, it rises at that fractional flow of the saturation
// below: ahead of the front's smear (three cells) there is none. Its share
// of the total flux alone (hybrid upwinding) carried it six cells ahead
TEST(gravityWaterflood, upwardFrontMatchesTheFractionalFlowWithGravity)
{
    const double G = 2;
    const BuckleyLeverett exact(waterflood::muOil/mu, G);
    EXPECT_NEAR(exact.Sf, 0.757, 1e-3);

    // The front at 34% and 68% of the core
    const std::vector<double> times{6000, 12000};
    const int nx = 200;
    const std::vector<double> errs = waterflood::errors
    (
        nx, false, times, 10, G,
        [&](double t, const std::vector<double>& alpha)
        {
            SCOPED_TRACE(t);
            const double dx = 1.0/nx;
            const double xFront = exact.frontSpeed()*waterflood::u*t/porosity;
            for (int i = 0; i < nx; ++i)
            {
                if ((i + 0.5)*dx > xFront + 3*dx)
                {
                    EXPECT_EQ(alpha[i], 0) << "cell " << i;
                }
            }
        }
    );
    for (size_t i = 0; i < times.size(); ++i)
    {
        SCOPED_TRACE(times[i]);
        EXPECT_LT(errs[i], 0.015);
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * Gravity * * * * * * * * * * * * * * * * //

namespace
{

//- A closed vertical column of 20 cells, 10 m high, of water and oil
struct column
:
    public flowCase
{
    static rockSpec rock()
    {
        rockSpec r;
        r.nx = 1;
        r.nz = 20;
        r.Lx = 1;
        r.Ly = 1;
        r.Lz = 10;
        r.invK = "(1e10 1e10 1e10)";
        r.g = "(0 0 -9.81)";
        r.patchTypes =
        {
            {"xmin", "empty"}, {"xmax", "empty"}, {"ymin", "empty"},
            {"ymax", "empty"}
        };
        return r;
    }

    column
    (
        const std::string& water,
        const std::string& oil,
        double hRef,
        bool faceMomentum,
        const std::string& control
    )
    :
        flowCase
        (
            rock(),
            {waterPhase(water), fluidSpec("oil", 800, 2e-3)},
            "uniform 1e7",
            ""
        )
    {
        // The oil fraction
        fluidSpec o("oil", 800, 2e-3);
        o.alpha = oil;
        write
        (
            "0/alpha.oil",
            fieldFile
            (
                "volScalarField", "alpha.oil", "[0 0 0 0 0 0 0]", oil,
                "\".*\" { type zeroGradient; } \"(x|y).*\" { type empty; }"
            )
        );

        std::ostringstream h;
        h   << header("uniformDimensionedScalarField", "hRef", "constant")
            << "dimensions [0 1 0 0 0 0 0];\nvalue " << hRef << ";\n";
        write("constant/hRef", h.str());

        writeControl(control);
        writeSolution("fluidStaticInitialisation no;", faceMomentum);
    }

    static fluidSpec waterPhase(const std::string& alpha)
    {
        fluidSpec w("water");
        w.alpha = alpha;
        return w;
    }

    //- Fraction field with water below height zi and oil above
    static std::string layered(double zi, bool water)
    {
        std::vector<double> values;
        for (int k = 0; k < 20; ++k)
        {
            const bool below = (k + 0.5)*0.5 < zi;
            values.push_back(below == water ? porosity : 0);
        }
        return scalarList(values);
    }
};

double sum(const std::vector<double>& v)
{
    return std::accumulate(v.begin(), v.end(), 0.0);
}

} // End anonymous namespace


class gravityColumn : public ::testing::TestWithParam<bool> {};

TEST_P(gravityColumn, mixedColumnSegregatesKeepingEachVolume)
{
    column c
    (
        "uniform 0.1", "uniform 0.1", 10, GetParam(),
        "endTime 400000;\ndeltaT 1000;\nwriteControl timeStep;\n"
        "writeInterval 400;"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> water = c.scalars("400000", "alpha.water");
    const std::vector<double> oil = c.scalars("400000", "alpha.oil");

    // Closed column: each fluid keeps its volume
    EXPECT_NEAR(sum(water), 20*0.1, 1e-10);
    EXPECT_NEAR(sum(oil), 20*0.1, 1e-10);

    // Water, the heavier, settles below the oil
    double zWater = 0, zOil = 0;
    for (int k = 0; k < 20; ++k)
    {
        zWater += (k + 0.5)*water[k];
        zOil += (k + 0.5)*oil[k];
    }
    EXPECT_LT(zWater/sum(water), zOil/sum(oil) - 5);
    EXPECT_GT(water.front()/porosity, 0.9);
    EXPECT_LT(water.back()/porosity, 0.1);
}


TEST_P(gravityColumn, columnAtHydrostaticEquilibriumStaysAtRest)
{
    // Water below oil, the interface at the reference height: p_rgh is
    // uniform at equilibrium
    column c
    (
        column::layered(5, true), column::layered(5, false), 5, GetParam(),
        "endTime 100;\ndeltaT 1;\nwriteControl timeStep;\nwriteInterval 100;"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The speed of each phase where it is (a velocity of a phase in a cell
    // without it is its face flux over the residual fraction, not a speed)
    for (const std::string phase : {"water", "oil"})
    {
        const std::vector<std::vector<double>> U =
            c.vectors("100", "U." + phase);
        const std::vector<double> alpha = c.scalars("100", "alpha." + phase);
        for (size_t i = 0; i < U.size(); ++i)
        {
            if (alpha[i] > 1e-6)
            {
                EXPECT_LT(std::hypot(U[i][0], U[i][1], U[i][2]), 1e-10)
                    << phase << " in cell " << i;
            }
        }
    }

    // Uniform to within 1e-7 of its value (a few mPa), against a pressure
    // that changes by 1e5 Pa over the column
    const std::vector<double> p = c.scalars("100", "p_rgh");
    for (const double pi : p)
    {
        EXPECT_NEAR(pi, p.front(), 1e-7*std::abs(p.front()));
    }
    // and the contact stays where it was
    const std::vector<double> alpha0 = c.scalars("0", "alpha.water");
    const std::vector<double> alpha = c.scalars("100", "alpha.water");
    for (size_t i = 0; i < alpha.size(); ++i)
    {
        EXPECT_NEAR(alpha[i], alpha0[i], 1e-12) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    bothForms, gravityColumn, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i) { return form(i.param); }
);


// * * * * * * * * * * * * * * * Mass balance  * * * * * * * * * * * * * * //

// A compressible fluid (rho = rho0 + p/(R T)) drains from a core through a
// fixed-pressure end: the mass in the core falls by the mass that left
// through that end, step by step
TEST(depletion, massChangeEqualsBoundaryMassFlux)
{
    rockSpec rock;
    rock.patchTypes = core1D();
    rock.patchTypes["xmin"] = "wall";
    const double R = 6000, T = 350, rho0 = 1000;

    fluidSpec water("water", rho0);
    water.R = R;
    water.UBoundary = "xmax { type zeroGradient; }";

    flowCase c
    (
        rock, {water}, "uniform 2e7",
        "xmax { type fixedValue; value uniform 1e7; }"
    );
    const int nSteps = 10;
    const double deltaT = 0.02;
    c.writeControl
    (
        "endTime 0.2;\ndeltaT 0.02;\nwriteControl timeStep;\nwriteInterval 1;"
    );
    c.writeSolution("fluidStaticInitialisation no; nOuterCorrectors 30;");

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const double V = rock.Lx*rock.Ly*rock.Lz/rock.nx;
    const auto mass = [&](const std::string& time)
    {
        const std::vector<double> p = c.scalars(time, "p");
        const std::vector<double> alpha = c.scalars(time, "alpha.water");
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += alpha[i]*(rho0 + p[i]/(R*T))*V;
        }
        return m;
    };

    const double m0 = mass("0");
    double outflow = 0;
    for (int n = 1; n <= nSteps; ++n)
    {
        std::ostringstream t;
        t << n*deltaT;
        outflow += deltaT*c.patchScalars(t.str(), "alphaRhoPhi.water", "xmax")[0];
    }
    std::ostringstream tEnd;
    tEnd << nSteps*deltaT;
    const double m1 = mass(tEnd.str());

    ASSERT_GT(outflow, 1e-3*m0);
    EXPECT_NEAR(m0 - m1, outflow, 1e-8*(m0 - m1));
}


// * * * * * * * * * * * * * Outer correctors * * * * * * * * * * * * * * //

namespace
{

//- Gas driven through an oil-filled core by a fixed pressure drop: the
//  total flux grows many times as the gas (250 times as mobile as the oil)
//  fills the core, so a transport with the previous pressure's flux lags
struct gasDrive
:
    public flowCase
{
    static rockSpec rock()
    {
        rockSpec r;
        r.nx = 20;
        r.patchTypes = core1D();
        return r;
    }

    static std::vector<fluidSpec> fluids()
    {
        // A perfect gas at 350 K, about 100 kg/m3 at 1e7 Pa
        fluidSpec gas("gas", 0, 1e-4);
        gas.R = 287;
        gas.alpha = "uniform 0";
        gas.alphaBoundary =
            "xmin { type fixedValue; value uniform 0.2; }";
        gas.UBoundary =
            "xmin { type zeroGradient; } xmax { type zeroGradient; }";

        fluidSpec oil("oil", 800, 5e-3);
        oil.alpha = "uniform 0.2";
        oil.alphaBoundary = "xmin { type fixedValue; value uniform 0; }";
        oil.UBoundary =
            "xmin { type zeroGradient; } xmax { type zeroGradient; }";

        return {gas, oil};
    }

    gasDrive(const std::string& pimple, const bool adjustTimeStep = false)
    :
        flowCase
        (
            rock(), fluids(), "uniform 1e7",
            "xmin { type fixedValue; value uniform 1.01e7; }"
            " xmax { type fixedValue; value uniform 1e7; }"
        )
    {
        writeControl
        (
            std::string("endTime 2000;\ndeltaT 100;\n")
          + "writeControl adjustableRunTime;\nwriteInterval 2000;\n"
          + "maxDeltaT 100;\nadjustTimeStep "
          + (adjustTimeStep ? "yes;" : "no;")
        );
        writeSolution("fluidStaticInitialisation no; " + pimple);
    }

    //- Gas in place at the end (volume of the fractions, per area)
    double gasInPlace() const
    {
        return sum(scalars("2000", "alpha.gas"))*rock_().Lx/rock_().nx;
    }

    const rockSpec& rock_() const
    {
        return flowCase::rock();
    }
};

} // End anonymous namespace


// With one outer corrector the gas moves with the flux of a pressure at
// the mobilities of the step's start, and the answer lags: the run says so,
// as it does with two correctors that end short of a flux that holds. With
// the total flux under the outer loop's residual control the step iterates
// pressure and transport until the flux holds, and gives the answer of
// fully converged outer correctors
TEST(outerCorrectors, residualControlOfTheTotalFluxConvergesAGasDrive)
{
    gasDrive one("nOuterCorrectors 1;", true);
    gasDrive two("nOuterCorrectors 2;", true);
    gasDrive controlled
    (
        "nOuterCorrectors 30; outerCorrectorResidualControl"
        " { phi { tolerance 1e-4; relTol 0; } }"
    );
    gasDrive converged
    (
        "nOuterCorrectors 100; outerCorrectorResidualControl"
        " { phi { tolerance 1e-10; relTol 0; } }"
    );

    const runResult r1 = one.runSolver();
    ASSERT_EQ(r1.status, 0) << r1.output;
    const runResult r2 = two.runSolver();
    ASSERT_EQ(r2.status, 0) << r2.output;
    const runResult rc = controlled.runSolver();
    ASSERT_EQ(rc.status, 0) << rc.output;
    const runResult rr = converged.runSolver();
    ASSERT_EQ(rr.status, 0) << rr.output;

    // Warned once, naming the lag
    for (const runResult* r : {&r1, &r2})
    {
        EXPECT_EQ(linesWith(r->output, "lag the phases' mobilities").size(), 1u)
            << r->output;
    }
    EXPECT_TRUE(linesWith(rc.output, "lag").empty()) << rc.output;

    // Every step of the controlled runs converged within its correctors
    EXPECT_EQ(linesWith(rc.output, "not converged within").size(), 0u)
        << rc.output;
    EXPECT_EQ(linesWith(rr.output, "not converged within").size(), 0u)
        << rr.output;
    EXPECT_EQ(linesWith(rc.output, "PIMPLE: converged in").size(), 20u);

    const double reference = converged.gasInPlace();
    ASSERT_GT(reference, 0.01);
    EXPECT_NEAR(controlled.gasInPlace(), reference, 1e-3*reference);
    // One corrector is off by per cents
    EXPECT_GT(std::abs(one.gasInPlace() - reference), 0.01*reference);
}


// * * * * * * * * * * * * * * * * Parallel * * * * * * * * * * * * * * * * //

TEST(decomposedWaterflood, equalsSerialRun)
{
    std::vector<std::vector<double>> results;
    for (const int nProcs : {1, 2})
    {
        waterflood c(60);
        c.writeControl
        (
            "endTime 3000;\ndeltaT 30;\nwriteControl timeStep;\n"
            "writeInterval 100;"
        );
        const runResult r = c.runSolver(nProcs);
        ASSERT_EQ(r.status, 0) << r.output;

        results.push_back(c.scalars("3000", "alpha.water"));
        results.push_back(c.scalars("3000", "p_rgh"));
    }

    for (size_t i = 0; i < results[0].size(); ++i)
    {
        EXPECT_NEAR(results[2][i], results[0][i], 1e-10) << "cell " << i;
        EXPECT_NEAR(results[3][i], results[1][i], 1e-6) << "cell " << i;
    }
    // The front has passed cell 10
    EXPECT_GT(results[0][10], 0.05);
}


// The Newton iteration of the transport is the same decomposed: with the
// front crossing the processor face, each step takes the serial run's
// number of iterations, or one more or less (the linear solver's
// preconditioner differs across the processors). A wrong derivative across
// the processor face still converges, but more slowly
TEST(decomposedWaterflood, transportTakesTheSerialNewtonIterations)
{
    std::vector<std::vector<int>> iterations;
    std::vector<std::vector<double>> water;
    for (const int nProcs : {1, 2})
    {
        waterflood c(20);
        c.writeControl
        (
            "endTime 8000;\ndeltaT 1000;\nwriteControl timeStep;\n"
            "writeInterval 8;"
        );
        const runResult r = c.runSolver(nProcs);
        ASSERT_EQ(r.status, 0) << r.output;

        iterations.push_back({});
        for (const std::string& line : linesWith(r.output, "Phase transport: "))
        {
            iterations.back().push_back
            (
                std::stoi(line.substr(line.find(':') + 1))
            );
        }
        water.push_back(c.scalars("8000", "alpha.water"));
    }

    // The front has crossed the processor face (between cells 9 and 10)
    ASSERT_GT(water[0][12], 0.05);
    ASSERT_LT(water[0][19], 0.02);

    ASSERT_EQ(iterations[1].size(), iterations[0].size());
    ASSERT_GE(iterations[0].size(), 8u);
    int total[2] = {0, 0};
    for (size_t n = 0; n < iterations[0].size(); ++n)
    {
        EXPECT_GT(iterations[0][n], 1) << "transport " << n + 1;
        EXPECT_LE(std::abs(iterations[1][n] - iterations[0][n]), 1)
            << "transport " << n + 1;
        total[0] += iterations[0][n];
        total[1] += iterations[1][n];
    }
    // and the differences do not add up
    EXPECT_LE(std::abs(total[1] - total[0]), 2);
}



// * * * * * * * * * * * * * * * Orchestration * * * * * * * * * * * * * * //

namespace
{

//- The steady Darcy core of 20 cells: Courant number 0.01 deltaT
struct steadyCore
:
    public flowCase
{
    static fluidSpec water()
    {
        fluidSpec w("water");
        w.isothermal = false;
        w.UBoundary = "xmin { type zeroGradient; } xmax { type zeroGradient; }";
        return w;
    }

    static rockSpec rock()
    {
        rockSpec r;
        r.patchTypes = core1D();
        return r;
    }

    steadyCore(const std::string& control, const std::string& pimple)
    :
        flowCase
        (
            rock(), {water()}, "uniform 1.5e5",
            "xmin { type fixedValue; value uniform 2e5; }"
            " xmax { type fixedValue; value uniform 1e5; }"
        )
    {
        writeControl(control);
        writeSolution("fluidStaticInitialisation no; " + pimple);
    }
};

//- The times of the "Time = " lines of a run, in order
std::vector<double> printedTimes(const std::string& output)
{
    std::vector<double> times;
    for (const std::string& line : linesWith(output, "Time = "))
    {
        if (line.rfind("Time = ", 0) == 0)
        {
            times.push_back(std::stod(line.substr(7)));
        }
    }
    return times;
}

std::vector<double> printedTimeSteps(const std::string& output)
{
    std::vector<double> steps;
    for (const std::string& line : linesWith(output, "deltaT = "))
    {
        steps.push_back(std::stod(line.substr(line.find('=') + 1)));
    }
    return steps;
}

} // End anonymous namespace


// The growth factor of the time-step control is maxCo/Co with the Courant
// number Co = 0.5 sum|phi|/(porosity V) deltaT = 0.01 deltaT of the core
// (1e-6 m3/s through 5e-4 m3 cells of porosity 0.2); before the first step
// there is no flux and the factor is unbounded
struct growthCase
{
    double maxCo;
    double maxDeltaT;
};

class timeLoopStep : public ::testing::TestWithParam<growthCase> {};

TEST_P(timeLoopStep, followsTheGrowthRuleBoundedByMaxDeltaT)
{
    const growthCase g = GetParam();
    std::ostringstream control;
    control
        << "endTime 20;\ndeltaT 1;\nwriteControl timeStep;\n"
        << "writeInterval 1000;\nadjustTimeStep yes;\nmaxDeltaT "
        << g.maxDeltaT << ";";
    steadyCore c(control.str(), "");
    c.write
    (
        "constant/phaseProperties",
        c.read("constant/phaseProperties")
      + "timeStepControl { maxCo " + std::to_string(g.maxCo) + "; }\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> steps = printedTimeSteps(r.output);
    ASSERT_GE(steps.size(), 5u);

    // The last steps share what is left of the 20 s so as to end there
    double deltaT = 1, t = 0;
    for (size_t n = 0; n < steps.size(); ++n)
    {
        const double f = n == 0 ? 1e300 : g.maxCo/(0.01*deltaT);
        deltaT = std::min
        (
            std::min(std::min(f, 1 + 0.1*f), 1.2)*deltaT,
            g.maxDeltaT
        );
        const double rest = 20 - t;
        deltaT = deltaT >= rest ? rest : 2*deltaT > rest ? rest/2 : deltaT;
        t += deltaT;

        // Printed with six significant digits
        EXPECT_NEAR(steps[n], deltaT, 1e-5*deltaT) << "step " << n + 1;
    }
    EXPECT_NEAR(t, 20, 1e-9);
}

INSTANTIATE_TEST_SUITE_P
(
    factors, timeLoopStep,
    ::testing::Values
    (
        growthCase{0.005, 1e300},   // f < 1: shrinks to 0.5
        growthCase{0.0105, 1e300},  // f just below 1/0.9
        growthCase{0.03, 1e300},    // f from 2.5 down through 1.5
        growthCase{0.03, 2}         // capped by maxDeltaT
    )
);


// Steps growing by 1.2 from 1 s (1.2, 1.44, ...) add up to 19.79 s after
// eight steps, with 5.2 s to go; the run must still end at endTime, with
// no step longer than the growth rule gives, and write the fields there
TEST(timeLoopStep, lastStepsEndExactlyAtEndTime)
{
    steadyCore c
    (
        "endTime 20;\ndeltaT 1;\nwriteControl runTime;\nwriteInterval 20;\n"
        "adjustTimeStep yes;",
        ""
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> times(printedTimes(r.output));
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.back(), 20, 1e-12) << r.output;
    EXPECT_TRUE(c.exists("20/alpha.water")) << r.output;

    double t = 0, deltaT = 1;
    for (const double ti : times)
    {
        EXPECT_LE(ti - t, 1.2*deltaT*(1 + 1e-9)) << "step to " << ti;
        deltaT = ti - t;
        t = ti;
    }
}


// Writing every 10 s with steps up to 10 s, the step grows from 1 s by 1.2
// and lands on each write time without being held back by it: about 60
// steps for 500 s (fitting the steps to the write times by rounding their
// number would settle at 5 s and take more than 100)
TEST(timeLoopStep, regrowsToMaxDeltaTWhateverTheWriteInterval)
{
    steadyCore c
    (
        "endTime 500;\ndeltaT 1;\nwriteControl adjustableRunTime;\n"
        "writeInterval 10;\nadjustTimeStep yes;\nmaxDeltaT 10;",
        ""
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> times(printedTimes(r.output));
    EXPECT_LE(times.size(), 60u);
    ASSERT_FALSE(times.empty());
    EXPECT_NEAR(times.back(), 500, 1e-9);

    // Every write time is a step's end, and the last 40 steps are 10 s
    for (int w = 10; w <= 500; w += 10)
    {
        EXPECT_TRUE(c.exists(std::to_string(w) + "/p_rgh")) << w;
    }
    ASSERT_GE(times.size(), 41u);
    for (size_t n = times.size() - 40; n < times.size(); ++n)
    {
        EXPECT_NEAR(times[n] - times[n - 1], 10, 1e-9) << "to " << times[n];
    }
}


TEST(timeLoopStep, fixedStepPrintsNoTimeStepLine)
{
    steadyCore c
    (
        "endTime 3;\ndeltaT 1;\nwriteControl timeStep;\n"
        "writeInterval 10;\nadjustTimeStep no;",
        ""
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "deltaT = ").empty()) << r.output;
    EXPECT_EQ(printedTimes(r.output), std::vector<double>({1, 2, 3}));
}


TEST(energyReport, printedWithoutEnergyCorrectors)
{
    steadyCore c
    (
        "endTime 3;\ndeltaT 1;\nwriteControl timeStep;\n"
        "writeInterval 10;",
        "nEnergyCorrectors 0;"
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // The non-isothermal water only, once per step, its temperature as set
    EXPECT_EQ(linesWith(r.output, "min/max T").size(), 3u) << r.output;
    EXPECT_EQ(linesWith(r.output, "water min/max T 350 - 350").size(), 3u);
}


// With local time stepping the time scale of a cell is 2 maxCo V over the
// sum of its largest face fluxes: in the core the water moves 1e-6/0.2 m3/s
// through each face of a 5e-4 m3 cell, 20 s at maxCo 0.2; before the first
// solution there is no flux and the scale is maxDeltaT. The steady Darcy
// flux is the same as with a global time step.
TEST(localTimeStepping, timeScaleFromTheFluxesAndDarcyFlux)
{
    steadyCore c
    (
        "endTime 3;\ndeltaT 1;\nwriteControl timeStep;\nwriteInterval 3;",
        "maxCo 0.2; maxDeltaT 100;"
    );
    c.write
    (
        "system/fvSchemes",
        c.read("system/fvSchemes").replace
        (
            c.read("system/fvSchemes").find("default Euler;"),
            14,
            "default localEuler;"
        )
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "deltaT = ").empty());

    const std::vector<std::string> scales =
        linesWith(r.output, "Flow time scale min/max = ");
    ASSERT_EQ(scales.size(), 3u) << r.output;

    const std::vector<double> expected{100, 20, 20};
    for (size_t n = 0; n < scales.size(); ++n)
    {
        std::istringstream is
        (
            scales[n].substr(scales[n].find('=') + 1)
        );
        double tMin, tMax;
        char comma;
        is >> tMin >> comma >> tMax;
        EXPECT_NEAR(tMin, expected[n], 1e-5*expected[n]) << scales[n];
        EXPECT_NEAR(tMax, expected[n], 1e-5*expected[n]) << scales[n];
    }

    // Each scale line comes before its "Time = " line
    EXPECT_LT
    (
        r.output.find("Flow time scale"),
        r.output.find("\nTime = ")
    );

    const double q = 1e-12*0.01*1e5/1e-3;
    for (const double flux : c.scalars("3", "alphaPhi.water"))
    {
        EXPECT_NEAR(flux, q, 1e-6*q);
    }
}


// The flag that the well solvers read: true in the last outer iteration of
// every step only, and no model is corrected with the models switch off
struct finalIterationCase
{
    const char* name;
    int nOuterCorrectors;
    bool models;
    std::vector<int> flags;
    const char* pimple = "";
};

class finalOuterIteration
:
    public ::testing::TestWithParam<finalIterationCase>
{};

TEST_P(finalOuterIteration, isSetForTheLastOuterIterationOfEachStep)
{
    const finalIterationCase p = GetParam();

    steadyCore c
    (
        std::string("endTime 2;\ndeltaT 1;\nwriteControl timeStep;\n")
      + "writeInterval 10;\nlibs (\"" + ZAVRON_PROBE_LIB + "\");",
        "nOuterCorrectors " + std::to_string(p.nOuterCorrectors) + ";"
      + " models " + (p.models ? "on" : "off") + "; " + p.pimple
    );
    c.write
    (
        "constant/fvModels",
        flowCase::header("dictionary", "fvModels", "constant")
      + "probe { type finalIterationProbe; }\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    std::vector<int> flags;
    for (const std::string& line : linesWith(r.output, "finalOuterIteration "))
    {
        flags.push_back(std::stoi(line.substr(line.find(' ') + 1)));
    }
    EXPECT_EQ(flags, p.flags) << r.output;
}

INSTANTIATE_TEST_SUITE_P
(
    cases, finalOuterIteration,
    ::testing::Values
    (
        // Every outer corrector corrects its models for its pressure,
        // which it solves first, then for its transport: only the
        // transport's correction of a step's last corrector is final
        finalIterationCase{"oneOuterCorrector", 1, true, {0, 1, 0, 1}},
        finalIterationCase
        {
            "threeOuterCorrectors", 3, true,
            {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1}
        },
        finalIterationCase{"modelsOff", 3, false, {}},
        // Converged outer correctors end the loop early, after a final
        // corrector: the steady pressure is solved in the first corrector
        // of the first step, so the third is its final one; the second
        // step starts converged and its second corrector is the final one
        finalIterationCase
        {
            "convergedOuterCorrectors", 10, true,
            {0, 0, 0, 0, 0, 1, 0, 0, 0, 1},
            "outerCorrectorResidualControl"
            " { p_rgh { tolerance 1e-7; relTol 0; } }"
        }
    ),
    [](const ::testing::TestParamInfo<finalIterationCase>& i)
    {
        return i.param.name;
    }
);


// * * * * * * * * * * * * * * * Phase transport * * * * * * * * * * * * * //

namespace
{

//- The waterflood of the core with compressible water and, besides the
//  outlet, a producer at a bottom-hole pressure of 0.99 bar in cell 14; the
//  producer's water rate and the phase densities written with the fields
struct producingCore
:
    public waterflood
{
    producingCore()
    :
        waterflood(20, 6000)
    {
        write
        (
            "constant/fvModels",
            header("dictionary", "fvModels", "constant")
          + "producer\n{\n    type bhpProd;\n    selectionMode points;\n"
            "    points ((0.725 0.05 0.05));\n    wellRadius 0.001;\n"
            "    Pbh constant 0.99e5;\n"
            "    fieldValues { U.water (0 0 0); U.oil (0 0 0); }\n}\n"
        );
    }

    //- The controlDict with binary writing every writeInterval steps of
    //  100 s and the producer's rates and the densities written too
    void control(double endTime, int writeInterval) const
    {
        std::ostringstream os;
        os  << "endTime " << endTime << ";\ndeltaT 100;\n"
            << "writeControl timeStep;\nwriteInterval " << writeInterval
            << ";";
        writeBinaryControl
        (
            os.str(),
            "producer.water producer.oil thermo:rho.water thermo:rho.oil"
        );
    }

    //- Mass of a phase at a written time
    double mass(const std::string& time, const std::string& phase) const
    {
        const std::vector<double> alpha(scalars(time, "alpha." + phase));
        const std::vector<double> rho(scalars(time, "thermo:rho." + phase));
        const double V = 1*0.1*0.1/20;
        double m = 0;
        for (size_t i = 0; i < alpha.size(); ++i)
        {
            m += alpha[i]*rho[i]*V;
        }
        return m;
    }
};

std::string timeName(double t)
{
    std::ostringstream os;
    os  << t;
    return os.str();
}

} // End anonymous namespace


// A run stopped at T/2 and continued from its fields ends with the fields
// of the uninterrupted run, in both momentum forms, with a producer
class restart : public ::testing::TestWithParam<bool> {};

TEST_P(restart, continuesTheUninterruptedRun)
{
    producingCore c;
    c.control(4000, 20);
    c.writeSolution("fluidStaticInitialisation no;", GetParam());

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<std::string> fields
    {
        "alpha.water", "alpha.oil", "p_rgh", "p", "phi", "alphaRhoPhi.water"
    };
    std::vector<std::vector<double>> uninterrupted;
    for (const std::string& field : fields)
    {
        uninterrupted.push_back(c.scalars("4000", field));
    }

    ASSERT_EQ(c.run("rm -r 4000").status, 0);
    c.startFromLatestTime();
    const runResult rr = c.runSolver();
    ASSERT_EQ(rr.status, 0) << rr.output;
    ASSERT_NE(rr.output.find("Time = 2100"), std::string::npos);

    for (size_t fieldi = 0; fieldi < fields.size(); ++fieldi)
    {
        SCOPED_TRACE(fields[fieldi]);
        const std::vector<double> continued(c.scalars("4000", fields[fieldi]));
        const std::vector<double>& expected = uninterrupted[fieldi];
        ASSERT_EQ(continued.size(), expected.size());
        double scale = 0;
        for (const double v : expected)
        {
            scale = std::max(scale, std::abs(v));
        }
        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_NEAR(continued[i], expected[i], 1e-10*scale) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    bothForms, restart, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& i) { return form(i.param); }
);


// From the first step on, the water in the core is the injected rate times
// the time: the first transport moves the phases with the fluxes of the
// start fields' pressure
TEST(firstSteps, waterInPlaceIsTheInjectedRateTimesTheTime)
{
    waterflood c(20);
    c.writeControl
    (
        "endTime 500;\ndeltaT 100;\nwriteControl timeStep;\nwriteInterval 1;"
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const rockSpec& rock = c.flowCase::rock();
    const double V = rock.Lx*rock.Ly*rock.Lz/rock.nx;
    const double rate = waterflood::u*rock.Ly*rock.Lz;
    for (int n = 1; n <= 5; ++n)
    {
        const double t = 100*n;
        const std::vector<double> alpha(c.scalars(timeName(t), "alpha.water"));
        EXPECT_NEAR(V*sum(alpha), rate*t, 1e-12*rate*t) << "t = " << t;
    }
}


// A closed column of two compressible fluids segregating with one outer
// iteration per step: each fluid's mass stays what it was at the start
TEST(massBalance, closedCompressibleColumnKeepsEachMass)
{
    const double R = 6000, T = 350;
    fluidSpec water("water", 1000), oil("oil", 800, 2e-3);
    water.R = R;
    oil.R = 3*R;
    water.alpha = oil.alpha = "uniform 0.1";
    flowCase c(column::rock(), {water, oil}, "uniform 1e7", "");
    c.writeControl
    (
        "endTime 10000;\ndeltaT 1000;\nwriteControl timeStep;\n"
        "writeInterval 1;\nfunctions { rho { type writeObjects;"
        " libs (\"libutilityFunctionObjects.so\");"
        " objects (thermo:rho.water thermo:rho.oil); writeOption anyWrite;"
        " writeControl writeTime; } }"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const double V = 1*1*0.5;
    for (const fluidSpec& f : {water, oil})
    {
        // At the start, the density of the start pressure
        const double m0 = 20*0.1*(f.rho + 1e7/(f.R*T))*V;
        for (int n = 1; n <= 10; ++n)
        {
            const std::string t(timeName(1000*n));
            const std::vector<double> alpha(c.scalars(t, "alpha." + f.name));
            const std::vector<double> rho(c.scalars(t, "thermo:rho." + f.name));
            double m = 0;
            for (size_t i = 0; i < alpha.size(); ++i)
            {
                m += alpha[i]*rho[i]*V;
            }
            EXPECT_NEAR(m, m0, 1e-12*m0) << f.name << " at " << t;
        }
    }

    // and they did segregate
    const std::vector<double> alpha(c.scalars("10000", "alpha.water"));
    EXPECT_GT(alpha.front(), alpha.back());
}


// With injection through a boundary, an outlet and a producer, each step
// changes the water's mass by the mass that crossed the boundary and the
// producer's rate, both as written for that step, times the step
TEST(massBalance, boundaryFluxesAndSourcesCloseTheBalanceStepByStep)
{
    producingCore c;
    c.control(2000, 1);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    for (const std::string phase : {"water", "oil"})
    {
        double produced = 0;
        for (int n = 2; n <= 20; ++n)
        {
            const std::string t0(timeName(100*(n - 1))), t(timeName(100*n));
            double net = 0;
            for (const std::string patch : {"xmin", "xmax"})
            {
                net -= c.patchScalars(t, "alphaRhoPhi." + phase, patch)[0];
            }
            const double rate = sum(c.scalars(t, "producer." + phase));
            produced -= 100*rate;

            const double m0 = c.mass(t0, phase), m = c.mass(t, phase);
            EXPECT_NEAR(m - m0, 100*(net + rate), 1e-12*m)
                << phase << ", step to " << t;
        }
        if (phase == "oil")
        {
            // The producer took a share of the oil
            EXPECT_GT(produced, 0);
        }
    }
}


namespace
{

// Oil held at its residual saturation below a stable contact and water at
// its connate saturation above it (kr = 0 below S = 0.2) stay where they
// are: nothing drains through the contact, beyond the round-off of the
// first pressure solution (which takes p_rgh from 1e7 Pa to equilibrium).
// Run on nProcs processors, the column cut at the contact
void expectContactStaysPut(const int nProcs)
{
    std::vector<double> water, oil;
    for (int k = 0; k < 20; ++k)
    {
        const bool below = k < 10;
        water.push_back(below ? 0.16 : 0.04);
        oil.push_back(below ? 0.04 : 0.16);
    }
    fluidSpec w("water"), o("oil", 800, 2e-3);
    w.alpha = scalarList(water);
    o.alpha = scalarList(oil);
    for (fluidSpec* f : {&w, &o})
    {
        f->Smin = 0.2;
        f->Smax = 0.8;
    }
    flowCase c(column::rock(), {w, o}, "uniform 1e7", "");
    c.write
    (
        "constant/hRef",
        flowCase::header("uniformDimensionedScalarField", "hRef", "constant")
      + "dimensions [0 1 0 0 0 0 0];\nvalue 5;\n"
    );
    c.writeControl
    (
        "endTime 100000;\ndeltaT 1000;\nwriteControl timeStep;\n"
        "writeInterval 50;"
    );

    if (nProcs == 1)
    {
        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << r.output;
    }
    else
    {
        const runResult d = c.decompose(1, 1, nProcs);
        ASSERT_EQ(d.status, 0) << d.output;
        const runResult r = c.runParallel("zavronFoam", nProcs);
        ASSERT_EQ(r.status, 0) << r.output;
        const runResult rec = c.run("reconstructPar");
        ASSERT_EQ(rec.status, 0) << rec.output;
    }

    for (const std::string phase : {"water", "oil"})
    {
        const std::vector<double>& start = phase == "water" ? water : oil;
        const std::vector<double> half(c.scalars("50000", "alpha." + phase));
        const std::vector<double> end(c.scalars("100000", "alpha." + phase));
        for (int k = 0; k < 20; ++k)
        {
            // A steady drain of 1e-13 per second would move 5e-9 in the
            // second half of the run
            EXPECT_NEAR(end[k], half[k], 1e-12) << phase << " in cell " << k;
            EXPECT_NEAR(end[k], start[k], 1e-11) << phase << " in cell " << k;
        }
    }
}

} // End anonymous namespace


TEST(stableContact, phasesAtTheirResidualSaturationsStayPut)
{
    expectContactStaysPut(1);
}


// Before anything has flowed, a processor face takes, as an internal face,
// the mobility of the cell that gravity drives each phase from: none
TEST(stableContact, phasesStayPutWhenTheContactIsAProcessorFace)
{
    expectContactStaysPut(2);
}


// * * * * * * * * * * * * * * * Pore filling * * * * * * * * * * * * * * * //

namespace
{

//- The waterflood of the core whose injection starts (or stops) at 1000 s
//  (half the rate at 1000 s). With an outlet surge, the oil is compressible
//  and the outlet's pressure drops to -1e9 Pa at 1000 s alone: the oil's
//  transport cannot follow the step to 1000 s, which does not stand
struct delayedWaterflood
:
    public waterflood
{
    const bool stops;

    delayedWaterflood
    (
        bool adjustTimeStep,
        bool stops = false,
        bool outletSurge = false
    )
    :
        waterflood(20),
        stops(stops)
    {
        const double u0 = stops ? u/porosity : 0;
        const double u1 = stops ? 0 : u/porosity;
        std::ostringstream U;
        U   << "type uniformFixedValue; uniformValue table ((0 (" << u0
            << " 0 0)) (999 (" << u0 << " 0 0)) (1001 (" << u1 << " 0 0)));";
        write
        (
            "0/U.water",
            std::regex_replace
            (
                read("0/U.water"),
                std::regex("xmin \\{[^}]*\\}"),
                "xmin { " + U.str() + " }"
            )
        );
        if (outletSurge)
        {
            write
            (
                "constant/thermophysicalProperties.oil",
                std::regex_replace
                (
                    std::regex_replace
                    (
                        read("constant/thermophysicalProperties.oil"),
                        std::regex("rhoConst"),
                        "perfectFluid"
                    ),
                    std::regex("rho 800;"),
                    "R 3000; rho0 800;"
                )
            );
            write
            (
                "0/p_rgh",
                std::regex_replace
                (
                    read("0/p_rgh"),
                    std::regex("xmax \\{[^}]*\\}"),
                    "xmax { type uniformFixedValue; uniformValue table"
                    " ((0 1e5) (999 1e5) (1000 -1e9) (1001 1e5));"
                    " value uniform 1e5; }"
                )
            );
        }
        writeControl
        (
            std::string("endTime 2000;\ndeltaT 100;\nwriteControl timeStep;\n")
          + "writeInterval 1;\nadjustTimeStep "
          + (adjustTimeStep ? "yes" : "no") + ";\nmaxDeltaT 100;"
        );
    }

//- Share of the full injection rate at a time
    double rate(double t) const
    {
        const double f = std::min(std::max((t - 999)/2, 0.0), 1.0);
        return stops ? 1 - f : f;
    }
};

//- The time directories a serial run wrote, the start time excluded
std::vector<std::string> writtenTimes(const foamTestCase& c)
{
    std::vector<std::string> times;
    for (const auto& entry : std::filesystem::directory_iterator(c.dir()))
    {
        const std::string name(entry.path().filename().string());
        char* end = nullptr;
        const double t = std::strtod(name.c_str(), &end);
        if (*end == '\0' && t > 0)
        {
            times.push_back(name);
        }
    }
    return times;
}

} // End anonymous namespace


// One outer corrector: the step to 1000 s, in which the injection starts
// (or stops), moves the phases with the fluxes of its own pressure, which
// knows the new rate. With adjustable and fixed steps no step is cut, every
// written field fills the pores to 1e-8, and the water in place is what
// was injected
struct rateJumpCase
{
    bool stops;
    bool adjustTimeStep;
};

class rateJump : public ::testing::TestWithParam<rateJumpCase> {};

TEST_P(rateJump, theStepOfTheJumpFillsThePores)
{
    const rateJumpCase p = GetParam();
    delayedWaterflood c(p.adjustTimeStep, p.stops);
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "Step cut: ").empty()) << r.output;

    const rockSpec& rock = c.flowCase::rock();
    const double V = rock.Lx*rock.Ly*rock.Lz/rock.nx;
    const double rate = waterflood::u*rock.Ly*rock.Lz;
    const std::vector<std::string> times(writtenTimes(c));
    ASSERT_GE(times.size(), 20u);
    for (const std::string& time : times)
    {
        const std::vector<double> water(c.scalars(time, "alpha.water"));
        const std::vector<double> oil(c.scalars(time, "alpha.oil"));
        for (size_t i = 0; i < water.size(); ++i)
        {
            EXPECT_NEAR(water[i] + oil[i], porosity, 1e-8*porosity)
                << "cell " << i << " at " << time;
        }
    }

    // Every step injects the rate of its end
    std::vector<double> steps{0};
    for (const double t : printedTimes(r.output))
    {
        steps.push_back(t);
    }
    ASSERT_NEAR(steps.back(), 2000, 1e-9);
    double injected = 0;
    for (size_t n = 1; n < steps.size(); ++n)
    {
        injected += c.rate(steps[n])*rate*(steps[n] - steps[n - 1]);
    }
    const std::vector<double> water(c.scalars("2000", "alpha.water"));
    EXPECT_NEAR(V*sum(water), injected, 1e-12*injected);
}

INSTANTIATE_TEST_SUITE_P
(
    injection, rateJump,
    ::testing::Values
    (
        rateJumpCase{false, true},
        rateJumpCase{true, true},
        rateJumpCase{false, false},
        rateJumpCase{true, false}
    ),
    [](const ::testing::TestParamInfo<rateJumpCase>& i)
    {
        return
            std::string(i.param.stops ? "injectionStops" : "injectionStarts")
          + (i.param.adjustTimeStep ? "Adjusted" : "Fixed");
    }
);


// A pressure solved to a loose relative tolerance leaves each cell a volume
// imbalance that the pressure's own solution accounts for: a step of one
// outer corrector is not solved again for it (that would only repeat the
// tolerance's share), and its cells stay within the step's fill check
TEST(looseTolerance, aStepIsNotSolvedAgainForWhatThePressureSolverLeft)
{
    waterflood c(100);
    c.writeControl
    (
        "endTime 4000;\ndeltaT 100;\nwriteControl timeStep;\n"
        "writeInterval 40;"
    );
    c.writeSolution
    (
        "fluidStaticInitialisation no;",
        false,
        "solver PCG; preconditioner none; tolerance 1e-14; relTol 1e-3;"
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(linesWith(r.output, "Step solved again").empty()) << r.output;
    EXPECT_TRUE(linesWith(r.output, "Step cut").empty()) << r.output;

    const std::vector<double> water(c.scalars("4000", "alpha.water"));
    const std::vector<double> oil(c.scalars("4000", "alpha.oil"));
    for (size_t i = 0; i < water.size(); ++i)
    {
        EXPECT_NEAR(water[i] + oil[i], porosity, 1e-3*porosity) << i;
    }
}


// With a fixed time step a step that does not stand stops the run, naming
// where and when, and writes nothing of that step
TEST(outletSurge, withAFixedStepTheRunStopsNamingTheCellAndTheTime)
{
    delayedWaterflood c(false, false, true);
    const runResult r = c.runSolver();
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_FALSE
    (
        linesWith(r.output, "The step cannot stand: the phase transport").empty()
    ) << r.output;
    EXPECT_NE(r.output.find("cell at ("), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("at time 1000"), std::string::npos) << r.output;
    EXPECT_TRUE(c.exists("900/alpha.water"));
    EXPECT_FALSE(c.exists("1000"));
}


// The repeated step starts from the fields of the step's start, not from
// the pressure, fluxes and densities of the attempt that failed: the step
// from 900 s that was cut to 50 s gives what a run from the fields written
// at 900 s gives with a 50 s step
TEST(cutStep, startsFromTheFieldsOfTheStepStart)
{
    delayedWaterflood cut(true, false, true);
    const runResult r = cut.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE
    (
        r.output.find("repeated from time 900 with deltaT = 50"),
        std::string::npos
    ) << r.output;

    delayedWaterflood fixed(false, false, true);
    fixed.writeControl
    (
        "endTime 900;\ndeltaT 100;\nwriteControl timeStep;\nwriteInterval 1;"
    );
    ASSERT_EQ(fixed.runSolver().status, 0);
    fixed.startFromLatestTime();
    fixed.write
    (
        "system/controlDict",
        std::regex_replace
        (
            std::regex_replace
            (
                fixed.read("system/controlDict"),
                std::regex("endTime 900;"),
                "endTime 950;"
            ),
            std::regex("deltaT 100;"),
            "deltaT 50;"
        )
    );
    const runResult f = fixed.runSolver();
    ASSERT_EQ(f.status, 0) << f.output;

    for (const std::string field : {"alpha.water", "alpha.oil", "p_rgh"})
    {
        const std::vector<double> a(cut.scalars("950", field));
        const std::vector<double> b(fixed.scalars("950", field));
        ASSERT_EQ(a.size(), b.size());
        const double scale =
            std::max(*std::max_element(b.begin(), b.end()), porosity);
        for (size_t i = 0; i < a.size(); ++i)
        {
            EXPECT_NEAR(a[i], b[i], 1e-10*scale) << field << " cell " << i;
        }
    }
}


// A step that changes a saturation by more than twice the time-step
// control's target (0.2 by default) does not stand with adjustTimeStep on:
// the run's first step, water flooding the whole core, is repeated shorter
// by the target over the change until it stays within twice the target,
// and so is every step after it. With a fixed step the run takes the step
// as asked
TEST(cutStep, aStepFarBeyondTheTargetChangeIsRepeatedShorter)
{
    // A first step of 20000 s, written at every step
    const auto flood = [](waterflood& c, const std::string& adjust)
    {
        c.writeControl
        (
            "endTime 20000;\ndeltaT 20000;\nwriteControl timeStep;\n"
            "writeInterval 1;\n" + adjust
        );
        return c.runSolver();
    };

    waterflood c(20);
    const runResult r = flood(c, "adjustTimeStep yes;\nmaxDeltaT 20000;");
    ASSERT_EQ(r.status, 0) << r.output;

    // The first cut: the change it names and the step it repeats
    const std::vector<std::string> cuts
    (
        linesWith(r.output, "Step cut: the saturation of water changed by ")
    );
    ASSERT_FALSE(cuts.empty()) << r.output;
    const std::string& cut = cuts.front();
    const double change =
        std::stod(cut.substr(cut.find("changed by ") + 11));
    const double step =
        std::stod(cut.substr(cut.find("in the step to ") + 15));
    const double repeated =
        std::stod(cut.substr(cut.find("with deltaT = ") + 14));
    EXPECT_GT(change, 0.4);
    EXPECT_NEAR(repeated, step*0.2/change, 1e-6*repeated) << cut;

    // Every step that stood (the time names as printed) changed no
    // saturation by more than 0.4
    std::vector<double> before(c.scalars("0", "alpha.water"));
    std::vector<std::string> stood;
    for (const std::string& line : linesWith(r.output, "Time = "))
    {
        if (line.rfind("Time = ", 0) != 0)
        {
            continue;
        }
        const std::string t(line.substr(7));
        while (!stood.empty() && std::stod(stood.back()) >= std::stod(t))
        {
            stood.pop_back();
        }
        stood.push_back(t);
    }
    ASSERT_GT(stood.size(), 2u);
    ASSERT_NEAR(std::stod(stood.back()), 20000, 1e-6);
    for (const std::string& t : stood)
    {
        const std::vector<double> after(c.scalars(t, "alpha.water"));
        double largest = 0;
        for (size_t i = 0; i < after.size(); ++i)
        {
            largest =
                std::max(largest, std::abs(after[i] - before[i])/porosity);
        }
        EXPECT_LE(largest, 0.4 + 1e-12) << "step to " << t;
        before = after;
    }

    // A fixed step is taken as it is
    waterflood fixed(20);
    const runResult f = flood(fixed, "");
    ASSERT_EQ(f.status, 0) << f.output;
    EXPECT_TRUE(linesWith(f.output, "Step cut").empty()) << f.output;
}


// After the cut steps at 1000 s the step grows back to maxDeltaT, the
// write interval, and lands on the write times (fitting the steps to the
// write times by rounding their number would hold them at 50 s)
TEST(cutStep, stepRegrowsToMaxDeltaTWhateverTheWriteInterval)
{
    delayedWaterflood c(true, false, true);
    c.writeControl
    (
        "endTime 2000;\ndeltaT 100;\nwriteControl adjustableRunTime;\n"
        "writeInterval 100;\nadjustTimeStep yes;\nmaxDeltaT 100;"
    );
    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_FALSE(linesWith(r.output, "Step cut: ").empty()) << r.output;

    // The steps that stood
    std::vector<double> steps{0};
    for (const double t : printedTimes(r.output))
    {
        while (steps.back() >= t)
        {
            steps.pop_back();
        }
        steps.push_back(t);
    }
    ASSERT_NEAR(steps.back(), 2000, 1e-9);

    // Once the front's saturation change allows it (from 1500 s), every
    // step is 100 s, not half of it
    for (size_t n = 1; n < steps.size(); ++n)
    {
        if (steps[n - 1] >= 1500 - 1e-9)
        {
            EXPECT_NEAR(steps[n] - steps[n - 1], 100, 1e-9)
                << "to " << steps[n];
        }
    }
    for (int w = 100; w <= 2000; w += 100)
    {
        EXPECT_TRUE(c.exists(std::to_string(w) + "/alpha.water")) << w;
    }
}


// The quarter five-spot of the benchmark on 20 x 20 cells, 800 days, with
// the step allowed a Courant number of 5 on the total flux: no written
// field overfills a cell's pores, and the producer's water cut rises
// smoothly after breakthrough, without jumps from one step to the next
TEST(poreFilling, fiveSpotFillsThePoresAndItsWaterCutRisesSmoothly)
{
    foamTestCase c;
    ASSERT_EQ
    (
        c.run
        (
            "python3 '" ZAVRON_SOURCE_DIR "/bench/makeFiveSpot' . 20 800"
            " && blockMesh"
        ).status,
        0
    );
    c.write
    (
        "constant/phaseProperties",
        std::regex_replace
        (
            c.read("constant/phaseProperties"),
            std::regex("timeStepControl \\{[^}]*\\}"),
            "timeStepControl { maxDeltaAlpha 0.2; maxCo 5; }"
        )
    );
    c.write
    (
        "system/controlDict",
        std::regex_replace
        (
            c.read("system/controlDict"),
            std::regex("writeInterval [0-9]+"),
            "writeInterval 1"
        )
    );

    const runResult r = c.run("zavronFoam");
    ASSERT_EQ(r.status, 0) << r.output;

    // The written times in order
    std::vector<std::pair<double, std::string>> times;
    {
        std::istringstream is(c.run("ls -d [0-9]*").output);
        std::string name;
        while (is >> name)
        {
            if (name != "0")
            {
                times.push_back({std::stod(name), name});
            }
        }
        std::sort(times.begin(), times.end());
    }
    ASSERT_GT(times.size(), 50u);

    double wc0 = 0;
    for (const auto& time : times)
    {
        const std::string& t = time.second;
        const std::vector<double> w
        (
            internalValues(c.read(t + "/alpha.water"), 400)
        );
        const std::vector<double> o
        (
            internalValues(c.read(t + "/alpha.oil"), 400)
        );
        for (size_t i = 0; i < w.size(); ++i)
        {
            EXPECT_LE(w[i] + o[i], 0.2*(1 + 1e-3))
                << "cell " << i << " at " << t;
        }

        const double qw =
            patchValues(c.read(t + "/alphaPhi.water"), "producer")[0];
        const double qo =
            patchValues(c.read(t + "/alphaPhi.oil"), "producer")[0];
        const double wc = qw/(qw + qo);
        if (wc0 > 0.01)
        {
            EXPECT_LT(std::abs(wc - wc0), 0.1) << "water cut at " << t;
        }
        wc0 = wc;
    }
    // Water broke through
    EXPECT_GT(wc0, 0.5);
}


// Water imbibes into an oil-filled core under a strong capillary pressure
// (Brooks-Corey, pd 1e4 Pa): the explicit diffusive limit of the step is
// about 150 s here. At 2000 s steps the saturation stays within [0, 1], the
// fluids fill the pores, and the profile is that of 20 s steps to within
// the time discretisation
TEST(capillaryWaterflood, stepsFarAboveTheDiffusiveLimitStayBounded)
{
    const std::string pc =
        "(water in oil) { type BrooksCorey; pd 1e4; lambda 2; Smin 0;"
        " Smax 1; }";

    std::vector<std::vector<double>> profiles;
    for (const double deltaT : {20.0, 2000.0})
    {
        waterflood c(20, 0, pc);
        std::ostringstream control;
        control
            << "endTime 8000;\ndeltaT " << deltaT
            << ";\nwriteControl runTime;\nwriteInterval 2000;";
        c.writeControl(control.str());
        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << r.output;

        for (const std::string t : {"2000", "4000", "6000", "8000"})
        {
            const std::vector<double> w(c.scalars(t, "alpha.water"));
            const std::vector<double> o(c.scalars(t, "alpha.oil"));
            for (size_t i = 0; i < w.size(); ++i)
            {
                EXPECT_GE(w[i], 0) << "cell " << i << " at " << t;
                EXPECT_LE(w[i], porosity*(1 + 1e-12)) << i << " at " << t;
                EXPECT_NEAR(w[i] + o[i], porosity, 1e-3*porosity)
                    << "cell " << i << " at " << t;
            }
        }
        profiles.push_back(c.scalars("8000", "alpha.water"));
    }

    // A mean difference of 0.03 in saturation
    double diff = 0;
    for (size_t i = 0; i < profiles[0].size(); ++i)
    {
        diff += std::abs(profiles[1][i] - profiles[0][i])/porosity;
    }
    EXPECT_LT(diff/profiles[0].size(), 0.05);
}
