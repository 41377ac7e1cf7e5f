/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    OpenFOAM's own sources and constraints in whole runs of the solver
    program: a semiImplicitSource of water mass adds exactly its rate to a
    closed reservoir, and limitTemperature holds the water at its bound.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

using namespace Foam::test;

namespace
{

//- Two cells of 1 m3 without gravity: compressible water in rock of
//  porosity 0.75, 10 steps of 1 s
class closedBox
:
    public solverCase
{
public:

    std::vector<phaseSpec> phases;

    static boxSpec box()
    {
        boxSpec b;
        b.nx = 2;
        b.Lx = 2;
        return b;
    }

    closedBox()
    :
        solverCase(box(), waterInRock(2000), 1e7, 0),
        phases(waterInRock(2000))
    {
        replaceText
        (
            "system/controlDict", "endTime 1;", "writeControl",
            "endTime 10;\ndeltaT 1;\n"
        );
        replaceText
        (
            "system/controlDict", "writeInterval", "purgeWrite",
            "writeInterval 10;\n"
        );
    }

    //- The water mass of the box at a time (kg)
    double waterMass(const std::string& time) const
    {
        const std::vector<double> alpha(readScalars(time + "/alpha.water"));
        const std::vector<double> p(readScalars(time + "/p"));

        double m = 0;
        for (int i = 0; i < nCells(); ++i)
        {
            m += alpha[i]*phases[0].rho(p[i]);
        }
        return m;
    }
};


TEST(semiImplicitSource, addsItsMassRateToAClosedReservoir)
{
    closedBox c;
    c.write
    (
        "constant/fvModels",
        closedBox::header("dictionary", "fvModels", "constant")
      + "injection\n{\n    type semiImplicitSource;\n"
        "    selectionMode all;\n    volumeMode specific;\n"
        "    sources { thermo:rho.water { explicit 0.1; implicit 0; } }\n}\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    // 0.1 kg/m3/s into 2 m3 for 10 s
    const double gained = c.waterMass("10") - c.waterMass("0");
    EXPECT_NEAR(gained, 0.1*2*10, 1e-6*2);
}


TEST(limitTemperature, holdsThePhaseTemperatureAtItsBound)
{
    closedBox c;
    c.replaceText
    (
        "constant/phaseProperties", "water { type moving;", ";",
        "water { type moving; isothermal false"
    );
    c.replaceText
    (
        "0/T.water", "internalField", ";", "internalField uniform 400"
    );
    c.write
    (
        "system/fvConstraints",
        closedBox::header("dictionary", "fvConstraints", "system")
      + "limitT\n{\n    type limitTemperature;\n    selectionMode all;\n"
        "    phase water;\n    min 300;\n    max 350;\n}\n"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    for (const double T : c.readScalars("10/T.water"))
    {
        EXPECT_NEAR(T, 350, 1e-6);
    }
}

} // End anonymous namespace
