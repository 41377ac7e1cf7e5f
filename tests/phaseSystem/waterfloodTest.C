/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A one-dimensional waterflood through the phase-system services, in the
    sequence of the outer iteration (fractions, then pressure). Water is
    conserved to round-off with the boundary fluxes, the fractions stay
    within [0, porosity] and fill the pore space. With linear relative
    permeabilities and equal viscosities the total mobility is constant, so
    the rate is Darcy's k/mu dp/L and the front travels at
    rate/(porosity A).

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;
using Foam::test::fixedPressureEnds;
using Foam::test::pressureStep;
using Foam::test::setUpWaterflood;
using Foam::test::runWaterflood;



class waterflood
:
    public ::testing::TestWithParam<bool>
{};


TEST_P(waterflood, conservesFillsAndMovesTheFront)
{
    // Linear laws and equal viscosities, or the sample case's Corey laws
    // and a five times more viscous oil
    const bool linear = GetParam();

    boxSpec b;
    b.nx = 20;
    b.Lx = 1;
    waterOilRockCase c(b);

    setUpWaterflood(c, linear);

    phaseSystem& fluid = c.fluid();
    fvMesh& mesh = c.mesh();
    mesh.setFluxRequired("p_rgh");

    const double pIn = 2.01e7, pOut = 2e7, porosity = 0.2;
    volScalarField p_rgh(fixedPressureEnds(mesh, pIn, pOut));

    // Rate k/mu dp/L through the unit cross-section
    const double q = 1e-13/1e-3*(pIn - pOut)/1;

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];

    pressureStep(fluid, p_rgh);
    if (linear)
    {
        EXPECT_NEAR(fluid.phi()[5], q, 1e-6*q);
    }

    const double dt = 500;
    double waterOut = 0;
    const double waterIn =
        runWaterflood(fluid, c.time(), p_rgh, 20, dt, &waterOut);

    // Water conserved with the boundary fluxes
    const double waterVolume = gSum(water.primitiveField()*mesh.V().field());
    EXPECT_NEAR(waterVolume, waterIn, 1e-12*waterIn);

    // Bounded, and the two phases fill the pores
    EXPECT_GE(gMin(water.primitiveField()), 0);
    EXPECT_GE(gMin(oil.primitiveField()), 0);
    EXPECT_LE(gMax(water.primitiveField()), porosity*(1 + 1e-12));
    EXPECT_LT
    (
        gMax(mag(water.primitiveField() + oil.primitiveField() - porosity)),
        1e-6
    );

    if (!linear)
    {
        // The total mobility 300 Se^2 + 160 (1 - Se)^2 (1/(Pa s)) lies
        // between 104.3 and 300, against 1000 for q
        EXPECT_LT(waterIn, 0.3*q*20*dt);
        EXPECT_GT(waterIn, 0.1043*q*20*dt);
        return;
    }

    // The rate stays Darcy's (constant total mobility), so the water that
    // entered is q t; at a Courant number of 50 per step the implicit
    // update spreads the front of this linear flux law far enough for a
    // little of it (0.2%) to leave
    EXPECT_NEAR(waterIn + waterOut, q*20*dt, 1e-6*q*20*dt);
    EXPECT_LT(waterOut, 3e-3*q*20*dt);

    // The front (half saturation) near x = q t/(porosity A) = 0.5
    label front = -1;
    forAll(water, celli)
    {
        if (water[celli] > 0.5*porosity)
        {
            front = celli;
        }
    }
    const double xFront = mesh.C()[front].x();
    EXPECT_NEAR(xFront, 0.5, 0.1) << xFront;
}

INSTANTIATE_TEST_SUITE_P
(
    laws,
    waterflood,
    ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info)
    {
        return std::string(info.param ? "linear" : "Corey");
    }
);
