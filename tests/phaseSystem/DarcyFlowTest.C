/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Darcy's law through the pressure-equation services: a linear core with
    a fixed pressure drop, one mobile phase; the phase momentum matrix, the
    face coefficients of setAUfs and the Laplacian of "rAUVf" give the flux
    k kr/mu dp/L A, and the pressure falls linearly.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;
using Foam::test::fixedPressureEnds;
using Foam::test::pressureStep;

TEST(DarcyFlow, linearCoreGivesDarcysFlux)
{
    boxSpec b;
    b.nx = 8;
    b.Lx = 4;
    b.Ly = b.Lz = 0.5;
    waterOilRockCase c(b);

    // Water only (saturation 1: kr = krMax = 0.3), permeability 1e-13 m2
    // along x
    c.edit("0/alpha.water", "uniform 0.06", "uniform 0.2");
    c.edit("0/alpha.oil", "uniform 0.14", "uniform 0");

    phaseSystem& fluid = c.fluid();
    fvMesh& mesh = c.mesh();
    mesh.setFluxRequired("p_rgh");
    c.time().setDeltaT(100);
    ++c.time();

    const double pIn = 2.01e7, pOut = 2e7, L = 4, A = 0.25;
    volScalarField p_rgh(fixedPressureEnds(mesh, pIn, pOut));

    pressureStep(fluid, p_rgh);

    const double q = 1e-13*0.3/1e-3*(pIn - pOut)/L*A;
    const surfaceScalarField& alphaPhiW = fluid.phases()["water"].alphaPhi()();
    const surfaceScalarField& alphaPhiO = fluid.phases()["oil"].alphaPhi()();
    forAll(alphaPhiW, facei)
    {
        EXPECT_NEAR(alphaPhiW[facei], q, 1e-6*q) << facei;
        EXPECT_NEAR(fluid.phi()[facei], q, 1e-6*q) << facei;
    }

    // The oil, immobile, carries (next to) nothing
    EXPECT_LT(gMax(mag(alphaPhiO.primitiveField())), 1e-12*q);

    forAll(p_rgh, celli)
    {
        const double x = mesh.C()[celli].x();
        EXPECT_NEAR(p_rgh[celli], pIn - (pIn - pOut)*x/L, 1e-6);
    }
}


TEST(DarcyFlow, capillaryImbibitionIsCounterCurrent)
{
    // A closed core with more water at xmin: capillarity draws the water
    // toward the drier end, the oil the other way, no net flow
    boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    waterOilRockCase c(b);
    c.edit("0/alpha.water", "uniform 0.06",
        "nonuniform List<scalar> 4 (0.14 0.12 0.1 0.08)");
    c.edit("0/alpha.oil", "uniform 0.14",
        "nonuniform List<scalar> 4 (0.06 0.08 0.1 0.12)");

    phaseSystem& fluid = c.fluid();
    fvMesh& mesh = c.mesh();
    mesh.setFluxRequired("p_rgh");
    volScalarField p_rgh
    (
        IOobject("p_rgh", "0", mesh),
        mesh,
        dimensionedScalar("p", dimPressure, 2e7),
        "zeroGradient"
    );

    pressureStep(fluid, p_rgh);

    const surfaceScalarField& qw = fluid.phases()["water"].alphaPhi()();
    const surfaceScalarField& qo = fluid.phases()["oil"].alphaPhi()();
    for (label facei = 0; facei < 3; ++facei)
    {
        EXPECT_GT(qw[facei], 0) << facei;
        EXPECT_NEAR(qo[facei], -qw[facei], 1e-9*qw[facei]) << facei;
        EXPECT_NEAR(fluid.phi()[facei], 0, 1e-9*qw[facei]) << facei;
    }

    // Water pressure p - pc is lower where water is scarce: the water
    // flux is lambda_w k d(pc)/dx per area with the oil pressure gradient
    // taking up the rest (equal and opposite fluxes)
    EXPECT_GT(p_rgh[3], p_rgh[0]);
}
