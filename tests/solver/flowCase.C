/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "flowCase.H"

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace Foam
{
namespace test
{

namespace
{

std::string patchEntries
(
    const rockSpec& rock,
    const std::string& wallEntry,
    const std::map<std::string, std::string>& given = {}
)
{
    std::ostringstream os;
    for (const std::string& patch : flowCase::patches)
    {
        const auto type = rock.patchTypes.find(patch);
        if (type != rock.patchTypes.end() && type->second == "empty")
        {
            os  << patch << " { type empty; }\n";
        }
        else if (given.count(patch))
        {
            os  << patch << " { " << given.at(patch) << " }\n";
        }
        else
        {
            os  << patch << " { " << wallEntry << " }\n";
        }
    }
    return os.str();
}


//- Boundary entries given as "patch { ... }" texts in one string
std::map<std::string, std::string> entries(const std::string& text)
{
    std::map<std::string, std::string> result;
    size_t pos = 0;
    while (true)
    {
        const size_t open = text.find('{', pos);
        if (open == std::string::npos)
        {
            break;
        }
        std::istringstream name(text.substr(pos, open - pos));
        std::string patch;
        name >> patch;
        int depth = 1;
        size_t close = open + 1;
        for (; close < text.size() && depth; ++close)
        {
            depth += (text[close] == '{') - (text[close] == '}');
        }
        result[patch] = text.substr(open + 1, close - open - 2);
        pos = close;
    }
    return result;
}


//- Numbers of a field value text from its start: uniform or nonuniform,
//  the list in ascii or, for a binary file, as raw doubles
std::vector<double> parseValues
(
    const std::string& text,
    size_t n,
    bool binary = false
)
{
    std::istringstream is(text);
    std::string kind;
    is >> kind;

    if (binary && kind == "nonuniform")
    {
        std::string type;
        size_t count;
        is >> type >> count;
        const size_t width = type.find("vector") != std::string::npos ? 3 : 1;
        const size_t start = text.find('(', is.tellg());
        std::vector<double> values(count*width);
        if
        (
            start == std::string::npos
         || start + 1 + values.size()*sizeof(double) > text.size()
        )
        {
            throw std::runtime_error("cannot parse binary field values");
        }
        std::memcpy
        (
            values.data(),
            text.data() + start + 1,
            values.size()*sizeof(double)
        );
        return values;
    }

    std::string rest;
    std::getline(is, rest, ';');
    for (char& c : rest)
    {
        if (c == '(' || c == ')')
        {
            c = ' ';
        }
    }
    std::istringstream vs(rest);

    std::vector<double> values;
    if (kind == "uniform")
    {
        std::vector<double> one;
        double v;
        while (vs >> v)
        {
            one.push_back(v);
        }
        for (size_t i = 0; i < n; ++i)
        {
            values.insert(values.end(), one.begin(), one.end());
        }
        return values;
    }

    std::string type;
    size_t count;
    vs >> type >> count;
    const size_t width = type.find("vector") != std::string::npos ? 3 : 1;
    values.resize(count*width);
    for (double& v : values)
    {
        vs >> v;
    }
    if (!vs)
    {
        throw std::runtime_error("cannot parse field values");
    }
    return values;
}

} // End anonymous namespace


const std::vector<std::string> flowCase::patches
{
    "xmin", "xmax", "ymin", "ymax", "zmin", "zmax"
};


std::string scalarList(const std::vector<double>& values)
{
    std::ostringstream os;
    os.precision(17);
    os  << "nonuniform List<scalar> " << values.size() << " (";
    for (const double v : values)
    {
        os  << ' ' << v;
    }
    os  << " )";
    return os.str();
}


flowCase::flowCase
(
    const rockSpec& rock,
    const std::vector<fluidSpec>& fluids,
    const std::string& pInternal,
    const std::string& pRghBoundary
)
:
    rock_(rock),
    fluids_(fluids)
{
    std::ostringstream bm;
    bm.precision(17);
    const double X = rock.Lx, Y = rock.Ly, Z = rock.Lz;
    bm  << header("dictionary", "blockMeshDict", "system")
        << "vertices ((0 0 0) (" << X << " 0 0) (" << X << ' ' << Y
        << " 0) (0 " << Y << " 0) (0 0 " << Z << ") (" << X << " 0 " << Z
        << ") (" << X << ' ' << Y << ' ' << Z << ") (0 " << Y << ' ' << Z
        << "));\nblocks (hex (0 1 2 3 4 5 6 7) (" << rock.nx << ' '
        << rock.ny << ' ' << rock.nz << ") simpleGrading (1 1 1));\n"
        << "boundary\n(\n";
    const char* faces[] =
    {
        "(0 4 7 3)", "(1 2 6 5)", "(0 1 5 4)", "(3 7 6 2)", "(0 3 2 1)",
        "(4 5 6 7)"
    };
    for (size_t i = 0; i < patches.size(); ++i)
    {
        const auto type = rock.patchTypes.find(patches[i]);
        bm  << "    " << patches[i] << " { type "
            << (type == rock.patchTypes.end() ? "wall" : type->second)
            << "; faces (" << faces[i] << "); }\n";
    }
    bm  << ");\n";
    write("system/blockMeshDict", bm.str());
    const runResult r = run("blockMesh");
    if (r.status != 0)
    {
        throw std::runtime_error("blockMesh failed:\n" + r.output);
    }

    write
    (
        "constant/g",
        header("uniformDimensionedVectorField", "g", "constant")
      + "dimensions [0 1 -2 0 0 0 0];\nvalue " + rock.g + ";\n"
    );

    std::ostringstream pp;
    pp.precision(17);
    pp  << header("dictionary", "phaseProperties", "constant") << "phases (";
    for (const fluidSpec& f : fluids)
    {
        pp  << f.name << ' ';
    }
    pp  << "rock);\n";
    for (const fluidSpec& f : fluids)
    {
        pp  << f.name << " { type moving; residualAlpha 1e-6; isothermal "
            << (f.isothermal ? "true" : "false") << "; }\n";
    }
    pp  << "rock { type stationary; residualAlpha 1e-6;"
        << " invK { type constant; } }\nrelativePermeability\n(\n";
    for (const fluidSpec& f : fluids)
    {
        pp  << "    (" << f.name << " in rock) { type Corey; Smin " << f.Smin
            << "; Smax " << f.Smax << "; krMax 1; n " << rock.coreyN
            << "; }\n";
    }
    pp  << ");\ncapillaryPressure (" << rock.capillaryPressure << ");\n";
    write("constant/phaseProperties", pp.str());

    std::vector<fluidSpec> all(fluids);
    all.push_back(fluidSpec());
    all.back().name = "rock";
    all.back().rho = 2650;
    all.back().mu = 1;
    for (const fluidSpec& f : all)
    {
        std::ostringstream th;
        th.precision(17);
        th  << header
            (
                "dictionary", "thermophysicalProperties." + f.name, "constant"
            )
            << "thermoType { type heRhoThermo; mixture pureMixture;"
            << " transport const; thermo hConst; equationOfState "
            << (f.R > 0 ? "perfectFluid" : "rhoConst")
            << "; specie specie; energy sensibleEnthalpy; }\n"
            << "mixture { specie { molWeight 18; } equationOfState { ";
        if (f.R > 0)
        {
            th  << "R " << f.R << "; rho0 " << f.rho << "; ";
        }
        else
        {
            th  << "rho " << f.rho << "; ";
        }
        th  << "} thermodynamics { Cp 4000; Hf 0; }"
            << " transport { mu " << f.mu << "; Pr 1; } }\n";
        write("constant/thermophysicalProperties." + f.name, th.str());

        write
        (
            "0/T." + f.name,
            fieldFile
            (
                "volScalarField", "T." + f.name, "[0 0 0 1 0 0 0]",
                "uniform 350", patchEntries(rock, "type zeroGradient;")
            )
        );
    }

    const std::string zeroGrad = "type zeroGradient;";
    for (const fluidSpec& f : fluids)
    {
        write
        (
            "0/alpha." + f.name,
            fieldFile
            (
                "volScalarField", "alpha." + f.name, "[0 0 0 0 0 0 0]",
                f.alpha, patchEntries(rock, zeroGrad, entries(f.alphaBoundary))
            )
        );
        write
        (
            "0/U." + f.name,
            fieldFile
            (
                "volVectorField", "U." + f.name, "[0 1 -1 0 0 0 0]",
                "uniform (0 0 0)",
                patchEntries(rock, "type noSlip;", entries(f.UBoundary))
            )
        );
    }

    std::ostringstream por;
    por << "uniform " << 1 - rock.porosity;
    write
    (
        "0/alpha.rock",
        fieldFile
        (
            "volScalarField", "alpha.rock", "[0 0 0 0 0 0 0]", por.str(),
            patchEntries(rock, zeroGrad)
        )
    );
    write
    (
        "0/invK.rock",
        fieldFile
        (
            "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]",
            "uniform " + rock.invK, patchEntries(rock, zeroGrad)
        )
    );
    write
    (
        "0/buoyancy",
        fieldFile
        (
            "volScalarField", "buoyancy", "[0 0 0 0 0 0 0]", "uniform 1",
            patchEntries(rock, zeroGrad)
        )
    );
    write
    (
        "0/p_rgh",
        fieldFile
        (
            "volScalarField", "p_rgh", "[1 -1 -2 0 0 0 0]", pInternal,
            patchEntries
            (
                rock,
                "type fixedFluxPressure; value " + pInternal + ";",
                entries(pRghBoundary)
            )
        )
    );
    write
    (
        "0/p",
        fieldFile
        (
            "volScalarField", "p", "[1 -1 -2 0 0 0 0]", pInternal,
            patchEntries(rock, "type calculated; value " + pInternal + ";")
        )
    );

    writeSolution("fluidStaticInitialisation no;");
}


void flowCase::writeControl(const std::string& entries) const
{
    write
    (
        "system/controlDict",
        header("dictionary", "controlDict", "system")
      + "application zavronFoam;\nstartFrom startTime;\nstartTime 0;\n"
        "stopAt endTime;\nwriteFormat ascii;\nwritePrecision 17;\n"
        "writeCompression off;\ntimeFormat general;\ntimePrecision 10;\n"
        "runTimeModifiable false;\n" + entries + "\n"
    );
}


namespace
{

//- Replace the first occurrence of a text in a file of a case
void replaceInFile
(
    const flowCase& c,
    const std::string& relPath,
    const std::string& text,
    const std::string& by
)
{
    std::string contents(c.read(relPath));
    const size_t at = contents.find(text);
    if (at == std::string::npos)
    {
        throw std::runtime_error("no " + text + " in " + relPath);
    }
    c.write(relPath, contents.replace(at, text.size(), by));
}

} // End anonymous namespace


void flowCase::writeBinaryControl
(
    const std::string& entries,
    const std::string& objects
) const
{
    writeControl
    (
        entries
      + "\nfunctions { fields { type writeObjects;"
        " libs (\"libutilityFunctionObjects.so\"); objects (" + objects
      + "); writeOption anyWrite; writeControl writeTime; } }"
    );
    replaceInFile
    (
        *this, "system/controlDict", "writeFormat ascii", "writeFormat binary"
    );
}


void flowCase::startFromLatestTime() const
{
    replaceInFile
    (
        *this, "system/controlDict", "startFrom startTime",
        "startFrom latestTime"
    );
}


void flowCase::writeSolution
(
    const std::string& pimpleEntries,
    bool faceMomentum,
    const std::string& pRghSolver
) const
{
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers\n{\n"
        "    \"alpha.*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-14; relTol 0; }\n"
        "    \"p_rgh.*\" { " + pRghSolver + " }\n"
        "    \"(U|h|e|Yi).*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-12; relTol 0; }\n}\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n    pRefCell 0;\n"
        "    pRefValue 1e5;\n    faceMomentum "
      + (faceMomentum ? "on" : "off") + ";\n    " + pimpleEntries + "\n}\n"
    );
}


runResult flowCase::runSolver(int nProcs) const
{
    if (nProcs == 1)
    {
        return run("zavronFoam");
    }

    const runResult d = decompose(nProcs);
    if (d.status != 0)
    {
        return d;
    }
    runResult r = runParallel("zavronFoam", nProcs);
    if (r.status == 0)
    {
        const runResult rec = run("reconstructPar");
        r.status = rec.status;
        r.output += rec.output;
    }
    return r;
}


std::vector<double> internalValues(const std::string& text, size_t n)
{
    const size_t key = text.find("internalField");
    if (key == std::string::npos)
    {
        throw std::runtime_error("no internalField");
    }
    const bool binary =
        text.substr(0, key).find("binary") != std::string::npos;
    return parseValues(text.substr(key + 13), n, binary);
}


std::vector<double> patchValues
(
    const std::string& text,
    const std::string& patch
)
{
    const size_t bf = text.find("boundaryField");
    const size_t at = text.find("\n    " + patch + "\n", bf);
    const size_t value = text.find("value", at);
    if (bf == std::string::npos || at == std::string::npos)
    {
        throw std::runtime_error("no patch " + patch);
    }
    const bool binary =
        text.substr(0, bf).find("binary") != std::string::npos;
    return parseValues(text.substr(value + 5), 1, binary);
}


std::vector<double> flowCase::scalars
(
    const std::string& time,
    const std::string& field
) const
{
    return internalValues(read(time + "/" + field), nCells());
}


std::vector<double> flowCase::patchScalars
(
    const std::string& time,
    const std::string& field,
    const std::string& patch
) const
{
    return patchValues(read(time + "/" + field), patch);
}


std::vector<std::vector<double>> flowCase::vectors
(
    const std::string& time,
    const std::string& field
) const
{
    const std::vector<double> flat =
        internalValues(read(time + "/" + field), nCells());
    std::vector<std::vector<double>> result;
    for (size_t i = 0; i + 2 < flat.size(); i += 3)
    {
        result.push_back({flat[i], flat[i + 1], flat[i + 2]});
    }
    return result;
}

} // End namespace test
} // End namespace Foam
