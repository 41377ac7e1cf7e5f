/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Single-phase pipe friction on cell sets (Blasius, SwameeJain): the
    friction laws against independent published values, the sink that the
    models add to a momentum matrix, the wall-inflow correction, re-reading,
    errors, and the pressure gradient of a steady pipe flow.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "wellSourcesTestTools.H"
#include "cellSetFriction.H"
#include "SwameeJain.H"
#include "fvModels.H"
#include "fvm.H"
#include "fvc.H"
#include "constrainHbyA.H"
#include "mathematicalConstants.H"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <sstream>

using namespace Foam;
using Foam::test::foamTestCase;
using Foam::test::makeScalarField;
using Foam::test::makeVectorField;

namespace
{

// * * * * * * * * * * * * * Independent references  * * * * * * * * * * * //

//- Colebrook-White friction factor, fixed-point iteration on 1/sqrt(f)
double colebrookWhite(const double Re, const double relRoughness)
{
    double x = 8;   // 1/sqrt(f)
    for (int i = 0; i < 200; ++i)
    {
        x = -2*std::log10(relRoughness/3.7 + 2.51*x/Re);
    }
    return 1/(x*x);
}

//- Hagen-Poiseuille below Re = 1187.38, Blasius above; 64/10 up to Re 10
double laminarBlasius(const double Re)
{
    if (Re <= 10) return 6.4;
    return Re < 1187.38 ? 64/Re : 0.3164/std::pow(Re, 0.25);
}


// * * * * * * * * * * * * * * * * Test pipe * * * * * * * * * * * * * * * //

//- A chain of cells along x with registered invD, rho, mu, U and phi
struct pipe
{
    foamTestCase c;
    std::unique_ptr<volScalarField> invD, rho, mu;
    std::unique_ptr<volVectorField> U;
    std::unique_ptr<surfaceScalarField> phi;

    pipe(const int n, const double L = 1, const wordList& UTypes = wordList())
    :
        c(test::chainBox(n, L, 0.1, 0.1))
    {
        c.write
        (
            "system/fvSolution",
            foamTestCase::header("dictionary", "fvSolution", "system")
          + "solvers\n{\n"
            "    p { solver PCG; preconditioner DIC; tolerance 1e-12;"
            " relTol 0; }\n"
            "    U { solver PBiCGStab; preconditioner DILU; tolerance 1e-12;"
            " relTol 0; }\n}\n"
        );
        const fvMesh& mesh = c.mesh();
        invD = makeScalarField(mesh, "invD", dimless/dimLength, 1);
        rho = makeScalarField(mesh, "rho", dimDensity, 1);
        mu = makeScalarField(mesh, "mu", dimDynamicViscosity, 1);
        U = makeVectorField(mesh, "U", dimVelocity, Zero, UTypes);
        phi.reset
        (
            new surfaceScalarField
            (
                IOobject("phi", mesh.time().timeName(), mesh),
                mesh,
                dimensionedScalar("phi", dimVolume/dimTime, 0)
            )
        );
    }

