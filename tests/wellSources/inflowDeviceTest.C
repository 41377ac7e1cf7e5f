/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Face-zone device frame and the laws of the inflow device, the
    quadratic-loss device and the prescribed face-zone pressure loss.

    The laws are checked through the steady momentum balance of a uniform
    pipe flow: the drag that the source matrix exerts on the fluid, divided
    by the pipe's cross-section, is the pressure drop across the device,
    compared with the published law evaluated here.

\*---------------------------------------------------------------------------*/

#include "deviceTests.H"
#include "faceZoneDevice.H"
#include "faceZoneSource.H"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Foam;
using namespace Foam::test;

namespace
{

std::string statoilEntry(const std::string& extra = "")
{
    return
        "type Statoil; rho rho; mu mu; phi phi; rhoRef 1000; muRef 1e-3;"
        " A 5e7; x 2.1; y 0.7; " + extra;
}

// The published autonomous inflow-device law
double statoilLaw
(
    double rho, double mu, double Q,
    double A = 5e7, double x = 2.1, double y = 0.7,
    double rhoRef = 1000, double muRef = 1e-3
)
{
    return A*(rho*rho/rhoRef)*std::pow(muRef/mu, y)*std::pow(Q, x);
}

} // End anonymous namespace


TEST(faceZoneDevice, missingZoneAndBoundaryZoneAreFatal)
{
    pipeCase c;
    // A second zone on the inlet patch
    c.write
    (
        "system/topoSetDict",
        foamTestCase::header("dictionary", "topoSetDict", "system")
      + "actions\n(\n"
        " { name inlet; type faceSet; action new; source boxToFace;"
        " box (-0.01 -1 -1) (0.01 1 1); }\n"
        " { name inlet; type faceZoneSet; action new; source setToFaceZone;"
        " faceSet inlet; }\n);\n"
    );
    ASSERT_EQ(c.run("topoSet").status, 0);

    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 1000, 1e-3, vector(0.1, 0, 0));

    std::string msg = fatalMessage([&]{ newModel(mesh, "noZone", statoilEntry()); });
    EXPECT_NE(msg.find("no face zone noZone"), std::string::npos) << msg;

    msg = fatalMessage([&]{ newModel(mesh, "inlet", statoilEntry()); });
    EXPECT_NE(msg.find("boundary face"), std::string::npos) << msg;
    EXPECT_NE(msg.find("xmin"), std::string::npos) << msg;
}


TEST(faceZoneDevice, targetFieldsFollowTheUNamesRule)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 1000, 1e-3, vector(0.1, 0, 0));

    struct ruleCase
    {
        std::string entry;
        wordList expected;
    };
    const std::vector<ruleCase> cases =
    {
        {statoilEntry("UNames (U.oil U.water); U Ux;"), {"U.oil", "U.water"}},
        {statoilEntry("U Ux;"), {"Ux"}},
        {statoilEntry(), {"U"}},
        {"type fiv; Cexp constant 1; rho rho; U Uw;", {"Uw"}},
        {"type fiv; Cexp constant 1; rho rho; U Uw; UNames (U.a);", {"U.a"}},
    };

    for (const ruleCase& rc : cases)
    {
        autoPtr<fvModel> m = newModel(mesh, "valve", rc.entry);
        EXPECT_EQ(m->addSupFields(), rc.expected) << rc.entry;
        for (const word& w : rc.expected)
        {
            EXPECT_TRUE(m->addsSupToField(w));
        }
        EXPECT_FALSE(m->addsSupToField("p"));
    }

    // "U" is required where the law reads the velocity
    const std::string msg = fatalMessage
    ([&]{
        newModel(mesh, "valve", "type fiv; Cexp constant 1; rho rho;");
    });
    EXPECT_NE(msg.find("Entry 'U' not found"), std::string::npos) << msg;
}


