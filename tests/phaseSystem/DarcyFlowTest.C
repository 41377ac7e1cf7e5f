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
