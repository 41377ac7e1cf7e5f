/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Valve models: the aspect-ratio correction factor, the cancellation of
    the convection around the valve, and the laws of the tabulated valve,
    the polynomial valve and the nozzle device.

    In a straight pipe of box cells the correction factor is 1 and the
    valve length is the cell length, so at steady uniform flow the drag on
    the fluid over the cross-section is the valve's pressure drop.

\*---------------------------------------------------------------------------*/

#include "deviceTests.H"
#include "valveDevice.H"
#include "CvKelmorSandivar.H"
#include "fvmDiv.H"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace Foam;
using namespace Foam::test;

namespace
{

const std::string cvEntry =
    "type CvTabulated; Cv table ((0 2e-3) (10 4e-3)); rho rho; phi phi;"
    " rhoRef 1000; U U;";

const std::string ksEntry =
    "type CvKelmorSandivar; rho rho; phi phi; U U;"
    " anularCoeffs constant (1e6 2e5 3e5 100 50 1e9);"
    " columnCoeffs constant (4e5 1e5 2e5 20 10 -1e9);";

const std::string vantrellEntry =
    "type Vantrell; nHoles constant 4; di constant 2.5e-3;"
    " rho rho; mu mu; phi phi;";



// Discharge factor of a nozzle hole
double Cd(double d, double mu)
{
    return std::pow(1 - std::exp(-86.6141738*d/std::pow(1000*mu, 0.1)), 0.4);
}

} // End anonymous namespace


TEST(valveDevice, correctionFactorOfTheFirstMasterCell)
{
    // A box cell: factor 1, valve length the cell length
    {
        pipeCase c;
        flowFields f(c.mesh(), 1000, 1e-3, vector::zero);
        autoPtr<fvModel> m = newModel(c.mesh(), "valve", cvEntry);
        const auto& v = refCast<const fv::valveDevice>(m());
        EXPECT_DOUBLE_EQ(v.corrFactor(), 1);
        EXPECT_NEAR(v.L(), 0.1, 1e-12);
    }

    // A widening pipe: the master cell is a trapezoid between x = a and
    // b, of heights ha and hb, its side face the bottom wall
    {
        pipeSpec p;
        p.Ly = 0.05;
        p.LyEnd = 0.5;
        pipeCase c(p);
        flowFields f(c.mesh(), 1000, 1e-3, vector::zero);
        autoPtr<fvModel> m = newModel(c.mesh(), "valve", cvEntry);
        const auto& v = refCast<const fv::valveDevice>(m());

        const double a = 0.5, b = 0.6, dx = b - a, dz = p.Lz;
        const double ha = 0.05 + 0.45*a, hb = 0.05 + 0.45*b;

        const double L = std::sqrt(dx*dx + 0.25*(hb - ha)*(hb - ha));
        const double Apar = hb*dz;
        const double Cx = a + dx*(ha + 2*hb)/(3*(ha + hb));
        const double Cy = (ha*ha + ha*hb + hb*hb)/(3*(ha + hb));
        const double W = 2*std::hypot(Cx - 0.5*(a + b), Cy);
        const double Ab = dx*dz;
        const double x = (Apar/W)*L/Ab;
        ASSERT_GT(x, 1.01);

        EXPECT_NEAR(v.L(), L, 1e-12);
        EXPECT_NEAR
        (
            v.corrFactor(),
            1/(1 - 1.1015946166691193*std::pow(x - 1, 1.7817365702055086)),
            1e-10
        );
    }

    // A narrowing pipe gives x < 1, where the factor is undefined
    {
        pipeSpec p;
        p.Ly = 0.5;
        p.LyEnd = 0.05;
        pipeCase c(p);
        const std::string msg =
            fatalMessage([&]{ newModel(c.mesh(), "valve", cvEntry); });
        EXPECT_NE(msg.find("lies outside [1, 1.947142)"), std::string::npos)
            << msg;
    }
}


