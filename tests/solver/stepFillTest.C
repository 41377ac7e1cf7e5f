/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The producer tutorial, its fractions written at every step: every
    cell's fluid fractions fill its pores to 1e-6 at every step. With one
    outer corrector, while the bottom-hole pressure falls, rises or jumps:
    the transport moves the phases with the fluxes of the last pressure
    solution, and the well must take the volume that the same solution
    gave it; taken at the bottom-hole pressure of the new time, the well
    cells fell short of their pores (a falling pressure) or overfilled
    them (a rising one) by the change of the drive over the step. With a
    gas cap and three outer correctors: the last corrector's pressure
    must be the step's own; solved as the next step's, it compressed the
    fractions by a step more than the fluxes moved.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

//- A variant of the producer tutorial: the producer's bottom-hole
//  pressure table (none: no producer), a gas cap above its oil, and the
//  outer correctors
struct fillCase
{
    std::string name;
    std::string pbhTable;
    bool gasCap;
    int nOuterCorrectors;
};


//- The written time directories after the start, in time order
std::vector<std::string> writtenTimes(const foamTestCase& c)
{
    const runResult r = c.run
    (
        "ls -d [0-9]* | grep -E '^[0-9.e+-]+$' | grep -v '^0$' | sort -g"
    );
    std::istringstream is(r.output);
    std::vector<std::string> times;
    std::string t;
    while (is >> t)
    {
        times.push_back(t);
    }
    return times;
}


//- Turn the top layer (above 15 m) of the copied tutorial into a gas cap
//  of connate water and a perfect gas
void addGasCap(const foamTestCase& c)
{
    const runResult r = c.run
    (
        "for f in alpha T U; do"
        " sed 's/\\<oil\\>/gas/g' 0.orig/$f.oil > 0.orig/$f.gas; done"
    );
    if (r.status != 0)
    {
        throw std::runtime_error(r.output);
    }

    replaceFirst
    (
        c, "constant/phaseProperties",
        "phases \\(water oil rock\\);",
        "phases (water oil gas rock);\n"
        "gas { type moving; residualAlpha 1e-6; }"
    );
    replaceFirst
    (
        c, "constant/phaseProperties",
        "relativePermeability\n\\(",
        "relativePermeability\n(\n"
        "    (gas in rock) { type Corey; Smin 0.05; Smax 0.8; krMax 0.8;"
        " n 2; }"
    );

    c.write
    (
        "constant/thermophysicalProperties.gas",
        foamTestCase::header("dictionary", "thermophysicalProperties.gas")
      + "thermoType\n{\n"
        "    type heRhoThermo; mixture pureMixture; transport const;\n"
        "    thermo hConst; equationOfState perfectGas; specie specie;\n"
        "    energy sensibleEnthalpy;\n}\n"
        "mixture\n{\n"
        "    specie { molWeight 20; }\n"
        "    thermodynamics { Cp 2000; Hf 0; }\n"
        "    transport { mu 2e-5; Pr 1; }\n}\n"
    );

    c.write
    (
        "system/setFieldsDict",
        foamTestCase::header("dictionary", "setFieldsDict")
      + "defaultFieldValues\n(\n"
        "    volScalarFieldValue alpha.water 0.04\n"
        "    volScalarFieldValue alpha.oil 0.16\n"
        "    volScalarFieldValue alpha.gas 0\n);\n"
        "regions\n(\n"
        "    boxToCell\n    {\n        box (-1 -1 -1) (501 501 6);\n"
        "        fieldValues\n        (\n"
        "            volScalarFieldValue alpha.water 0.16\n"
        "            volScalarFieldValue alpha.oil 0.04\n"
        "        );\n    }\n"
        "    boxToCell\n    {\n        box (-1 -1 15) (501 501 21);\n"
        "        fieldValues\n        (\n"
        "            volScalarFieldValue alpha.oil 0\n"
        "            volScalarFieldValue alpha.gas 0.16\n"
        "        );\n    }\n);\n"
    );
}

} // End anonymous namespace


class stepFill : public ::testing::TestWithParam<fillCase> {};


