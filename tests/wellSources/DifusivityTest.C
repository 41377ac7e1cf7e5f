/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The viscous stress term Difusivity: on a channel, the force of linear
    and parabolic shear and extensional velocity profiles, with uniform and
    varying phase fraction, against the analytic divergence of the stress;
    the three forms of addSup, the target fields and their errors.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellSourcesTestTools.H"

#include <gtest/gtest.h>
#include <functional>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::boxSpec;
using Foam::test::makeScalarField;
using Foam::test::makeVectorField;

namespace
{

const double mu = 2e-3;

//- u(s) = a0 + a1 s + a2 s^2 along x, s = x (extensional) or y (shear);
//  the phase fraction alpha(s) = b0 + b1 s
struct stressCase
{
    std::string name;
    bool shear;
    double a0, a1, a2;
    double b0, b1;

    double u(const double s) const { return a0 + a1*s + a2*s*s; }

    //- Analytic x-force per unit volume: d/ds(D du/ds) for shear, 4/3 of
    //  it for extension (the transpose-gradient term adds 1/3)
    double force(const double s) const
    {
        const double D = mu*(b0 + b1*s);
        const double dD = mu*b1;
        const double du = a1 + 2*a2*s;
        const double d2u = 2*a2;
        return (shear ? 1.0 : 4.0/3)*(dD*du + D*d2u);
    }
};


struct channel
{
    foamTestCase c;
    std::unique_ptr<volScalarField> alpha, muField;
    std::unique_ptr<volVectorField> U;

    static boxSpec box(const bool shear)
    {
        boxSpec b;
        (shear ? b.ny : b.nx) = 10;
        return b;
    }

