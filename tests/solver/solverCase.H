/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: a reservoir case for the solver program on a box mesh of
    wall patches: phases with constant-density or linearly compressible
    (perfectFluid: rho = rho0 + p/(R T)) thermophysical models, gravity,
    p, p_rgh, buoyancy and the PIMPLE dictionary, with helpers to change
    them and to read back the written fields.

\*---------------------------------------------------------------------------*/

#ifndef solverCase_H
#define solverCase_H

#include "foamTestCase.H"

#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace Foam
{
namespace test
{

//- One phase of the case
struct phaseSpec
{
    std::string name;

    //- A rock phase
    bool stationary = false;

    //- Density (kg/m3), at zero pressure when compressible
    double rho0 = 1000;

    //- Gas constant of the perfectFluid law (J/kg/K); 0: constant density
    double R = 0;

    //- Temperature (K)
    double T = 350;

    //- Internal field of the fraction: "uniform 0.2" or a nonuniform list
    std::string alpha = "uniform 0";

    //- Density at pressure p
    double rho(double p) const
    {
        return R > 0 ? rho0 + p/(R*T) : rho0;
    }
};


class solverCase
:
    public foamTestCase
{
    boxSpec box_;

public:

    //- A box of wall patches holding the phases, gravity (0 0 -g), p_rgh
    //  and p uniform; PIMPLE with "fluidStaticInitialisation" on
    solverCase
    (
        const boxSpec& box,
        const std::vector<phaseSpec>& phases,
        double pRgh = 1e7,
        double g = 9.81
    );

    //- Number of cells
    int nCells() const
    {
        return box_.nx*box_.ny*box_.nz;
    }

    //- Height of the centre of cell i (blockMesh order: x fastest)
    double zCentre(int celli) const;

    //- Write the reference height hRef (m)
    void writeHRef(double hRef) const;

    //- Replace the text of a case file from the first occurrence of begin
    //  up to the next occurrence of end (kept)
    void replaceText
    (
        const std::string& relPath,
        const std::string& begin,
        const std::string& end,
        const std::string& text
    ) const;

    //- Replace the PIMPLE dictionary's own entries (the correctors and
    //  the pressure reference stay)
    void writePimple(const std::string& entries) const;

    //- Name of the time directory of time t, as writeProducerControl's
    //  time format writes it
    static std::string timeName(const double t);

    //- Steps of deltaT up to nSteps deltaT, every step written, and with
    //  them the rate fields "producer.<phase>" of the phases
    void writeProducerControl
    (
        const double deltaT,
        const int nSteps,
        const std::vector<std::string>& phases,
        const std::string& startFrom = "startTime"
    ) const;

    //- Write a scalar field with the given internal field text into the
    //  time directory (zeroGradient walls)
    void writeScalarField
    (
        const std::string& time,
        const std::string& name,
        const std::string& dims,
        const std::string& internalField
    ) const;

    //- Write the fraction of a phase
    void writeAlpha
    (
        const std::string& time,
        const std::string& phase,
        const std::string& internalField
    ) const;

    //- Write every field of the phases and the pressures into a time
    //  directory
    void writeFields
    (
        const std::string& time,
        const std::vector<phaseSpec>& phases,
        double pRgh,
        double p
    ) const;

    //- Run the solver program with arguments
    runResult runSolver(const std::string& args = "") const;

    //- The internal values of a written scalar field
    std::vector<double> readScalars(const std::string& relPath) const;

    //- A nonuniform internal field text from values
    static std::string nonuniform(const std::vector<double>& values);
};


//- Water filling the pores of a rock of porosity 0.75; compressible
//  with the gas constant R > 0
std::vector<phaseSpec> waterInRock(double R = 0);

//- The internal values of the text of a written scalar field of nCells
//  cells; fileName names it in the error of a text that does not parse
std::vector<double> internalScalars
(
    const std::string& text,
    const int nCells,
    const std::string& fileName
);

//- Replace the first match of a regular expression in a file of a case;
//  a pattern that does not match is an error
inline void replaceFirst
(
    const foamTestCase& c,
    const std::string& relPath,
    const std::string& pattern,
    const std::string& text
)
{
    const std::string before(c.read(relPath));
    const std::string after
    (
        std::regex_replace
        (
            before, std::regex(pattern), text,
            std::regex_constants::format_first_only
        )
    );
    if (after == before)
    {
        throw std::runtime_error("no " + pattern + " in " + relPath);
    }
    c.write(relPath, after);
}

//- The rows of numbers of a data file whose comment lines start with '#'
std::vector<std::vector<double>> dataRows(const std::string& text);

//- The time directories that a run wrote in a case directory after the
//  start, in order of their times: each time and its directory's name
std::vector<std::pair<double, std::string>> writtenTimes
(
    const std::string& dir
);

//- The column of each name of a data file's header line "#  time ..."
//  (the time's column is 0)
std::map<std::string, int> dataColumns(const std::string& text);

//- The lines of an output holding a text, in order
std::vector<std::string> linesWith
(
    const std::string& output,
    const std::string& text
);

} // End namespace test
} // End namespace Foam

#endif
