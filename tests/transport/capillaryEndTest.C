/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The transport with a capillary law that ends at the connate water, run
    by the solver program at 10-day steps of one outer corrector on two
    columns of a reservoir (2 x 1 x 6 cells of 20 x 20 x 5 m): an aquifer,
    a transition layer, oil at its connate water (where the Brooks-Corey
    water-oil capillary pressure sits at its cap, pcMax) and, with gas, a
    gas cap; water injected at the base of one column, produced by a
    bhpProd well in the oil above it. Capillary suction draws the water
    into the oil above the well, to just past the cap's kink. Each run
    takes every step whole (no step cut), keeps every phase's volume to
    round-off of its start, injection and production (constant densities)
    and its saturations within [0, 1], and fills the pores.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

using Foam::test::boxSpec;
using Foam::test::foamTestCase;
using Foam::test::internalScalars;
using Foam::test::runResult;

namespace
{

//- A run of the columns
struct capillaryEndRow
{
    std::string name;

    //- The moving phases: water and oil, and gas in a cap on top
    bool gas;

    //- Water injected (m3/day)
    double rate;
};

const int nx = 2, nz = 6;
const double dx = 20, dz = 5, porosity = 0.2;
const double day = 86400, step = 10*day;
const int nSteps = 5;
const double mD = 9.869233e-16;

//- The connate water, where the capillary law ends
const double Swc = 0.2;

//- Density and viscosity of each phase, and its Corey end points
struct phaseData
{
    std::string name;
    double rho, mu, Smin, Smax;
};

std::vector<phaseData> phasesOf(const capillaryEndRow& row)
{
    std::vector<phaseData> p
    {
        {"water", 1000, 1e-3, Swc, 0.8},
        {"oil", 800, 2e-3, 0.1, 1}
    };
    if (row.gas)
    {
        p.push_back({"gas", 150, 2e-5, 0.05, 0.9});
    }
    return p;
}

//- The start's saturation of a phase in layer k (from the bottom): the
//  aquifer, a transition layer, oil at the connate water and, with gas, a
//  gas cap at the connate water
double startSaturation
(
    const std::string& phase,
    const int k,
    const capillaryEndRow& row
)
{
    const double water = k == 0 ? 1 : k == 1 ? Swc + 0.05 : Swc;
    const bool cap = row.gas && k == nz - 1;
    if (phase == "water")
    {
        return water;
    }
    if (phase == "gas")
    {
        return cap ? 1 - water : 0;
    }
    return cap ? 0 : 1 - water;
}

const double g = 9.81, p0 = 2e7;

//- The well's height, where p_rgh is p
const double hRef = 2.5*dz;

//- Controls: 10-day steps that may be cut, every step written with the
//  well's rates; one outer corrector; gravity
void writeControls(const foamTestCase& c, const std::vector<phaseData>& phases)
{
    std::ostringstream cd;
    cd.precision(17);
    cd  << foamTestCase::header("dictionary", "controlDict", "system")
        << "application zavronFoam;\nstartFrom startTime;\nstartTime 0;\n"
        << "stopAt endTime;\nendTime " << nSteps*step << ";\ndeltaT "
        << step << ";\nadjustTimeStep yes;\nmaxDeltaT " << step << ";\n"
        << "writeControl timeStep;\nwriteInterval 1;\nwriteFormat ascii;\n"
        << "writePrecision 17;\ntimeFormat general;\ntimePrecision 17;\n"
        << "runTimeModifiable false;\nfunctions\n{\n    rates\n    {\n"
        << "        type writeObjects;\n"
        << "        libs (\"libutilityFunctionObjects.so\");\n"
        << "        writeOption anyWrite;\n        objects (";
    for (const phaseData& p : phases)
    {
        cd  << " producer." << p.name;
    }
    cd  << " );\n    }\n}\n";
    c.write("system/controlDict", cd.str());

    c.write
    (
        "system/fvSolution",
        foamTestCase::header("dictionary", "fvSolution", "system")
      + "solvers { \"p_rgh.*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-14; relTol 0; } }\n"
        "PIMPLE { nOuterCorrectors 1; nCorrectors 1;"
        " nNonOrthogonalCorrectors 0; fluidStaticInitialisation no; }\n"
    );

    std::ostringstream gs, hs;
    gs  << foamTestCase::header("uniformDimensionedVectorField", "g")
        << "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 " << -g << ");\n";
    c.write("constant/g", gs.str());
    hs  << foamTestCase::header("uniformDimensionedScalarField", "hRef")
        << "dimensions [0 1 0 0 0 0 0];\nvalue " << hRef << ";\n";
    c.write("constant/hRef", hs.str());
}

//- The phases, their Corey laws, the water-oil Brooks-Corey law ending at
//  the connate water (pcMax at its default, 100 pd) and constant densities
void writeProperties
(
    const foamTestCase& c,
    const std::vector<phaseData>& phases
)
{
    std::ostringstream pp;
    pp  << foamTestCase::header("dictionary", "phaseProperties")
        << "phases (";
    for (const phaseData& p : phases)
    {
        pp  << ' ' << p.name;
    }
    pp  << " rock );\n";
    for (const phaseData& p : phases)
    {
        pp  << p.name << " { type moving; residualAlpha 1e-6; }\n";
    }
    pp  << "rock { type stationary; residualAlpha 1e-6;"
        << " invK { type constant; } }\nrelativePermeability\n(\n";
    for (const phaseData& p : phases)
    {
        pp  << "    (" << p.name << " in rock) { type Corey; Smin " << p.Smin
            << "; Smax " << p.Smax << "; krMax 1; n 2; }\n";
    }
    pp  << ");\n"
        << "capillaryPressure\n(\n    (water in oil) { type BrooksCorey;"
        << " pd 2000; lambda 2; Smin " << Swc << "; Smax 1; }\n);\n"
        << "timeStepControl { maxDeltaAlpha 1; maxCo 1e6; }\n";
    c.write("constant/phaseProperties", pp.str());

    std::vector<phaseData> all(phases);
    all.push_back({"rock", 2650, 1, 0, 1});
    for (const phaseData& p : all)
    {
        std::ostringstream th;
        th  << foamTestCase::header
               (
                   "dictionary", "thermophysicalProperties." + p.name
               )
            << "thermoType { type heRhoThermo; mixture pureMixture;"
            << " transport const; thermo hConst; equationOfState rhoConst;"
            << " specie specie; energy sensibleEnthalpy; }\n"
            << "mixture { specie { molWeight 18; } equationOfState { rho "
            << p.rho << "; } thermodynamics { Cp 4000; Hf 0; }"
            << " transport { mu " << p.mu << "; Pr 1; } }\n";
        c.write("constant/thermophysicalProperties." + p.name, th.str());
    }
}

//- Water into the bottom cell of the first column; the well in that
//  column's third layer, 10 bar below the start
void writeWells
(
    const foamTestCase& c,
    const capillaryEndRow& row,
    const std::vector<phaseData>& phases
)
{
    std::ostringstream fm;
    fm.precision(17);
    fm  << foamTestCase::header("dictionary", "fvModels")
        << "injector { type semiImplicitSource; selectionMode points;"
        << " points ((" << dx/2 << ' ' << dx/2 << ' ' << dz/2 << "));"
        << " volumeMode absolute; sources { thermo:rho.water { explicit "
        << 1000*row.rate/day << "; implicit 0; } } }\n"
        << "producer { type bhpProd; selectionMode points; points (("
        << dx/2 << ' ' << dx/2 << ' ' << hRef << ")); wellRadius 0.1;"
        << " skin 0; wellAxis z; Pbh constant " << p0 - 1e6 << ";"
        << " fieldValues {";
    for (const phaseData& p : phases)
    {
        fm  << " U." << p.name << " (0 0 0);";
    }
    fm  << " } }\n";
    c.write("constant/fvModels", fm.str());
}

//- The start: the layers' saturations, the pressure at rest in them, the
//  rock of two layers of three cells, 100 mD under 200 mD (kv/kh 0.1)
void writeFields
(
    const foamTestCase& c,
    const capillaryEndRow& row,
    const std::vector<phaseData>& phases
)
{
    using Foam::test::solverCase;

    // In blockMesh's order, x fastest
    std::vector<double> p;
    std::ostringstream invK;
    invK.precision(17);
    invK << "nonuniform List<vector> " << nx*nz << " (";
    for (int k = 0; k < nz; ++k)
    {
        double rhoMix = 0;
        for (const phaseData& ph : phases)
        {
            rhoMix += ph.rho*startSaturation(ph.name, k, row);
        }
        const double K = (k < 3 ? 100 : 200)*mD;
        for (int i = 0; i < nx; ++i)
        {
            p.push_back(p0 + rhoMix*g*(hRef - (k + 0.5)*dz));
            invK << " (" << 1/K << ' ' << 1/K << ' ' << 10/K << ')';
        }
    }
    invK << " )";

    const std::string zg("\".*\" { type zeroGradient; }");
    const auto scalarField = [&]
    (
        const std::string& name,
        const std::string& dims,
        const std::string& internal,
        const std::string& boundary
    )
    {
        c.write
        (
            "0/" + name,
            foamTestCase::fieldFile
            (
                "volScalarField", name, dims, internal, boundary
            )
        );
    };
    c.write
    (
        "0/invK.rock",
        foamTestCase::fieldFile
        (
            "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]", invK.str(), zg
        )
    );
    scalarField
    (
        "p", "[1 -1 -2 0 0 0 0]", solverCase::nonuniform(p),
        "\".*\" { type calculated; value uniform 2e7; }"
    );
    scalarField
    (
        "p_rgh", "[1 -1 -2 0 0 0 0]", "uniform 2e7",
        "\".*\" { type fixedFluxPressure; value uniform 2e7; }"
    );
    scalarField("buoyancy", "[0 0 0 0 0 0 0]", "uniform 1", zg);
    scalarField
    (
        "alpha.rock", "[0 0 0 0 0 0 0]",
        "uniform " + std::to_string(1 - porosity), zg
    );
    scalarField("T.rock", "[0 0 0 1 0 0 0]", "uniform 350", zg);
    for (const phaseData& ph : phases)
    {
        std::vector<double> alpha;
        for (int k = 0; k < nz; ++k)
        {
            alpha.insert
            (
                alpha.end(), nx, porosity*startSaturation(ph.name, k, row)
            );
        }
        scalarField
        (
            "alpha." + ph.name, "[0 0 0 0 0 0 0]",
            solverCase::nonuniform(alpha), zg
        );
        scalarField("T." + ph.name, "[0 0 0 1 0 0 0]", "uniform 350", zg);
        c.write
        (
            "0/U." + ph.name,
            foamTestCase::fieldFile
            (
                "volVectorField", "U." + ph.name, "[0 1 -1 0 0 0 0]",
                "uniform (0 0 0)", "\".*\" { type noSlip; }"
            )
        );
    }
}

} // End anonymous namespace


