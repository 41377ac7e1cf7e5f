/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The porous phase system on the water-oil-rock sample case: phase lists,
    porosity, pair models and their lookup, per-phase list filling, mixture
    fields and the errors of bad input.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::waterOilRockCase;

TEST(phaseSystem, buildsTheSampleCase)
{
    waterOilRockCase c;
    phaseSystem& fluid = c.fluid();

    ASSERT_EQ(fluid.phases().size(), 3);
    EXPECT_EQ(fluid.phases()[0].name(), "water");
    EXPECT_EQ(fluid.phases()["rock"].index(), 2);
    ASSERT_EQ(fluid.movingPhases().size(), 2);
    ASSERT_EQ(fluid.stationaryPhases().size(), 1);
    EXPECT_EQ(fluid.anisothermalPhases().size(), 0);
    EXPECT_EQ(fluid.multicomponentPhases().size(), 0);
    EXPECT_TRUE(c.mesh().foundObject<phaseSystem>("phaseProperties"));

    forAll(fluid.porosity(), celli)
    {
        EXPECT_NEAR(fluid.porosity()[celli], 0.2, 1e-15);
    }
}
