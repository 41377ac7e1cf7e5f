/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The coefficients of the phases at a well's connection, in-process:
    Peaceman's index of the connection cell times each phase's mobility,
    at the phase's fraction over the porosity, or, as the well solvers take
    them, over the sum of the fluids' fractions (which the transport takes
    as the saturations), also where those miss the pores.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "reservoirObjects.H"
#include "wellSolverBase.H"
#include "connectionCoefficients.H"

#include <gtest/gtest.h>

#include <cmath>

using namespace Foam;
using namespace Foam::test;


TEST(connectionCoefficients, mobilitiesAtTheSaturationsOfThePoresOrOfTheFluids)
{
    // Water 0.15 and oil 0.3 in rock of porosity 0.75: fractions that
    // miss the pores by 0.4, as those of an outer iteration that is not the
    // last of its step may
    const double water = 0.15, oil = 0.3, porosity = 0.75;
    const double dx = 10, h = 2;
    wellRegionCase c
    (
        5, dx, h, inRock({waterPhase(water), oilPhase(oil)}), 1e7, 9e6
    );
    c.writeWellSolver();

    reservoirObjects reservoir(c);
    const fv::wellSolverBase& well =
        refCast<const fv::wellSolverBase>(reservoir.models()[0]);

    // Peaceman's index of the square cell in the rock of permeability
    // 1e-12 m2 (wellbore radius 0.1 m), and the mobility kr/mu of the
    // phases' Corey law, kr = S^2, at the viscosity 1e-3 Pa s
    const double pi = 3.14159265358979323846;
    const double re = 0.28*std::sqrt(2*dx*dx)/2;
    const double WI = 2*pi*1e-12*h/std::log(re/0.1);

    for (const bool fluidSaturations : {false, true})
    {
        const double pores = fluidSaturations ? water + oil : porosity;
        const PtrList<scalarField> C
        (
            fv::connectionCoefficients
            (
                reservoir.fluid(), well.well(), nullptr, fluidSaturations
            )
        );

        ASSERT_EQ(C.size(), 2);
        ASSERT_EQ(C[0].size(), 1);
        for (const label phasei : {0, 1})
        {
            const double S = (phasei == 0 ? water : oil)/pores;
            const double expected = WI*S*S/1e-3;
            EXPECT_NEAR(C[phasei][0], expected, 1e-9*expected)
                << phasei << (fluidSaturations ? " of the fluids" : "");
        }
    }
}


// ************************************************************************* //
