/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "solverCase.H"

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


void solverCase::writePimple(const std::string& entries) const
{
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers { \".*\" { solver PBiCGStab; preconditioner DIC;"
        " tolerance 1e-12; relTol 0; } }\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n    pRefCell 0;\n"
        "    pRefValue 1e5;\n    " + entries + "\n}\n"
    );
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
        header("volScalarField", name, time)
      + "dimensions " + dims + ";\ninternalField " + internalField + ";\n"
        "boundaryField { \".*\" { type zeroGradient; } }\n"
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
    std::ostringstream v;
    v.precision(17);

    v << "uniform " << pRgh;
    writeScalarField(time, "p_rgh", "[1 -1 -2 0 0 0 0]", v.str());
    writeScalarField(time, "buoyancy", "[0 0 0 0 0 0 0]", "uniform 1");

    v.str("");
    v << "uniform " << p;
    write
    (
        time + "/p",
        header("volScalarField", "p", time)
      + "dimensions [1 -1 -2 0 0 0 0];\ninternalField " + v.str() + ";\n"
        "boundaryField { \".*\" { type calculated; value " + v.str()
      + "; } }\n"
    );

    for (const phaseSpec& ph : phases)
    {
        writeAlpha(time, ph.name, ph.alpha);

        v.str("");
        v << "uniform " << ph.T;
        writeScalarField(time, "T." + ph.name, "[0 0 0 1 0 0 0]", v.str());

        if (ph.stationary)
        {
            write
            (
                time + "/invK." + ph.name,
                header("volVectorField", "invK." + ph.name, time)
              + "dimensions [0 -2 0 0 0 0 0];\n"
                "internalField uniform (1e12 1e12 1e13);\n"
                "boundaryField { \".*\" { type zeroGradient; } }\n"
            );
        }
        else
        {
            write
            (
                time + "/U." + ph.name,
                header("volVectorField", "U." + ph.name, time)
              + "dimensions [0 1 -1 0 0 0 0];\n"
                "internalField uniform (0 0 0);\n"
                "boundaryField { \".*\" { type noSlip; } }\n"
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
    const std::string text = read(relPath);

    const size_t key = text.find("internalField");
    if (key == std::string::npos)
    {
        throw std::runtime_error("no internalField in " + relPath);
    }
    std::istringstream is(text.substr(key + 13));

    std::string kind;
    is >> kind;
    if (kind == "uniform")
    {
        double value;
        is >> value;
        return std::vector<double>(nCells(), value);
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
        throw std::runtime_error("cannot parse internalField of " + relPath);
    }
    return values;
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
