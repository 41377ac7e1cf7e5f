/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The Newton matrix of the implicit transport against central finite
    differences of its residual, column by column, on a 3 x 1 x 3 box whose
    x patches are a cyclic pair (coupled faces) and whose top lets the
    fluid out (a free boundary flux): with gravity, with capillarity, with
    neither, with wells whose connections share their total rates by
    mobility, for two and three phases and every turn of the unknowns.

\*---------------------------------------------------------------------------*/

#include "transportCase.H"
#include "porousTransport.H"
#include "fvMatrices.H"

#include <gtest/gtest.h>

#include <cmath>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::transportSpec;
using Foam::test::waterOilRockCase;

namespace
{

struct jacobianCase
{
    std::string name;
    transportSpec spec;
    bool wells;

    //- Saturations of the cells, per phase in list order
    std::vector<std::vector<double>> s;
};


//- The index of the largest of a cell's saturations
label largest(const List<scalarField>& s, const label celli)
{
    label r = 0;
    forAll(s, k)
    {
        if (s[k][celli] > s[r][celli])
        {
            r = k;
        }
    }
    return r;
}

} // End anonymous namespace


class transportJacobian : public ::testing::TestWithParam<jacobianCase> {};

TEST_P(transportJacobian, isTheDerivativeOfTheResidual)
{
    const jacobianCase& jc = GetParam();

    boxSpec box;
    box.nx = 3;
    box.nz = 3;
    waterOilRockCase c(box);
    transportSpec spec(jc.spec);
    spec.cyclicX = true;
    Foam::test::setUpTransportCase(c, spec);

    // The fluid may leave through the top, where no velocity is fixed
    for (const std::string phase : {"water", "oil", "gas"})
    {
        if (c.exists("0/U." + phase))
        {
            c.edit("0/U." + phase, "boundaryField\n{",
                "boundaryField\n{\n    zmax { type zeroGradient; }");
        }
    }

    phaseSystem& fluid = c.fluid();
    const fvMesh& mesh = c.mesh();
    forAll(fluid.phases(), phasei)
    {
        fluid.phases()[phasei].oldTime();
    }
    c.time().setDeltaT(1e4);
    ++c.time();

    const label n = fluid.movingPhases().size();
    const label nCells = mesh.nCells();
    ASSERT_EQ(label(jc.s.size()), n);
    ASSERT_EQ(mesh.boundary()[0].type(), "cyclic");

    // A total flux of about half a cell's pores in the step on every face,
    // both ways
    surfaceScalarField& phi = fluid.phi();
    forAll(phi, facei)
    {
        phi[facei] = ((7*facei) % 5 - 2.5)*4e-7;
    }
    forAll(mesh.boundary(), patchi)
    {
        const word& name = mesh.boundary()[patchi].name();
        scalarField& phip = phi.boundaryFieldRef()[patchi];
        forAll(phip, facei)
        {
            phip[facei] =
                name == "xmin" ? (facei - 1)*5e-7
              : name == "xmax" ? -(facei - 1)*5e-7
              : name == "zmax" ? 3e-7
              : 0;
        }
    }

    // A producer of two connections, oil's mobility halved at the second
    const labelList connections({0, 4});
    wellConnections producer("producer", fluid, connections);
    if (jc.wells)
    {
        producer.shareByMobility(true);
        producer.rockIndices()[0] = scalarList({2e-12, 1e-12});
        producer.volumeRates() = scalarList({-1e-6, -2e-6});
        producer.phaseFactors(1)[1] = 0.5;
    }
    UPtrList<wellConnections> wells(1);
    wells.set(0, &producer);

    List<scalarField> s(n, scalarField(nCells));
    forAll(s, k)
    {
        forAll(s[k], celli)
        {
            s[k][celli] = jc.s[k][celli];
        }
    }

    porousTransport transport(fluid);
    const scalarField deltaT(nCells, 1e4);
    volScalarField psi
    (
        IOobject("psi", "0", mesh, IOobject::NO_READ, IOobject::NO_WRITE,
            false),
        mesh,
        dimensionedScalar("zero", dimless, Zero),
        "zeroGradient"
    );

    // The residual and the matrix at saturations s
    const auto linearise = [&](const List<scalarField>& sat, const label turn)
    {
        List<scalarField> Sm(n, scalarField(nCells, Zero));
        List<List<scalarField>> wellRates(1);
        autoPtr<fvScalarMatrix> eqn(new fvScalarMatrix(psi, dimless));
        transport.linearise
        (
            Sm, deltaT, wells, wellRates, sat, turn, eqn.ref()
        );
        return eqn;
    };

    const scalar h = 1e-6;
    for (label turn = 0; turn < n - 1; ++turn)
    {
        const autoPtr<fvScalarMatrix> J(linearise(s, turn));

        for (label celli = 0; celli < nCells; ++celli)
        {
            // The unknown of the turn in the cell, against its reference
            const label r = largest(s, celli);
            const label u = turn < r ? turn : turn + 1;

            List<scalarField> sp(s), sm(s);
            sp[u][celli] += h;
            sp[r][celli] -= h;
            sm[u][celli] -= h;
            sm[r][celli] += h;

            // The residual is minus the source
            const scalarField dR
            (
                (linearise(sm, turn)->source() - linearise(sp, turn)->source())
               /(2*h)
            );

            // The matrix times the unit vector of the cell
            scalarField unit(nCells, Zero);
            unit[celli] = 1;
            solveScalarField Jv(nCells);
            J->Amul
            (
                Jv,
                tmp<solveScalarField>(new solveScalarField(unit)),
                J->boundaryCoeffs(),
                psi.boundaryField().scalarInterfaces(),
                0
            );

            const scalar tol = 1e-6*max(gMax(mag(dR)), 1e-12);
            forAll(dR, rowi)
            {
                EXPECT_NEAR(Jv[rowi], dR[rowi], tol)
                    << "turn " << turn << ", row " << rowi
                    << ", column " << celli;
            }
        }
    }
}


