/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Case tests of an injector at its minimum drive, its region's pressure
    below the reservoir's at its connection: it holds the rate of that
    drive whatever the reservoir's pressure, and the reservoir's pressure
    makes room for it, with one outer corrector as with several.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <gtest/gtest.h>

#include <cmath>

using namespace Foam::test;

namespace
{

//- An injector: its type, its entries, and the floor of its drive (Pa)
struct driveCase
{
    const char* type;
    const char* entries;
    double minimumDrive;
};

class injectorAtItsMinimumDrive : public ::testing::TestWithParam<driveCase> {};

TEST_P(injectorAtItsMinimumDrive, holdsItsRateWhateverThePressure)
{
    // A closed box of compressible water in rock, fed by a region of the
    // same water 1e5 Pa below it, with one outer corrector: the pressure is
    // solved with the well's rates before the transport. Each step the
    // reservoir gains the rate of Peaceman's index at the floor of the
    // drive and the region's density, although the pressure that this
    // injection raises climbs by tens of Pa a step at the connection:
    // taken at that pressure, the rate would fall by as much of the drive
    const driveCase dc = GetParam();

    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    const phaseSpec& water = phases[0];
    const double dx = 10, h = 2;
    wellRegionCase c(5, dx, h, phases, 1e7, 1e7 - 1e5);
    c.writeWellSolver(dc.entries, dc.type);
    c.writeSolution("nOuterCorrectors 1;");
    c.writeWellSolution("nOuterCorrectors 2;");

    const double deltaT = 100;
    const int nSteps = 5;
    c.writeControl(deltaT, nSteps);

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(linesWith(r.output, "injects at its minimum drive").empty())
        << r.output;

    // Peaceman's index of the square connection cell in the rock of
    // permeability 1e-12 m2, times the mobility of the water that alone
    // fills its pores (kr 1, viscosity 1e-3 Pa s); wellbore radius 0.1 m
    const double pi = 3.14159265358979323846;
    const double re = 0.28*std::sqrt(2*dx*dx)/2;
    const double C = 2*pi*1e-12*h/std::log(re/0.1)/1e-3;

    // The water that the box gained over a step: its pores (0.75) full,
    // its density rho0 + p/(R T) at the written pressures, differenced
    // term by term (the box holds 1e8 times a step's gain)
    const auto gained = [&](const std::string& t0, const std::string& t)
    {
        const std::vector<double> p0(c.readScalars(t0 + "/p"));
        const std::vector<double> p(c.readScalars(t + "/p"));
        double m = 0;
        for (size_t i = 0; i < p.size(); ++i)
        {
            m += 0.75*(p[i] - p0[i])/(water.R*water.T)*dx*dx*h;
        }
        return m;
    };

    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string t0 = c.timeName((step - 1)*deltaT);
        const std::string t = c.timeName(step*deltaT);

        // The region's water as the step starts
        const double rhoWell = water.rho(c.wellScalars(t0 + "/well/p")[0]);
        const double q = C*dc.minimumDrive*rhoWell;

        const std::vector<double> rate(c.readScalars(t + "/producer.water"));
        EXPECT_NEAR(rate[c.wellCell()], q, 1e-9*q) << t;
        EXPECT_NEAR(gained(t0, t), q*deltaT, 1e-8*q*deltaT) << t;
    }
}

INSTANTIATE_TEST_SUITE_P
(
    types, injectorAtItsMinimumDrive,
    ::testing::Values
    (
        driveCase{"injectorSolver", "", 100},
        driveCase{"wellSolver", "typeOfWell injector;", 10}
    ),
    [](const ::testing::TestParamInfo<driveCase>& i)
    {
        return std::string(i.param.type);
    }
);

} // End anonymous namespace


// ************************************************************************* //