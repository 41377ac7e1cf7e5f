/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Bad input, as a user makes it: a tutorial with one wrong input runs the
    program, which must stop with exit code 1 and a message naming the
    cause, never crash (floating-point exception, segmentation fault,
    abort), hang or end normally. One row per class of bad input and per
    model; the device models act on the zones "valve" of the pipe.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "volFields.H"
#include "IOstreams.H"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::runResult;

namespace
{

//- A change of one file: the text "from" replaced by "to", or, when from
//  is empty, the file written with the header of its object and "to";
//  without a file, "to" is a command run in the case
struct edit
{
    std::string file;
    std::string from;
    std::string to;
};


struct badInput
{
    const char* name;
    const char* tutorial;
    std::vector<edit> edits;
    const char* expected;
    const char* program = "zavronFoam";

    //- Work on the prepared case that edits cannot do
    std::function<void(foamTestCase&)> prepare = nullptr;
};


//- A tutorial copied into a test case, its mesh made, run for one step
class tutorialCase
:
    public foamTestCase
{
public:

    explicit tutorialCase(const std::string& tutorial)
    {
        const std::string src = std::string(ZAVRON_TUTORIALS) + "/" + tutorial;

        const runResult r = run
        (
            "rm -rf constant/polyMesh system 0 && cp -r '" + src + "'/. ."
            " && cp -r 0.orig 0 && blockMesh"
            " && { [ ! -f system/setFieldsDict ] || setFields; }"
            " && foamDictionary -entry endTime -set"
            " \"$(foamDictionary -entry deltaT -value system/controlDict)\""
            " system/controlDict"
        );
        if (r.status != 0)
        {
            throw std::runtime_error("cannot prepare " + tutorial + r.output);
        }

        // The device models act on the face zone and cell zone "valve"
        if (tutorial == "pipeFriction")
        {
            write
            (
                "system/topoSetDict",
                header("dictionary", "topoSetDict", "system")
              + "actions\n(\n"
                "    { name valveFaces; type faceSet; action new;"
                " source boxToFace; box (49.9 -1 -1) (50.1 1 1); }\n"
                "    { name valve; type faceZoneSet; action new;"
                " source setAndNormalToFaceZone; faceSet valveFaces;"
                " normal (1 0 0); }\n"
                "    { name valveCells; type cellSet; action new;"
                " source boxToCell; box (-1 -1 -1) (101 1 1); }\n"
                "    { name valve; type cellZoneSet; action new;"
                " source setToCellZone; set valveCells; }\n"
                ");\n"
            );
            if (run("topoSet").status != 0)
            {
                throw std::runtime_error("topoSet failed");
            }
        }
    }

    void apply(const edit& e)
    {
        if (e.file.empty())
        {
            if (run(e.to).status != 0)
            {
                throw std::runtime_error("failed: " + e.to);
            }
            return;
        }

        if (e.from.empty())
        {
            const std::string object = e.file.substr(e.file.rfind('/') + 1);
            write(e.file, header("dictionary", object) + e.to);
            return;
        }

        const std::string text = read(e.file);
        const size_t pos = text.find(e.from);
        if (pos == std::string::npos)
        {
            throw std::runtime_error("no " + e.from + " in " + e.file);
        }
        write
        (
            e.file,
            text.substr(0, pos) + e.to + text.substr(pos + e.from.size())
        );
    }
};


class badInputRun
:
    public ::testing::TestWithParam<badInput>
{};


TEST_P(badInputRun, stopsWithExitCode1NamingTheCause)
{
    const badInput& b = GetParam();

    tutorialCase c(b.tutorial);
    for (const edit& e : b.edits)
    {
        c.apply(e);
    }
    if (b.prepare)
    {
        b.prepare(c);
    }
    c.unload();

    // A run that hangs is stopped and fails the row (timeout's code 124)
    const runResult r = c.run(std::string("timeout 300 ") + b.program);

    EXPECT_EQ(r.status, 1) << b.name << ":\n" << r.output;
    EXPECT_NE(r.output.find(b.expected), std::string::npos)
        << b.name << ": no \"" << b.expected << "\" in\n" << r.output;

    // OpenFOAM's own stack trace comes with a crash or an abort
    EXPECT_EQ(r.output.find("printStack"), std::string::npos) << r.output;
}


//- The fvModels entry "valve" of a device on the pipe's water
edit device(const std::string& entry)
{
    return
    {
        "constant/fvModels", "",
        "valve\n{\n    rho thermo:rho.water;\n    mu thermo:mu.water;\n"
        "    phi phi;\n    U U.water;\n    UNames (U.water);\n    "
      + entry + "\n}\n"
    };
}


//- An fvModels entry of a pipe-friction model on every pipe cell
edit friction(const std::string& entry)
{
    return
    {
        "constant/fvModels", "",
        "pipe\n{\n    selectionMode all;\n    rho thermo:rho.water;\n"
        "    mu thermo:mu.water;\n    U U.water;\n    UNames (U.water);\n    "
      + entry + "\n}\n"
    };
}


//- The internal field of a field file
edit internal(const std::string& file, const std::string& value)
{
    return
    {
        "", "",
        "foamDictionary -entry internalField -set '" + value + "' " + file
    };
}


const edit initialisationOff
{
    "system/fvSolution", "fluidStaticInitialisation yes",
    "fluidStaticInitialisation no"
};


INSTANTIATE_TEST_SUITE_P
(
    cases,
    badInputRun,
    ::testing::Values
    (
        // Time controls
        badInput{"zeroTimeStep", "waterOilBox",
            {{"system/controlDict", "deltaT          3600", "deltaT 0"}},
            "deltaT = 0 is out of range: it must lie in (0, inf)"},
        badInput{"negativeTimeStep", "waterOilBox",
            {{"system/controlDict", "deltaT          3600", "deltaT -1"}},
            "deltaT = -1 is out of range"},
        badInput{"zeroMaxDeltaT", "waterOilBox",
            {{"system/controlDict", "maxDeltaT       86400", "maxDeltaT 0"}},
            "maxDeltaT = 0 is out of range"},
        badInput{"negativeMaxCo", "waterOilBox",
            {{"system/controlDict", "maxCo           0.5", "maxCo -1"}},
            "maxCo = -1 is out of range"},
        badInput{"zeroWriteInterval", "waterOilBox",
            {{"system/controlDict", "writeInterval   432000",
                "writeInterval 0"}},
            "writeInterval = 0 is out of range"},
        badInput{"endTimeBeforeStartTime", "waterOilBox",
            {{"system/controlDict", "\nendTime", "\nendTime -5;\n//"}},
            "endTime = -5 is out of range: it must lie in [0, inf)"},
        // A local time step far beyond what the transport can take (the
        // default maxDeltaT) cannot be cut: the run stops naming the cell
        // and the limit
        badInput{"localTimeStepBeyondTheTransport", "waterOilBox",
            {{"system/fvSchemes", "default         Euler",
                "default localEuler"}},
            ") at time 3600. A local time step cannot be cut: lower"
            " maxDeltaT (now 4.5035996e+15 s)"},
        badInput{"noOuterCorrector", "waterOilBox",
            {{"system/fvSolution", "nOuterCorrectors    3",
                "nOuterCorrectors 0"}},
            "nOuterCorrectors = 0 is out of range: it must lie in [1, inf)"},
        badInput{"noPressureCorrector", "waterOilBox",
            {{"system/fvSolution", "nCorrectors         1",
                "nCorrectors 0"}},
            "nCorrectors = 0 is out of range"},
        badInput{"residualControlOfv1912", "waterOilBox",
            {{"system/fvSolution", "nOuterCorrectors    3",
                "nOuterCorrectors 3; residualControl"
                " { p_rgh { tolerance 1e-3; relTol 0; } }"}},
            "residualControl a single tolerance per field"},
        badInput{"negativeEnergyCorrectors", "waterOilBox",
            {{"system/fvSolution", "nCorrectors         1",
                "nCorrectors 1; nEnergyCorrectors -1"}},
            "nEnergyCorrectors = -1 is out of range: it must lie in [0, inf)"},
        badInput{"negativeStaticCorrectors", "waterOilBox",
            {{"system/fvSolution", "nFluidStaticCorrectors 5",
                "nFluidStaticCorrectors -1"}},
            "nFluidStaticCorrectors = -1 is out of range"},
        badInput{"kappaFieldToolZeroWriteInterval", "waterOilBox",
            {{"system/controlDict", "writeInterval   432000",
                "writeInterval 0"}},
            "writeInterval = 0 is out of range", "kappaFieldTool"},
        badInput{"gridSummaryZeroTimeStep", "waterOilBox",
            {{"system/controlDict", "deltaT          3600", "deltaT 0"}},
            "deltaT = 0 is out of range", "gridSummary"},

        // Phase system
        badInput{"duplicatedPhase", "waterOilBox",
            {{"constant/phaseProperties", "phases (water oil rock)",
                "phases (water oil water rock)"}},
            "The phase water is listed more than once"},
        badInput{"noPhase", "waterOilBox",
            {{"constant/phaseProperties", "phases (water oil rock)",
                "phases ()"}},
            "phases: the list is empty"},
        badInput{"noMovingPhase", "waterOilBox",
            {{"constant/phaseProperties", "phases (water oil rock)",
                "phases (rock)"}},
            "has no moving phase"},
        badInput{"misspeltThermoWord", "waterOilBox",
            {{"constant/thermophysicalProperties.oil", "perfectFluid",
                "perfectFluidd"}},
            "Unknown equationOfState perfectFluidd in thermoType"},
        badInput{"zeroGasConstant", "waterOilBox",
            {{"constant/thermophysicalProperties.oil", "R           2380",
                "R 0"}},
            "R = 0 is out of range: it must lie in (0, inf)"},
        badInput{"negativeDensity", "waterOilBox",
            {{"constant/thermophysicalProperties.oil", "rho0        800",
                "rho0 -800"}},
            "rho0 = -800 is out of range"},
        badInput{"zeroResidualAlpha", "waterOilBox",
            {{"constant/phaseProperties", "residualAlpha   1e-6",
                "residualAlpha 0"}},
            "Phase water: residualAlpha = 0 is out of range"},
        badInput{"relativePermeabilityExponent", "waterOilBox",
            {{"constant/phaseProperties", "n       2;", "n 0;"}},
            "Relative permeability of waterInRock: n = 0 is out of range"},
        badInput{"capillaryEntryPressure", "waterOilBox",
            {{"constant/phaseProperties", "pd      5000", "pd -5000"}},
            "Capillary pressure of waterInOil: pd = -5000 is out of range"},
        badInput{"negativeHeatTransfer", "waterOilBox",
            {{"constant/phaseProperties", "timeStepControl",
                "heatTransfer ( (water and rock) { K -1; } );\n"
                "timeStepControl"}},
            "heatTransfer water and rock: K = -1 is out of range"},
        badInput{"timeStepControl", "waterOilBox",
            {{"constant/phaseProperties", "maxDeltaAlpha   0.05",
                "maxDeltaAlpha 0"}},
            "maxDeltaAlpha = 0"},

        // Fields
        badInput{"zeroTemperature", "waterOilBox",
            {internal("0/T.water", "uniform 0")},
            "T.water = 0 in cell 0 is out of range: it must lie in (0, inf)"},
        badInput{"negativeTemperature", "waterOilBox",
            {internal("0/T.oil", "uniform -20")},
            "T.oil = -20 in cell 0 is out of range"},
        badInput{"negativeFraction", "waterOilBox",
            {internal("0/alpha.oil", "uniform -0.1")},
            "alpha.oil = -0.1 in cell 0 is out of range: it must lie in"
            " [0, 1]"},
        badInput{"solidRockWithoutInitialisation", "waterOilBox",
            {initialisationOff, internal("0/alpha.rock", "uniform 1")},
            "Fraction of the rock phase rock is 1 in cell 0; it must lie in"
            " [0, 1)"},
        badInput{"fluidsOverfillThePores", "waterOilBox",
            {initialisationOff, internal("0/alpha.water", "uniform 0.5"),
                internal("0/alpha.oil", "uniform 0.5")},
            "The moving phases fill 5 of the pore space of cell 0"},
        badInput{"negativeAbsolutePressure", "waterOilBox",
            {internal("0/p_rgh", "uniform -2e7")},
            "an absolute pressure must be positive"},
        badInput{"negativeBuoyancy", "waterOilBox",
            {internal("0/buoyancy", "uniform -1")},
            "buoyancy = -1 in cell 0 is out of range"},
        badInput{"overflowingVelocity", "pipeFriction",
            {internal("0/U.water", "uniform (1e200 0 0)")},
            "U.water component x = 1e+200 in cell 0 is out of range"},
        badInput{"residualAlphaAboveOne", "waterOilBox",
            {{"constant/phaseProperties", "residualAlpha   1e-6",
                "residualAlpha 2"}},
            "Phase water: residualAlpha = 2 is out of range: it must lie in"
            " (0, 1)"},
        badInput{"zeroPermeability", "waterOilBox",
            {internal("0/invK.rock", "uniform (0 1e12 1e12)")},
            "invK.rock component x = 0 in cell 0 is out of range"},
        badInput{"notANumberInABinaryField", "waterOilBox", {},
            "U.water component y = nan in cell 3 is out of range",
            "zavronFoam",
            [](foamTestCase& c)
            {
                // A binary file holds any bit pattern
                volVectorField U
                (
                    IOobject
                    (
                        "U.water",
                        c.time().timeName(),
                        c.mesh(),
                        IOobject::MUST_READ
                    ),
                    c.mesh()
                );
                U.primitiveFieldRef()[3].y() =
                    std::numeric_limits<scalar>::quiet_NaN();
                U.writeObject
                (
                    IOstream::BINARY,
                    IOstream::currentVersion,
                    IOstream::UNCOMPRESSED,
                    true
                );
            }},

        // Models and constraints of OpenFOAM and their selection
        badInput{"unknownConstraint", "waterOilBox",
            {{"system/fvConstraints", "",
                "limitT { type limitTemperatur; selectionMode all; }\n"}},
            "Unknown fvConstraint type limitTemperatur"},
        badInput{"unknownModel", "waterOilBox",
            {{"constant/fvModels", "",
                "src { type semiImplicitSourc; selectionMode all; }\n"}},
            "Unknown fvModel type semiImplicitSourc"},
        badInput{"timeVaryingSemiImplicitSource", "waterOilBox",
            {{"constant/fvModels", "",
                "src\n{\n    type semiImplicitSource;\n"
                "    selectionMode all;\n    volumeMode specific;\n"
                "    sources { thermo:rho.water { explicit table"
                " ((0 0) (1e6 1)); implicit 0; } }\n}\n"}},
            "explicit is a table function"},

        // Pipe-friction models
        badInput{"negativeRoughness", "pipeFriction",
            {{"constant/fvModels", "roughness       4.5e-5",
                "roughness -1"}},
            "Model pipeFriction: roughness = -1 is out of range: it must lie"
            " in [0, inf)"},
        badInput{"SwameeJainTabRoughness", "pipeFriction",
            {friction("type SwameeJainTab; roughness -3;")},
            "Model pipe: roughness = -3 is out of range"},
        badInput{"BeggsAndBrillSurfaceTension", "pipeFriction",
            {friction
            (
                "type BeggsAndBrill; roughness 4.5e-5; liqPhase water;"
                " gasPhase water; sigma 0;"
            )},
            "Model pipe: sigma = 0 is out of range: it must lie in (0, inf)"},
        badInput{"zeroInverseDiameter", "pipeFriction",
            {internal("0/invD", "uniform 0")},
            "Model pipeFriction: field invD"},
        badInput{"negativeInverseDiameter", "pipeFriction",
            {friction("type Blasius;"), internal("0/invD", "uniform -10")},
            "invD = -10 in cell 0 is out of range: it must lie in (0, inf)"},
        badInput{"DifusivityUnderTheDefaultScheme", "pipeFriction",
            {{"constant/fvModels", "",
                "viscous\n{\n    type Difusivity;\n    mu thermo:mu.water;\n"
                "    alpha alpha.water;\n    U U.water;\n}\n"}},
            "the divergence scheme of the viscous stress"},

        // Device models
        badInput{"StatoilReferenceDensity", "pipeFriction",
            {device
            (
                "type Statoil; rhoRef 0; muRef 1e-3; A 1; x 2; y 0.5;"
            )},
            "Model valve: rhoRef = 0 is out of range: it must lie in"
            " (0, inf)"},
        badInput{"StatoilRateExponent", "pipeFriction",
            {device
            (
                "type Statoil; rhoRef 1000; muRef 1e-3; A 1; x -2; y 0.5;"
            )},
            "Model valve: x = -2 is out of range"},
        badInput{"fivNegativeLoss", "pipeFriction",
            {device("type fiv; Cexp constant -1;")},
            "Model valve: Cexp = -1 at time "},
        badInput{"CvTabulatedClosedValve", "pipeFriction",
            {device("type CvTabulated; Cv constant 0; rhoRef 1000;")},
            "Model valve: Cv = 0 at time "},
        badInput{"CvKelmorSandivarPump", "pipeFriction",
            {device
            (
                "type CvKelmorSandivar; anularCoeffs constant (0 0 0 -1 0 0);"
                " columnCoeffs constant (0 0 0 0 0 0);"
            )},
            "Model valve: anularCoeffs = -0.0"},
        badInput{"VantrellNoHoles", "pipeFriction",
            {device("type Vantrell; nHoles constant 0; di constant 2e-3;")},
            "Model valve: nHoles = 0 at time "},
        badInput{"faceZoneSourcePressureGain", "pipeFriction",
            {device("type faceZoneSource; dp constant -100;")},
            "Model valve: dp = -100 at the face speed"},
        badInput{"ptube1SectorAngle", "pipeFriction",
            {device
            (
                "type ptube1; GOR0 100; LFG0 0; WHP0 1e6; angTotal 0;"
            )},
            "Model valve: angTotal = 0 is out of range: it must lie in"
            " (0, 360]"},

        // Rock alteration models
        badInput{"UiOptimalSpeed", "acidCore",
            {{"constant/phaseProperties", "vOpt        1e-4", "vOpt 0"}},
            "Model Ui: vOpt = 0 is out of range: it must lie in (0, inf)"},
        badInput{"UiExponent", "acidCore",
            {{"constant/phaseProperties", "vExp        2", "vExp -2"}},
            "Model Ui: vExp = -2 is out of range"},
        badInput{"UiCaSwReferenceConcentration", "acidCore",
            {{"constant/phaseProperties", "pvbtModel   Ui;",
                "pvbtModel UiCaSw; UiCaSwCoeffs { residualPhaseName acid;"
                " pvbtOpt 2; vOpt 1e-4; vExp 2; CaRef 0; psi1 1; psi2 1;"
                " eps1 0; eps2 0; eps3 0; eps4 0; }"}},
            "Model UiCaSw: CaRef = 0 is out of range"},
        badInput{"negativeSpeciesFraction", "acidCore",
            {internal("0/HCl.acid", "uniform -0.5")},
            "HCl.acid = -0.5 in cell 0 is out of range: it must lie in"
            " [0, 1]"},
        badInput{"zeroInitialPorosity", "acidCore",
            {internal("0/porosityIni", "uniform 0")},
            "porosityIni = 0 in cell 0 is out of range: it must lie in"
            " (0, inf)"},
        badInput{"PVBTfPermeabilityFactor", "acidCore",
            {{"constant/phaseProperties", "kFactor             100",
                "kFactor 0"}},
            "Model PVBTf: kFactor = 0 is out of range"},
        badInput{"PVBTfResidualAlpha", "acidCore",
            {{"system/fvSolution", "residualAlpha   1e-6;",
                "residualAlpha 0;"}},
            "Model PVBTf: residualAlpha = 0 is out of range"},
        badInput{"twoScaleReactionRateConstant", "acidCore",
            {{"constant/phaseProperties", "ks              1e-6",
                "ks -1e-6"}},
            "Model twoScaleReaction: ks = -1e-06 is out of range"},
        badInput{"twoScaleReactionSherwood", "acidCore",
            {{"constant/phaseProperties", "Shinf           3.66",
                "Shinf -3"}},
            "Model twoScaleReaction: Shinf = -3 is out of range"},
        badInput{"twoScaleReactionStoichiometry", "acidCore",
            {{"constant/phaseProperties", "CaCO3.HCl   0.05",
                "CaCO3.HCl 0"}},
            "Model twoScaleReaction: CaCO3.HCl = 0 is out of range"},
        badInput{"twoScaleReactionDiffusivity", "acidCore",
            {{"constant/thermophysicalTransport.acid", "HCl ", "HCl 0; //"}},
            "Model twoScaleReaction: HCl = 0 is out of range"},
        badInput{"twoScaleReactionRockSpecies", "acidCore",
            {{"constant/phaseProperties", "rockSpecies     (CaCO3)",
                "rockSpecies (CaCO4)"}},
            "rockSpecies: CaCO4 is not a species of the phase rock"},
        badInput{"twoScaleReactionPoreRadius", "acidCore",
            {internal("0/rp0", "uniform 0")},
            "rp0 = 0 in cell 0 is out of range"},
        badInput{"contactEfficiency", "acidCore",
            {{"constant/phaseProperties", "value   1;", "value 0;"}},
            "Contact efficiency of acidInRock is 0"}
    ),
    [](const ::testing::TestParamInfo<badInput>& info)
    {
        return std::string(info.param.name);
    }
);


// A bad value on one processor of a decomposed run stops the whole run,
// without a hang
TEST(badInputRun, stopsADecomposedRunFromOneProcessor)
{
    tutorialCase c("waterOilBox");
    ASSERT_EQ(c.run("decomposePar -force").status, 0);
    c.apply(internal("processor1/0/T.oil", "uniform -20"));

    const runResult r =
        c.run("timeout 1800 mpirun --bind-to none -np 2 zavronFoam -parallel");

    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE
    (
        r.output.find("T.oil = -20 in cell 0 is out of range"),
        std::string::npos
    ) << r.output;
}


// Pores so small that the time step follows them are named, and the run
// goes on
TEST(badInputRun, warnsOfPoresThatDictateTheTimeStep)
{
    tutorialCase c("waterOilBox");
    c.apply(initialisationOff);
    c.apply(internal("0/alpha.rock", "uniform 0.9999"));
    c.apply(internal("0/alpha.water", "uniform 5e-5"));
    c.apply(internal("0/alpha.oil", "uniform 5e-5"));

    const runResult r = c.run("timeout 300 zavronFoam");

    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE
    (
        r.output.find
        (
            "4000 cells have a porosity below 0.001, down to 0.0001 in cell"
        ),
        std::string::npos
    ) << r.output;
}

} // End anonymous namespace