    const fvMesh& mesh()
    {
        return c.mesh();
    }
};


std::string entry(const std::string& type, const std::string& extra = "")
{
    return
        "type " + type + "; selectionMode all; rho rho; mu mu; U U; "
      + extra;
}


// * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * * //

TEST(cellSetFriction, modelsAreRegisteredByTypeName)
{
    const wordList types
    (
        fvModel::dictionaryConstructorTablePtr_->sortedToc()
    );
    const wordList models
    ({"Blasius", "SwameeJain", "SwameeJainTab", "BeggsAndBrill", "Difusivity"});
    for (const word& type : models)
    {
        EXPECT_TRUE(types.found(type)) << type;
    }
    // The shared base is not a model of its own
    EXPECT_FALSE(types.found("cellSetFriction"));
}


TEST(frictionLaws, swameeMatchesColebrookWhiteAndLaminarFlow)
{
    // The explicit form is within 3% of Colebrook-White over the
    // turbulent range it was fitted to
    const double relRoughness[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 5e-2};
    for (double logRe = std::log10(4e3); logRe <= 8.0001; logRe += 0.25)
    {
        const double Re = std::pow(10, logRe);
        for (const double rr : relRoughness)
        {
            const double f = fv::SwameeJain::frictionFactor(Re, rr);
            EXPECT_NEAR(f/colebrookWhite(Re, rr), 1, 0.03)
                << "Re " << Re << " relative roughness " << rr;
        }
    }

    // and reduces to Hagen-Poiseuille in laminar flow
    for (const double Re : {20.0, 200.0, 1000.0, 2000.0})
    {
        EXPECT_NEAR(fv::SwameeJain::frictionFactor(Re, 1e-3)*Re/64, 1, 1e-3)
            << "Re " << Re;
    }
}


TEST(cellSetFriction, sinkIsDarcyWeisbachOnTheDiagonal)
{
    // Unit density, viscosity and invD: Re equals the speed
    const std::vector<double> Re =
        {0, 5, 10, 10.5, 500, 1187.37, 1187.38, 5e3, 1e5, 3e7};

    pipe p(Re.size());
    const fvMesh& mesh = p.mesh();
    forAll(Re, i)
    {
        (*p.U)[i] = vector(0, 0, Re[i]);
    }
    auto alpha = makeScalarField(mesh, "alpha.oil", dimless, 0);
    forAll(Re, i)
    {
        (*alpha)[i] = 0.1*(i + 1);
    }

    const double roughness = 1e-3;

    struct model
    {
        std::string type;
        std::function<double(double)> f;
    };
    const model models[] =
    {
        {"Blasius", laminarBlasius},
        {
            "SwameeJain",
            [&](double Re)
            {
                return test::swameeFactor(std::max(Re, 10.0), roughness);
            }
        }
    };

    for (const model& m : models)
    {
        SCOPED_TRACE(m.type);
        autoPtr<fvModel> fm =
            test::model(mesh, "friction", entry(m.type, "roughness 1e-3;"));
        EXPECT_EQ(fm->type(), m.type);
        EXPECT_EQ(fm->addSupFields(), wordList(1, "U"));

        // Nothing before the first correct
        {
            fvVectorMatrix eqn(*p.U, dimForce);
            fm->addSup(*p.rho, eqn, "U");
            EXPECT_EQ(gMax(mag(eqn.diag())), 0);
        }

        fm->correct();

        fvVectorMatrix plain(*p.U, dimForce);
        fvVectorMatrix withRho(*p.U, dimForce);
        fvVectorMatrix phase(*p.U, dimForce);
        fm->addSup(plain, "U");
        fm->addSup(*p.rho, withRho, "U");
        fm->addSup(*alpha, *p.rho, phase, "U");

        forAll(Re, i)
        {
            const double V = mesh.V()[i];
            const double Sp = 0.5*m.f(Re[i])*Re[i]*V;

            EXPECT_NEAR(-plain.diag()[i], Sp, 1e-12*Sp) << "Re " << Re[i];
            EXPECT_EQ(withRho.diag()[i], plain.diag()[i]);
            EXPECT_NEAR(phase.diag()[i], (*alpha)[i]*plain.diag()[i], 1e-12*Sp);
            EXPECT_EQ(mag(plain.source()[i]), 0);
        }
    }
}


TEST(cellSetFriction, sinkGoesToTheNamedMomentumFieldsOnly)
{
    pipe p(3);
    const fvMesh& mesh = p.mesh();
    p.U->primitiveFieldRef() = vector(2, 0, 0);
    auto Uoil = makeVectorField(mesh, "U.oil", dimVelocity, vector(1, 0, 0));

    p.c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "toOil { " + entry("Blasius", "UNames (U.oil);") + " }\n"
    );
    fvModels& models = fvModels::New(mesh);
    models.correct();

    EXPECT_TRUE(models.addsSupToField("U.oil"));
    EXPECT_FALSE(models.addsSupToField("U"));

