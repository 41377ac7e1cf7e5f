/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The start-up Courant number of the solver program (the larger of the
    total and the phase fluxes in each cell) and its initial time step,
    run in-process through the program's own steps.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"
#include "phaseSystem.H"
#include "fvc.H"
#include "timeStepLimits.H"

#include <gtest/gtest.h>

using namespace Foam;
using namespace Foam::test;

namespace
{

//- The initial time step that the program sets
scalar initialDeltaT
(
    Time& runTime,
    const bool adjustTimeStep,
    const scalar maxCo,
    const scalar maxDeltaT,
    const scalar CoNum
)
{
    #include "setInitialDeltaT.H"
    return runTime.deltaTValue();
}

//- Courant numbers (mean, max) that the program computes and prints
std::pair<scalar, scalar> courantNumbers
(
    const Time& runTime,
    const fvMesh& mesh,
    const phaseSystem& fluid,
    const surfaceScalarField& phi
)
{
    #include "CourantNo.H"
    return {meanCoNum, CoNum};
}


// A row of four 1 m3 cells with a uniform face flux: an inner cell passes
// twice the face flux, an end cell once
TEST(zavronFoamCourantNumber, largerOfTotalAndPhaseFluxes)
{
    boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    solverCase c(b, waterInRock());
    fvMesh& mesh = c.mesh();

    autoPtr<phaseSystem> fluid(phaseSystem::New(mesh));
    surfaceScalarField& phi = fluid->phi();

    const auto zero = courantNumbers(c.time(), mesh, fluid(), phi);
    EXPECT_EQ(zero.first, 0);
    EXPECT_EQ(zero.second, 0);

    phi.primitiveFieldRef() = 0.5;
    const auto total = courantNumbers(c.time(), mesh, fluid(), phi);
    EXPECT_NEAR(total.second, 0.5*1.0, 1e-14);
    EXPECT_NEAR(total.first, 0.5*(0.5 + 1 + 1 + 0.5)/4, 1e-14);

    // A phase flux larger than the total flux governs
    fluid->phases()["water"].phiRef().primitiveFieldRef() = 2;
    const auto phase = courantNumbers(c.time(), mesh, fluid(), phi);
    EXPECT_NEAR(phase.second, 0.5*4.0, 1e-14);
    EXPECT_NEAR(phase.first, 0.5*(2 + 4 + 4 + 2)/4, 1e-14);
}


TEST(zavronFoamInitialTimeStep, reducesOnlyAFreshStartWithAdjustableStep)
{
    struct dtCase
    {
        std::string what;
        bool adjust;
        scalar CoNum;
        scalar maxCo;
        scalar maxDeltaT;
        label timeIndex;
        scalar expected;
    };

    const scalar great = timeStepLimits::great;
    const std::vector<dtCase> cases
    {
        {"adjustTimeStep off", false, 2, 0.5, great, 0, 1},
        {"zero flux", true, 0, 0.5, great, 0, 1},
        {"Courant number at the limit", true, 2e-16, 0.5, great, 0, 1},
        {"Courant number above maxCo", true, 2, 0.5, great, 0, 0.25},
        {"never grows", true, 0.1, 1, great, 0, 1},
        {"maxDeltaT", true, 2, 1, 0.1, 0, 0.1},
        {"continued run", true, 2, 0.5, great, 5, 1}
    };

    for (const dtCase& dc : cases)
    {
        foamTestCase c;
        if (dc.timeIndex)
        {
            c.write
            (
                "0/uniform/time",
                foamTestCase::header("dictionary", "time", "0/uniform")
              + "value 0;\nname \"0\";\nindex "
              + std::to_string(dc.timeIndex) + ";\ndeltaT 1;\n"
            );
        }
        Time& runTime = c.time();
        ASSERT_EQ(runTime.timeIndex(), dc.timeIndex) << dc.what;
        ASSERT_EQ(runTime.deltaTValue(), 1) << dc.what;

        EXPECT_DOUBLE_EQ
        (
            initialDeltaT(runTime, dc.adjust, dc.maxCo, dc.maxDeltaT, dc.CoNum),
            dc.expected
        ) << dc.what;
    }
}

} // End anonymous namespace


// ************************************************************************* //
