/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The Laplacian with a diagonal (vector) face diffusivity, selected under
    "laplacian(rAUVf,p_rgh)": the steady anisotropic linear solution and its
    face flux exact on an orthogonal mesh; on a non-orthogonal (sheared)
    mesh solution and flux equal those of OpenFOAM's corrected scheme for
    the tensor diag(D); second-order convergence to a quadratic solution.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "fvMatrices.H"
#include "fvmLaplacian.H"
#include "fvcLaplacian.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>
#include <sstream>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::foamTestCase;

namespace
{

struct meshCase
{
    const char* name;
    double shear;           // x shift of the top (y = Ly) vertices
    int nNonOrthCorr;
};

const vector gradP(1, 2, 3);
const vector D(1, 4, 0.5);

//- Rewrite the box as a parallelogram prism sheared in x along y
void shear(foamTestCase& c, const boxSpec& b, double s)
{
    std::ostringstream bm;
    bm  << foamTestCase::header("dictionary", "blockMeshDict", "system")
        << "scale 1;\nvertices\n(\n"
        << "    (0 0 0) (" << b.Lx << " 0 0) (" << b.Lx + s << ' ' << b.Ly
        << " 0) (" << s << ' ' << b.Ly << " 0)\n"
        << "    (0 0 " << b.Lz << ") (" << b.Lx << " 0 " << b.Lz << ") ("
        << b.Lx + s << ' ' << b.Ly << ' ' << b.Lz << ") (" << s << ' '
        << b.Ly << ' ' << b.Lz << ")\n);\n"
        << "blocks\n(\n    hex (0 1 2 3 4 5 6 7) (" << b.nx << ' ' << b.ny
        << ' ' << b.nz << ") simpleGrading (1 1 1)\n);\n"
        << "boundary\n(\n    walls { type patch; faces ((0 4 7 3) (1 2 6 5)"
        << " (0 1 5 4) (3 7 6 2) (0 3 2 1) (4 5 6 7)); }\n);\n";
    c.write("system/blockMeshDict", bm.str());
    const auto r = c.run("blockMesh");
    ASSERT_EQ(r.status, 0) << r.output;
}

} // End anonymous namespace


class diagonalLaplacian
:
    public ::testing::TestWithParam<meshCase>
{};