TEST(faceZoneDevice, formsApplyTheSinkAtTheMasterCellsWeightedByPhase)
{
    pipeSpec p;
    p.ny = 2;
    pipeCase c(p);
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 900, 2e-3, vector(0.2, 0, 0));

    volScalarField alpha
    (
        IOobject("alpha", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("a", dimless, 0)
    );
    forAll(alpha, celli)
    {
        alpha[celli] = 0.1 + 0.05*celli;
    }

    autoPtr<fvModel> m = newModel(mesh, "valve", statoilEntry());
    m->correct();
    const auto& dev = refCast<const fv::faceZoneDevice>(m());
    ASSERT_EQ(dev.cells().size(), 2);

    // Master cells: the downstream neighbours of the zone faces
    for (const label celli : dev.cells())
    {
        EXPECT_GT(mesh.C()[celli].x(), 0.5);
    }

    tmp<fvMatrix<vector>> S0(momentumSource(*f.U));
    tmp<fvMatrix<vector>> S1(momentumSource(*f.U));
    tmp<fvMatrix<vector>> S2(momentumSource(*f.U));
    m->addSup(S0.ref(), "U");
    m->addSup(*f.mu, S1.ref(), "U");       // the density is not used
    m->addSup(alpha, *f.rho, S2.ref(), "U");

    forAll(mesh.C(), celli)
    {
        const label i = dev.cells().find(celli);
        const scalar Sp = (i < 0) ? 0 : dev.Sp()[i];
        EXPECT_DOUBLE_EQ(S0->diag()[celli], -Sp);
        EXPECT_DOUBLE_EQ(S1->diag()[celli], -Sp);
        EXPECT_DOUBLE_EQ(S2->diag()[celli], -alpha[celli]*Sp);
        EXPECT_EQ(S0->source()[celli], vector::zero);
    }
}


TEST(Statoil, steadyPressureDropFollowsTheDeviceLaw)
{
    struct lawCase
    {
        int ny;
        double rho, mu, Q;
    };

    // Two fluids (water, oil) at two rates, through zones of one and two
    // faces
    const std::vector<lawCase> cases =
    {
        {1, 1000, 1e-3, 1e-3},
        {1, 1000, 1e-3, 3e-3},
        {2, 820, 8e-3, 1e-3},
        {2, 820, 8e-3, 3e-3},
    };

    for (const lawCase& lc : cases)
    {
        pipeSpec p;
        p.ny = lc.ny;
        pipeCase c(p);
        const fvMesh& mesh = c.mesh();
        flowFields f(mesh, lc.rho, lc.mu, vector::zero);

        autoPtr<fvModel> m = newModel(mesh, "valve", statoilEntry());
        const double dp =
            pressureDrop(c, m(), f, vector(lc.Q/c.area(), 0, 0));

        EXPECT_NEAR(dp, statoilLaw(lc.rho, lc.mu, lc.Q), 1e-9*dp)
            << lc.rho << ' ' << lc.Q;

        // Reversed flow: the same drop against the flow
        EXPECT_NEAR
        (
            pressureDrop(c, m(), f, vector(-lc.Q/c.area(), 0, 0)),
            dp,
            1e-9*dp
        );
    }
}


TEST(Statoil, floorsAndRereading)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 1000, 1e-3, vector::zero);
    const scalar V = mesh.V()[0];

    // No flow, x > 1: k = 0 and the floor 1e4 applies
    {
        autoPtr<fvModel> m = newModel(mesh, "valve", statoilEntry());
        m->correct();
        const auto& dev = refCast<const fv::faceZoneDevice>(m());
        EXPECT_DOUBLE_EQ(dev.Sp()[0], 1e4*V);
    }

    // x = 1: k = dp/(L U) does not depend on the rate
    {
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve",
            "type Statoil; rho rho; mu mu; phi phi; rhoRef 1000;"
            " muRef 1e-3; A 1e8; x 1; y 0;"
        );
        const auto& dev = refCast<const fv::faceZoneDevice>(m());
        const double L = 0.1;
        for (const double U : {0.0, 0.5})
        {
            f.setU(vector(U, 0, 0));
            m->correct();
            EXPECT_NEAR(dev.Sp()[0], 1e8*1000*c.area()/L*V, 1e-6*dev.Sp()[0]);
        }
    }

    // No flow, x < 1: finite, the mean speed floored at 1e-4 m/s
    {
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve",
            "type Statoil; rho rho; mu mu; phi phi; rhoRef 1000;"
            " muRef 1e-3; A 1e6; x 0.5; y 0;"
        );
        f.setU(vector::zero);
        m->correct();
        const auto& dev = refCast<const fv::faceZoneDevice>(m());
        const double Qmin = 1e-4*c.area();
        const double k = 1e6*1000*std::pow(Qmin, -0.5)*c.area()/0.1;
        EXPECT_NEAR(dev.Sp()[0], k*V, 1e-9*k*V);
    }

    // read with a new "A" changes the next correct
    {
        autoPtr<fvModel> m = newModel(mesh, "valve", statoilEntry());
        const double dp1 = pressureDrop(c, m(), f, vector(0.3, 0, 0));

        IStringStream is(statoilEntry().replace(statoilEntry().find("A 5e7"), 5, "A 1e8"));
        EXPECT_TRUE(m->read(dictionary(is)));
        const double dp2 = pressureDrop(c, m(), f, vector(0.3, 0, 0));
        EXPECT_NEAR(dp2, 2*dp1, 1e-9*dp2);
    }
}