TEST(valveDevice, convectionIsCancelledInTheRowsAroundTheValve)
{
    struct discountCase
    {
        bool flipped;
        labelList expected;     // discount cells
    };

    // Cells are numbered along the pipe; the zone lies between cells 4
    // and 5. Flipped, the slave cell 5 owns the face to cell 6, which is
    // added; otherwise the slave cell 4 owns no face outside the zone.
    const std::vector<discountCase> cases =
    {
        {false, {4, 5}},
        {true, {5, 6, 4}},
    };

    for (const discountCase& dc : cases)
    {
        pipeSpec p;
        p.flipped = dc.flipped;
        pipeCase c(p);
        const fvMesh& mesh = c.mesh();
        flowFields f(mesh, 1000, 1e-3, vector::zero);

        autoPtr<fvModel> m = newModel(mesh, "valve", cvEntry);
        const auto& v = refCast<const fv::valveDevice>(m());
        EXPECT_EQ(v.discountCells(), dc.expected);

        // Upwind convection: one of the two off-diagonals is zero, which
        // one depends on the direction of the flow
        for (const double U : {0.3, -0.3})
        {
            f.setU(vector(U, 0, 0));
            m->correct();

            // The momentum equation's convection minus the sources
            tmp<fvMatrix<vector>> conv(fvm::div(*f.phi, *f.U));
            fvMatrix<vector> S(*f.U, conv->dimensions());
            m->addSup(S, "U");
            const fvMatrix<vector> M(conv() - S);

            const labelUList& l = M.lduAddr().lowerAddr();
            const labelUList& u = M.lduAddr().upperAddr();
            const labelList& cells = v.discountCells();

            forAll(mesh.C(), celli)
            {
                const label i = v.cells().find(celli);
                const scalar Sp = (i < 0) ? 0 : v.Sp()[i];

                EXPECT_NEAR
                (
                    M.diag()[celli],
                    cells.found(celli) ? Sp : conv->diag()[celli],
                    1e-9*(1 + Sp)
                ) << celli;
            }

            forAll(l, facei)
            {
                // upper: row of the owner; lower: row of the neighbour
                EXPECT_DOUBLE_EQ
                (
                    M.upper()[facei],
                    cells.found(l[facei]) ? 0 : conv->upper()[facei]
                ) << facei << ' ' << U;
                EXPECT_DOUBLE_EQ
                (
                    M.lower()[facei],
                    cells.found(u[facei]) ? 0 : conv->lower()[facei]
                ) << facei << ' ' << U;
            }
        }
    }
}


TEST(CvTabulated, steadyPressureDropIsRhoOverRhoRefTimesQOverCvSquared)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();

    for (const double rho : {1000.0, 800.0})
    {
        flowFields f(mesh, rho, 1e-3, vector::zero);
        autoPtr<fvModel> m = newModel(mesh, "valve", cvEntry);

        for (const double t : {0.0, 5.0})
        {
            c.time().setTime(t, 0);
            const double Cv = 2e-3 + 2e-4*t;

            for (const double U : {0.2, -0.5})
            {
                const double Q = U*c.area();
                const double dp = pressureDrop(c, m(), f, vector(U, 0, 0));
                EXPECT_NEAR(dp, (rho/1000)*(Q/Cv)*(Q/Cv), 1e-9*dp)
                    << rho << ' ' << t << ' ' << U;
            }
        }

        // No flow, no resistance
        f.setU(vector::zero);
        m->correct();
        EXPECT_EQ(refCast<const fv::faceZoneDevice>(m()).Sp()[0], 0);
    }

    // A closed valve stops the run
    flowFields f(mesh, 1000, 1e-3, vector(0.1, 0, 0));
    autoPtr<fvModel> m = newModel
    (
        mesh, "valve",
        "type CvTabulated; Cv constant 0; rho rho; phi phi; rhoRef 1000;"
        " U U;"
    );
    const std::string msg = fatalMessage([&]{ m->correct(); });
    EXPECT_NE
    (
        msg.find("Cv = 0 at time 5 is out of range: it must lie in (0, inf)"),
        std::string::npos
    ) << msg;
}


