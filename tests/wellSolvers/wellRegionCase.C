/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Foam
{
namespace test
{

namespace
{

boxSpec square(const int n, const double dx, const double h, const int nz)
{
    boxSpec b;
    b.nx = n;
    b.ny = n;
    b.nz = nz;
    b.Lx = n*dx;
    b.Ly = n*dx;
    b.Lz = h;
    return b;
}


} // End anonymous namespace


phaseSpec waterPhase(const double alpha, const double R)
{
    phaseSpec water;
    water.name = "water";
    water.R = R;
    water.alpha = "uniform " + wellRegionCase::number(alpha);
    return water;
}


phaseSpec oilPhase(const double alpha, const double R)
{
    phaseSpec oil;
    oil.name = "oil";
    oil.rho0 = 800;
    oil.R = R;
    oil.alpha = "uniform " + wellRegionCase::number(alpha);
    return oil;
}


std::vector<phaseSpec> inRock(const std::vector<phaseSpec>& fluids)
{
    std::vector<phaseSpec> phases(fluids);
    phases.push_back(waterInRock(0).back());
    return phases;
}


std::string wellRegionCase::number(const double value)
{
    std::ostringstream os;
    os.precision(17);
    os  << value;
    return os.str();
}


wellRegionCase::wellRegionCase
(
    const int n,
    const double dx,
    const double h,
    const std::vector<phaseSpec>& phases,
    const double pRgh,
    const double pOut,
    const double g,
    const int nLayers
)
:
    solverCase(square(n, dx, h, nLayers), phases, pRgh, g),
    n(n),
    dx(dx),
    h(h),
    nLayers(nLayers)
{
    for (const phaseSpec& ph : phases)
    {
        if (!ph.stationary)
        {
            moving_.push_back(ph);
        }
    }

    writeHRef(0);

    // The duct: the well cell in the reservoir, one cell above
    const double x0 = xWell() - 0.1, x1 = xWell() + 0.1;
    std::ostringstream bm;
    bm  << header("dictionary", "blockMeshDict", "system/well")
        << "scale 1;\nvertices\n(\n";
    for (const double z : {0.0, h, 2*h})
    {
        bm  << "    (" << x0 << ' ' << x0 << ' ' << z << ") (" << x1 << ' '
            << x0 << ' ' << z << ") (" << x1 << ' ' << x1 << ' ' << z
            << ") (" << x0 << ' ' << x1 << ' ' << z << ")\n";
    }
    bm  << ");\nblocks\n(\n"
        << "    hex (0 1 2 3 4 5 6 7) nearWell (1 1 " << nLayers
        << ") simpleGrading (1 1 1)\n"
        << "    hex (4 5 6 7 8 9 10 11) tubing (1 1 1) simpleGrading (1 1 1)\n"
        << ");\nboundary\n(\n"
        << "    outlet { type patch; faces ((8 9 10 11)); }\n"
        << "    wall { type wall; faces ((0 3 2 1) (0 4 7 3) (1 2 6 5)"
        << " (0 1 5 4) (3 7 6 2) (4 8 11 7) (5 6 10 9) (4 5 9 8)"
        << " (7 11 10 6)); }\n);\n";
    write("system/well/blockMeshDict", bm.str());

    const runResult r = run("blockMesh -region well");
    if (r.status != 0)
    {
        throw std::runtime_error("blockMesh -region well failed:\n" + r.output);
    }

    // Its phases, moving only, the first one filling it
    std::ostringstream pp;
    pp  << header("dictionary", "phaseProperties", "constant/well")
        << "phases (";
    for (const phaseSpec& ph : moving_)
    {
        pp  << ' ' << ph.name;
    }
    pp  << " );\n";
    for (const phaseSpec& ph : moving_)
    {
        pp  << ph.name << " { type moving; residualAlpha 1e-6; }\n";
        write
        (
            "constant/well/thermophysicalProperties." + ph.name,
            read("constant/thermophysicalProperties." + ph.name)
        );
    }
    write("constant/well/phaseProperties", pp.str());

    write
    (
        "constant/well/fvModels",
        header("dictionary", "fvModels", "constant/well")
      + "nearWell\n{\n    type wellMassSource;\n"
        "    selectionMode cellZone;\n    cellZone nearWell;\n   "
      + restingInflow() + "\n}\n"
    );

    write("system/well/fvSchemes", read("system/fvSchemes"));
    write
    (
        "system/well/decomposeParDict",
        header("dictionary", "decomposeParDict", "system/well")
      + "numberOfSubdomains 1;\nmethod manual;\n"
        "manualCoeffs { dataFile \"cellDecomposition\"; }\n"
    );
    writeWellSolution("nOuterCorrectors 2;");

    // Its fields
    const std::string z = "\".*\" { type zeroGradient; }";
    write("0/well/p_rgh", fieldFile("volScalarField", "p_rgh",
        "[1 -1 -2 0 0 0 0]", "uniform " + number(pOut),
        "outlet { type fixedValue; value uniform " + number(pOut) + "; }\n"
        "    wall { type fixedFluxPressure; value uniform " + number(pOut)
      + "; }"));
    write("0/well/p", fieldFile("volScalarField", "p", "[1 -1 -2 0 0 0 0]",
        "uniform " + number(pOut),
        "\".*\" { type calculated; value uniform " + number(pOut) + "; }"));
    write("0/well/buoyancy", fieldFile("volScalarField", "buoyancy",
        "[0 0 0 0 0 0 0]", "uniform 1", z));
    std::string geom =
        "nonuniform List<vector> " + std::to_string(nWellCells()) + '(';
    for (int i = 0; i < nLayers; ++i)
    {
        geom += '(' + number(xWell()) + ' ' + number(xWell()) + ' '
          + number((i + 0.5)*h/nLayers) + ") ";
    }
    geom += '(' + number(xWell()) + ' ' + number(xWell()) + ' '
      + number(1.5*h) + "))";
    write("0/well/wellGeom", fieldFile("volVectorField", "wellGeom",
        "[0 1 0 0 0 0 0]", geom,
        "\".*\" { type calculated; value uniform (0 0 0); }"));
    for (size_t i = 0; i < moving_.size(); ++i)
    {
        const std::string& name = moving_[i].name;
        write("0/well/alpha." + name, fieldFile("volScalarField",
            "alpha." + name, "[0 0 0 0 0 0 0]",
            i == 0 ? "uniform 1" : "uniform 0", z));
        write("0/well/T." + name, fieldFile("volScalarField", "T." + name,
            "[0 0 0 1 0 0 0]", "uniform " + number(moving_[i].T), z));
        write("0/well/U." + name, fieldFile("volVectorField", "U." + name,
            "[0 1 -1 0 0 0 0]", "uniform (0 0 0)",
            "outlet { type zeroGradient; }\n    wall { type slip; }"));
    }
}


void wellRegionCase::fixOuterPressure(const double pRgh) const
{
    write("0/p_rgh", fieldFile("volScalarField", "p_rgh", "[1 -1 -2 0 0 0 0]",
        "uniform " + number(pRgh),
        "\"(x|y).*\" { type fixedValue; value uniform " + number(pRgh)
      + "; }\n    \"z.*\" { type fixedFluxPressure; value uniform "
      + number(pRgh) + "; }"));

    for (const phaseSpec& ph : moving_)
    {
        write("0/U." + ph.name, fieldFile("volVectorField", "U." + ph.name,
            "[0 1 -1 0 0 0 0]", "uniform (0 0 0)",
            "\"(x|y).*\" { type zeroGradient; }\n    \"z.*\" { type noSlip; }"));
    }
}


std::string wellRegionCase::restingInflow() const
{
    std::string fieldValues(" fieldValues {");
    for (const phaseSpec& ph : moving_)
    {
        fieldValues += " U." + ph.name + " (0 0 0);";
    }
    return fieldValues + " }";
}


void wellRegionCase::writeWellSolver
(
    const std::string& entries,
    const std::string& type
) const
{
    write
    (
        "constant/fvModels",
        header("dictionary", "fvModels", "constant")
      + "producer\n{\n    type " + type + ";\n    region well;\n"
        "    angTotal 360;\n    nearWellZone nearWell;\n"
        "    maxMassFlowRate 1e6;\n    typeOfWell producer;\n"
        "    outletPatchName outlet;\n    wellRadius 0.1;\n"
        "    wellCells { selectionMode cellZone; cellZone nearWell; }\n   "
      + restingInflow() + "\n    " + entries + "\n}\n"
    );
}


void wellRegionCase::writeTubing
(
    const std::vector<double>& rates,
    const std::vector<double>& dps,
    const double maxRate,
    const std::string& more
) const
{
    const auto list = [this](const std::vector<double>& values)
    {
        std::string text = "(";
        for (const double v : values)
        {
            text += ' ' + number(v);
        }
        return text + " )";
    };

    writeWellSolver
    (
        "tubingZone tubing;\n    gor 50;\n    whp 1e6;\n    rhoStd 1000;\n"
        "    tubingTable { rate " + list(rates) + "; GOR (50); waterCut (0);"
        " liftGas (0); WHP (1e6); dp " + list(dps) + "; maxRate "
      + number(maxRate) + "; }\n    " + more
    );
    replaceText("constant/well/fvModels", "nearWell\n", "{",
        "tubing\n{\n    type wellMassSource;\n    selectionMode cellZone;\n"
        "    cellZone tubing;\n   " + restingInflow() + "\n}\nnearWell\n");
    replaceText("0/well/p_rgh", "outlet", "wall",
        "outlet { type fixedFluxPressure; value $internalField; }\n    ");
}


void wellRegionCase::useMultiComponentSources() const
{
    std::string models = read("constant/well/fvModels");
    for
    (
        size_t at = models.find("type wellMassSource;");
        at != std::string::npos;
        at = models.find("type wellMassSource;", at)
    )
    {
        models.replace(at, 20, "type wellMassSourceMultiComponent;");
    }
    write("constant/well/fvModels", models);
}


void wellRegionCase::addSpecies
(
    const phaseSpec& phase,
    const std::vector<specieSpec>& species
) const
{
    std::ostringstream thermo;
    thermo.precision(17);
    thermo
        << "thermoType\n{\n    type heRhoThermo;\n"
        << "    mixture multiComponentMixture;\n    transport const;\n"
        << "    thermo hConst;\n    equationOfState "
        << (phase.R > 0 ? "perfectFluid" : "rhoConst") << ";\n"
        << "    specie specie;\n    energy sensibleEnthalpy;\n}\n"
        << "inertSpecie " << species.back().name << ";\nspecies (";
    for (const specieSpec& sp : species)
    {
        thermo<< ' ' << sp.name;
    }
    thermo<< " );\n";
    for (const specieSpec& sp : species)
    {
        thermo
            << sp.name << "\n{\n    specie { molWeight " << sp.W << "; }\n"
            << "    equationOfState { ";
        if (phase.R > 0)
        {
            thermo<< "R " << phase.R << "; rho0 " << phase.rho0 << "; ";
        }
        else
        {
            thermo<< "rho " << phase.rho0 << "; ";
        }
        thermo
            << "}\n    thermodynamics { Cp 2000; Hf 0; }\n"
            << "    transport { mu 1e-3; Pr 1; }\n}\n";
    }

    const std::string file("thermophysicalProperties." + phase.name);
    write("constant/" + file,
        header("dictionary", file, "constant") + thermo.str());
    write("constant/well/" + file,
        header("dictionary", file, "constant/well") + thermo.str());

    const std::string z = "\".*\" { type zeroGradient; }";
    for (const specieSpec& sp : species)
    {
        const std::string name(sp.name + '.' + phase.name);
        write("0/" + name, fieldFile("volScalarField", name,
            "[0 0 0 0 0 0 0]", "uniform " + number(sp.Y), z));
        write("0/well/" + name, fieldFile("volScalarField", name,
            "[0 0 0 0 0 0 0]", "uniform " + number(sp.Ywell), z));
    }
}


void wellRegionCase::writeBhpProd(const std::string& entries) const
{
    write
    (
        "constant/fvModels",
        header("dictionary", "fvModels", "constant")
      + "producer\n{\n    type bhpProd;\n    selectionMode points;\n"
        "    points ((" + number(xWell()) + ' ' + number(xWell()) + ' '
      + number(h/nLayers/2) + "));\n    wellRadius 0.1;\n   " + restingInflow()
      + "\n    " + entries + "\n}\n"
    );
}


void wellRegionCase::writeSolution(const std::string& pimple) const
{
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers\n{\n"
        "    \".*\" { solver PBiCGStab; preconditioner none;"
        " tolerance 1e-14; relTol 0; maxIter 10000; }\n"
        "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-14; relTol 0; maxIter 10000; }\n}\n"
        "PIMPLE\n{\n    nCorrectors 1;\n    nNonOrthogonalCorrectors 0;\n"
        "    fluidStaticInitialisation yes;\n    " + pimple + "\n}\n"
    );
}


void wellRegionCase::writeWellSolution
(
    const std::string& pimple,
    const std::string& ddt
) const
{
    write
    (
        "system/well/fvSolution",
        header("dictionary", "fvSolution", "system/well")
      + "solvers\n{\n"
        "    \".*\" { solver PBiCGStab; preconditioner none;"
        " tolerance 1e-15; relTol 0; maxIter 10000; }\n"
        "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-15; relTol 0; maxIter 10000; }\n}\n"
        "PIMPLE\n{\n    nCorrectors 1;\n    nNonOrthogonalCorrectors 0;\n"
        "    " + pimple + "\n}\n"
    );

    std::string schemes = read("system/fvSchemes");
    const size_t at = schemes.find("default Euler;");
    schemes.replace(at, 14, "default " + ddt + ";");
    write("system/well/fvSchemes", schemes);
}


void wellRegionCase::writeControl(const double deltaT, const int nSteps) const
{
    std::vector<std::string> phases;
    for (const phaseSpec& ph : moving_)
    {
        phases.push_back(ph.name);
    }
    writeProducerControl(deltaT, nSteps, phases, "latestTime");
}


std::vector<double> wellRegionCase::wellScalars(const std::string& relPath) const
{
    return internalScalars(read(relPath), nWellCells(), relPath);
}


std::vector<std::vector<double>> wellRegionCase::wellRows
(
    const std::string& file
) const
{
    std::istringstream is(read("postProcessing/producer/" + file));

    std::vector<std::vector<double>> rows;
    std::string line;
    int lineNo = 0;
    while (std::getline(is, line))
    {
        // Three lines "#", the column names and the line of zeros
        if (++lineNo <= 5)
        {
            continue;
        }
        std::istringstream ls(line);
        std::vector<double> row;
        double v;
        while (ls >> v)
        {
            row.push_back(v);
        }
        rows.push_back(row);
    }
    return rows;
}


runResult wellRegionCase::decomposeWithWell
(
    const int nProcs,
    const bool alongZ
) const
{
    std::ostringstream dict;
    dict<< header("dictionary", "decomposeParDict", "system")
        << "numberOfSubdomains " << nProcs << ";\nmethod simple;\n"
        << "coeffs { n ("
        << (alongZ ? "1 1 " + std::to_string(nProcs) : std::to_string(nProcs) + " 1 1")
        << "); }\n";
    write("system/decomposeParDict", dict.str());

    std::string wellDict = read("system/well/decomposeParDict");
    wellDict.replace
    (
        wellDict.find("numberOfSubdomains 1;"),
        21,
        "numberOfSubdomains " + std::to_string(nProcs) + ";"
    );
    write("system/well/decomposeParDict", wellDict);

    return run
    (
        "rm -rf processor* && decomposePar && decomposeWellRegion -region well"
        " && decomposePar -region well"
    );
}

} // End namespace test
} // End namespace Foam
