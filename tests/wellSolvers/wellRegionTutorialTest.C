/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The well tutorials run with their Allrun, serial and decomposed (the
    reservoir, then the well region with decomposeWellRegion); the
    decomposed runs write the serial well data. The well region keeps each
    phase's mass that the reservoir gives it at the reservoir's steps, and
    a restart continues it: a run continued from a time it wrote takes
    the steps, fields and data rows of the uninterrupted run, as does the
    acid core with each rock alteration model (every field it writes). The
    producer in tubing mode produces the oil at the tubing table's rate
    limit; the injector of its region's water injects no oil.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "solverCase.H"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <vector>

using namespace Foam::test;

namespace
{

//- Copy a tutorial into the case and run its Allrun with args after the
//  edits, a shell command run in the case; the output of the run
runResult runTutorial
(
    const foamTestCase& c,
    const std::string& tutorial,
    const std::string& args,
    const std::string& edits = "true"
)
{
    const runResult r = c.run
    (
        "rm -rf * && cp -r '" ZAVRON_TUTORIALS "/" + tutorial + "/.' ."
        " && " + edits
      + " && ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun " + args
      + " && tail -n 3 log.zavronFoam"
    );
    EXPECT_EQ(r.status, 0) << tutorial << " " << args << "\n" << r.output;
    EXPECT_NE(r.output.find("End"), std::string::npos) << r.output;
    return r;
}


//- The edit of a tutorial's controlDict that writes every step with all
//  its digits
const std::string writeEveryStep =
    "sed -i 's/^writeControl .*/writeControl timeStep;/;"
    " s/^writeInterval .*/writeInterval 1;/;"
    " s/^writePrecision .*/writePrecision 17;/' system/controlDict";


//- The rows of the steps in the well-region tutorial's data file (it
//  starts with a line of zeros at time 0)
std::vector<std::vector<double>> stepRows(const foamTestCase& c)
{
    std::vector<std::vector<double>> rows;
    for (const auto& row : dataRows(c.read("postProcessing/producer/Mdots.dat")))
    {
        if (row[0] > 0)
        {
            rows.push_back(row);
        }
    }
    return rows;
}


//- The edit of a tutorial written for 4 subdomains that runs it on nProcs
//  (1, 2 or 4): the reservoir's and the well region's decomposeParDict, the
//  reservoir's split into twoRanks, a "(nx ny nz)", on 2
std::string onRanks(const int nProcs, const std::string& twoRanks)
{
    if (nProcs != 2)
    {
        return "";
    }
    return
        " && sed -i 's/numberOfSubdomains 4;/numberOfSubdomains 2;/'"
        " system/decomposeParDict system/*/decomposeParDict"
        " && sed -i 's/^\\( *n  *\\)(.*);/\\1" + twoRanks
      + ";/' system/decomposeParDict";
}

//- Expect the rows of a data file (time, then the rates of the phases) to
//  equal the serial run's to a tolerance relative to the row's total rate:
//  a phase that has only begun to flow is known to that
void expectSameRows
(
    const std::vector<std::vector<double>>& rows,
    const std::vector<std::vector<double>>& serialRows,
    const double tolerance,
    const std::string& label
)
{
    ASSERT_EQ(rows.size(), serialRows.size()) << label;

    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), serialRows[i].size()) << label;
        EXPECT_EQ(rows[i][0], serialRows[i][0]) << label;

        double total = 0;
        for (size_t j = 1; j < rows[i].size(); ++j)
        {
            total += std::abs(serialRows[i][j]);
        }
        for (size_t j = 1; j < rows[i].size(); ++j)
        {
            EXPECT_NEAR(rows[i][j], serialRows[i][j], tolerance*total)
                << label << ", time " << rows[i][0] << ", column " << j;
        }
    }
}


