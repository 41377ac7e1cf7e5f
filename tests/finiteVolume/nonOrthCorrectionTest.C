/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The face-normal gradient that leaves out a round-off non-orthogonal
    correction: on a box of blockMesh (cells of uneven sizes, whose
    correction vectors are the round-off of the cell centres) the
    correction is found negligible and the gradient is OpenFOAM's to
    round-off; once the box's points have been moved to shear it, the
    correction is found again and kept, and the gradient is OpenFOAM's to
    the bit.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "nonOrthCorrection.H"
#include "fvcSnGrad.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::foamTestCase;

namespace
{

struct meshCase
{
    const char* name;
    double shear;           // x shift of the top (y = Ly) points, moved
                            // there once the box has been asked
    bool negligible;        // expected
};

//- x shift of a point of the box sheared by s along y
vector sheared(const vector& p, double s, double Ly)
{
    return p + vector(s*p.y()/Ly, 0, 0);
}

} // End anonymous namespace


class nonOrthCorrectionCase
:
    public ::testing::TestWithParam<meshCase>
{};


TEST_P(nonOrthCorrectionCase, snGradAsOpenFOAMs)
{
    const meshCase& mc = GetParam();

    // Uneven cells: 0.7/3, 1.3/4, 1.1/5 do not divide evenly in binary
    boxSpec b;
    b.nx = 3;
    b.ny = 4;
    b.nz = 5;
    b.Lx = 0.7;
    b.Ly = 1.3;
    b.Lz = 1.1;
    foamTestCase c(b);
    fvMesh& mesh = c.mesh();

    if (mc.shear != 0)
    {
        // Asked first on the box, then after the motion
        EXPECT_TRUE(nonOrthCorrection::New(mesh).negligible());

        pointField points(mesh.points());
        for (point& p : points)
        {
            p = sheared(p, mc.shear, b.Ly);
        }
        mesh.movePoints(points);
    }

    EXPECT_EQ(nonOrthCorrection::New(mesh).negligible(), mc.negligible);

    // A field with a gradient that changes across the box
    volScalarField f
    (
        IOobject("f", "0", mesh),
        mesh,
        dimensionedScalar("zero", dimPressure, Zero),
        "zeroGradient"
    );
    forAll(f, celli)
    {
        const vector& x = mesh.C()[celli];
        f[celli] = 1e5*(sqr(x.x()) + x.x()*x.y() - 3*sqr(x.z()) + x.y());
    }
    f.correctBoundaryConditions();

    const tmp<surfaceScalarField> tsn(nonOrthCorrection::snGrad(f));
    const tmp<surfaceScalarField> tsnOF(fvc::snGrad(f));

    EXPECT_EQ(tsn().dimensions(), tsnOF().dimensions());

    const scalar scale = gMax(mag(tsnOF().primitiveField())());
    ASSERT_GT(scale, 0);

    forAll(tsn(), facei)
    {
        if (mc.negligible)
        {
            EXPECT_NEAR(tsn()[facei], tsnOF()[facei], 1e-12*scale) << facei;
        }
        else
        {
            EXPECT_EQ(tsn()[facei], tsnOF()[facei]) << facei;
        }
    }
    forAll(tsn().boundaryField(), patchi)
    {
        const scalarField& sn = tsn().boundaryField()[patchi];
        const scalarField& snOF = tsnOF().boundaryField()[patchi];
        forAll(sn, facei)
        {
            EXPECT_NEAR(sn[facei], snOF[facei], 1e-12*scale) << facei;
        }
    }

    if (!mc.negligible)
    {
        // The sheared faces' correction is of the size of the gradient
        const tmp<surfaceScalarField> tuncorrected
        (
            fv::snGradScheme<scalar>::snGrad
            (
                f,
                mesh.nonOrthDeltaCoeffs()
            )
        );
        EXPECT_GT
        (
            gMax(mag(tuncorrected().primitiveField() - tsn().primitiveField())()),
            1e-3*scale
        );
    }
}

INSTANTIATE_TEST_SUITE_P
(
    meshes,
    nonOrthCorrectionCase,
    ::testing::Values
    (
        meshCase{"box", 0, true},
        meshCase{"movedToShear", 0.4, false}
    ),
    [](const ::testing::TestParamInfo<meshCase>& info)
    {
        return std::string(info.param.name);
    }
);
