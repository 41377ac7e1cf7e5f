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
    fractions by a step more than the fluxes moved. With the producer under
    the gas cap at fixed steps of a day and of ten days from the start,
    with one, two, three and up to thirty outer correctors: every cell
    fills its pores at every step, and the gas and the oil in place change
    by what the producer takes. A smaller gas cap iterated until the flux
    holds converges every step of ten and of thirty days within its
    correctors (repeated plainly, the iteration oscillated about the
    producer at thirty days); with too few correctors to converge, an
    adjustable step is cut until it converges, a fixed one is kept.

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

    //- Fixed steps of this many days from the start, to endDays; 0: the
    //  tutorial's steps, which grow from 600 s, to 20 days
    double fixedDays = 0;
    double endDays = 20;

    //- Outer correctors until the total flux holds to 1e-4
    bool phiControl = false;

    //- Cells across the square (the tutorial's 25 x 25 x 4); odd, so that
    //  the producer lies on a cell's centre
    int cellsAcross = 25;

    //- Steps of fixedDays that the time-step control may cut (the
    //  saturation's target out of the way), not fixed ones
    bool adjustable = false;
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

//- The producer tutorial as the case asks, its fractions, densities and
//  the producer's rates written at every step; the phases it holds
std::vector<std::string> setUpFillCase
(
    const foamTestCase& c,
    const fillCase& fc
)
{
    const runResult copied = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/waterOilBhpProd/.' ."
    );
    if (copied.status != 0)
    {
        throw std::runtime_error(copied.output);
    }

    std::vector<std::string> phases{"water", "oil"};
    if (fc.gasCap)
    {
        addGasCap(c);
        phases.push_back("gas");
    }

    if (fc.cellsAcross != 25)
    {
        const std::string n(std::to_string(fc.cellsAcross));
        replaceFirst
        (
            c, "system/blockMeshDict", "\\(25 25 4\\)",
            "(" + n + " " + n + " 4)"
        );
    }

    replaceFirst
    (
        c, "system/fvSolution",
        "nOuterCorrectors +3;",
        "nOuterCorrectors " + std::to_string(fc.nOuterCorrectors) + ";"
      + (
            fc.phiControl
          ? " outerCorrectorResidualControl"
            " { phi { tolerance 1e-4; relTol 0; } }"
          : ""
        )
    );
    if (fc.fixedDays > 0)
    {
        // The pressure to round-off: the fill is then the transport's
        // (the tutorial's GAMG stalls on the first solve from its start)
        replaceFirst
        (
            c, "system/fvSolution", "solver +GAMG;[^}]*\\}",
            "solver PCG; preconditioner DIC; tolerance 1e-12; relTol 0; }"
        );

        const auto seconds = [](const double days)
        {
            return std::to_string(int(days*86400));
        };
        replaceFirst
        (
            c, "system/controlDict", "deltaT +[0-9]+;",
            "deltaT " + seconds(fc.fixedDays) + ";"
        );
        if (fc.adjustable)
        {
            // The steps up to fixedDays, written only at the end (the
            // fields are written at every step below)
            replaceFirst
            (
                c, "system/controlDict", "maxDeltaT +[0-9]+;",
                "maxDeltaT " + seconds(fc.fixedDays) + ";"
            );
            replaceFirst
            (
                c, "system/controlDict", "writeInterval +[0-9]+;",
                "writeInterval " + seconds(fc.endDays) + ";"
            );
            replaceFirst
            (
                c, "constant/phaseProperties", "\\nphases ([^;]*);",
                "\nphases $1;\ntimeStepControl { maxDeltaAlpha 1; maxCo 1e6; }"
            );
        }
        else
        {
            replaceFirst
            (
                c, "system/controlDict", "adjustTimeStep +yes;",
                "adjustTimeStep no;"
            );
        }
        replaceFirst
        (
            c, "system/controlDict", "endTime +[0-9]+;",
            "endTime " + seconds(fc.endDays) + ";"
        );
    }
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
            "Pbh +table[^;]*;",
            "Pbh " + std::string(fc.pbhTable[0] == '(' ? "table " : "")
          + fc.pbhTable + ";"
        );
    }

    // The fractions at every step, to the digits that show 1e-6 of a pore
    // (the tutorial's function objects of the producer's rates left out)
    replaceFirst
    (
        c, "system/controlDict", "writePrecision +8;", "writePrecision 15;"
    );
    replaceFirst
    (
        c, "system/controlDict", "timePrecision +8;", "timePrecision 15;"
    );
    std::string fractions("alpha.rock");
    for (const std::string& phase : phases)
    {
        fractions += " alpha." + phase;
        if (fc.gasCap)
        {
            fractions += " thermo:rho." + phase + " producer." + phase;
        }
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

    return phases;
}


