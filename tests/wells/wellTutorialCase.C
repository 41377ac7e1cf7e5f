/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellTutorialCase.H"
#include "solverCase.H"
#include "volMesh.H"
#include "fvMesh.H"
#include "thermodynamicConstants.H"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Foam
{
namespace test
{

namespace
{

//- The first group of the first match of a regular expression in a text;
//  empty without a match
std::string match(const std::string& text, const std::string& pattern)
{
    std::smatch m;
    return
        std::regex_search(text, m, std::regex(pattern)) && m.size() > 1
      ? m[1].str()
      : std::string();
}


//- Every match of a regular expression in a text replaced
std::string replaceAll
(
    const std::string& text,
    const std::string& pattern,
    const std::string& with
)
{
    return std::regex_replace(text, std::regex(pattern), with);
}


//- The names of the entries of a file at the top level: a word alone on a
//  line, followed by a line "{"
std::vector<std::string> entries(const std::string& text)
{
    std::vector<std::string> names;
    const std::regex entry("\n([A-Za-z][A-Za-z0-9_]*)[ \t]*\n\\{");
    for
    (
        std::sregex_iterator i(text.begin(), text.end(), entry), end;
        i != end;
        ++i
    )
    {
        if ((*i)[1] != "FoamFile")
        {
            names.push_back((*i)[1]);
        }
    }
    return names;
}

//- The text of a number with all its digits
std::string number(const double value)
{
    std::ostringstream os;
    os.precision(17);
    os  << value;
    return os.str();
}

} // End anonymous namespace


double wellTutorialCase::densityLaw::rho(const double p, const double T) const
{
    return
        perfectGas
      ? p*W/(Foam::constant::thermodynamic::RR*T)
      : rho0 + p/(R*T);
}


wellTutorialCase::wellTutorialCase(const std::string& tutorial, const bool gas)
:
    foamTestCase(),
    aquifer_(false)
{
    const runResult r =
        run("rm -rf * && cp -r '" ZAVRON_TUTORIALS "/" + tutorial + "/.' .");
    if (r.status != 0)
    {
        throw std::runtime_error("cannot copy " + tutorial + ":\n" + r.output);
    }

    // The moving phases of the reservoir, its wells and the region
    const std::string phaseProperties(read("constant/phaseProperties"));
    std::istringstream list
    (
        match(phaseProperties, "phases\\s*\\(([^)]*)\\)")
    );
    for (std::string phase; list >> phase; )
    {
        if
        (
            !match
            (
                phaseProperties,
                "\n(" + phase + ")\\s*\\{\\s*type\\s+moving;"
            ).empty()
        )
        {
            phases_.push_back(phase);
        }
    }
    const std::string models(read("constant/fvModels"));
    wells_ = entries(models);
    region_ = match(models, "\\bregion\\s+([A-Za-z0-9_]+);");
    aquifer_ =
        read("system/blockMeshDict").find("aquifer") != std::string::npos;

    if (gas)
    {
        addGasCap();
    }

    for (const std::string& phase : phases_)
    {
        const std::string thermo
        (
            read("constant/thermophysicalProperties." + phase)
        );
        densityLaw law;
        law.perfectGas =
            match(thermo, "equationOfState\\s+([A-Za-z]+);") == "perfectGas";
        if (law.perfectGas)
        {
            law.W = std::stod(match(thermo, "molWeight\\s+([0-9.e+-]+);"));
        }
        else
        {
            law.R = std::stod(match(thermo, "\\bR\\s+([0-9.e+-]+);"));
            law.rho0 = std::stod(match(thermo, "rho0\\s+([0-9.e+-]+);"));
        }
        laws_[phase] = law;
    }
}


void wellTutorialCase::addGasCap()
{
    const std::string regionDir("constant/" + region_ + "/");
    const std::string thermo
    (
        header("dictionary", "thermophysicalProperties.gas", "constant")
      + "thermoType { type heRhoThermo; mixture pureMixture;"
        " transport const; thermo hConst; equationOfState perfectGas;"
        " specie specie; energy sensibleEnthalpy; }\n"
        "mixture { specie { molWeight 20; }"
        " thermodynamics { Cp 2000; Hf 0; } transport { mu 2e-5; Pr 1; } }\n"
    );

    // A phase of both meshes, with the wells' sources carrying no momentum
    // of it
    edit
    (
        "constant/phaseProperties",
        "phases \\(([a-z ]*) rock\\);",
        "phases ($1 gas rock);\ngas { type moving; residualAlpha 1e-6; }"
    );
    edit
    (
        "constant/phaseProperties",
        "relativePermeability\n\\(",
        "relativePermeability\n(\n    (gas in rock)"
        " { type Corey; Smin 0.05; Smax 0.8; krMax 0.8; n 2; }"
    );
    edit
    (
        regionDir + "phaseProperties",
        "phases \\(([a-z ]*)\\);",
        "phases ($1 gas);\ngas { type moving; residualAlpha 1e-6; }"
    );
    for (const std::string dir : {std::string("constant/"), regionDir})
    {
        write(dir + "thermophysicalProperties.gas", thermo);
        write
        (
            dir + "fvModels",
            replaceAll
            (
                read(dir + "fvModels"),
                "(U\\.oil\\s*\\(0 0 0\\);)",
                "$1 U.gas (0 0 0);"
            )
        );
    }

    // Its fields, as the oil's; none of it in the region at the start
    for (const std::string dir : {std::string(), region_ + "/"})
    {
        for (const std::string f : {"alpha", "T", "U"})
        {
            std::string text
            (
                replaceAll(read("0.orig/" + dir + f + ".oil"), "\\boil\\b", "gas")
            );
            if (!dir.empty() && f == std::string("alpha"))
            {
                text = replaceAll(text, "uniform [0-9.e+-]+", "uniform 0");
            }
            write("0.orig/" + dir + f + ".gas", text);
        }
    }

    // None of it below 15 m, and 0.16 (of 0.2 pores) in place of the oil
    // above
    edit
    (
        "system/setFieldsDict",
        "volScalarFieldValue alpha.oil",
        "volScalarFieldValue alpha.gas 0\n    volScalarFieldValue alpha.oil"
    );
    std::string fields(read("system/setFieldsDict"));
    fields.insert
    (
        fields.rfind(");"),
        "    boxToCell { box (-1e5 -1e5 15) (1e5 1e5 1e5); fieldValues"
        " ( volScalarFieldValue alpha.oil 0"
        " volScalarFieldValue alpha.gas 0.16 ); }\n"
    );
    write("system/setFieldsDict", fields);

    phases_.push_back("gas");
}


wellTutorialCase::~wellTutorialCase()
{}


void wellTutorialCase::edit
(
    const std::string& relPath,
    const std::string& pattern,
    const std::string& text
) const
{
    replaceFirst(*this, relPath, pattern, text);
}


void wellTutorialCase::writeSteps(const double deltaT, const int nSteps) const
{
    const std::string controlDict("system/controlDict");
    edit(controlDict, "\nadjustTimeStep .*", "\nadjustTimeStep  no;");
    edit(controlDict, "\ndeltaT .*", "\ndeltaT          " + number(deltaT) + ";");
    edit
    (
        controlDict,
        "\nendTime .*",
        "\nendTime         " + number(nSteps*deltaT) + ";"
    );
    edit(controlDict, "\nwriteControl .*", "\nwriteControl    timeStep;");
    edit(controlDict, "\nwriteInterval .*", "\nwriteInterval   1;");
    edit(controlDict, "\nwritePrecision .*", "\nwritePrecision  17;");

    // The rate fields of the wells, and the phases' fluxes through the
    // aquifer, at every step
    std::string objects;
    for (const std::string& well : wells_)
    {
        for (const std::string& phase : phases_)
        {
            objects += ' ' + well + '.' + phase;
        }
    }
    std::string functions
    (
        "functions\n{\n    rates { type writeObjects;"
        " libs (\"libutilityFunctionObjects.so\"); objects (" + objects
      + " ); writeOption anyWrite; }\n"
    );
    if (aquifer_)
    {
        std::string fluxes;
        for (const std::string& phase : phases_)
        {
            fluxes += " alphaRhoPhi." + phase;
        }
        functions +=
            "    aquifer { type surfaceFieldValue;"
            " libs (\"libfieldFunctionObjects.so\"); fields (" + fluxes
          + " ); operation sum; regionType patch; name aquifer;"
            " writeFields false; log false; }\n";
    }
    edit
    (
        controlDict,
        "\nfunctions\n\\{[\\s\\S]*\n\\}\n",
        "\n" + functions + "}\n"
    );
}


void wellTutorialCase::writeCorrectors
(
    const int n,
    const bool untilFluxHolds
) const
{
    edit
    (
        "system/fvSolution",
        "nOuterCorrectors\\s+\\d+;",
        "nOuterCorrectors " + std::to_string(n) + ";"
      + (
            untilFluxHolds
          ? " outerCorrectorResidualControl"
            " { phi { tolerance 1e-4; relTol 0; } }"
          : ""
        )
    );
}


void wellTutorialCase::capRate(const std::string& well, const double cap) const
{
    std::string models(read("constant/fvModels"));
    const size_t at = models.find("\n" + well + "\n{");
    const size_t key = models.find("maxMassFlowRate", at);
    const size_t end = models.find(';', key);
    if (at == std::string::npos || key == std::string::npos)
    {
        throw std::runtime_error("no maxMassFlowRate of " + well);
    }
    models.replace
    (
        key, end - key, "maxMassFlowRate " + number(cap)
    );
    write("constant/fvModels", models);
}


void wellTutorialCase::injectAsWellSolver() const
{
    edit
    (
        "constant/fvModels",
        "type\\s+injectorSolver;",
        "type wellSolver;\n    typeOfWell injector;\n"
        "    maxMassFlowRate 1e6;\n    outletPatchName inlet;"
    );
}


void wellTutorialCase::useMultiComponentTypes() const
{
    write
    (
        "constant/fvModels",
        replaceAll
        (
            read("constant/fvModels"),
            "type\\s+wellSolver;",
            "type wellSolverMultiComponent;"
        )
    );
    const std::string regionModels("constant/" + region_ + "/fvModels");
    write
    (
        regionModels,
        replaceAll
        (
            read(regionModels),
            "type\\s+wellMassSource;",
            "type wellMassSourceMultiComponent;"
        )
    );
}


void wellTutorialCase::writeRegionPressure(const double pRgh) const
{
    for (const std::string field : {"p_rgh", "p"})
    {
        edit
        (
            "0.orig/" + region_ + "/" + field,
            "internalField\\s+uniform\\s+[0-9.e+-]+;",
            "internalField   uniform " + number(pRgh) + ";"
        );
    }
}


void wellTutorialCase::removeWell(const std::string& well)
{
    std::string models(read("constant/fvModels"));
    const size_t at = models.find("\n" + well + "\n{");
    const size_t end = models.find("\n}\n", at);
    if (at == std::string::npos || end == std::string::npos)
    {
        throw std::runtime_error("no entry " + well);
    }
    models.erase(at, end + 2 - at);
    write("constant/fvModels", models);
    wells_.erase(std::find(wells_.begin(), wells_.end(), well));
}


runResult wellTutorialCase::runTutorial() const
{
    runResult r =
        run("ZAVRON_PROJECT_DIR='" ZAVRON_SOURCE_DIR "' ./Allrun");
    r.output = exists("log.zavronFoam") ? read("log.zavronFoam") : r.output;
    return r;
}


std::vector<std::string> wellTutorialCase::times() const
{
    std::vector<std::string> names;
    for (const auto& t : writtenTimes(dir()))
    {
        names.push_back(t.second);
    }
    return names;
}


std::vector<double> wellTutorialCase::scalars(const std::string& relPath) const
{
    const std::string text(read(relPath));
    const std::string n(match(text, "internalField\\s+nonuniform\\s+List<scalar>\\s+(\\d+)"));
    return internalScalars(text, n.empty() ? 1 : std::stoi(n), relPath);
}


double wellTutorialCase::poreMiss(const std::string& t) const
{
    const std::vector<double> rock(scalars(t + "/alpha.rock"));
    std::vector<double> fluid(rock.size(), 0);
    for (const std::string& phase : phases_)
    {
        const std::vector<double> alpha(scalars(t + "/alpha." + phase));
        for (size_t i = 0; i < fluid.size(); ++i)
        {
            fluid[i] += alpha.size() == 1 ? alpha[0] : alpha[i];
        }
    }

    double miss = 0;
    for (size_t i = 0; i < fluid.size(); ++i)
    {
        miss = std::max(miss, std::abs(fluid[i]/(1 - rock[i]) - 1));
    }
    return miss;
}


double wellTutorialCase::regionMiss(const std::string& t) const
{
    std::vector<double> sum;
    for (const std::string& phase : phases_)
    {
        const std::vector<double> alpha
        (
            scalars(t + "/" + region_ + "/alpha." + phase)
        );
        sum.resize(std::max(sum.size(), alpha.size()), 0);
        for (size_t i = 0; i < sum.size(); ++i)
        {
            sum[i] += alpha.size() == 1 ? alpha[0] : alpha[i];
        }
    }

    double miss = 0;
    for (const double s : sum)
    {
        miss = std::max(miss, std::abs(s - 1));
    }
    return miss;
}


std::map<std::string, double> wellTutorialCase::masses
(
    const std::string& dir,
    const std::vector<double>& V
) const
{
    const auto cellValues = [&](const std::string& name)
    {
        std::vector<double> values(scalars(dir + name));
        values.resize(V.size(), values[0]);
        return values;
    };

    const std::vector<double> p(cellValues("p"));
    std::map<std::string, double> m;
    for (const std::string& phase : phases_)
    {
        const std::vector<double> alpha(cellValues("alpha." + phase));
        const std::vector<double> T(cellValues("T." + phase));
        double sum = 0;
        for (size_t i = 0; i < V.size(); ++i)
        {
            sum += alpha[i]*laws_.at(phase).rho(p[i], T[i])*V[i];
        }
        m[phase] = sum;
    }
    return m;
}


std::map<std::string, double> wellTutorialCase::reservoirMass
(
    const std::string& t
) const
{
    if (V_.empty())
    {
        const scalarField& V =
            const_cast<wellTutorialCase&>(*this).mesh().V();
        V_.assign(V.begin(), V.end());
    }
    return masses(t + "/", V_);
}


std::map<std::string, double> wellTutorialCase::regionMass
(
    const std::string& t
) const
{
    if (regionV_.empty())
    {
        Time& runTime = const_cast<wellTutorialCase&>(*this).time();
        const fvMesh regionMesh
        (
            IOobject
            (
                region_,
                runTime.timeName(),
                runTime,
                IOobject::MUST_READ
            )
        );
        regionV_.assign(regionMesh.V().begin(), regionMesh.V().end());
    }
    return masses(t + "/" + region_ + "/", regionV_);
}


std::map<std::string, double> wellTutorialCase::wellRate
(
    const std::string& well,
    const std::string& t
) const
{
    std::map<std::string, double> rates;
    for (const std::string& phase : phases_)
    {
        double sum = 0;
        for (const double q : scalars(t + "/" + well + "." + phase))
        {
            sum += q;
        }
        rates[phase] = sum;
    }
    return rates;
}


std::map<std::string, double> wellTutorialCase::aquiferInflow
(
    const std::string& t
) const
{
    std::map<std::string, double> inflow;
    for (const std::string& phase : phases_)
    {
        inflow[phase] = 0;
    }
    if (!aquifer_)
    {
        return inflow;
    }

    // The data file's columns: the time, then the sum of each phase's
    // flux out of the reservoir, in the order of the fields
    const std::string file("postProcessing/aquifer/0/surfaceFieldValue.dat");
    for (const std::vector<double>& row : dataRows(read(file)))
    {
        if (std::abs(row[0] - std::stod(t)) <= 1e-9*std::stod(t))
        {
            for (size_t k = 0; k < phases_.size(); ++k)
            {
                inflow[phases_[k]] = -row[k + 1];
            }
            return inflow;
        }
    }
    throw std::runtime_error("no row of time " + t + " in " + file);
}


std::map<std::string, double> wellTutorialCase::dataRow
(
    const std::string& well,
    const std::string& t
) const
{
    const std::string text(read("postProcessing/" + well + "/Mdots.dat"));
    const std::map<std::string, int> column(dataColumns(text));
    for (const std::vector<double>& row : dataRows(text))
    {
        if (std::abs(row[0] - std::stod(t)) <= 1e-9*std::stod(t))
        {
            std::map<std::string, double> rates;
            for (const std::string& phase : phases_)
            {
                rates[phase] = row[column.at(phase)];
            }
            return rates;
        }
    }
    throw std::runtime_error("no row of time " + t + " in the data file of " + well);
}

} // End namespace test
} // End namespace Foam
