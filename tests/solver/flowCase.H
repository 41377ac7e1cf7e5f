/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture of the flow validation cases: a block of rock with one or
    more fluids (constant density or perfectFluid), Corey relative
    permeabilities, a diagonal inverse permeability, and the patch types and
    boundary conditions of each case, with readers of the written cell and
    face fields.

\*---------------------------------------------------------------------------*/

#ifndef flowCase_H
#define flowCase_H

#include "foamTestCase.H"

#include <map>
#include <string>
#include <vector>

namespace Foam
{
namespace test
{

//- A fluid of the case
struct fluidSpec
{
    std::string name;
    double rho;
    double mu;

    //- Gas constant of perfectFluid (rho = rho + p/(R T)); 0: rhoConst
    double R = 0;

    bool isothermal = true;

    //- Residual saturation and one minus the others' of its Corey law
    double Smin = 0;
    double Smax = 1;

    //- Internal field of the fraction, and boundary entries of the
    //  fraction and of the velocity (walls when empty)
    std::string alpha = "uniform 0.2";
    std::string alphaBoundary;
    std::string UBoundary;

    explicit fluidSpec
    (
        const std::string& name = "",
        double rho = 1000,
        double mu = 1e-3
    )
    :
        name(name),
        rho(rho),
        mu(mu)
    {}
};


//- The mesh and the rock of a case
struct rockSpec
{
    int nx = 20, ny = 1, nz = 1;
    double Lx = 1, Ly = 0.1, Lz = 0.1;

    //- Patch types: xmin, xmax, ymin, ymax, zmin, zmax (default "wall")
    std::map<std::string, std::string> patchTypes;

    double porosity = 0.2;

    //- Inverse permeability (1/m2), the diagonal
    std::string invK = "(1e12 1e12 1e12)";

    //- Corey exponent of every fluid
    double coreyN = 2;

    //- Gravity (m/s2)
    std::string g = "(0 0 0)";

    //- Entries of the capillaryPressure list of phaseProperties
    std::string capillaryPressure;
};


class flowCase
:
    public foamTestCase
{
    rockSpec rock_;
    std::vector<fluidSpec> fluids_;

public:

    static const std::vector<std::string> patches;

    //- Make the mesh and write the rock, fluids and fields; p_rgh and p
    //  get internalField pInternal and the given p_rgh boundary entries
    flowCase
    (
        const rockSpec& rock,
        const std::vector<fluidSpec>& fluids,
        const std::string& pInternal,
        const std::string& pRghBoundary
    );

    const rockSpec& rock() const
    {
        return rock_;
    }

    int nCells() const
    {
        return rock_.nx*rock_.ny*rock_.nz;
    }

    //- Write the controlDict from its time-control entries
    void writeControl(const std::string& entries) const;

    //- Write the controlDict from its time-control entries, writing in
    //  binary and writing the listed registered objects (e.g. the phase
    //  densities) with the fields
    void writeBinaryControl
    (
        const std::string& entries,
        const std::string& objects
    ) const;

    //- Continue the run from its latest written time
    void startFromLatestTime() const;

    //- Write fvSolution with the PIMPLE entries; faceMomentum on or off
    void writeSolution
    (
        const std::string& pimpleEntries,
        bool faceMomentum = false,
        const std::string& pRghSolver =
            "solver PCG; preconditioner DIC; tolerance 1e-14; relTol 0;"
    ) const;

    //- Run zavronFoam (serial, or decomposed into nProcs along x)
    runResult runSolver(int nProcs = 1) const;

    //- Internal values of a written field (cell or face scalars), written
    //  in ascii or binary
    std::vector<double> scalars
    (
        const std::string& time,
        const std::string& field
    ) const;

    //- Values of a written field on a patch
    std::vector<double> patchScalars
    (
        const std::string& time,
        const std::string& field,
        const std::string& patch
    ) const;

    //- Internal values of a written vector field
    std::vector<std::vector<double>> vectors
    (
        const std::string& time,
        const std::string& field
    ) const;
};


//- Text of a uniform or nonuniform scalar list
std::string scalarList(const std::vector<double>& values);

//- The internal values of the text of a field file (ascii or binary; n
//  values of a uniform field)
std::vector<double> internalValues(const std::string& text, size_t n);

//- The values of a patch of the text of a field file (ascii or binary)
std::vector<double> patchValues
(
    const std::string& text,
    const std::string& patch
);

} // End namespace test
} // End namespace Foam

#endif
