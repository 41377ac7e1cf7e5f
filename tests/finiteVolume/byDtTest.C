/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    byDt of cell and face fields: division by the time step, or by the
    local time step when local time stepping is on.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "byDt.H"
#include "localEulerDdtScheme.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::foamTestCase;

namespace
{

boxSpec twoCells()
{
    boxSpec b;
    b.nx = 2;
    b.Lx = 2;
    return b;
}

//- A mass of 3 kg in every cell and of 5 kg on every face
struct masses
{
    volScalarField vf;
    surfaceScalarField sf;

    explicit masses(const fvMesh& mesh)
    :
        vf
        (
            IOobject("m", "0", mesh),
            mesh,
            dimensionedScalar("m", dimMass, 3)
        ),
        sf
        (
            IOobject("mf", "0", mesh),
            mesh,
            dimensionedScalar("mf", dimMass, 5)
        )
    {}
};

} // End anonymous namespace


TEST(byDt, dividesByTheTimeStep)
{
    foamTestCase c(twoCells());
    c.time().setDeltaT(0.25);
    const fvMesh& mesh = c.mesh();

    const masses m(mesh);
    const volScalarField& vf = m.vf;
    const surfaceScalarField& sf = m.sf;

    const tmp<volScalarField> v(byDt(vf));
    EXPECT_EQ(v().dimensions(), dimMass/dimTime);
    EXPECT_DOUBLE_EQ(v()[1], 12);
    EXPECT_DOUBLE_EQ(v().boundaryField()[0][0], 12);

    const tmp<surfaceScalarField> s(byDt(sf));
    EXPECT_EQ(s().dimensions(), dimMass/dimTime);
    EXPECT_DOUBLE_EQ(s()[0], 20);

    // The tmp forms
    EXPECT_DOUBLE_EQ(byDt(2*vf)()[0], 24);
    EXPECT_DOUBLE_EQ(byDt(2*sf)()[0], 40);
}


TEST(byDt, usesTheLocalTimeStep)
{
    foamTestCase c(twoCells());
    c.write
    (
        "system/fvSchemes",
        c.read("system/fvSchemes").replace
        (
            c.read("system/fvSchemes").find("default Euler"),
            13,
            "default localEuler"
        )
    );
    const fvMesh& mesh = c.mesh();
    ASSERT_TRUE(fv::localEulerDdt::enabled(mesh));

    volScalarField rDeltaT
    (
        IOobject(fv::localEulerDdt::rDeltaTName, "0", mesh),
        mesh,
        dimensionedScalar("rDeltaT", dimless/dimTime, 1)
    );
    rDeltaT[0] = 4;
    rDeltaT[1] = 8;
    const surfaceScalarField rDeltaTf
    (
        IOobject(fv::localEulerDdt::rDeltaTfName, "0", mesh),
        mesh,
        dimensionedScalar("rDeltaTf", dimless/dimTime, 6)
    );

    const masses m(mesh);
    const volScalarField& vf = m.vf;
    const surfaceScalarField& sf = m.sf;

    const tmp<volScalarField> v(byDt(vf));
    EXPECT_DOUBLE_EQ(v()[0], 12);
    EXPECT_DOUBLE_EQ(v()[1], 24);
    EXPECT_DOUBLE_EQ(byDt(sf)()[0], 30);
}
