/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The pipe-friction tutorial runs with its Allrun to its end time, and its
    steady pressure gradient is the Darcy-Weisbach law f rho U^2/(2 D) with
    the friction factor of the explicit Swamee-Jain formula and of the
    Colebrook-White equation, both evaluated here.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace Foam::test;

namespace
{

// The tutorial's pipe, water and flow
const int nCells = 200;
const double length = 100;
const double D = 0.1, roughness = 4.5e-5;
const double rho = 1000, mu = 1e-3, U = 1;
const double pOutlet = 1e6;


//- Turbulent friction factor of the explicit Swamee-Jain formula
double SwameeJainFactor(const double Re, const double relRoughness)
{
    const double l = std::log10(relRoughness/3.7 + 5.74/std::pow(Re, 0.9));
    return 0.25/(l*l);
}


//- Friction factor of the Colebrook-White equation, by fixed-point
//  iteration on 1/sqrt(f)
double ColebrookFactor(const double Re, const double relRoughness)
{
    double x = 8;
    for (int i = 0; i < 100; ++i)
    {
        x = -2*std::log10(relRoughness/3.7 + 2.51*x/Re);
    }
    return 1/(x*x);
}


//- Values of the last line of a function object's output
std::vector<double> lastLine(const std::string& text)
{
    std::istringstream is(text);
    std::string line, last;
    while (std::getline(is, line))
    {
        if (!line.empty() && line[0] != '#')
        {
            last = line;
        }
    }
    std::istringstream ls(last);
    std::vector<double> values;
    double v;
    while (ls >> v)
    {
        values.push_back(v);
    }
    return values;
}

} // End anonymous namespace


TEST(pipeFrictionTutorial, steadyPressureGradientIsTheFrictionLaw)
{
    foamTestCase c;
    const runResult r = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/pipeFriction/.' ."
        " && ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun"
        " && tail -n 3 log.zavronFoam"
    );
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("End"), std::string::npos) << r.output;
    ASSERT_TRUE(c.exists("200/p_rgh")) << c.read("log.zavronFoam");

    const double Re = rho*U*D/mu;
    const double fSJ = SwameeJainFactor(Re, roughness/D);
    const double fCW = ColebrookFactor(Re, roughness/D);
    const double gradSJ = fSJ*rho*U*U/(2*D);
    const double gradCW = fCW*rho*U*U/(2*D);

    // The water fills the pipe and moves at the inlet speed all along it
    EXPECT_NE
    (
        c.read("200/alpha.water").find("internalField   uniform 1;"),
        std::string::npos
    );
    {
        const std::string text = c.read("200/U.water");
        std::istringstream is(text.substr(text.find("internalField")));
        std::string line;
        std::getline(is, line);
        double Ux, Uy, Uz;
        if
        (
            std::sscanf
            (
                line.c_str(), "internalField uniform (%lf %lf %lf)",
                &Ux, &Uy, &Uz
            ) == 3
        )
        {
            EXPECT_NEAR(Ux, U, 1e-9);
        }
        else
        {
            int n = 0;
            while (std::getline(is, line) && line != ")")
            {
                if
                (
                    std::sscanf
                    (
                        line.c_str(), "(%lf %lf %lf)", &Ux, &Uy, &Uz
                    ) == 3
                )
                {
                    EXPECT_NEAR(Ux, U, 1e-9) << "cell " << n;
                    ++n;
                }
            }
            EXPECT_EQ(n, nCells);
        }
    }

    // Cell-centre pressures: a straight line down to the outlet pressure
    const std::vector<double> p
    (
        internalScalars(c.read("200/p_rgh"), nCells, "200/p_rgh")
    );
    ASSERT_EQ(p.size(), std::size_t(nCells));

    const double dx = length/nCells;
    const int first = 10, last = nCells - 11;
    const double grad = (p[first] - p[last])/((last - first)*dx);

    EXPECT_NEAR(grad, gradSJ, 0.01*gradSJ);
    EXPECT_NEAR(grad, gradCW, 0.03*gradCW);

    for (int i = 0; i < nCells; ++i)
    {
        const double x = (i + 0.5)*dx;
        EXPECT_NEAR(p[i], pOutlet + grad*(length - x), 1e-3*grad*length)
            << "cell " << i;
    }

    // The pressure drop that the tutorial reports between its two ends
    const std::vector<double> inlet
    (
        lastLine(c.read("postProcessing/inletPressure/0/surfaceFieldValue.dat"))
    );
    const std::vector<double> outlet
    (
        lastLine
        (
            c.read("postProcessing/outletPressure/0/surfaceFieldValue.dat")
        )
    );
    ASSERT_EQ(inlet.size(), 2u);
    ASSERT_EQ(outlet.size(), 2u);
    EXPECT_EQ(inlet[0], 200);
    EXPECT_NEAR(inlet[1] - outlet[1], gradSJ*length, 0.01*gradSJ*length);
}


// ************************************************************************* //