//- Runs the case; the written times after the start
std::vector<std::string> runFillCase(const foamTestCase& c)
{
    const runResult r = c.run
    (
        "ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun"
    );
    if (r.status != 0)
    {
        throw std::runtime_error(r.output + c.read("log.zavronFoam"));
    }
    return writtenTimes(c);
}


//- Every cell's fluid fractions fill its pores at every written time and,
//  under the gas cap with a producer, the gas and the oil in place change
//  in every step by what the producer takes
void checkFillAndMasses
(
    const foamTestCase& c,
    const fillCase& fc,
    const std::vector<std::string>& phases,
    const std::vector<std::string>& times
)
{
    const int nCells = 4*fc.cellsAcross*fc.cellsAcross;
    ASSERT_GE(times.size(), fc.fixedDays > 0 ? 5u : 20u);
    EXPECT_EQ(std::stod(times.back()), fc.endDays*86400);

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

    // Under the gas cap: the gas and the oil in place change by what the
    // producer takes (neither crosses the aquifer, whose cells hold the
    // oil at its residual saturation), in every step after the first
    // (the densities are written from the first step on)
    if (!fc.gasCap || fc.pbhTable.empty())
    {
        return;
    }
    const double dx = 500.0/fc.cellsAcross;
    const double V = dx*dx*5;
    const auto inPlace = [&](const std::string& t, const std::string& phase)
    {
        const std::vector<double> alpha
        (
            internalScalars(c.read(t + "/alpha." + phase), nCells, phase)
        );
        const std::vector<double> rho
        (
            internalScalars(c.read(t + "/thermo:rho." + phase), nCells, phase)
        );
        double m = 0;
        for (int i = 0; i < nCells; ++i)
        {
            m += alpha[i]*rho[i]*V;
        }
        return m;
    };
    for (const std::string phase : {"gas", "oil"})
    {
        double before = inPlace(times[0], phase);
        const double m0 = before;
        double tBefore = std::stod(times[0]);
        for (size_t n = 1; n < times.size(); ++n)
        {
            const std::string& t = times[n];
            const std::vector<double> rate
            (
                internalScalars
                (
                    c.read(t + "/producer." + phase), nCells, phase
                )
            );
            double produced = 0;
            for (const double r : rate)
            {
                produced -= r*(std::stod(t) - tBefore);
            }
            const double after = inPlace(t, phase);
            EXPECT_NEAR(before - after, produced, 1e-9*m0)
                << phase << " in the step to " << t;
            before = after;
            tBefore = std::stod(t);
        }
    }
}


//- Sets the case up, runs it and checks its fill and masses; the written
//  times after the start
std::vector<std::string> runCheckedFillCase
(
    const foamTestCase& c,
    const fillCase& fc
)
{
    const std::vector<std::string> phases(setUpFillCase(c, fc));
    const std::vector<std::string> times(runFillCase(c));
    checkFillAndMasses(c, fc, phases, times);
    return times;
}

} // End anonymous namespace


class stepFill : public ::testing::TestWithParam<fillCase> {};