namespace
{

// Saturations of the nine cells, water above and below a half in turn
const std::vector<double> sw2{0.3, 0.6, 0.45, 0.7, 0.35, 0.55, 0.4, 0.65, 0.52};

std::vector<double> rest(const std::vector<double>& a)
{
    std::vector<double> r(a);
    for (double& x : r)
    {
        x = 1 - x;
    }
    return r;
}

// Three phases, each holding the most somewhere
const std::vector<double> sw3{0.5, 0.3, 0.32, 0.45, 0.3, 0.34, 0.33, 0.5, 0.31};
const std::vector<double> so3{0.3, 0.45, 0.31, 0.33, 0.48, 0.3, 0.31, 0.32, 0.3};
const std::vector<double> sg3
{
    0.2, 0.25, 0.37, 0.22, 0.22, 0.36, 0.36, 0.18, 0.39
};

transportSpec spec
(
    const std::string& phases,
    const bool gravity,
    const bool capillarity
)
{
    transportSpec t;
    t.phases = phases;
    t.gravity = gravity;
    t.capillarity = capillarity;
    return t;
}

} // End anonymous namespace


INSTANTIATE_TEST_SUITE_P
(
    branches, transportJacobian,
    ::testing::Values
    (
        jacobianCase
        {
            "gravity", spec("water oil rock", true, false), false,
            {sw2, rest(sw2)}
        },
        jacobianCase
        {
            "capillarity", spec("water oil rock", false, true), false,
            {sw2, rest(sw2)}
        },
        jacobianCase
        {
            "neither", spec("water oil rock", false, false), false,
            {sw2, rest(sw2)}
        },
        jacobianCase
        {
            "wells", spec("water oil rock", false, false), true,
            {sw2, rest(sw2)}
        },
        jacobianCase
        {
            "threePhaseGravityWells", spec("water oil gas rock", true, false),
            true, {sw3, so3, sg3}
        },
        jacobianCase
        {
            "threePhaseCapillarity",
            spec("gas water oil rock", true, true), false, {sg3, sw3, so3}
        }
    ),
    [](const ::testing::TestParamInfo<jacobianCase>& i)
    {
        return i.param.name;
    }
);