TEST(fiv, steadyPressureDropIsHalfCexpRhoUSquared)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();

    for (const double rho : {1000.0, 750.0})
    {
        flowFields f(mesh, rho, 1e-3, vector::zero);
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve", "type fiv; Cexp constant 1.5; rho rho; U U;"
        );

        for (const double U : {0.2, 1.3})
        {
            const double dp = pressureDrop(c, m(), f, vector(U, 0, 0));
            EXPECT_NEAR(dp, 0.5*1.5*rho*U*U, 1e-9*dp) << rho << ' ' << U;
        }

        // No flow, no resistance: no floor
        f.setU(vector::zero);
        m->correct();
        EXPECT_EQ(refCast<const fv::faceZoneDevice>(m()).Sp()[0], 0);
    }
}


TEST(fiv, lossCoefficientFollowsTime)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 1000, 1e-3, vector::zero);

    autoPtr<fvModel> m = newModel
    (
        mesh, "valve",
        "type fiv; Cexp table ((0 1) (10 3)); rho rho; U U;"
    );

    c.time().setTime(scalar(5), 1);
    const double dp = pressureDrop(c, m(), f, vector(0.5, 0, 0));
    EXPECT_NEAR(dp, 0.5*2*1000*0.25, 1e-9*dp);
}


TEST(faceZoneSource, linearisedCurveGivesTheCurveAtTheFaceSpeed)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();
    flowFields f(mesh, 1000, 1e-3, vector::zero);

    const std::string common = "rho rho; mu mu; phi phi; type faceZoneSource;";

    // Quadratic curve: the implicit and explicit parts add up to k U^2
    {
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve", common + " dp polynomial ((2000 2));"
        );
        for (const double U : {0.3, 2.0})
        {
            const double dp = pressureDrop(c, m(), f, vector(U, 0, 0));
            EXPECT_NEAR(dp, 2000*U*U, 1e-6*dp) << U;
        }

        // Flow reversal leaves both parts unchanged
        const auto& fz = refCast<const fv::faceZoneSource>(m());
        f.setU(vector(0.7, 0, 0));
        m->correct();
        const scalar Sp = fz.Sp()[0];
        const vector Su = fz.Su()[0];
        f.setU(vector(-0.7, 0, 0));
        m->correct();
        EXPECT_DOUBLE_EQ(fz.Sp()[0], Sp);
        EXPECT_EQ(fz.Su()[0], Su);
    }

    // Constant curve: a fixed force against the face normal
    {
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve", common + " dp constant 5000;"
        );
        const auto& fz = refCast<const fv::faceZoneSource>(m());
        for (const double U : {0.0, 0.4})
        {
            f.setU(vector(U, 0, 0));
            m->correct();
            EXPECT_NEAR(fz.Sp()[0], 0, 1e-6);
            EXPECT_NEAR(fz.Su()[0].x(), 5000*c.area(), 1e-6);
        }
    }

    // Tabulated curve at 1 m/s; the phase form weights both parts
    {
        autoPtr<fvModel> m = newModel
        (
            mesh, "valve", common + " dp table ((0 0) (2 4000));"
        );
        const double dp = pressureDrop(c, m(), f, vector(1, 0, 0));
        EXPECT_NEAR(dp, 2000, 1e-6*dp);

        volScalarField alpha
        (
            IOobject("alpha", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar("a", dimless, 0.25)
        );
        tmp<fvMatrix<vector>> S(momentumSource(*f.U));
        m->addSup(alpha, *f.rho, S.ref(), "U");
        EXPECT_NEAR(mag(drag(S(), *f.U))/c.area(), 0.25*2000, 1e-6*dp);
    }
}
