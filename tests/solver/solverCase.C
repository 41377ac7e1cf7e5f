/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <sstream>
#include <stdexcept>

namespace Foam
{
namespace test
{

namespace
{

boxSpec walls(boxSpec b)
{
    b.sideType = "wall";
    b.zPatchType = "wall";
    return b;
}


std::string thermophysicalProperties(const phaseSpec& ph)
{
    std::ostringstream os;
    os.precision(17);
    os  << foamTestCase::header
        (
            "dictionary", "thermophysicalProperties." + ph.name, "constant"
        )
        << "thermoType\n{\n    type heRhoThermo;\n    mixture pureMixture;\n"
        << "    transport const;\n    thermo hConst;\n"
        << "    equationOfState "
        << (ph.R > 0 ? "perfectFluid" : "rhoConst") << ";\n"
        << "    specie specie;\n    energy sensibleEnthalpy;\n}\n"
        << "mixture\n{\n    specie { molWeight 100; }\n"
        << "    equationOfState { ";
    if (ph.R > 0)
    {
        os  << "R " << ph.R << "; rho0 " << ph.rho0 << "; ";
    }
    else
    {
        os  << "rho " << ph.rho0 << "; ";
    }
    os  << "}\n    thermodynamics { Cp 2000; Hf 0; }\n"
        << "    transport { mu 1e-3; Pr 1; }\n}\n";
    return os.str();
}

} // End anonymous namespace


solverCase::solverCase
(
    const boxSpec& box,
    const std::vector<phaseSpec>& phases,
    double pRgh,
    double g
)
:
    foamTestCase(walls(box)),
    box_(walls(box))
{
    std::ostringstream gs;
    gs  << header("uniformDimensionedVectorField", "g", "constant")
        << "dimensions [0 1 -2 0 0 0 0];\nvalue (0 0 " << -g << ");\n";
    write("constant/g", gs.str());

    std::ostringstream pp;
    pp  << header("dictionary", "phaseProperties", "constant") << "phases (";
    for (const phaseSpec& ph : phases)
    {
        pp  << ' ' << ph.name;
    }
    pp  << " );\n";
    for (const phaseSpec& ph : phases)
    {
        pp  << ph.name << " { type "
            << (ph.stationary ? "stationary" : "moving")
            << "; residualAlpha 1e-6;"
            << (ph.stationary ? " invK { type constant; }" : "") << " }\n";
    }
    pp  << "relativePermeability\n(\n";
    for (const phaseSpec& fl : phases)
    {
        for (const phaseSpec& rock : phases)
        {
            if (!fl.stationary && rock.stationary)
            {
                pp  << "    (" << fl.name << " in " << rock.name << ")"
                    << " { type Corey; Smin 0; Smax 1; krMax 1; n 2; }\n";
            }
        }
    }
    pp  << ");\n";
    write("constant/phaseProperties", pp.str());

    for (const phaseSpec& ph : phases)
    {
        write
        (
            "constant/thermophysicalProperties." + ph.name,
            thermophysicalProperties(ph)
        );
    }

    writeFields("0", phases, pRgh, 1e5);
    writePimple("fluidStaticInitialisation yes;");
}


double solverCase::zCentre(int celli) const
{
    const int k = celli/(box_.nx*box_.ny);
    return (k + 0.5)*box_.Lz/box_.nz;
}


void solverCase::writeHRef(double hRef) const
{
    std::ostringstream os;
    os.precision(17);
    os  << header("uniformDimensionedScalarField", "hRef", "constant")
        << "dimensions [0 1 0 0 0 0 0];\nvalue " << hRef << ";\n";
    write("constant/hRef", os.str());
}


void solverCase::replaceText
(
    const std::string& relPath,
    const std::string& begin,
    const std::string& end,
    const std::string& text
) const
{
    const std::string old = read(relPath);
    const size_t from = old.find(begin);
    const size_t to = old.find(end, from);
    if (from == std::string::npos || to == std::string::npos)
    {
        throw std::runtime_error
        (
            "no " + begin + " ... " + end + " in " + relPath
        );
    }
    write(relPath, old.substr(0, from) + text + old.substr(to));
}


void solverCase::writePimple(const std::string& entries) const
{
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers { \".*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-12; relTol 0; }\n"
        "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-12; relTol 0; } }\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n    pRefCell 0;\n"
        "    pRefValue 1e5;\n    " + entries + "\n}\n"
    );
}


std::string solverCase::timeName(const double t)
{
    std::ostringstream os;
    os.precision(12);
    os  << t;
    return os.str();
}


void solverCase::writeProducerControl
(
    const double deltaT,
    const int nSteps,
    const std::vector<std::string>& phases,
    const std::string& startFrom
) const
{
    std::ostringstream os;
    os.precision(17);
    os  << header("dictionary", "controlDict", "system")
        << "application zavronFoam;\nstartFrom " << startFrom << ";\n"
        << "startTime 0;\nstopAt endTime;\nendTime " << deltaT*nSteps
        << ";\ndeltaT " << deltaT << ";\nwriteControl timeStep;\n"
        << "writeInterval 1;\nwriteFormat ascii;\nwritePrecision 17;\n"
        << "timeFormat general;\ntimePrecision 12;\n"
        << "runTimeModifiable false;\n"
        << "functions\n{\n    rates\n    {\n        type writeObjects;\n"
        << "        libs (\"libutilityFunctionObjects.so\");\n"
        << "        writeOption anyWrite;\n        objects (";
    for (const std::string& phase : phases)
    {
        os  << " producer." << phase;
    }
    os  << " );\n    }\n}\n";
    write("system/controlDict", os.str());
}


void solverCase::writeScalarField
(
    const std::string& time,
    const std::string& name,
    const std::string& dims,
    const std::string& internalField
) const
{
    write
    (
        time + "/" + name,
        fieldFile
        (
            "volScalarField", name, dims, internalField,
            "\".*\" { type zeroGradient; }"
        )
    );
}


void solverCase::writeAlpha
(
    const std::string& time,
    const std::string& phase,
    const std::string& internalField
) const
{
    writeScalarField
    (
        time, "alpha." + phase, "[0 0 0 0 0 0 0]", internalField
    );
}


void solverCase::writeFields
(
    const std::string& time,
    const std::vector<phaseSpec>& phases,
    double pRgh,
    double p
) const
{
    const auto uniform = [](double value)
    {
        std::ostringstream os;
        os.precision(17);
        os  << "uniform " << value;
        return os.str();
    };

    writeScalarField(time, "p_rgh", "[1 -1 -2 0 0 0 0]", uniform(pRgh));
    writeScalarField(time, "buoyancy", "[0 0 0 0 0 0 0]", "uniform 1");
    write
    (
        time + "/p",
        fieldFile
        (
            "volScalarField", "p", "[1 -1 -2 0 0 0 0]", uniform(p),
            "\".*\" { type calculated; value " + uniform(p) + "; }"
        )
    );

    for (const phaseSpec& ph : phases)
    {
        writeAlpha(time, ph.name, ph.alpha);
        writeScalarField(time, "T." + ph.name, "[0 0 0 1 0 0 0]", uniform(ph.T));

        if (ph.stationary)
        {
            write
            (
                time + "/invK." + ph.name,
                fieldFile
                (
                    "volVectorField", "invK." + ph.name, "[0 -2 0 0 0 0 0]",
                    "uniform (1e12 1e12 1e13)",
                    "\".*\" { type zeroGradient; }"
                )
            );
        }
        else
        {
            write
            (
                time + "/U." + ph.name,
                fieldFile
                (
                    "volVectorField", "U." + ph.name, "[0 1 -1 0 0 0 0]",
                    "uniform (0 0 0)", "\".*\" { type noSlip; }"
                )
            );
        }
    }
}


runResult solverCase::runSolver(const std::string& args) const
{
    return run("zavronFoam " + args);
}


std::vector<double> solverCase::readScalars(const std::string& relPath) const
{
    return internalScalars(read(relPath), nCells(), relPath);
}


std::string solverCase::nonuniform(const std::vector<double>& values)
{
    std::ostringstream os;
    os.precision(17);
    os  << "nonuniform List<scalar> " << values.size() << " (";
    for (const double value : values)
    {
        os  << ' ' << value;
    }
    os  << " )";
    return os.str();
}


std::vector<phaseSpec> waterInRock(double R)
{
    phaseSpec water;
    water.name = "water";
    water.rho0 = 1000;
    water.R = R;
    water.alpha = "uniform 0.75";

    phaseSpec rock;
    rock.name = "rock";
    rock.stationary = true;
    rock.rho0 = 2650;
    rock.alpha = "uniform 0.25";

    return {water, rock};
}


std::vector<double> internalScalars
(
    const std::string& text,
    const int nCells,
    const std::string& fileName
)
{
    const size_t key = text.find("internalField");
    if (key == std::string::npos)
    {
        throw std::runtime_error("no internalField in " + fileName);
    }
    std::istringstream is(text.substr(key + 13));

    std::string kind;
    is >> kind;
    if (kind == "uniform")
    {
        double value;
        is >> value;
        return std::vector<double>(nCells, value);
    }

    // nonuniform List<scalar> N ( v0 v1 ... )
    std::string type;
    size_t n = 0;
    char paren;
    is >> type >> n >> paren;
    std::vector<double> values(n);
    for (double& value : values)
    {
        is >> value;
    }
    if (!is || paren != '(')
    {
        throw std::runtime_error("cannot parse internalField of " + fileName);
    }
    return values;
}


std::vector<std::vector<double>> dataRows(const std::string& text)
{
    std::istringstream is(text);
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(is, line))
    {
        if (line.empty() || line[0] == '#')
        {
            continue;
        }
        std::istringstream ls(line);
        std::vector<double> row;
        for (double v; ls >> v; )
        {
            row.push_back(v);
        }
        rows.push_back(row);
    }
    return rows;
}


std::vector<std::pair<double, std::string>> writtenTimes
(
    const std::string& dir
)
{
    std::vector<std::pair<double, std::string>> times;
    DIR* d = opendir(dir.c_str());
    while (dirent* e = d ? readdir(d) : nullptr)
    {
        char* end = nullptr;
        const double t = std::strtod(e->d_name, &end);
        if (end != e->d_name && *end == '\0' && t > 0)
        {
            times.push_back({t, e->d_name});
        }
    }
    if (d)
    {
        closedir(d);
    }
    std::sort(times.begin(), times.end());
    return times;
}


std::map<std::string, int> dataColumns(const std::string& text)
{
    std::map<std::string, int> column;
    std::istringstream is(text);
    for (std::string line; std::getline(is, line); )
    {
        if (line.compare(0, 7, "#  time") == 0)
        {
            std::istringstream ls(line.substr(7));
            int col = 1;
            for (std::string name; ls >> name; )
            {
                column[name] = col++;
            }
        }
    }
    return column;
}


std::vector<std::string> linesWith
(
    const std::string& output,
    const std::string& text
)
{
    std::vector<std::string> lines;
    std::istringstream is(output);
    std::string line;
    while (std::getline(is, line))
    {
        if (line.find(text) != std::string::npos)
        {
            lines.push_back(line);
        }
    }
    return lines;
}

} // End namespace test
} // End namespace Foam