    explicit channel(const stressCase& sc)
    :
        c(box(sc.shear))
    {
        // The divergence of the stress takes a central scheme
        c.write
        (
            "system/fvSchemes",
            foamTestCase::header("dictionary", "fvSchemes", "system")
          + "ddtSchemes { default Euler; }\n"
            "gradSchemes { default Gauss linear; }\n"
            "divSchemes { default Gauss linear; }\n"
            "laplacianSchemes { default Gauss linear corrected; }\n"
            "interpolationSchemes { default linear; }\n"
            "snGradSchemes { default corrected; }\n"
        );
        const fvMesh& mesh = c.mesh();
        const direction dir = sc.shear ? 1 : 0;

        // Exact values on the two ends of the profile, no variation
        // across the others
        wordList types(6, "zeroGradient");
        types[2*dir] = "fixedValue";
        types[2*dir + 1] = "fixedValue";

        U = makeVectorField(mesh, "U", dimVelocity, Zero, types);
        alpha = makeScalarField(mesh, "alpha", dimless, 0);
        muField = makeScalarField(mesh, "mu", dimDynamicViscosity, mu);

        forAll(mesh.C(), celli)
        {
            const double s = mesh.C()[celli][dir];
            (*U)[celli] = vector(sc.u(s), 0, 0);
            (*alpha)[celli] = sc.b0 + sc.b1*s;
        }
        for (const label patchi : {2*dir, 2*dir + 1})
        {
            fvPatchVectorField& Up = U->boundaryFieldRef()[patchi];
            fvPatchScalarField& ap = alpha->boundaryFieldRef()[patchi];
            forAll(Up, facei)
            {
                const double s = mesh.boundary()[patchi].Cf()[facei][dir];
                Up[facei] = vector(sc.u(s), 0, 0);
                ap[facei] = sc.b0 + sc.b1*s;
            }
        }
        U->correctBoundaryConditions();
    }
};


TEST(Difusivity, forceOfShearAndExtensionalProfiles)
{
    const stressCase cases[] =
    {
        {"linear shear", true, 1, 2, 0, 0.6, 0},
        {"parabolic shear", true, 0, 3, -3, 0.6, 0},
        {"parabolic shear, varying fraction", true, 0, 3, -3, 0.2, 0.5},
        {"linear extension", false, 1, 2, 0, 0.6, 0},
        {"parabolic extension", false, 0.5, 0, 1, 0.6, 0},
        {"parabolic extension, varying fraction", false, 0.5, 1, 1, 0.2, 0.5}
    };

    for (const stressCase& sc : cases)
    {
        SCOPED_TRACE(sc.name);
        channel ch(sc);
        const fvMesh& mesh = ch.c.mesh();

        autoPtr<fvModel> m =
            test::model
            (
                mesh,
                "viscous",
                "type Difusivity; mu mu; alpha alpha; U U;"
            );
        ASSERT_EQ(m->addSupFields(), wordList(1, "U"));

        auto rho = makeScalarField(mesh, "rho", dimDensity, 1000);

        fvVectorMatrix plain(*ch.U, dimForce);
        fvVectorMatrix withRho(*ch.U, dimForce);
        fvVectorMatrix phase(*ch.U, dimForce);
        m->addSup(plain, "U");
        m->addSup(*rho, withRho, "U");
        m->addSup(*ch.alpha, *rho, phase, "U");

        const direction dir = sc.shear ? 1 : 0;
        double scale = 0;
        for (label celli = 0; celli < mesh.nCells(); ++celli)
        {
            scale = max(scale, mag(sc.force(mesh.C()[celli][dir])));
        }
        scale = max(scale, mu);

        for (const fvVectorMatrix* eqn : {&plain, &withRho, &phase})
        {
            const volVectorField F(test::force(*eqn));

            // Interior cells: two cells from the ends, where the second
            // order schemes are exact for these profiles
            for (label celli = 2; celli < mesh.nCells() - 2; ++celli)
            {
                const double s = mesh.C()[celli][dir];
                EXPECT_NEAR(F[celli].x(), sc.force(s), 1e-9*scale)
                    << "cell " << celli;
                EXPECT_NEAR(F[celli].y(), 0, 1e-9*scale);
                EXPECT_NEAR(F[celli].z(), 0, 1e-9*scale);
            }
        }
    }
}


TEST(Difusivity, phaseFractionAndTargetFields)
{
    stressCase sc{"parabolic shear", true, 0, 3, -3, 0.6, 0};
    channel ch(sc);
    const fvMesh& mesh = ch.c.mesh();
    auto rho = makeScalarField(mesh, "rho", dimDensity, 1000);
    auto zero = makeScalarField(mesh, "alpha.none", dimless, 0);
    auto Ub = makeVectorField(mesh, "U.b", dimVelocity, Zero);

    // "alpha" names a field that does not exist: the phase form takes the
    // caller's fraction, the other forms stop
    autoPtr<fvModel> m =
        test::model
        (
            mesh,
            "viscous",
            "type Difusivity; mu mu; alpha alpha.missing; U U;"
            " UNames (U U.b);"
        );
    EXPECT_EQ(m->addSupFields(), wordList({"U", "U.b"}));

    fvVectorMatrix phase(*ch.U, dimForce);
    m->addSup(*ch.alpha, *rho, phase, "U");
    EXPECT_NEAR(test::force(phase)()[5].x(), sc.force(0.55), 1e-9);

    fvVectorMatrix none(*ch.U, dimForce);
    m->addSup(*zero, *rho, none, "U");
    EXPECT_EQ(gMax(mag(none.diag())), 0);
    EXPECT_EQ(gMax(mag(none.upper())), 0);
    EXPECT_EQ(gMax(mag(none.source())), 0);

    fvVectorMatrix plain(*ch.U, dimForce);
    EXPECT_THROW(m->addSup(*rho, plain, "U"), Foam::error);

    // The term is built on U: added to the equation of U.b it stops
    fvVectorMatrix other(*Ub, dimForce);
    EXPECT_THROW(m->addSup(*ch.alpha, *rho, other, "U.b"), Foam::error);

    // A changed viscosity acts at the next call
    *ch.muField == dimensionedScalar("mu", dimDynamicViscosity, 2*mu);
    fvVectorMatrix doubled(*ch.U, dimForce);
    m->addSup(*ch.alpha, *rho, doubled, "U");
    EXPECT_NEAR(test::force(doubled)()[5].x(), 2*sc.force(0.55), 1e-9);
}

} // End anonymous namespace
