/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: the water-oil-rock sample case (tests/phaseSystem/
    waterOilRock) on a box mesh, with helpers to edit its files and build
    its phase system in-process.

\*---------------------------------------------------------------------------*/

#ifndef phaseSystemFixture_H
#define phaseSystemFixture_H

#include "foamTestCase.H"
#include "phaseSystem.H"

#include <memory>
#include <string>

namespace Foam
{
namespace test
{

class waterOilRockCase
:
    public foamTestCase
{
    std::unique_ptr<phaseSystem> fluid_;

public:

    //- Copy the sample case onto a box mesh
    explicit waterOilRockCase(const boxSpec& box = boxSpec());

    ~waterOilRockCase();

    //- Replace the text "from" by "to" in a file of the case
    void edit
    (
        const std::string& relPath,
        const std::string& from,
        const std::string& to
    ) const;

    //- The phase system (built on first use)
    phaseSystem& fluid();

    //- Drop the phase system, time and mesh
    void reset();
};

//- A row of n cells of 1 m3 along x
boxSpec row(const int n);

//- The message of the fatal error that f() raises, empty when none
template<class Function>
std::string errorOf(const Function& f)
{
    try
    {
        f();
    }
    catch (const Foam::error& e)
    {
        return e.message();
    }
    return std::string();
}

//- A pressure field fixed to pIn at xmin and pOut at xmax, zero gradient
//  elsewhere
volScalarField fixedPressureEnds
(
    const fvMesh& mesh,
    const scalar pIn,
    const scalar pOut
);

//- Pressure step of the cell form without gravity or inertia in the
//  predicted flux: the momentum diagonals, the face coefficients of the
//  phase system, the capillary force flux and the Laplacian of rAUVf give
//  the total flux and the phase fluxes
void pressureStep(phaseSystem& fluid, volScalarField& p_rgh);

//- Make the sample case a waterflood of a 1 m core along x: water enters
//  at xmin, the fluid leaves at xmax, constant densities, no capillarity;
//  linear laws and equal viscosities, or the sample case's
void setUpWaterflood(waterOilRockCase& c, const bool linear);

//- Run steps of a waterflood in the order of the outer iteration
//  (fractions, then pressure); returns the water that entered less the
//  water that left, m3, and adds the water that left to waterOut if given
double runWaterflood
(
    phaseSystem& fluid,
    Time& runTime,
    volScalarField& p_rgh,
    const label nSteps,
    const scalar deltaT,
    double* waterOut = nullptr
);

} // End namespace test
} // End namespace Foam

#endif