//- The internal values of a written field, the components of each vector
//  in turn: those of the list, or the uniform value once
std::vector<double> internalValues
(
    const std::string& text,
    const std::string& fileName
)
{
    const size_t key = text.find("internalField");
    if (key == std::string::npos)
    {
        throw std::runtime_error("no internalField in " + fileName);
    }
    std::istringstream is(text.substr(key + 13));

    // A value: a number, or the numbers of a vector in parentheses
    std::vector<double> values;
    const auto readValue = [&is, &values]()
    {
        is >> std::ws;
        if (is.peek() != '(')
        {
            double v;
            is >> v;
            values.push_back(v);
            return;
        }
        is.get();
        for (double v; is >> v; )
        {
            values.push_back(v);
        }
        is.clear();
        is.get();
    };

    std::string kind;
    is >> kind;
    if (kind == "uniform")
    {
        readValue();
    }
    else
    {
        // nonuniform List<type> N ( ... )
        std::string type;
        size_t n = 0;
        char paren = 0;
        is >> type >> n >> paren;
        for (size_t i = 0; i < n && is; ++i)
        {
            readValue();
        }
        if (paren != '(')
        {
            is.setstate(std::ios::failbit);
        }
    }
    if (!is)
    {
        throw std::runtime_error("cannot parse internalField of " + fileName);
    }
    return values;
}

} // End anonymous namespace


//- A well tutorial as a user runs it, its region on the reservoir's steps
//  of up to a day: the edits of the run, the sign of the data file's
//  outflow, the cap of the oil's rate (0: none) and whether the water
//  cut's delay through the region is checked
struct exchangeCase
{
    const char* name;
    const char* tutorial;
    std::string edits;
    double outflowSign;
    double oilCap;
    bool checkDelay;
};

class wellRegionExchange : public ::testing::TestWithParam<exchangeCase> {};