class capillaryEnd : public ::testing::TestWithParam<capillaryEndRow> {};

TEST_P(capillaryEnd, convergesAtTenDayStepsKeepingMassAndBounds)
{
    const capillaryEndRow& row = GetParam();
    boxSpec box;
    box.nx = nx;
    box.nz = nz;
    box.Lx = nx*dx;
    box.Ly = dx;
    box.Lz = nz*dz;
    box.sideType = "wall";
    box.zPatchType = "wall";
    foamTestCase c(box);
    const std::vector<phaseData> phases(phasesOf(row));
    writeControls(c, phases);
    writeProperties(c, phases);
    writeWells(c, row, phases);
    writeFields(c, row, phases);

    const runResult r = c.run("zavronFoam");
    ASSERT_EQ(r.status, 0) << r.output.substr(r.output.size() - 3000);

    // Every step whole: no cut, five steps of 10 days
    EXPECT_EQ(r.output.find("Step cut"), std::string::npos)
        << r.output.substr(r.output.find("Step cut"), 400);
    size_t steps = 0;
    for (auto pos = r.output.find("\nTime = "); pos != std::string::npos;
         pos = r.output.find("\nTime = ", pos + 1))
    {
        ++steps;
    }
    EXPECT_EQ(steps, size_t(nSteps));

    // Each phase's volume (constant densities) at the end of each step:
    // its start, plus what entered, less what the well took
    const int nCells = nx*nz;
    const double V = dx*dx*dz, poreVolume = porosity*V*nCells;
    const auto values = [&](const std::string& t, const std::string& field)
    {
        return internalScalars(c.read(t + "/" + field), nCells, field);
    };
    const auto total = [](const std::vector<double>& v)
    {
        return std::accumulate(v.begin(), v.end(), 0.0);
    };
    std::vector<double> fill(nCells, 0);
    for (const phaseData& ph : phases)
    {
        double start = 0;
        for (int k = 0; k < nz; ++k)
        {
            start += nx*V*porosity*startSaturation(ph.name, k, row);
        }
        const double injected = ph.name == "water" ? row.rate/day : 0;
        double produced = 0;
        for (int i = 1; i <= nSteps; ++i)
        {
            const std::string t(Foam::test::solverCase::timeName(i*step));
            if (!c.exists(t + "/alpha." + ph.name))
            {
                ADD_FAILURE() << "no time " << t;
                break;
            }
            const std::vector<double> alpha(values(t, "alpha." + ph.name));
            produced -= total(values(t, "producer." + ph.name))/ph.rho*step;
            EXPECT_NEAR
            (
                (total(alpha)*V - start - injected*i*step + produced)
               /poreVolume,
                0,
                1e-12
            ) << ph.name << " at " << t;

            for (const double a : alpha)
            {
                EXPECT_GE(a/porosity, -1e-12) << ph.name << " at " << t;
                EXPECT_LE(a/porosity, 1 + 1e-8) << ph.name << " at " << t;
            }
            if (i == nSteps)
            {
                for (int celli = 0; celli < nCells; ++celli)
                {
                    fill[celli] += alpha[celli];
                }
            }
        }
    }

    // The pores filled at the end, and the water drawn into the oil above
    // the well past the cap of its capillary law
    for (int celli = 0; celli < nCells; ++celli)
    {
        EXPECT_NEAR(fill[celli]/porosity, 1, 1e-6) << "cell " << celli;
    }
    const std::vector<double> water
    (
        values(Foam::test::solverCase::timeName(nSteps*step), "alpha.water")
    );
    EXPECT_GT(water[3*nx]/porosity, Swc + 1e-6);
}

INSTANTIATE_TEST_SUITE_P
(
    rows, capillaryEnd,
    ::testing::Values
    (
        capillaryEndRow{"waterOil", false, 20},
        capillaryEndRow{"waterOilGas", true, 10}
    ),
    [](const ::testing::TestParamInfo<capillaryEndRow>& i)
    {
        return i.param.name;
    }
);


// ************************************************************************* //
