/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "transportCase.H"

#include <stdexcept>

namespace Foam
{
namespace test
{

void setUpTransportCase(waterOilRockCase& c, const transportSpec& spec)
{
    const bool gas = spec.phases.find("gas") != std::string::npos;

    std::string pp =
        foamTestCase::header("dictionary", "phaseProperties", "constant")
      + "phases (" + spec.phases + ");\n"
        "water { type moving; residualAlpha 1e-6; }\n"
        "oil { type moving; residualAlpha 1e-6; }\n"
      + std::string(gas ? "gas { type moving; residualAlpha 1e-6; }\n" : "")
      + "rock { type stationary; residualAlpha 1e-6;"
        " invK { type constant; } }\n"
        "relativePermeability\n(\n"
        "    (water in rock) { type Corey; Smin 0.2; Smax 0.8; krMax 0.3;"
        " n 2; }\n"
        "    (oil in rock) { type Corey; Smin 0.2; Smax 0.8; krMax 0.8;"
        " n 2; }\n"
      + std::string
        (
            gas
          ? "    (gas in rock) { type Corey; Smin 0.05; Smax 0.95;"
            " krMax 0.9; n 2; }\n"
          : ""
        )
      + ");\n";
    if (spec.capillarity)
    {
        pp +=
            "capillaryPressure\n(\n"
            "    (water in oil) { type BrooksCorey; pd 5000; lambda 2;"
            " Smin 0.2; Smax 1; }\n"
          + std::string
            (
                gas
              ? "    (oil in gas) { type BrooksCorey; pd 2000; lambda 2;"
                " Smin 0.2; Smax 1; }\n"
              : ""
            )
          + ");\n";
    }
    c.write("constant/phaseProperties", pp);

    if (gas)
    {
        std::string thermo = c.read("constant/thermophysicalProperties.oil");
        const auto set = [&](const std::string& from, const std::string& to)
        {
            const auto pos = thermo.find(from);
            if (pos == std::string::npos)
            {
                throw std::runtime_error("no " + from + " in the oil");
            }
            thermo.replace(pos, from.size(), to);
        };
        set("rho         850;", "rho         200;");
        set("mu          5e-3;", "mu          2e-5;");
        set("thermophysicalProperties.oil", "thermophysicalProperties.gas");
        c.write("constant/thermophysicalProperties.gas", thermo);

        for (const char* f : {"T", "U"})
        {
            std::string field = c.read(std::string("0/") + f + ".oil");
            field.replace(field.find(std::string(f) + ".oil"),
                std::string(f).size() + 4, std::string(f) + ".gas");
            c.write(std::string("0/") + f + ".gas", field);
        }
        c.write
        (
            "0/alpha.gas",
            foamTestCase::uniformScalarField("alpha.gas", "[0 0 0 0 0 0 0]", 0)
        );
    }

    if (!spec.gravity)
    {
        c.edit("constant/g", "(0 0 -9.81)", "(0 0 0)");
    }

    if (spec.cyclicX)
    {
        c.edit("system/blockMeshDict", "xmin { type patch;",
            "xmin { type cyclic; neighbourPatch xmax;");
        c.edit("system/blockMeshDict", "xmax { type patch;",
            "xmax { type cyclic; neighbourPatch xmin;");
        const runResult r = c.run("blockMesh");
        if (r.status != 0)
        {
            throw std::runtime_error("blockMesh failed:\n" + r.output);
        }
        const runResult ls = c.run("ls 0");
        std::string names = ls.output;
        size_t start = 0;
        while (start < names.size())
        {
            const size_t end = names.find('\n', start);
            const std::string name =
                names.substr(start, end == std::string::npos ? end : end - start);
            start = end == std::string::npos ? names.size() : end + 1;
            if (!name.empty())
            {
                c.edit("0/" + name, "boundaryField\n{",
                    "boundaryField\n{\n    xmin { type cyclic; }\n"
                    "    xmax { type cyclic; }");
            }
        }
    }
}

} // End namespace test
} // End namespace Foam
