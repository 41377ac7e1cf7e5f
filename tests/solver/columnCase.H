/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A water-oil column in rock for the start-up pressure tests, and the
    hydrostatic pressure of linearly compressible fluids: with
    rho = A + B p in a cell, p = p_rgh + rho gh has the solution
    p* = (p_rgh + A gh)/(1 - B gh).

\*---------------------------------------------------------------------------*/

#ifndef columnCase_H
#define columnCase_H

#include "solverCase.H"

namespace Foam
{
namespace test
{


//- Phases of the column: compressible water and oil (constant density
//  when incompressible) and a rock
inline std::vector<phaseSpec> phases
(
    bool compressible,
    const std::string& water,
    const std::string& oil,
    const std::string& rock
)
{
    phaseSpec w;
    w.name = "water";
    w.rho0 = 990;
    w.R = compressible ? 3000 : 0;
    w.alpha = water;

    phaseSpec o;
    o.name = "oil";
    o.rho0 = 780;
    o.R = compressible ? 2000 : 0;
    o.alpha = oil;

    phaseSpec r;
    r.name = "rock";
    r.stationary = true;
    r.rho0 = 2650;
    r.alpha = rock;

    return {w, o, r};
}

//- A column of five 10 m cells with the reference height at its top
inline boxSpec columnBox()
{
    boxSpec b;
    b.nz = 5;
    b.Lz = 50;
    return b;
}

struct column
:
    public solverCase
{
    static constexpr double g = 9.81;
    static constexpr double hRef = 50;
    static constexpr double pRgh = 1e7;
    static constexpr double p0 = 1e5;

    explicit column(const std::vector<phaseSpec>& ph)
    :
        solverCase(columnBox(), ph, pRgh, g)
    {
        writeHRef(hRef);
    }
};

//- Gravity potential of a cell of the column
inline double gh(const solverCase& c, int celli)
{
    return column::g*(column::hRef - c.zCentre(celli));
}

//- Mixture density sum(alpha rho(p))/porosity at pressure p
inline double rhoMix
(
    const std::vector<phaseSpec>& ph,
    const std::vector<double>& alphas,
    double porosity,
    double p
)
{
    return (alphas[0]*ph[0].rho(p) + alphas[1]*ph[1].rho(p))/porosity;
}

//- The hydrostatic pressure p* of a cell
inline double hydrostatic
(
    const std::vector<phaseSpec>& ph,
    const std::vector<double>& alphas,
    double porosity,
    double gh,
    double pRgh = column::pRgh
)
{
    const double A = rhoMix(ph, alphas, porosity, 0);
    const double B = rhoMix(ph, alphas, porosity, 1) - A;
    return (pRgh + A*gh)/(1 - B*gh);
}

//- The pressure of a cell after n passes of p = p_rgh + rho(p) gh, from
//  the pressure p0
inline double hydrostaticPasses
(
    const std::vector<phaseSpec>& ph,
    const std::vector<double>& alphas,
    double porosity,
    double gh,
    int n,
    double p0 = column::p0,
    double pRgh = column::pRgh
)
{
    double p = p0;
    for (int i = 0; i < n; ++i)
    {
        p = pRgh + rhoMix(ph, alphas, porosity, p)*gh;
    }
    return p;
}

inline bool writtenByOpenFOAM(const solverCase& c, const std::string& file)
{
    return c.read(file).find("=========") != std::string::npos;
}


} // End namespace test
} // End namespace Foam

#endif
