/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: a square reservoir of n x n cells in layers (one by
    default) of height h in all, with a vertical well through its centre
    column whose well region "well" is a duct of 0.2 m x 0.2 m: one cell in
    each reservoir layer (the cellZone nearWell, the well cells, their
    wellGeom points the centres of the reservoir cells) and one cell of
    length h above them (the cellZone tubing), whose top is the patch
    "outlet" at a fixed pressure; the rest of its boundary is wall.
    The region holds the reservoir's moving phases (the first one fills
    it) with their thermophysical models, and its near-well source model
    nearWell.

\*---------------------------------------------------------------------------*/

#ifndef wellRegionCase_H
#define wellRegionCase_H

#include "solverCase.H"

#include <string>
#include <vector>

namespace Foam
{
namespace test
{

//- A species of a phase: its name, molar mass (kg/kmol) and mass fractions
//  in the reservoir and in the region
struct specieSpec
{
    std::string name;
    double W;
    double Y;
    double Ywell;
};


//- Water, of density 1000, and oil, of density 800, with their fractions
//  and gas constants (0: constant density)
phaseSpec waterPhase(const double alpha, const double R = 0);
phaseSpec oilPhase(const double alpha, const double R = 0);

//- The fluids in the rock of waterInRock (porosity 0.75)
std::vector<phaseSpec> inRock(const std::vector<phaseSpec>& fluids);


class wellRegionCase
:
    public solverCase
{
    std::vector<phaseSpec> moving_;

public:

    const int n;
    const double dx;
    const double h;
    const int nLayers;

    //- The reservoir at p_rgh pRgh with gravity (0 0 -g), the region at
    //  the outlet pressure pOut
    wellRegionCase
    (
        const int n,
        const double dx,
        const double h,
        const std::vector<phaseSpec>& phases,
        const double pRgh,
        const double pOut,
        const double g = 0,
        const int nLayers = 1
    );

    //- The text of a number with all its digits
    static std::string number(const double value);

    //- The "fieldValues" entry of the moving phases' velocities at rest
    std::string restingInflow() const;

    //- Centre of the well
    double xWell() const
    {
        return n*dx/2;
    }

    //- Reservoir cell of the well in the bottom layer
    int wellCell() const
    {
        return (n/2)*n + n/2;
    }

    //- Number of cells of the region
    int nWellCells() const
    {
        return nLayers + 1;
    }

    //- Hold p_rgh at pRgh on the four sides of the reservoir
    void fixOuterPressure(const double pRgh) const;

    //- The entry "producer" of the reservoir's fvModels, a wellSolver
    //  (or another well solver), with the given entries after the
    //  defaults (a later entry wins)
    void writeWellSolver
    (
        const std::string& entries = "",
        const std::string& type = "wellSolver"
    ) const;

    //- The well solver in tubing mode: the region closed, its upper cell
    //  the tubing zone with the source model "tubing"; a tubing table of
    //  pressure drops dps at the rates (m3/s), the gas-oil ratio 50 and
    //  the well-head pressure 1e6, the first phase's standard density 1000
    void writeTubing
    (
        const std::vector<double>& rates,
        const std::vector<double>& dps,
        const double maxRate,
        const std::string& more = ""
    ) const;

    //- The region's source models of the multicomponent kind
    void useMultiComponentSources() const;

    //- Give a moving phase species, in both meshes; the last is the inert
    //  one; every species has the phase's density law
    void addSpecies
    (
        const phaseSpec& phase,
        const std::vector<specieSpec>& species
    ) const;

    //- A bhpProd entry "producer" instead, at the well's place
    void writeBhpProd(const std::string& entries) const;

    //- Linear solvers with tight tolerances, and the reservoir's PIMPLE
    //  entries
    void writeSolution(const std::string& pimple) const;

    //- The region's solution: tight linear solvers and its PIMPLE
    //  entries; its time scheme
    void writeWellSolution
    (
        const std::string& pimple,
        const std::string& ddt = "Euler"
    ) const;

    //- Steps of deltaT up to nSteps deltaT, every step written, the rate
    //  fields "producer.<phase>" of the reservoir written with them
    void writeControl(const double deltaT, const int nSteps) const;

    //- The values of a scalar field of the region
    std::vector<double> wellScalars(const std::string& relPath) const;

    //- The rows of the well data file (postProcessing/producer/<file>)
    std::vector<std::vector<double>> wellRows
    (
        const std::string& file = "Mdots.dat"
    ) const;

    //- Decompose the reservoir into nProcs subdomains (simple, along x,
    //  or along z) and the region with it
    runResult decomposeWithWell
    (
        const int nProcs,
        const bool alongZ = false
    ) const;
};

} // End namespace test
} // End namespace Foam

#endif
