/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Decomposed runs of the device models: a zone split over two
    processors gives the serial drag where the model reduces over
    processors, and a clear error where the valve needs its cells on one
    processor or where a processor boundary cuts the zone; with the
    decomposition constraints of the README the valves give the serial
    answer.

\*---------------------------------------------------------------------------*/

#include "pipeCase.H"

#include <gtest/gtest.h>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace Foam;
using namespace Foam::test;

namespace
{

struct parallelCase
{
    std::string title;
    std::string entry;
    int ny;
    std::string split;          // simpleCoeffs n
    bool keepValveTogether;     // the README's constraints
    std::string error;          // expected error, empty: the serial answer
};

// The README's topoSet actions for the faceSet keepValve: the faces of the
// zone's cells and of one more layer of cells
const char* keepValveActions =
    " { name zoneFaces; type faceSet; action new; source zoneToFace;"
    " zone valve; }\n"
    " { name valveCells; type cellSet; action new; source faceToCell;"
    " set zoneFaces; option any; }\n"
    " { name keepValve; type faceSet; action new; source cellToFace;"
    " set valveCells; option all; }\n"
    " { name valveCells; type cellSet; action new; source faceToCell;"
    " set keepValve; option any; }\n"
    " { name keepValve; type faceSet; action new; source cellToFace;"
    " set valveCells; option all; }\n";

std::string tubing()
{
    return
        "type ptube1; phi phi; U U; GOR0 100; LFG0 0; WHP0 1e6;"
        " angTotal 90; LIQ0 0.004;"
        " tubingTable { rate (0 0.01 0.02); GOR (100); waterCut (0);"
        " liftGas (0); WHP (1e6); dp (1e6 2e6 4e6); }";
}

double dragOf(const std::string& output)
{
    const size_t pos = output.rfind("drag ");
    if (pos == std::string::npos)
    {
        ADD_FAILURE() << output;
        return NAN;
    }
    return std::stod(output.substr(pos + 5));
}

} // End anonymous namespace


class parallelDevice
:
    public ::testing::TestWithParam<parallelCase>
{};


TEST_P(parallelDevice, givesTheSerialAnswerOrAClearError)
{
    const parallelCase& pc = GetParam();

    pipeSpec p;
    p.ny = pc.ny;
    pipeCase c(p);

    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "valve { " + pc.entry + " }\n"
    );
    c.write
    (
        "0/invD",
        foamTestCase::uniformScalarField
        (
            "invD", "[0 -1 0 0 0 0 0]", 4.5
        )
    );

    std::string constraints;
    if (pc.keepValveTogether)
    {
        c.write
        (
            "system/topoSetDict",
            foamTestCase::header("dictionary", "topoSetDict", "system")
          + "actions\n(\n" + keepValveActions + ");\n"
        );
        ASSERT_EQ(c.run("topoSet > log.topoSet 2>&1").status, 0);
        constraints =
            "constraints { valve { type singleProcessorFaceSets;"
            " sets ((keepValve 0)); } }\n";
    }

    c.write
    (
        "system/decomposeParDict",
        foamTestCase::header("dictionary", "decomposeParDict", "system")
      + "numberOfSubdomains 2;\nmethod simple;\n"
        "simpleCoeffs { n (" + pc.split + "); delta 0.001; }\n"
      + constraints
    );

    const std::string probe = "deviceProbe -U 0.15 -corrections 3";

    const runResult serial = c.run(probe);
    ASSERT_EQ(serial.status, 0) << serial.output;

    const runResult decomposed = c.run("decomposePar -force > log.decompose 2>&1");
    ASSERT_EQ(decomposed.status, 0) << c.read("log.decompose");

    const runResult parallel = c.runParallel(probe, 2);

    if (pc.error.empty())
    {
        ASSERT_EQ(parallel.status, 0) << parallel.output;
        const double dSerial = dragOf(serial.output);
        EXPECT_GT(dSerial, 0);
        EXPECT_NEAR(dragOf(parallel.output), dSerial, 1e-10*dSerial)
            << pc.title;
    }
    else
    {
        EXPECT_NE(parallel.status, 0) << parallel.output;
        EXPECT_NE(parallel.output.find(pc.error), std::string::npos)
            << pc.title << '\n' << parallel.output;
    }
}


INSTANTIATE_TEST_SUITE_P
(
    deviceModels,
    parallelDevice,
    ::testing::Values
    (
        parallelCase
        {
            "Statoil",
            "type Statoil; rho rho; mu mu; phi phi; rhoRef 1000;"
            " muRef 1e-3; A 5e7; x 2.1; y 0.7;",
            2, "1 2 1", false, ""
        },
        parallelCase
        {
            "fiv", "type fiv; Cexp constant 1.5; rho rho; U U;",
            2, "1 2 1", false, ""
        },
        parallelCase
        {
            "faceZoneSource",
            "type faceZoneSource; rho rho; mu mu; phi phi;"
            " dp polynomial ((2000 2));",
            2, "1 2 1", false, ""
        },
        parallelCase{"ptube1", tubing(), 2, "1 2 1", false, ""},
        parallelCase
        {
            "Vantrell split",
            "type Vantrell; nHoles constant 4; di constant 2.5e-3;"
            " rho rho; mu mu; phi phi;",
            2, "1 2 1", false, "is split over 2 processors"
        },
        parallelCase
        {
            "zone on the processor boundary",
            "type CvTabulated; Cv constant 2e-3; rho rho; phi phi;"
            " rhoRef 1000; U U;",
            1, "2 1 1", false, "is cut by the processor boundary"
        },
        parallelCase
        {
            "CvTabulated kept together",
            "type CvTabulated; Cv constant 2e-3; rho rho; phi phi;"
            " rhoRef 1000; U U;",
            2, "1 2 1", true, ""
        },
        parallelCase
        {
            "CvKelmorSandivar kept together",
            "type CvKelmorSandivar; rho rho; phi phi; U U;"
            " anularCoeffs constant (1e6 2e5 3e5 100 50 0);"
            " columnCoeffs constant (4e5 1e5 2e5 20 10 0);",
            2, "2 1 1", true, ""
        },
        parallelCase
        {
            "Vantrell kept together",
            "type Vantrell; nHoles constant 4; di constant 2.5e-3;"
            " rho rho; mu mu; phi phi;",
            2, "2 1 1", true, ""
        }
    ),
    [](const ::testing::TestParamInfo<parallelCase>& info)
    {
        std::string name;
        for (const char ch : info.param.title)
        {
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        }
        return name;
    }
);
