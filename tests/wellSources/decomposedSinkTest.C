/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    A decomposed pipe gives the sink coefficients, flow regimes and
    holdups of the serial run, the wall-inflow correction of the cells next
    to a processor boundary included.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellSourcesTestTools.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::makeScalarField;
using Foam::test::makeVectorField;

namespace
{

//- The text of a field file from its internal field to its boundary field
std::string internalField(const std::string& file)
{
    const auto start = file.find("internalField");
    const auto end = file.find("boundaryField");
    return
        start == std::string::npos || end == std::string::npos
      ? std::string()
      : file.substr(start, end - start);
}


TEST(decomposedPipe, givesTheSerialSinkRegimeAndHoldup)
{
    foamTestCase c(test::chainBox(12, 12, 0.1, 0.1));

    // Fields of a two-phase pipe flow with inflow through the wall
    {
        const fvMesh& mesh = c.mesh();
        std::vector<std::unique_ptr<regIOobject>> fields;
        auto keep = [&](auto ptr) -> auto&
        {
            auto& ref = *ptr;
            fields.emplace_back(ptr.release());
            return ref;
        };

        keep(makeScalarField(mesh, "invD", dimless/dimLength, 10));
        keep(makeScalarField(mesh, "rho", dimDensity, 300));
        keep(makeScalarField(mesh, "mu", dimDynamicViscosity, 1e-4));
        keep(makeScalarField(mesh, "alpha.oil", dimless, 0.3));
        keep(makeScalarField(mesh, "alpha.gas", dimless, 0.7));
        keep(makeScalarField(mesh, "thermo:rho.oil", dimDensity, 800));
        volVectorField& U =
            keep(makeVectorField(mesh, "U", dimVelocity, Zero));
        volVectorField& Uoil =
            keep(makeVectorField(mesh, "U.oil", dimVelocity, Zero));
        volVectorField& Ugas =
            keep(makeVectorField(mesh, "U.gas", dimVelocity, Zero));
        forAll(U, celli)
        {
            const vector dir(1, 0, 0.1*(celli % 3) - 0.1);
            U[celli] = (0.5 + 0.3*celli)*dir;
            Uoil[celli] = 0.4*U[celli];
            Ugas[celli] = 1.3*U[celli];
        }

        surfaceScalarField phi
        (
            IOobject("phi", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar("phi", dimVolume/dimTime, 0)
        );
        // A flux: decomposition turns its sign on the processor faces
        // of the neighbour cells
        phi.setOriented();
        forAll(phi, facei)
        {
            phi[facei] = 0.01 + 0.002*sqr(mesh.Cf()[facei].x());
        }

        for (const auto& f : fields)
        {
            ASSERT_TRUE(f->write());
        }
        ASSERT_TRUE(phi.write());
    }
    c.unload();

    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "wall { type SwameeJain; selectionMode all; rho rho; mu mu; U U;"
        " roughness 1e-4; Ouyang on; }\n"
        "twoPhase { type BeggsAndBrill; selectionMode all; rho rho; mu mu;"
        " U U; roughness 1e-4; liqPhase oil; gasPhase gas; sigma 0.02; }\n"
    );

    const std::vector<std::string> outputs{"Sp", "FlowMap", "holdup"};

    const test::runResult serial = c.run("momentumSinkProbe");
    ASSERT_EQ(serial.status, 0) << serial.output;
    std::vector<std::string> serialFields;
    for (const std::string& name : outputs)
    {
        serialFields.push_back(internalField(c.read("0/" + name)));
        ASSERT_NE(serialFields.back().find("nonuniform"), std::string::npos)
            << name;
        ASSERT_EQ(c.run("rm 0/" + name).status, 0);
    }

    // Processor boundaries between cells 3|4 and 7|8
    const test::runResult dec = c.decompose(3);
    ASSERT_EQ(dec.status, 0) << dec.output;
    const test::runResult par = c.runParallel("momentumSinkProbe", 3);
    ASSERT_EQ(par.status, 0) << par.output;
    const test::runResult rec =
        c.run("reconstructPar -withZero -fields '(Sp FlowMap holdup)'");
    ASSERT_EQ(rec.status, 0) << rec.output;

    for (size_t i = 0; i < outputs.size(); ++i)
    {
        EXPECT_EQ(internalField(c.read("0/" + outputs[i])), serialFields[i])
            << outputs[i];
    }
}

} // End anonymous namespace
