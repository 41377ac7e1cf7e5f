/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"

#include <stdexcept>

namespace Foam
{
namespace test
{

waterOilRockCase::waterOilRockCase(const boxSpec& box)
:
    foamTestCase(box)
{
    const runResult r =
        run("cp -r '" ZAVRON_SAMPLE_CASE "/0' '" ZAVRON_SAMPLE_CASE
            "/constant' .");
    if (r.status != 0)
    {
        throw std::runtime_error("cannot copy the sample case:\n" + r.output);
    }

    // Asymmetric solvers for the phase fractions (the later pattern wins)
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers\n{\n"
        "    \".*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-14; relTol 0; }\n"
        "    \"alpha.*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-15; relTol 0; }\n"
        "}\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n}\n"
    );
}


waterOilRockCase::~waterOilRockCase()
{
    fluid_.reset();
}


void waterOilRockCase::edit
(
    const std::string& relPath,
    const std::string& from,
    const std::string& to
) const
{
    std::string text = read(relPath);
    const auto pos = text.find(from);
    if (pos == std::string::npos)
    {
        throw std::runtime_error(relPath + " has no text " + from);
    }
    text.replace(pos, from.size(), to);
    write(relPath, text);
}


phaseSystem& waterOilRockCase::fluid()
{
    if (!fluid_)
    {
        fluid_.reset(phaseSystem::New(mesh()).ptr());
    }
    return *fluid_;
}


void waterOilRockCase::reset()
{
    fluid_.reset();
    unload();
}

} // End namespace test
} // End namespace Foam