//- Per phase and step, what the reservoir lost through the well equals
//  what left the region (its data file) plus the region's change of mass,
//  so also over the run
TEST_P(wellRegionExchange, regionKeepsWhatTheReservoirGivesAtItsSteps)
{
    const exchangeCase& ec = GetParam();

    foamTestCase c;
    runTutorial(c, ec.tutorial, "", writeEveryStep + ec.edits);

    std::vector<std::string> times;
    {
        std::istringstream is(c.run("foamListTimes -noZero").output);
        for (std::string t; is >> t; )
        {
            if (std::isdigit(static_cast<unsigned char>(t[0])))
            {
                times.push_back(t);
            }
        }
    }
    const std::vector<std::vector<double>> rows(stepRows(c));
    ASSERT_GT(times.size(), 20u);
    ASSERT_EQ(rows.size(), times.size());

    // The data file's columns: its header line "#  time" and the phases
    const std::map<std::string, int> column
    (
        dataColumns(c.read("postProcessing/producer/Mdots.dat"))
    );
    ASSERT_EQ(column.size(), 2u);

    // The region: 4 cells of 0.2 x 0.2 x 5 m; its phases' densities
    // rho0 + p/(R T) at 350 K
    const auto wellMass = [&](const std::string& t, const std::string& phase)
    {
        const double rho0 = phase == "water" ? 1000 : 800;
        const double R = phase == "water" ? 7.4e6 : 2.4e6;
        const std::vector<double> alpha
        (
            internalScalars(c.read(t + "/well/alpha." + phase), 4, phase)
        );
        const std::vector<double> p
        (
            internalScalars(c.read(t + "/well/p"), 4, "p")
        );
        double m = 0;
        for (int i = 0; i < 4; ++i)
        {
            m += alpha[i]*(rho0 + p[i]/(R*350))*0.2*0.2*5;
        }
        return m;
    };

    const auto reservoirRate = [&](const std::string& t, const std::string& phase)
    {
        double q = 0;
        for
        (
            const double r
          : internalScalars(c.read(t + "/producer." + phase), 2500, phase)
        )
        {
            q -= r;
        }
        return q;
    };

    for (const std::string phase : {"water", "oil"})
    {
        const int col = column.at(phase);
        double lost = 0, out = 0;
        double gained = 0;
        // From the first step's end: the start's pressure is the solver's
        // own (p from p_rgh), not the one in 0/well/p
        std::string previous = times[0];
        for (size_t i = 1; i < times.size(); ++i)
        {
            const double dt = std::stod(times[i]) - std::stod(previous);
            const double stepLost = reservoirRate(times[i], phase)*dt;
            const double stepOut = ec.outflowSign*rows[i][col]*dt;
            const double stepGained =
                wellMass(times[i], phase) - wellMass(previous, phase);

            EXPECT_NEAR
            (
                stepLost,
                stepOut + stepGained,
                1e-9*(std::abs(stepLost) + std::abs(stepOut)) + 1e-12
            )
                << phase << " at " << times[i];

            // A cap (or the tubing's limit) bounds what the reservoir gives
            // (its transport shares the held volume among the phases at
            // the step's end: to 1e-6), and with the balance above what
            // the region lets out
            if (ec.oilCap > 0 && phase == "oil")
            {
                EXPECT_NEAR(stepLost/dt, ec.oilCap, 1e-6*ec.oilCap) << times[i];
            }

            lost += stepLost;
            out += stepOut;
            gained += stepGained;
            previous = times[i];
        }

        EXPECT_NEAR(lost, out + gained, 1e-6*lost) << phase;
        EXPECT_GT(lost, 0) << phase;
    }

    if (!ec.checkDelay)
    {
        return;
    }

    // The water cone reaches the well: the water cut leaving the region
    // follows the reservoir's, behind it (the cut rises) by no more than
    // the time the fluid takes from the lowest well cell to the outlet,
    // sum_k V_k/Q_k, Q_k the volume rate that the connections at and
    // below cell k give (the well cells are the region's lower two, in
    // the order of their reservoir cells); 10 % above it for the mixing
    // of the region's cells stepped at first order in time, whose lag
    // measured on the reservoir's steps exceeds the travel time by a few
    // per cent
    const auto density = [](const std::string& phase, const double p)
    {
        return phase == "water" ? 1000 + p/(7.4e6*350) : 800 + p/(2.4e6*350);
    };
    const auto waterCut = [&](const std::string& t)
    {
        const double qw = reservoirRate(t, "water");
        return qw/(qw + reservoirRate(t, "oil"));
    };
    const int water = column.at("water");
    const int oil = column.at("oil");
    int nCompared = 0;
    for (size_t i = 1; i < times.size(); ++i)
    {
        const double cut = waterCut(times[i]);
        const double rise =
            (cut - waterCut(times[i - 1]))
           /(std::stod(times[i]) - std::stod(times[i - 1]));
        if (cut < 1e-3)
        {
            continue;
        }
        ASSERT_GT(rise, 0) << times[i];

        const std::vector<double> p
        (
            internalScalars(c.read(times[i] + "/well/p"), 4, "p")
        );
        std::vector<double> Q(4, 0);
        for (const std::string phase : {"water", "oil"})
        {
            int k = 0;
            for
            (
                const double r
              : internalScalars
                (
                    c.read(times[i] + "/producer." + phase), 2500, phase
                )
            )
            {
                if (r != 0)
                {
                    for (int j = k; j < 4; ++j)
                    {
                        Q[j] -= r/density(phase, p[k]);
                    }
                    ++k;
                }
            }
            ASSERT_EQ(k, 2) << phase << " at " << times[i];
        }
        double travel = 0;
        for (int k = 0; k < 4; ++k)
        {
            travel += 0.2*0.2*5/Q[k];
        }

        const double delay =
            (cut - rows[i][water]/(rows[i][water] + rows[i][oil]))/rise;
        EXPECT_GE(delay, 0) << times[i];
        EXPECT_LE(delay, 1.1*travel) << times[i];
        ++nCompared;
    }
    EXPECT_GT(nCompared, 5);
}