TEST(CvKelmorSandivar, annulusAndColumnPolynomials)
{
    pipeCase c;
    const fvMesh& mesh = c.mesh();
    const double rho = 900;
    flowFields f(mesh, rho, 1e-3, vector::zero);

    autoPtr<fvModel> m = newModel(mesh, "valve", ksEntry);
    const auto& v = refCast<const fv::CvKelmorSandivar>(m());

    // The column cell is upstream of the slave cell 4
    EXPECT_EQ(v.copCell(), 3);

    auto P = [](const std::vector<double>& T, double Qa, double Qc)
    {
        return T[0]*Qa*Qa + T[1]*Qa*Qc + T[2]*Qc*Qc + T[3]*Qa + T[4]*Qc;
    };
    const std::vector<double> A = {1e6, 2e5, 3e5, 100, 50};
    const std::vector<double> C = {4e5, 1e5, 2e5, 20, 10};

    // Uniform flow: Qa = Qc = U area; the annulus drop on the master cell
    // and the column drop on the column cell, both box cells of length
    // 0.1, so each force is rho P times the area
    for (const double U : {0.1, -0.4})
    {
        const double Q = std::abs(U)*c.area();
        const double dp = pressureDrop(c, m(), f, vector(U, 0, 0));
        EXPECT_NEAR(dp, rho*(P(A, Q, Q) + P(C, Q, Q)), 1e-9*dp) << U;
    }

    // Without column flow the column coefficient keeps its last value
    const scalar SpCop = v.SpCop();
    f.setU(vector::zero);
    m->correct();
    EXPECT_EQ(v.SpCop(), SpCop);
    EXPECT_EQ(v.Sp()[0], 0);

    // The phase form weights each cell's sink by its phase fraction
    volScalarField alpha
    (
        IOobject("alpha", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("a", dimless, 0)
    );
    alpha[v.copCell()] = 0.3;
    volScalarField rhoOther
    (
        IOobject("rhoOther", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("r", dimDensity, 1)
    );
    surfaceScalarField alphaRhoPhi
    (
        IOobject("alphaRhoPhi", mesh.time().timeName(), mesh),
        *f.rhoPhi
    );
    tmp<fvMatrix<vector>> S(momentumSource(*f.U));
    m->addSup(alpha, rhoOther, S.ref(), "U");
    EXPECT_NEAR(S->diag()[v.copCell()], -0.3*SpCop, 1e-12*SpCop);
}


TEST(Vantrell, nozzlePressureDropSharedAmongTheFaces)
{
    struct nozzleCase
    {
        int ny;
        double mu, Q;
    };

    // One and two faces (half the holes each), two viscosities
    const std::vector<nozzleCase> cases =
    {
        {1, 1e-3, 1e-3},
        {1, 5e-2, 1e-3},
        {2, 1e-3, 2e-3},
    };

    for (const nozzleCase& nc : cases)
    {
        pipeSpec p;
        p.ny = nc.ny;
        pipeCase c(p);
        const double rho = 950;
        flowFields f(c.mesh(), rho, nc.mu, vector::zero);
        autoPtr<fvModel> m = newModel(c.mesh(), "valve", vantrellEntry);

        const double U = nc.Q/c.area();
        const double E = Cd(2.5e-3, nc.mu)*4*2.5e-3*2.5e-3;
        const double dp = pressureDrop(c, m(), f, vector(-U, 0, 0));
        EXPECT_NEAR(dp, 0.81*rho*(nc.Q/E)*(nc.Q/E), 1e-9*dp)
            << nc.ny << ' ' << nc.mu;
    }

    // A trickle: the floor 1e7 per unit volume
    pipeCase c;
    flowFields f(c.mesh(), 1000, 1e-3, vector(1e-4, 0, 0));
    autoPtr<fvModel> m = newModel(c.mesh(), "valve", vantrellEntry);
    m->correct();
    const auto& v = refCast<const fv::faceZoneDevice>(m());
    EXPECT_DOUBLE_EQ(v.Sp()[0], 1e7*c.mesh().V()[v.cells()[0]]);

    // No holes
    autoPtr<fvModel> closed = newModel
    (
        c.mesh(), "valve",
        "type Vantrell; nHoles constant 0; di constant 2.5e-3;"
        " rho rho; mu mu; phi phi;"
    );
    const std::string msg = fatalMessage([&]{ closed->correct(); });
    EXPECT_NE
    (
        msg.find("nHoles = 0 at time 0 is out of range: it must lie in"),
        std::string::npos
    ) << msg;
}
