/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "acidCoreCase.H"
#include "uniformDimensionedFields.H"
#include "phaseSystem.H"

#include <gtest/gtest.h>

#include <sstream>

namespace Foam
{
namespace test
{

namespace
{

const std::string zeroGradient = "\".*\" { type zeroGradient; }";

//- Thermophysical properties of a phase of constant-density species, all
//  of density rho; the last one is the inert species
std::string thermo
(
    const std::string& phase,
    const std::vector<std::pair<std::string, double>>& species,
    double rho,
    const std::string& extra
)
{
    std::ostringstream os;
    os  << foamTestCase::header
           ("dictionary", "thermophysicalProperties." + phase, "constant")
        << "thermoType\n{\n    type heRhoThermo;\n"
           "    mixture multiComponentMixture;\n    transport const;\n"
           "    thermo hConst;\n    equationOfState rhoConst;\n"
           "    specie specie;\n    energy sensibleEnthalpy;\n}\n"
        << "inertSpecie " << species.back().first << ";\nspecies (";
    for (const auto& s : species)
    {
        os  << ' ' << s.first;
    }
    os  << " );\n";
    for (const auto& s : species)
    {
        os  << s.first << "\n{\n    specie { molWeight " << s.second
            << "; }\n    equationOfState { rho " << rho << "; }\n"
            << "    thermodynamics { Cp 4000; Hf 0; }\n"
            << "    transport { mu 1e-3; Pr 7; }\n}\n";
    }
    os  << extra;
    return os.str();
}

boxSpec coreBox(const coreSpec& spec)
{
    boxSpec b;
    b.nx = spec.nx;
    b.Lx = spec.Lx;
    return b;
}

} // End anonymous namespace


acidCoreCase::acidCoreCase(const coreSpec& spec)
:
    waterOilRockCase(coreBox(spec))
{
    write
    (
        "constant/phaseProperties",
        header("dictionary", "phaseProperties", "constant")
      + "phases (acid rock);\n"
        "acid { type moving; residualAlpha 1e-6; }\n"
        "rock\n{\n    type stationary;\n    residualAlpha 1e-6;\n"
        "    invK\n    {\n        type PVBTf;\n"
        "        PVBTfCoeffs { " + spec.pvbtfCoeffs + " }\n"
        "        " + spec.pvbtModel + "\n    }\n}\n"
        "relativePermeability\n(\n    (acid in rock)"
        " { type Corey; Smin 0; Smax 1; krMax 1; n 1; }\n);\n"
      + spec.phaseProperties
    );

    write
    (
        "constant/thermophysicalProperties.acid",
        thermo
        (
            "acid",
            {{"HCl", 36.46}, {"CaCO3", 100.09}, {"H2O", 18.015}},
            1000,
            "stationarySpecies (CaCO3);\n"
            "fines { equationOfState { rho 2650; } }\n"
        )
    );
    write
    (
        "constant/thermophysicalProperties.rock",
        thermo("rock", {{"CaCO3", 100.09}, {"SiO2", 60.08}}, 2650, "")
    );
    write
    (
        "constant/thermophysicalTransport.acid",
        header("dictionary", "thermophysicalTransport.acid", "constant")
      + "laminar { Dm { HCl 2e-9; } }\n"
    );

    // Patterns match last first: the catch-all goes first
    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers\n{\n"
        "    \".*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-14; relTol 0; }\n"
        "    \"(alpha|gamma).*\" { solver PBiCGStab; preconditioner DILU;"
        " tolerance 1e-15; relTol 0; }\n"
        "    Yi { solver PBiCGStab; preconditioner DILU; tolerance 1e-12;"
        " relTol 0; residualAlpha 1e-6; }\n"
        "}\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n}\n"
    );

    scalarField("alpha.rock", "[0 0 0 0 0 0 0]", spec.rock);
    scalarField("alpha.acid", "[0 0 0 0 0 0 0]", spec.acid);
    scalarField("T.acid", "[0 0 0 1 0 0 0]", 300);
    scalarField("T.rock", "[0 0 0 1 0 0 0]", 300);
    for (const char* Y : {"Ydefault.acid", "Ydefault.rock"})
    {
        scalarField(Y, "[0 0 0 0 0 0 0]", 0);
    }
    scalarField("HCl.acid", "[0 0 0 0 0 0 0]", spec.YHCl);
    scalarField("CaCO3.acid", "[0 0 0 0 0 0 0]", 0);
    scalarField("H2O.acid", "[0 0 0 0 0 0 0]", 1 - spec.YHCl);
    scalarField("CaCO3.rock", "[0 0 0 0 0 0 0]", spec.YCaCO3);
    scalarField("SiO2.rock", "[0 0 0 0 0 0 0]", 1 - spec.YCaCO3);
    scalarField("porosityIni", "[0 0 0 0 0 0 0]", spec.porosityIni);
    scalarField("rp0", "[0 1 0 0 0 0 0]", 1e-5);
    scalarField("av0", "[0 -1 0 0 0 0 0]", 5e3);

    // The front enters through the inlet x = 0
    write
    (
        "0/gamma.acid",
        fieldFile
        (
            "volScalarField", "gamma.acid", "[0 0 0 0 0 0 0]", "uniform 0",
            "xmin { type fixedValue; value uniform 1; }\n"
            "    \".*\" { type zeroGradient; }"
        )
    );

    std::ostringstream U;
    U   << "uniform (" << spec.Ux << " 0 0)";
    write
    (
        "0/U.acid",
        fieldFile
        (
            "volVectorField", "U.acid", "[0 1 -1 0 0 0 0]", U.str(),
            "\".*\" { type fixedValue; " + std::string("value ") + U.str()
          + "; }"
        )
    );

    std::ostringstream K;
    K   << "uniform (" << spec.invK << ' ' << spec.invK << ' ' << spec.invK
        << ')';
    write
    (
        "0/invK.rock",
        fieldFile
        (
            "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]", K.str(),
            zeroGradient
        )
    );
}


acidCoreCase::~acidCoreCase()
{
    // The registered dictionary and the pair go before their mesh
    pair_.reset();
    transport_.reset();
    reset();
}


void acidCoreCase::scalarField
(
    const std::string& name,
    const std::string& dims,
    double value
) const
{
    write("0/" + name, uniformScalarField(name, dims, value, zeroGradient));
}


void acidCoreCase::scalarField
(
    const std::string& name,
    const std::string& dims,
    const std::vector<double>& values
) const
{
    std::ostringstream os;
    os.precision(17);
    os  << "nonuniform List<scalar> " << values.size() << '(';
    for (const double v : values)
    {
        os  << ' ' << v;
    }
    os  << " )";
    write
    (
        "0/" + name,
        fieldFile("volScalarField", name, dims, os.str(), zeroGradient)
    );
}


void acidCoreCase::speeds
(
    const std::vector<double>& Ux,
    double boundaryUx
) const
{
    std::ostringstream os;
    os.precision(17);
    os  << "nonuniform List<vector> " << Ux.size() << '(';
    for (const double u : Ux)
    {
        os  << " (" << u << " 0 0)";
    }
    os  << " )";

    std::ostringstream b;
    b.precision(17);
    b   << "\".*\" { type fixedValue; value uniform (" << boundaryUx
        << " 0 0); }";

    write
    (
        "0/U.acid",
        fieldFile
        (
            "volVectorField", "U.acid", "[0 1 -1 0 0 0 0]", os.str(), b.str()
        )
    );
}


void acidCoreCase::registerTransportAndGravity()
{
    if (!mesh().foundObject<IOdictionary>("thermophysicalTransport.acid"))
    {
        transport_.reset
        (
            new IOdictionary
            (
                IOobject
                (
                    "thermophysicalTransport.acid",
                    time().constant(),
                    mesh(),
                    IOobject::MUST_READ,
                    IOobject::NO_WRITE
                )
            )
        );
    }

    uniformDimensionedVectorField* g = new uniformDimensionedVectorField
    (
        IOobject
        (
            "g",
            time().constant(),
            mesh(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    );
    g->store();
}


const phasePair& acidCoreCase::acidRockPair()
{
    if (!pair_)
    {
        phaseSystem& system = fluid();
        registerTransportAndGravity();
        pair_.reset
        (
            new phasePair(system.phases()["acid"], system.phases()["rock"])
        );
    }
    return *pair_;
}


void expectFatal
(
    const std::function<void()>& f,
    const std::string& text,
    const std::string& what
)
{
    try
    {
        f();
        ADD_FAILURE() << "no fatal error: " << what;
    }
    catch (const Foam::error& e)
    {
        EXPECT_NE(std::string(e.message()).find(text), std::string::npos)
            << what << ": " << e.message();
    }
}

} // End namespace test
} // End namespace Foam