INSTANTIATE_TEST_SUITE_P
(
    tutorials, wellRegionExchange,
    ::testing::Values
    (
        exchangeCase{"region", "waterOilWellRegion", "", 1, 0, true},
        exchangeCase
        {
            "regionOneOuterCorrector",
            "waterOilWellRegion",
            " && sed -i 's/nOuterCorrectors    3;/nOuterCorrectors 1;/'"
            " system/fvSolution",
            1,
            0,
            true
        },
        // The tubing at the table's rate limit (5e-4 m3/s of oil at a
        // standard density of 800 kg/m3), and below it at the cap
        exchangeCase{"tubing", "waterOilTubing", "", -1, 0.4, false},
        exchangeCase
        {
            "tubingCapped",
            "waterOilTubing",
            " && sed -i 's/maxMassFlowRate 20;/maxMassFlowRate 0.2;/'"
            " constant/fvModels",
            -1,
            0.2,
            false
        }
    ),
    [](const ::testing::TestParamInfo<exchangeCase>& i)
    {
        return std::string(i.param.name);
    }
);


TEST(wellRegionTutorial, restartContinuesTheRegionAsTheRunWithoutStop)
{
    // The tutorial written at every step, then continued from a step in
    // the middle of its run: its data file has the rows of the whole run
    foamTestCase c;
    runTutorial
    (
        c,
        "waterOilWellRegion",
        "",
        writeEveryStep
    );

    const std::vector<std::vector<double>> whole(stepRows(c));
    ASSERT_GT(whole.size(), 20u);

    const runResult r = c.run
    (
        "mv postProcessing/producer/Mdots.dat whole.dat"
        " && for t in $(foamListTimes -noZero | tail -n +21); do rm -r $t; done"
        " && zavronFoam > log.restart 2>&1"
    );
    ASSERT_EQ(r.status, 0) << c.read("log.restart");

    const std::vector<std::vector<double>> continued(stepRows(c));
    ASSERT_EQ(continued.size(), whole.size() - 20);

    for (size_t i = 0; i < continued.size(); ++i)
    {
        const std::vector<double>& w = whole[20 + i];
        EXPECT_EQ(continued[i][0], w[0]);
        for (const int col : {1, 2})
        {
            EXPECT_NEAR(continued[i][col], w[col], 1e-8*std::abs(w[col]) + 1e-15)
                << w[0] << " " << col;
        }
    }
}


//- A tutorial run to its end and continued from a time it wrote before,
//  with the edits of its case and its data file of rows per step (none: "")
//  as the uninterrupted run and the continued run write it
struct continuedTutorial
{
    const char* name;
    const char* tutorial;
    //- Shell command that edits the case before its Allrun
    std::string edits;
    const char* written;
    const char* end;
    //- Whether the step that landed on the written time was shortened
    bool landedShort;
    const char* dataFile;
    const char* continuedDataFile;
    //- Fields compared (none: every field the end time holds)
    std::vector<std::string> fields;
};

class continuedRun : public ::testing::TestWithParam<continuedTutorial> {};