    tmp<fvVectorMatrix> toOil = models.source(*p.rho, *Uoil);
    tmp<fvVectorMatrix> toMixture = models.source(*p.rho, *p.U);

    // The sink is computed from the field named by U (speed 2, Re 2)
    EXPECT_NEAR(-toOil->diag()[0], 0.5*6.4*2*mesh.V()[0], 1e-12);
    EXPECT_EQ(gMax(mag(toMixture->diag())), 0);
}


TEST(cellSetFriction, wallInflowReducesButNeverReversesFriction)
{
    // Five cells along x, each face flux k x: every interior cell takes
    // in k L through its wall, Re_w = k rho/(pi mu); the end cells have
    // one internal face and stay uncorrected. The correlation's factor
    // 1 - 0.0153 Re_w^0.3978 reaches zero at Re_w of about 3.66e4
    const double RewValues[] = {0, 1e3, 2e4, 3.6e4, 3.7e4, 1e5};

    for (const std::string type : {"Blasius", "SwameeJain"})
    {
        for (const double Rew : RewValues)
        {
            SCOPED_TRACE(type + " Re_w " + std::to_string(Rew));

            pipe p(5, 5);
            const fvMesh& mesh = p.mesh();
            *p.rho == dimensionedScalar("rho", dimDensity, 1000);
            *p.mu == dimensionedScalar("mu", dimDynamicViscosity, 1e-3);
            *p.invD == dimensionedScalar("invD", dimless/dimLength, 10);
            p.U->primitiveFieldRef() = vector(1, 0, 0);

            const double k = Rew*constant::mathematical::pi*1e-3/1000;
            forAll(*p.phi, facei)
            {
                (*p.phi)[facei] = 0.3 + k*mesh.Cf()[facei].x();
            }

            autoPtr<fvModel> plain =
                test::model(mesh, "plain", entry(type, "roughness 1e-4;"));
            autoPtr<fvModel> corrected =
                test::model
                (
                    mesh,
                    "corrected",
                    entry(type, "roughness 1e-4; Ouyang yes;")
                );
            plain->correct();
            corrected->correct();

            const scalarField& Sp0 =
                dynamic_cast<const fv::cellSetFriction&>(plain()).Sp();
            const scalarField& Sp =
                dynamic_cast<const fv::cellSetFriction&>(corrected()).Sp();

            const double factor =
                std::max(1 - 0.0153*std::pow(Rew, 0.3978), 0.0);

            EXPECT_NEAR(Sp[0], Sp0[0], 1e-12*Sp0[0]);
            EXPECT_NEAR(Sp[4], Sp0[4], 1e-12*Sp0[4]);
            for (label i = 1; i < 4; ++i)
            {
                EXPECT_NEAR(Sp[i], factor*Sp0[i], 1e-9*Sp0[i]);
                EXPECT_GE(Sp[i], 0);
            }
        }
    }
}


//- blockMeshDict of a pipe of unit cells along x, one block per cell,
//  the blocks listed in the given order (which numbers the cells); the
//  ends are patches or one cyclic pair
std::string pipeBlocks(const std::vector<int>& order, const bool cyclic)
{
    const int n = order.size();
    std::ostringstream os;
    os  << foamTestCase::header("dictionary", "blockMeshDict", "system")
        << "scale 1;\nvertices\n(\n";
    for (int i = 0; i <= n; ++i)
    {
        os  << "    (" << i << " 0 0) (" << i << " 0.1 0) (" << i
            << " 0.1 0.1) (" << i << " 0 0.1)\n";
    }
    os  << ");\nblocks\n(\n";
    for (const int i : order)
    {
        const int a = 4*i, b = 4*(i + 1);
        os  << "    hex (" << a << ' ' << b << ' ' << b + 1 << ' ' << a + 1
            << ' ' << a + 3 << ' ' << b + 3 << ' ' << b + 2 << ' ' << a + 2
            << ") (1 1 1) simpleGrading (1 1 1)\n";
    }
    const std::string type(cyclic ? "cyclic" : "patch");
    os  << ");\nboundary\n(\n"
        << "    inlet { type " << type << ";"
        << (cyclic ? " neighbourPatch outlet;" : "")
        << " faces ((0 3 2 1)); }\n"
        << "    outlet { type " << type << ";"
        << (cyclic ? " neighbourPatch inlet;" : "")
        << " faces ((" << 4*n << ' ' << 4*n + 1 << ' ' << 4*n + 2 << ' '
        << 4*n + 3 << ")); }\n"
        << ");\ndefaultPatch { name walls; type wall; }\n";
    return os.str();
}