TEST_P(stepFill, everyCellFillsItsPoresAtEveryStep)
{
    const fillCase& fc = GetParam();

    foamTestCase c;
    const runResult copied = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilBhpProd/.' ."
    );
    ASSERT_EQ(copied.status, 0) << copied.output;

    std::vector<std::string> phases{"water", "oil"};
    if (fc.gasCap)
    {
        addGasCap(c);
        phases.push_back("gas");
    }

    replaceFirst
    (
        c, "system/fvSolution",
        "nOuterCorrectors +3;",
        "nOuterCorrectors " + std::to_string(fc.nOuterCorrectors) + ";"
    );
    if (fc.pbhTable.empty())
    {
        c.write
        (
            "constant/fvModels",
            foamTestCase::header("dictionary", "fvModels")
        );
    }
    else
    {
        replaceFirst
        (
            c, "constant/fvModels",
            "Pbh +table[^;]*;", "Pbh table " + fc.pbhTable + ";"
        );
    }

    // The fractions at every step, to the digits that show 1e-6 of a pore
    // (the tutorial's function objects of the producer's rates left out)
    replaceFirst
    (
        c, "system/controlDict", "writePrecision +8;", "writePrecision 15;"
    );
    std::string fractions("alpha.rock");
    for (const std::string& phase : phases)
    {
        fractions += " alpha." + phase;
    }
    replaceFirst
    (
        c, "system/controlDict",
        "functions\n\\{[\\s\\S]*\n\\}\n",
        "functions\n{\n"
        "    fractions\n"
        "    {\n"
        "        type writeObjects; libs (\"libutilityFunctionObjects.so\");\n"
        "        objects (" + fractions + ");\n"
        "        writeOption anyWrite;\n"
        "        writeControl timeStep; writeInterval 1;\n"
        "    }\n"
        "}\n"
    );

    const runResult r = c.run
    (
        "ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun"
    );
    ASSERT_EQ(r.status, 0) << r.output << c.read("log.zavronFoam");

    // 25 x 25 x 4 cells
    const int nCells = 2500;
    const std::vector<std::string> times(writtenTimes(c));
    ASSERT_GT(times.size(), 20u);
    EXPECT_EQ(std::stod(times.back()), 1728000);

    for (const std::string& t : times)
    {
        const std::vector<double> rock
        (
            internalScalars(c.read(t + "/alpha.rock"), nCells, "rock")
        );
        std::vector<double> fluid(nCells, 0);
        for (const std::string& phase : phases)
        {
            const std::vector<double> alpha
            (
                internalScalars(c.read(t + "/alpha." + phase), nCells, phase)
            );
            for (int i = 0; i < nCells; ++i)
            {
                fluid[i] += alpha[i];
            }
        }

        double worst = 0;
        int worstCell = -1;
        for (int i = 0; i < nCells; ++i)
        {
            const double miss = fluid[i]/(1 - rock[i]) - 1;
            if (std::abs(miss) > std::abs(worst))
            {
                worst = miss;
                worstCell = i;
            }
        }
        EXPECT_LE(std::abs(worst), 1e-6)
            << "time " << t << ", cell " << worstCell << " fills "
            << 1 + worst << " of its pores";
    }
}


INSTANTIATE_TEST_SUITE_P
(
    bhpProdTutorial, stepFill,
    ::testing::Values
    (
        // The tutorial's: down by 2e6 Pa over ten days, then held
        fillCase
        {
            "falling",
            "((0 1.9e7) (864000 1.7e7) (1728000 1.7e7))", false, 1
        },
        fillCase
        {
            "rising",
            "((0 1.9e7) (864000 1.95e7) (1728000 1.95e7))", false, 1
        },
        // Down by 1e6 Pa within a second, on a write time that a step
        // lands on
        fillCase
        {
            "jump",
            "((0 1.9e7) (431999 1.9e7) (432000 1.8e7) (1728000 1.8e7))",
            false, 1
        },
        // The gas expands as the aquifer drains the section: with several
        // outer correctors the last one's pressure is the step's own, whose
        // compression the fractions take in the same step
        fillCase{"gasCapThreeCorrectors", "", true, 3},
        // The producer under the gas cap with one outer corrector: the
        // step's fluxes must carry the step's own compression of the gas
        fillCase
        {
            "gasCapProducerOneCorrector",
            "((0 1.9e7) (864000 1.7e7) (1728000 1.7e7))", true, 1
        }
    ),
    [](const ::testing::TestParamInfo<fillCase>& i)
    {
        return i.param.name;
    }
);


// ************************************************************************* //