// Each tutorial run to its end, writing at the time continued from, and
// again from its fields of that time. A well tutorial runs to 10 days and
// continues from day 5: the step that landed on day 5 was shorter than the
// one that the growth rule gave, and the continued run grows from the
// latter, as the uninterrupted run does
TEST_P(continuedRun, takesTheStepsFieldsAndRowsOfTheUninterruptedRun)
{
    const continuedTutorial& t = GetParam();
    const double written = std::stod(t.written);
    const double end = std::stod(t.end);
    const std::string endDir(std::string(t.end) + "/");

    foamTestCase c;
    runTutorial
    (
        c, t.tutorial, "",
        "sed -i 's/^endTime .*/endTime " + std::string(t.end) + ";/;"
        " s/^writePrecision .*/writePrecision 17;/' system/controlDict && "
      + t.edits
    );

    // The times of the steps of a log
    const auto times = [&c](const std::string& log)
    {
        std::vector<double> ts;
        std::istringstream is(c.read(log));
        for (std::string line; std::getline(is, line); )
        {
            if (line.rfind("Time = ", 0) == 0)
            {
                ts.push_back(std::stod(line.substr(7)));
            }
        }
        return ts;
    };

    const std::vector<double> whole(times("log.zavronFoam"));
    const auto at = std::find(whole.begin(), whole.end(), written);
    ASSERT_NE(at, whole.end());
    ASSERT_GT(at - whole.begin(), 1);
    ASSERT_NE(at + 1, whole.end());

    // The step that landed was cut short of the one after it
    if (t.landedShort)
    {
        EXPECT_LT(*at - *(at - 1), *(at + 1) - *at);
    }

    std::vector<std::string> compared(t.fields);
    if (compared.empty())
    {
        std::istringstream is(c.run("ls -p " + endDir + " | grep -v /").output);
        for (std::string f; is >> f; )
        {
            compared.push_back(f);
        }
    }
    ASSERT_FALSE(compared.empty());

    std::vector<std::vector<double>> expected;
    for (const std::string& f : compared)
    {
        expected.push_back(internalValues(c.read(endDir + f), f));
    }
    const std::vector<std::vector<double>> wholeRows
    (
        *t.dataFile
      ? dataRows(c.read(t.dataFile))
      : std::vector<std::vector<double>>()
    );

    // Every time after the written one removed, the run continues from it
    const runResult r = c.run
    (
        "for t in $(foamListTimes -noZero); do"
        " awk -v t=$t -v w=" + std::string(t.written)
      + " 'BEGIN { exit !(t > w) }' && rm -r $t; done;"
        " zavronFoam > log.continued 2>&1"
    );
    ASSERT_EQ(r.status, 0) << c.read("log.continued");

    // The same steps
    const std::vector<double> continued(times("log.continued"));
    const std::vector<double> rest(at + 1, whole.end());
    ASSERT_EQ(continued.size(), rest.size());
    for (size_t i = 0; i < rest.size(); ++i)
    {
        EXPECT_EQ(continued[i], rest[i]) << i;
    }
    EXPECT_EQ(rest.back(), end);

    // The same fields
    for (size_t fieldi = 0; fieldi < compared.size(); ++fieldi)
    {
        SCOPED_TRACE(compared[fieldi]);
        const std::vector<double> values
        (
            internalValues(c.read(endDir + compared[fieldi]), compared[fieldi])
        );
        const std::vector<double>& e = expected[fieldi];
        ASSERT_EQ(values.size(), e.size());
        double scale = 0;
        for (const double v : e)
        {
            scale = std::max(scale, std::abs(v));
        }
        for (size_t i = 0; i < e.size(); ++i)
        {
            EXPECT_NEAR(values[i], e[i], 1e-10*scale) << i;
        }
    }

    if (!*t.dataFile)
    {
        return;
    }

    // The same rows after the continued time, at the same times
    std::vector<std::vector<double>> after;
    for (const auto& row : wholeRows)
    {
        if (row[0] > written)
        {
            after.push_back(row);
        }
    }
    std::vector<std::vector<double>> rows;
    for (const auto& row : dataRows(c.read(t.continuedDataFile)))
    {
        if (row[0] > written)
        {
            rows.push_back(row);
        }
    }
    ASSERT_EQ(rows.size(), after.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_EQ(rows[i].size(), after[i].size());
        EXPECT_EQ(rows[i][0], after[i][0]);
        for (size_t col = 1; col < rows[i].size(); ++col)
        {
            EXPECT_NEAR
            (
                rows[i][col], after[i][col], 1e-8*std::abs(after[i][col])
            )   << after[i][0] << " " << col;
        }
    }
}