TEST(cellSetFriction, wallInflowFollowsTheFlowNotTheMeshNumbering)
{
    // Flux Q + k x along the pipe: every cell takes in k through its
    // wall. The correction must not depend on which cell owns a face
    // (blocks out of order make cells that own both their faces), and
    // faces on coupled patches count as faces between cells
    struct numberingCase
    {
        std::vector<int> order;
        bool cyclic;
    };
    const numberingCase cases[] =
    {
        {{0, 1, 2, 3, 4}, false},
        {{2, 0, 4, 1, 3}, false},
        {{0, 1, 2, 3, 4}, true}
    };

    const double Rew = 2e3;
    const double k = Rew*constant::mathematical::pi*1e-3/1000;
    const double factor = 1 - 0.0153*std::pow(Rew, 0.3978);

    for (const numberingCase& nc : cases)
    {
        SCOPED_TRACE("cyclic " + std::to_string(nc.cyclic));
        foamTestCase c;
        c.write("system/blockMeshDict", pipeBlocks(nc.order, nc.cyclic));
        ASSERT_EQ(c.run("blockMesh").status, 0);
        const fvMesh& mesh = c.mesh();
        ASSERT_EQ(mesh.nCells(), 5);

        auto invD = makeScalarField(mesh, "invD", dimless/dimLength, 10);
        auto rho = makeScalarField(mesh, "rho", dimDensity, 1000);
        auto mu = makeScalarField(mesh, "mu", dimDynamicViscosity, 1e-3);
        auto U = makeVectorField(mesh, "U", dimVelocity, vector(1, 0, 0));
        surfaceScalarField phi
        (
            IOobject("phi", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar("phi", dimVolume/dimTime, 0)
        );

        // The flux at x along the face normal
        auto flux = [&](const vector& Cf, const vector& Sf)
        {
            return (0.01 + k*Cf.x())*sign(Sf.x());
        };
        forAll(phi, facei)
        {
            phi[facei] = flux(mesh.Cf()[facei], mesh.Sf()[facei]);
        }
        forAll(mesh.boundary(), patchi)
        {
            const fvPatch& fp = mesh.boundary()[patchi];
            forAll(fp, i)
            {
                phi.boundaryFieldRef()[patchi][i] =
                    fp.coupled() ? flux(fp.Cf()[i], fp.Sf()[i]) : 0;
            }
        }

        autoPtr<fvModel> plain =
            test::model(mesh, "plain", entry("Blasius"));
        autoPtr<fvModel> corrected =
            test::model(mesh, "corrected", entry("Blasius", "Ouyang on;"));
        plain->correct();
        corrected->correct();
        const scalarField& Sp0 =
            dynamic_cast<const fv::cellSetFriction&>(plain()).Sp();
        const scalarField& Sp =
            dynamic_cast<const fv::cellSetFriction&>(corrected()).Sp();

        forAll(Sp, celli)
        {
            const double x = mesh.C()[celli].x();
            const bool end = !nc.cyclic && (x < 1 || x > 4);
            EXPECT_NEAR(Sp[celli], (end ? 1 : factor)*Sp0[celli],
                1e-9*Sp0[celli]) << "cell at x = " << x;
        }
    }
}


TEST(cellSetFriction, readSwitchesTheCorrectionAndFollowsANewSelection)
{
    pipe p(4, 4);
    const fvMesh& mesh = p.mesh();
    p.U->primitiveFieldRef() = vector(100, 0, 0);
    forAll(*p.phi, facei)
    {
        (*p.phi)[facei] = 50*mesh.Cf()[facei].x();
    }

    autoPtr<fvModel> m = test::model(mesh, "f", entry("Blasius"));
    const fv::cellSetFriction& friction =
        dynamic_cast<const fv::cellSetFriction&>(m());
    m->correct();
    const scalarField Sp0(friction.Sp());

    // A new selection of two cells, the correction on
    const dictionary changed
    (
        IStringStream
        (
            "type Blasius; selectionMode points; points ((2.5 0.05 0.05)"
            " (0.5 0.05 0.05)); rho rho; mu mu; U U; Ouyang on;"
        )()
    );
    ASSERT_TRUE(m->read(changed));
    ASSERT_EQ(friction.set().cells(), labelList({2, 0}));

    // Kept cells keep their coefficient until the next correct
    ASSERT_EQ(friction.Sp().size(), 2);
    EXPECT_EQ(friction.Sp()[0], Sp0[2]);
    EXPECT_EQ(friction.Sp()[1], Sp0[0]);

    m->correct();
    const double Rew = 50/constant::mathematical::pi;
    EXPECT_NEAR
    (
        friction.Sp()[0],
        (1 - 0.0153*std::pow(Rew, 0.3978))*Sp0[2],
        1e-12*Sp0[2]
    );
    // The end cell has one internal face
    EXPECT_NEAR(friction.Sp()[1], Sp0[0], 1e-12*Sp0[0]);
}


TEST(cellSetFriction, missingInputsStopWithTheirNames)
{
    struct errorCase
    {
        std::string entry;
        bool atCorrect;
        std::string message;
    };
    const errorCase cases[] =
    {
        {"type Blasius; selectionMode all; mu mu; U U;", false, "rho"},
        {"type SwameeJain; selectionMode all; rho rho; mu mu; U U;", false,
            "roughness"},
        {"type Blasius; selectionMode all; rho rho; mu mu; U U;"
            " Ouyang maybe;", false, "maybe"},
        {"type Blasius; selectionMode all; rho rho; mu nu; U U;", true,
            "nu"},
        {"type SwameeJainTab; selectionMode all; rho rho; mu mu; U U;"
            " roughness 0;", false, "invD"},
        {"type Blasius; selectionMode all; rho rho; mu mu; U U;", true,
            "phi"}
    };

    for (const errorCase& ec : cases)
    {
        SCOPED_TRACE(ec.entry);
        foamTestCase c(test::chainBox(2, 1, 0.1, 0.1));
        const fvMesh& mesh = c.mesh();
        auto rho = makeScalarField(mesh, "rho", dimDensity, 1);
        auto mu = makeScalarField(mesh, "mu", dimDynamicViscosity, 1);
        auto U = makeVectorField(mesh, "U", dimVelocity, vector(1, 0, 0));
        std::unique_ptr<volScalarField> invD;
        if (ec.message != "invD")
        {
            invD = makeScalarField(mesh, "invD", dimless/dimLength, 1);
        }

        try
        {
            autoPtr<fvModel> m = test::model(mesh, "pipeFriction", ec.entry);
            ASSERT_TRUE(ec.atCorrect) << "construction should have failed";
            m->correct();
            FAIL() << "expected a fatal error";
        }
        catch (const Foam::error& err)
        {
            const std::string msg = err.message();
            EXPECT_NE(msg.find(ec.message), std::string::npos) << msg;
            if (ec.message == "invD")
            {
                // Names the model that needs the field
                EXPECT_NE(msg.find("pipeFriction"), std::string::npos)
                    << msg;
            }
        }
    }
}


TEST(cellSetFriction, steadyPipeFlowHasTheDarcyWeisbachPressureGradient)
{
    // Incompressible flow into a straight pipe of 40 cells at a fixed
    // speed, the pressure fixed at the outlet, slip walls: all friction
    // comes from the model. The converged pressure gradient must equal
    // f rho U^2/(2 D)
    struct pipeCase
    {
        std::string type;
        double roughness, rho, mu, U, D;
    };
    const pipeCase cases[] =
    {
        {"SwameeJain", 1e-4, 850, 2e-3, 1.5, 0.1},     // rough turbulent
        {"SwameeJain", 0, 1000, 0.5, 0.4, 0.05},       // laminar
        {"Blasius", 0, 1000, 1e-3, 0.8, 0.1}           // turbulent
    };

    for (const pipeCase& pc : cases)
    {
        SCOPED_TRACE(pc.type + " U " + std::to_string(pc.U));

        const wordList UTypes
        ({"fixedValue", "zeroGradient", "slip", "slip", "slip", "slip"});
        pipe p(40, 4, UTypes);
        fvMesh& mesh = p.c.mesh();
        *p.rho == dimensionedScalar("rho", dimDensity, pc.rho);
        *p.mu == dimensionedScalar("mu", dimDynamicViscosity, pc.mu);
        *p.invD == dimensionedScalar("invD", dimless/dimLength, 1/pc.D);

        volVectorField& U = *p.U;
        U.primitiveFieldRef() = vector(0.5*pc.U, 0, 0);
        U.boundaryFieldRef()[0] == vector(pc.U, 0, 0);

        volScalarField p_
        (
            IOobject("p", mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar("p", dimPressure, 0),
            wordList
            ({
                "zeroGradient", "fixedValue", "zeroGradient",
                "zeroGradient", "zeroGradient", "zeroGradient"
            })
        );
        mesh.setFluxRequired(p_.name());

        surfaceScalarField& phi = *p.phi;
        phi = fvc::flux(U);

        autoPtr<fvModel> friction =
            test::model
            (
                mesh,
                "friction",
                entry(pc.type, "roughness " + std::to_string(pc.roughness)
                  + ";")
            );

        const dimensionedScalar rhoC("rho", dimDensity, pc.rho);

        for (int iter = 0; iter < 200; ++iter)
        try
        {
            friction->correct();

            tmp<fvVectorMatrix> source(new fvVectorMatrix(U, dimForce));
            friction->addSup(*p.rho, source.ref(), "U");

            fvVectorMatrix UEqn(fvm::div(rhoC*phi, U) == source);
            UEqn.relax(0.8);
            solve(UEqn == -fvc::grad(p_));

            const volScalarField rAU(1/UEqn.A());
            const surfaceScalarField rAUf(fvc::interpolate(rAU));
            volVectorField HbyA(constrainHbyA(rAU*UEqn.H(), U, p_));
            const surfaceScalarField phiHbyA(fvc::flux(HbyA));

            fvScalarMatrix pEqn
            (
                fvm::laplacian(rAUf, p_) == fvc::div(phiHbyA)
            );
            p_.storePrevIter();
            pEqn.solve();

            phi = phiHbyA - pEqn.flux();
            p_.relax(0.3);
            U = HbyA - rAU*fvc::grad(p_);
            U.correctBoundaryConditions();
        }
        catch (const Foam::error& err)
        {
            FAIL() << err.message();
        }

        // Past the inlet region: uniform flow at the inlet speed, and the
        // pressure falls along the flow at the friction gradient
        const label n = mesh.nCells();
        for (label celli = n/2; celli < n; ++celli)
        {
            EXPECT_NEAR(U[celli].x(), pc.U, 1e-6*pc.U) << "cell " << celli;
        }

        const double Re = pc.rho*pc.U*pc.D/pc.mu;
        const double f =
            pc.type == "Blasius"
          ? laminarBlasius(Re)
          : test::swameeFactor(Re, pc.roughness/pc.D);
        const double expected = f*pc.rho*sqr(pc.U)/(2*pc.D);

        const double dpdx =
            (p_[n/2] - p_[n - 1])
           /(mesh.C()[n - 1].x() - mesh.C()[n/2].x());
        EXPECT_NEAR(dpdx/expected, 1, 0.01);
    }
}

} // End anonymous namespace