TEST_P(stepFill, everyCellFillsItsPoresAtEveryStep)
{
    const fillCase& fc = GetParam();

    foamTestCase c;
    const std::vector<std::string> times(runCheckedFillCase(c, fc));

    // Iterated until the flux holds, every step of the smaller gas caps
    // converges within its correctors: accelerated, the iteration of the
    // pressure and the transport converges where, repeated plainly, it
    // oscillated about the producer at 30-day steps
    if (fc.phiControl && fc.cellsAcross < 25)
    {
        const std::string log(c.read("log.zavronFoam"));
        EXPECT_TRUE(linesWith(log, "not converged within").empty());
        EXPECT_EQ(linesWith(log, "PIMPLE: converged in").size(), times.size());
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
        },
        // Fixed steps of a day and of ten days from the start, with 1, 2,
        // 3 and, until the flux holds, up to 30 outer correctors: a case
        // that runs with one never stops with more
        fillCase{"gasCapDay1", "constant 1.8e7", true, 1, 1, 10},
        fillCase{"gasCapDay2", "constant 1.8e7", true, 2, 1, 10},
        fillCase{"gasCapDay3", "constant 1.8e7", true, 3, 1, 10},
        fillCase{"gasCapDay30", "constant 1.8e7", true, 30, 1, 10, true},
        fillCase{"gasCapTenDays1", "constant 1.8e7", true, 1, 10, 50},
        fillCase{"gasCapTenDays2", "constant 1.8e7", true, 2, 10, 50},
        fillCase{"gasCapTenDays3", "constant 1.8e7", true, 3, 10, 50},
        fillCase{"gasCapTenDays30", "constant 1.8e7", true, 30, 10, 50, true},
        // A smaller gas cap (15 x 15 x 4 cells) iterated until the flux
        // holds, at fixed steps of ten and thirty days
        fillCase
        {
            "smallGasCapTenDays30", "constant 1.8e7", true, 30, 10, 300,
            true, 15
        },
        fillCase
        {
            "smallGasCapThirtyDays30", "constant 1.8e7", true, 30, 30, 300,
            true, 15
        }
    ),
    [](const ::testing::TestParamInfo<fillCase>& i)
    {
        return i.param.name;
    }
);


class unconvergedStep : public ::testing::TestWithParam<fillCase> {};


// The small gas cap at steps of up to 30 days with too few outer
// correctors to converge them: an adjustable step whose correctors do not
// converge is cut, and every step that stands has converged; a fixed step
// is kept, as a run without the choice must go on, and the run warns once
// that its steps lag the mobilities. Either way every cell fills its pores
// and the phases in place change by what the producer takes
TEST_P(unconvergedStep, isCutWhenAdjustable)
{
    const fillCase& fc = GetParam();

    foamTestCase c;
    const std::vector<std::string> times(runCheckedFillCase(c, fc));

    const std::string log(c.read("log.zavronFoam"));
    const size_t unconverged = linesWith(log, "not converged within").size();
    const size_t cut =
        linesWith
        (
            log,
            "Step cut: its outer correctors did not converge within "
          + std::to_string(fc.nOuterCorrectors) + " at time "
        ).size();
    EXPECT_GT(unconverged, 0u);

    // The lag of a step's end is warned of where the step is kept
    const size_t lagWarnings =
        linesWith(log, "lag the phases' mobilities").size();

    if (fc.adjustable)
    {
        EXPECT_EQ(cut, unconverged);
        EXPECT_EQ(linesWith(log, "PIMPLE: converged in").size(), times.size());
        EXPECT_EQ(lagWarnings, 0u);
    }
    else
    {
        EXPECT_EQ(cut, 0u);
        EXPECT_TRUE(linesWith(log, "Step cut").empty());
        EXPECT_EQ(times.size(), size_t(fc.endDays/fc.fixedDays));
        EXPECT_EQ(lagWarnings, 1u);
    }
}


INSTANTIATE_TEST_SUITE_P
(
    smallGasCap, unconvergedStep,
    ::testing::Values
    (
        fillCase
        {
            "adjustable", "constant 1.8e7", true, 8, 30, 150, true, 15, true
        },
        fillCase{"fixed", "constant 1.8e7", true, 8, 30, 150, true, 15, false}
    ),
    [](const ::testing::TestParamInfo<fillCase>& i)
    {
        return i.param.name;
    }
);


// ************************************************************************* //