namespace
{

//- A well tutorial run to day 10 and continued from day 5
continuedTutorial wellTutorialContinued
(
    const char* name,
    const char* dataFile,
    const char* continuedDataFile,
    const std::vector<std::string>& regionFields
)
{
    std::vector<std::string> fields{"alpha.water", "alpha.oil", "p_rgh"};
    fields.insert(fields.end(), regionFields.begin(), regionFields.end());
    return continuedTutorial
    {
        name, name, "true", "432000", "864000", true,
        dataFile, continuedDataFile, fields
    };
}

} // End anonymous namespace


INSTANTIATE_TEST_SUITE_P
(
    tutorials, continuedRun,
    ::testing::Values
    (
        wellTutorialContinued
        (
            "waterOilBox",
            "postProcessing/pressureRange/0/fieldMinMax.dat",
            "postProcessing/pressureRange/432000/fieldMinMax.dat",
            {}
        ),
        wellTutorialContinued
        (
            "waterOilBhpProd",
            "postProcessing/wellRates/0/volFieldValue.dat",
            "postProcessing/wellRates/432000/volFieldValue.dat",
            {}
        ),
        wellTutorialContinued
        (
            "waterOilWellRegion",
            "postProcessing/producer/Mdots.dat",
            "postProcessing/producer/Mdots_432000.dat",
            {"well/alpha.water", "well/p_rgh"}
        ),
        wellTutorialContinued
        (
            "waterOilTubing",
            "postProcessing/producer/Mdots.dat",
            "postProcessing/producer/Mdots_432000.dat",
            {"well/alpha.water", "well/p_rgh"}
        )
    ),
    [](const ::testing::TestParamInfo<continuedTutorial>& i)
    {
        return std::string(i.param.name);
    }
);


namespace
{

//- The acid core run to 300 s and continued from 100 s, with the edits of
//  its rock alteration models; every field compared
continuedTutorial acidCoreContinued(const char* name, const std::string& edits)
{
    return continuedTutorial
    {
        name, "acidCore", edits, "100", "300", false, "", "", {}
    };
}

//- The edit of a dictionary of the acid core (phaseProperties unless
//  given): foamDictionary's of an entry with a value
std::string setEntry
(
    const std::string& option,
    const std::string& entry,
    const std::string& value,
    const std::string& file = "constant/phaseProperties"
)
{
    return
        "foamDictionary -entry " + entry + " " + option + " '" + value
      + "' " + file + " > /dev/null";
}

} // End anonymous namespace


// The front-following inverse permeability with each pore-volume factor
// model, with and without the two-scale dissolution of the rock, and with
// the acid driven by the pressure at the inlet, where the face's inverse
// permeability is that of the front behind it
INSTANTIATE_TEST_SUITE_P
(
    rockAlteration, continuedRun,
    ::testing::Values
    (
        // PVBTf with Ui, twoScaleReaction with etaSw
        acidCoreContinued("acidCore", "true"),
        acidCoreContinued
        (
            "acidCoreUiCaSw",
            setEntry("-set", "rock/invK/pvbtModel", "UiCaSw") + " && "
          + setEntry
            (
                "-set", "rock/invK/PVBTCoeffs",
                "{ pvbtPhaseName acid; alpha 0.05; acid HCl.acid; }"
            )
          + " && "
          + setEntry
            (
                "-add", "rock/invK/UiCaSwCoeffs",
                "{ residualPhaseName acid; pvbtOpt 2; vOpt 1e-4; vExp 2;"
                " CaRef 4000; psi1 0.7; psi2 0.4; eps1 1.5; eps2 0.5;"
                " eps3 2; eps4 3; }"
            )
        ),
        acidCoreContinued
        (
            "acidCoreWithoutDissolution",
            "foamDictionary -entry massTransfer -remove"
            " constant/phaseProperties > /dev/null"
        ),
        acidCoreContinued
        (
            "acidCorePressureInlet",
            setEntry
            (
                "-set", "boundaryField/inlet",
                "{ type fixedValue; value uniform 1.001e7; }", "0.orig/p_rgh"
            )
          + " && "
          + setEntry
            (
                "-set", "boundaryField/inlet", "{ type zeroGradient; }",
                "0.orig/U.acid"
            )
        )
    ),
    [](const ::testing::TestParamInfo<continuedTutorial>& i)
    {
        return std::string(i.param.name);
    }
);

