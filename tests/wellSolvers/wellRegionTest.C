/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The well region of a well solver, built in-process: the objects that
    the models of the region look up in its registry.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "reservoirObjects.H"

#include <gtest/gtest.h>

using namespace Foam;
using namespace Foam::test;


TEST(wellRegion, holdsTheObjectsThatItsModelsLookUp)
{
    wellRegionCase c(5, 10, 2, waterInRock(7.4e3), 1e7, 9e6);
    c.writeWellSolver();

    reservoirObjects reservoir(c);
    reservoir.models();
    const fvMesh& region = reservoir.region("well");

    for
    (
        const char* name
      : {"phaseProperties", "g", "hRef", "wellGeom", "Skin", "p_rgh",
         "p_rghRef", "dp_rgh", "buoyancy", "mu", "rho", "U", "gh", "ghf"}
    )
    {
        EXPECT_TRUE(region.foundObject<regIOobject>(name)) << name;
    }

    // The reference pressure and the pressure difference: uniform, never
    // read and never written
    for
    (
        const std::pair<word, scalar>& field
      : {std::pair<word, scalar>{"p_rghRef", 0}, {"dp_rgh", -1000}}
    )
    {
        const volScalarField& f =
            region.lookupObject<volScalarField>(field.first);
        EXPECT_EQ(f.dimensions(), dimPressure);
        EXPECT_EQ(f.readOpt(), IOobject::NO_READ);
        EXPECT_EQ(f.writeOpt(), IOobject::NO_WRITE);
        EXPECT_EQ(gMin(f.primitiveField()), field.second) << field.first;
        EXPECT_EQ(gMax(f.primitiveField()), field.second) << field.first;
    }
}


// ************************************************************************* //
