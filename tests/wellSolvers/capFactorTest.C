/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The rate cap of the well solver: a phase total above the cap in
    magnitude is brought to the cap, one at or below it is left alone.

\*---------------------------------------------------------------------------*/

#include "wellSolver.H"

#include <gtest/gtest.h>

namespace
{

struct capCase
{
    double total;
    double cap;
    double factor;
};

} // End anonymous namespace


TEST(wellSolver, capBringsATotalAboveTheCapToIt)
{
    for
    (
        const capCase& cc :
        {
            capCase{-2.0, 0.5, 0.25},     // production above the cap
            capCase{3.0, 1.5, 0.5},       // injection above the cap
            capCase{-0.5, 0.5, 1},        // exactly the cap: untouched
            capCase{0.5, 0.5, 1},
            capCase{-0.2, 0.5, 1},        // below it
            capCase{0, 0.5, 1}            // no flow
        }
    )
    {
        const double f = Foam::fv::wellSolver::capFactor(cc.total, cc.cap);
        EXPECT_EQ(f, cc.factor) << cc.total << " " << cc.cap;
        if (f < 1)
        {
            EXPECT_EQ(std::abs(f*cc.total), cc.cap);
        }
    }
}


// ************************************************************************* //