//- A tutorial with its data files, the decomposition of the reservoir
//  into 2 subdomains (simple), and its checks of the serial data
struct wellTutorial
{
    const char* name;
    std::vector<std::string> dataFiles;
    const char* twoRanks;
    void (*check)(const std::vector<std::vector<std::vector<double>>>&);

    //- Agreement of the decomposed runs' rows with the serial run's,
    //  relative to the well's total rate of the row
    double tolerance;
};

class decomposedTutorial : public ::testing::TestWithParam<wellTutorial> {};


TEST_P(decomposedTutorial, givesTheSerialWellDataOnTwoAndFourRanks)
{
    const wellTutorial& t = GetParam();

    // Every digit that a relative 1e-8 needs; the first five days (a
    // quarter of the tutorial's run), in which every well already carries
    // each of its phases
    const std::string precision
    (
        "sed -i 's/^writePrecision .*/writePrecision 14;/' system/controlDict"
        " && sed -i 's/^endTime .*/endTime 432000;/' system/controlDict"
    );

    const auto run = [&](const int nProcs)
    {
        foamTestCase c;
        runTutorial
        (
            c, t.name, nProcs > 1 ? "-parallel" : "",
            precision + onRanks(nProcs, t.twoRanks)
        );

        std::vector<std::vector<std::vector<double>>> data;
        for (const std::string& file : t.dataFiles)
        {
            data.push_back(dataRows(c.read(file)));
        }
        return data;
    };

    const std::vector<std::vector<std::vector<double>>> serial(run(1));
    t.check(serial);

    for (const int nProcs : {2, 4})
    {
        const std::vector<std::vector<std::vector<double>>> data(run(nProcs));
        ASSERT_EQ(data.size(), serial.size());

        for (size_t filei = 0; filei < data.size(); ++filei)
        {
            ASSERT_GT(serial[filei].size(), 10u);
            expectSameRows
            (
                data[filei], serial[filei], t.tolerance,
                std::to_string(nProcs) + " ranks, " + t.dataFiles[filei]
            );
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    tutorials, decomposedTutorial,
    ::testing::Values
    (
        wellTutorial
        {
            "waterOilWellRegion",
            {"postProcessing/producer/Mdots.dat"},
            "(2 1 1)",
            [](const std::vector<std::vector<std::vector<double>>>& data)
            {
                // Columns time, water, oil: oil leaves the wellbore, and
                // the first water from the aquifer's cone with it
                EXPECT_GT(data[0].back()[2], 0.1);
                EXPECT_GT(data[0].back()[1], 0);
            },
            1e-8
        },
        wellTutorial
        {
            "waterOilTubing",
            {"postProcessing/producer/Mdots.dat"},
            "(1 1 2)",
            [](const std::vector<std::vector<std::vector<double>>>& data)
            {
                // Columns time, oil, water. The well's free rate is above
                // the tubing's limit of 5e-4 m3/s of oil at a standard
                // density of 800 kg/m3: it soon produces 0.4 kg/s of oil
                // (what leaves the region: its pressure held at the
                // tubing's target, its mass changes little)
                const std::vector<std::vector<double>>& rows = data[0];
                for (size_t i = rows.size()/2; i < rows.size(); ++i)
                {
                    EXPECT_NEAR(rows[i][1], -5e-4*800, 1e-4) << rows[i][0];
                }
                EXPECT_LT(rows.back()[2], 0);
            },
            1e-8
        },
        wellTutorial
        {
            "waterInjection",
            {
                "postProcessing/injectionRates/0/volFieldValue.dat",
                "postProcessing/wellRates/0/volFieldValue.dat"
            },
            "(2 1 1)",
            [](const std::vector<std::vector<std::vector<double>>>& data)
            {
                // Columns time, water, oil: the injector's region holds
                // water only; the producer takes oil
                for (const std::vector<double>& row : data[0])
                {
                    EXPECT_GT(row[1], 0) << row[0];
                    EXPECT_EQ(row[2], 0) << row[0];
                }
                EXPECT_LT(data[1].back()[2], 0);
            },
            1e-8
        }
    ),
    [](const ::testing::TestParamInfo<wellTutorial>& i)
    {
        return std::string(i.param.name);
    }
);


//- The well-region tutorial at fixed 10-day steps with a number of outer
//  correctors: a decomposed run gives the serial well data and fields
class decomposedTutorialAtTenDaySteps : public ::testing::TestWithParam<int>
{};


TEST_P(decomposedTutorialAtTenDaySteps, givesTheSerialWellDataAndFields)
{
    const int nOuter = GetParam();
    const int nSteps = 10;
    const int deltaT = 864000;

    // Every step written with all its digits. The first step's pressure
    // starts from the hydrostatic field, its water rate is small
    const std::string edits
    (
        writeEveryStep
      + " && sed -i 's/^adjustTimeStep .*/adjustTimeStep no;/;"
        " s/^deltaT .*/deltaT " + std::to_string(deltaT) + ";/;"
        " s/^endTime .*/endTime " + std::to_string(nSteps*deltaT) + ";/'"
        " system/controlDict"
        " && sed -i 's/nOuterCorrectors .*;/nOuterCorrectors "
      + std::to_string(nOuter) + ";/' system/fvSolution"
    );

    // The fields compared, with the cells of their mesh: the reservoir's
    // 25 x 25 x 4, the well region's 4
    const std::vector<std::pair<std::string, int>> fields
    {
        {"alpha.water", 2500}, {"alpha.oil", 2500}, {"p_rgh", 2500},
        {"well/alpha.water", 4}, {"well/alpha.oil", 4}, {"well/p_rgh", 4}
    };

    foamTestCase serial;
    runTutorial(serial, "waterOilWellRegion", "", edits);
    const std::vector<std::vector<double>> serialRows(stepRows(serial));
    ASSERT_EQ(serialRows.size(), size_t(nSteps));

    for (const int nProcs : {2, 4})
    {
        foamTestCase c;
        runTutorial
        (
            c, "waterOilWellRegion", "-parallel",
            edits + onRanks(nProcs, "(2 1 1)")
        );
        const runResult r = c.run
        (
            "reconstructPar > log.reconstructPar 2>&1"
            " && reconstructPar -region well > log.reconstructPar.well 2>&1"
        );
        ASSERT_EQ(r.status, 0) << r.output;

        const std::string label(std::to_string(nProcs) + " ranks");
        expectSameRows(stepRows(c), serialRows, 1e-8, label);

        for (int step = 1; step <= nSteps; ++step)
        {
            const std::string t(std::to_string(step*deltaT) + "/");
            for (const auto& [field, nCells] : fields)
            {
                const std::vector<double> v
                (
                    internalScalars(c.read(t + field), nCells, t + field)
                );
                const std::vector<double> vs
                (
                    internalScalars(serial.read(t + field), nCells, t + field)
                );
                for (int i = 0; i < nCells; ++i)
                {
                    // Fractions to 1e-8, pressures relative to 1e-8
                    EXPECT_NEAR(v[i], vs[i], 1e-8*std::max(1.0, std::abs(vs[i])))
                        << label << ", " << t << field << ", cell " << i;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P
(
    outerCorrectors, decomposedTutorialAtTenDaySteps,
    ::testing::Values(1, 3)
);

// ************************************************************************* //