TEST_P(diagonalLaplacian, linearAnisotropicSolution)
{
    const meshCase& mc = GetParam();

    boxSpec b;
    b.nx = 4;
    b.ny = 3;
    b.nz = 2;
    b.Lx = 4;
    b.Ly = 3;
    b.Lz = 2;
    foamTestCase c(b);
    shear(c, b, mc.shear);

    fvMesh& mesh = c.mesh();
    mesh.setFluxRequired("p_rgh");

    volScalarField p
    (
        IOobject("p_rgh", "0", mesh),
        mesh,
        dimensionedScalar("zero", dimPressure, Zero),
        "fixedValue"
    );
    forAll(p.boundaryField(), patchi)
    {
        p.boundaryFieldRef()[patchi] ==
            (mesh.Cf().boundaryField()[patchi] & gradP);
    }

    const surfaceVectorField gamma
    (
        IOobject("rAUVf", "0", mesh),
        mesh,
        dimensionedVector("D", dimTime/dimDensity, D)
    );

    // The same problem with OpenFOAM's tensor diffusivity diag(D)
    volScalarField pT("p_rgh", p);
    const surfaceTensorField gammaT
    (
        IOobject("rAUTf", "0", mesh),
        mesh,
        dimensionedTensor
        (
            "D",
            dimTime/dimDensity,
            tensor(D.x(), 0, 0, 0, D.y(), 0, 0, 0, D.z())
        )
    );

    tmp<fvScalarMatrix> tEqn, tEqnT;
    for (int corr = 0; corr <= mc.nNonOrthCorr; ++corr)
    {
        tEqn = fvm::laplacian(gamma, p);
        tEqn.ref().solve();

        tEqnT = fvm::laplacian(gammaT, pT);
        tEqnT.ref().solve();
    }

    const tmp<surfaceScalarField> tflux(tEqn().flux());
    const surfaceScalarField& flux = tflux();
    EXPECT_EQ(flux.dimensions(), dimTime/dimDensity*dimPressure*dimLength);

    // As OpenFOAM's corrected scheme for the tensor diag(D)
    EXPECT_LT(gMax(mag(p.primitiveField() - pT.primitiveField())), 1e-10);
    EXPECT_LT(gMax(mag(flux.primitiveField() - tEqnT().flux()().primitiveField())), 1e-10);

    if (mc.shear == 0)
    {
        // Exact on the orthogonal mesh: the linear solution and its flux
        // (Sf & diag(D)) & grad(p)
        const scalarField exact(mesh.C().primitiveField() & gradP);
        EXPECT_LT(gMax(mag(p.primitiveField() - exact)), 1e-9);

        forAll(flux, facei)
        {
            const vector& Sf = mesh.Sf()[facei];
            const double expected = vector(cmptMultiply(Sf, D)) & gradP;
            EXPECT_NEAR(flux[facei], expected, 1e-8) << facei;
        }

        const tmp<volScalarField> lap(fvc::laplacian(gamma, p));
        EXPECT_LT(gMax(mag(lap().primitiveField())), 1e-8);
    }
    else
    {
        // The interior faces carry the tangential part of diag(D): the
        // sheared mesh changes the flux through the x faces
        const double exactFluxX = D.x()*gradP.x()*mesh.magSf()[0];
        EXPECT_GT(mag(flux[0] - exactFluxX), 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P
(
    meshes,
    diagonalLaplacian,
    ::testing::Values
    (
        meshCase{"orthogonal", 0, 0},
        meshCase{"sheared", 1.5, 60}
    ),
    [](const ::testing::TestParamInfo<meshCase>& info)
    {
        return std::string(info.param.name);
    }
);


TEST(diagonalLaplacian, anisotropyAcrossAQuadraticSolution)
{
    // div(diag(D) grad p) = 0 for p = x^2 - (Dx/Dy) y^2 on an orthogonal
    // mesh: interior values converge at second order
    double error[2];
    for (int level = 0; level < 2; ++level)
    {
        boxSpec b;
        b.nx = b.ny = 8 << level;
        b.Lx = b.Ly = 1;
        b.zPatchType = "empty";
        foamTestCase c(b);
        fvMesh& mesh = c.mesh();

        auto exact = [](const vector& x)
        {
            return sqr(x.x()) - (D.x()/D.y())*sqr(x.y());
        };

        volScalarField p
        (
            IOobject("p_rgh", "0", mesh),
            mesh,
            dimensionedScalar("zero", dimPressure, Zero),
            "fixedValue"
        );
        forAll(p.boundaryField(), patchi)
        {
            if (p.boundaryField()[patchi].fixesValue())
            {
                const vectorField& Cf = mesh.Cf().boundaryField()[patchi];
                scalarField pb(Cf.size());
                forAll(Cf, i)
                {
                    pb[i] = exact(Cf[i]);
                }
                p.boundaryFieldRef()[patchi] == pb;
            }
        }

        const surfaceVectorField gamma
        (
            IOobject("rAUVf", "0", mesh),
            mesh,
            dimensionedVector("D", dimTime/dimDensity, D)
        );

        fvm::laplacian(gamma, p).ref().solve();

        error[level] = 0;
        forAll(p, celli)
        {
            error[level] = max(error[level], mag(p[celli] - exact(mesh.C()[celli])));
        }
    }

    EXPECT_LT(error[0], 1e-2);
    // Better than first order (the fixed-value faces lie half a cell
    // from the centres)
    EXPECT_GT(error[0]/error[1], 2.8) << error[0] << ' ' << error[1];
}

