/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The linearised pipe friction SwameeJainTab: with the relaxed speed
    settled, the force equals the friction law at the points of the 0.1 m/s
    grid and lies on the secant between them; the relaxation of the speed,
    a cell at rest and the phase form.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellSourcesTestTools.H"
#include "SwameeJainTab.H"

#include <gtest/gtest.h>
#include <cmath>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::makeScalarField;
using Foam::test::makeVectorField;

namespace
{

const double rho = 850, mu = 2e-3, invD = 10, roughness = 1e-4;

//- Friction force per unit volume at the speed u: Darcy-Weisbach with
//  Swamee's friction factor (Re held at 10 or more)
double frictionForce(const double u)
{
    const double Re = std::max(rho*u/(mu*invD), 10.0);
    const double f = test::swameeFactor(Re, roughness*invD);
    return f*rho*u*u*invD/2;
}


//- Cells of a chain, each with its own velocity; registered fields
struct tabCase
{
    foamTestCase c;
    std::unique_ptr<volScalarField> invDField, rhoField, muField;
    std::unique_ptr<volVectorField> U;
    autoPtr<fvModel> model;

    explicit tabCase(const std::vector<vector>& velocities)
    :
        c(test::chainBox(velocities.size(), 0.5*velocities.size(), 0.2, 0.3))
    {
        const fvMesh& mesh = c.mesh();
        invDField = makeScalarField(mesh, "invD", dimless/dimLength, invD);
        rhoField = makeScalarField(mesh, "rhoMix", dimDensity, rho);
        muField = makeScalarField(mesh, "muMix", dimDynamicViscosity, mu);
        U = makeVectorField(mesh, "U", dimVelocity, Zero);
        setU(velocities);

        model = test::model
        (
            mesh,
            "tubing",
            "type SwameeJainTab; selectionMode all; rho rhoMix; mu muMix;"
            " U U; roughness 1e-4;"
        );
    }

    void setU(const std::vector<vector>& velocities)
    {
        forAll(velocities, i)
        {
            (*U)[i] = velocities[i];
        }
    }

    const fv::SwameeJainTab& tab() const
    {
        return dynamic_cast<const fv::SwameeJainTab&>(model());
    }

    //- Force per unit volume that the model applies
    tmp<volVectorField> force() const
    {
        fvVectorMatrix eqn(*U, dimForce);
        model->addSup(*rhoField, eqn, "U");
        return test::force(eqn);
    }
};


TEST(SwameeJainTab, settledForceIsTheLawOnTheGridAndTheSecantBetween)
{
    struct speedCase
    {
        double speed, lo, hi;   // lo = hi: a grid point
    };
    const speedCase cases[] =
    {
        {0.1, 0.1, 0.1},
        {0.3, 0.3, 0.3},
        {1.0, 1.0, 1.0},
        {0.05, 0.0, 0.1},
        {0.55, 0.5, 0.6},
        {1.234, 1.2, 1.3},
        {2.37, 2.3, 2.4}
    };

    // Along an oblique direction: the force must oppose the velocity
    const vector dir = vector(1, -2, 2)/3;
    std::vector<vector> velocities;
    for (const speedCase& sc : cases)
    {
        velocities.push_back(sc.speed*dir);
    }
    tabCase t(velocities);

    // The first correct relaxes from zero: half the speed
    t.model->correct();
    forAll(velocities, i)
    {
        EXPECT_DOUBLE_EQ(t.tab().magURelaxed()[i], 0.5*cases[i].speed);
    }

    for (int iter = 0; iter < 80; ++iter)
    {
        t.model->correct();
    }

    const volVectorField F(t.force());

    forAll(velocities, i)
    {
        const speedCase& sc = cases[i];
        SCOPED_TRACE("speed " + std::to_string(sc.speed));

        double expected = frictionForce(sc.speed);
        if (sc.lo < sc.hi)
        {
            const double Flo = frictionForce(sc.lo);
            const double Fhi = frictionForce(sc.hi);
            expected = Flo + (Fhi - Flo)*(sc.speed - sc.lo)/(sc.hi - sc.lo);

            // The law is convex: the secant lies above it
            EXPECT_GT(expected, frictionForce(sc.speed));
        }

        EXPECT_NEAR(mag(F[i]), expected, 1e-9*expected);
        EXPECT_NEAR((F[i] & dir), -mag(F[i]), 1e-9*expected);
    }

    // The speed doubles: one correct moves the relaxed speed halfway,
    // and the force is the secant at that speed scaled to the new one
    std::vector<vector> doubled;
    for (const vector& v : velocities)
    {
        doubled.push_back(2*v);
    }
    t.setU(doubled);
    t.model->correct();
    const volVectorField F2(t.force());

    const double u = 2*cases[4].speed;
    const double e = 1.5*cases[4].speed;     // between 0.8 and 0.9
    const double secant =
        frictionForce(0.8)
      + (frictionForce(0.9) - frictionForce(0.8))*(e - 0.8)/0.1;
    EXPECT_NEAR(t.tab().magURelaxed()[4], e, 1e-12);
    EXPECT_NEAR(mag(F2[4]), u*secant/e, 1e-9*secant);
}


TEST(SwameeJainTab, cellAtRestKeepsAnImplicitSinkAndPhaseFormWeighsBothParts)
{
    tabCase t({vector::zero, vector(0.55, 0, 0)});
    const fvMesh& mesh = t.c.mesh();

    t.model->correct();
    EXPECT_DOUBLE_EQ(t.tab().magURelaxed()[0], 5e-5);

    for (int iter = 0; iter < 80; ++iter)
    {
        t.model->correct();
    }

    // The relaxed speed settles at 1e-4 m/s, inside the first grid
    // interval: the line through F(0) = 0 and F(0.1)
    EXPECT_NEAR(t.tab().magURelaxed()[0], 1e-4, 1e-15);
    EXPECT_EQ(mag(t.tab().Su()[0]), 0);
    EXPECT_NEAR
    (
        t.tab().Sp()[0],
        frictionForce(0.1)/0.1*mesh.V()[0],
        1e-9*t.tab().Sp()[0]
    );

    // The phase form scales the implicit and the explicit part with the
    // fraction of each cell; the density does not enter
    auto alpha = makeScalarField(mesh, "alpha.oil", dimless, 0);
    (*alpha)[0] = 0.25;
    (*alpha)[1] = 0.6;
    auto rhoOil = makeScalarField(mesh, "rho.oil", dimDensity, 1234);

    fvVectorMatrix whole(*t.U, dimForce);
    fvVectorMatrix phase(*t.U, dimForce);
    t.model->addSup(whole, "U");
    t.model->addSup(*alpha, *rhoOil, phase, "U");

    for (label i = 0; i < 2; ++i)
    {
        EXPECT_NEAR(phase.diag()[i], (*alpha)[i]*whole.diag()[i], 1e-15);
        EXPECT_LT
        (
            mag(phase.source()[i] - (*alpha)[i]*whole.source()[i]),
            1e-15
        );
    }
    EXPECT_GT(mag(whole.source()[1]), 0);
}

} // End anonymous namespace
