/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Front-following inverse permeability on a 1D core: the front moves at
    the acid's interstitial speed over the pore volumes to breakthrough,
    the inverse permeability falls behind it to invKIni/kFactor, kept zones
    stay at their initial value, a restart keeps the initial inverse
    permeability of the first start and takes the face values and the
    falls of the run that wrote it, the record of sharp falls, the update
    gate, and the construction of the model's fields and coefficients.

\*---------------------------------------------------------------------------*/

#include "acidCoreCase.H"
#include "phaseSystem.H"
#include "pvbtf.H"
#include "surfaceFields.H"

#include <gtest/gtest.h>
#include <cmath>

using namespace Foam;
using namespace Foam::test;

namespace
{

const double eps = 2.220446049250313e-16;

invKModels::pvbtf& model(acidCoreCase& c)
{
    return refCast<invKModels::pvbtf>
    (
        c.fluid().phases()["rock"].invKModelRef()
    );
}

volScalarField& gamma(acidCoreCase& c)
{
    return c.mesh().lookupObjectRef<volScalarField>("gamma.acid");
}

//- Advance the time by dt and update the model
void step(acidCoreCase& c, double dt)
{
    // The phase system reads its fields at the start time
    invKModels::pvbtf& m = model(c);

    Time& runTime = c.time();
    runTime.setDeltaT(dt);
    ++runTime;
    m.correct();
}

//- Write constant/polyMesh/cellZones with one zone of the given cells
void writeZone(const acidCoreCase& c, const std::string& cells)
{
    c.write
    (
        "constant/polyMesh/cellZones",
        foamTestCase::header("regIOobject", "cellZones", "constant/polyMesh")
      + "1\n(\ninlet\n{\n    type cellZone;\n    cellLabels List<label> "
      + cells + ";\n}\n)\n"
    );
}

coreSpec core(int nx, const std::string& coeffs = "")
{
    coreSpec spec;
    spec.nx = nx;
    spec.Lx = 1;
    spec.pvbtfCoeffs += coeffs;
    return spec;
}

} // End anonymous namespace


TEST(pvbtf, frontMovesAtTheSpeedOverThePoreVolumes)
{
    const double u = 1e-4, dt = 100;
    const int nSteps = 80;

    for (const double pvbtOpt : {2.0, 4.0})
    {
        // The acid at the optimal speed: pvbt = pvbtOpt
        // Fine enough that the front's numerical spread stays far from
        // the outlet
        coreSpec spec = core(200, " cellZones (inlet);");
        std::ostringstream ui;
        ui  << "pvbtModel Ui; PVBTCoeffs { pvbtPhaseName acid; }"
            << " UiCoeffs { pvbtOpt " << pvbtOpt << "; vOpt " << u
            << "; vExp 2; }";
        spec.pvbtModel = ui.str();
        acidCoreCase c(spec);
        writeZone(c, "3(0 1 2)");

        for (int i = 0; i < nSteps; ++i)
        {
            step(c, dt);
        }

        // Gamma is conserved: its content is the distance the front went
        const volScalarField& g = gamma(c);
        const double dx = 1.0/200;
        const double front = gSum(g.primitiveField())*dx;
        const double expected = u*nSteps*dt/pvbtOpt;
        EXPECT_NEAR(front, expected, 1e-9*expected) << "pvbt " << pvbtOpt;

        // Behind the front the rock is kFactor more permeable; ahead of
        // it, and in the kept zone, it is as it was
        const volVectorField& invK =
            c.mesh().lookupObject<volVectorField>("invK.rock");
        label nBehind = 0, nAhead = 0;
        forAll(g, celli)
        {
            if (celli < 3)
            {
                EXPECT_EQ(invK[celli], vector(1e12, 1e12, 1e12));
            }
            else if (g[celli] > 0.999)
            {
                EXPECT_NEAR(invK[celli].x(), 1e10, 1e-2) << celli;
                EXPECT_NEAR(invK[celli].z(), 1e10, 1e-2) << celli;
                ++nBehind;
            }
            else if (g[celli] < 0.001)
            {
                EXPECT_NEAR(invK[celli].y(), 1e12, 1) << celli;
                ++nAhead;
            }
        }
        EXPECT_GT(nBehind, 0);
        EXPECT_GT(nAhead, 0);

        // The face factor is the reciprocal of pvbt
        const surfaceScalarField& factor =
            c.mesh().lookupObject<surfaceScalarField>("pvbtFactor");
        EXPECT_NEAR(factor[10], 1/pvbtOpt, 1e-14);

        // The face values follow the cells
        const surfaceScalarField& invKf =
            c.mesh().lookupObject<surfaceScalarField>("invKf.rock");
        EXPECT_NEAR(invKf[5], 1e10, 1e-2);
    }
}


TEST(pvbtf, compressionSharpensTheFrontAndKeepsItsSpeed)
{
    const double u = 1e-4, dt = 100;
    const int nSteps = 60;
    label smeared[2];

    for (const bool compress : {false, true})
    {
        acidCoreCase c
        (
            core
            (
                100,
                compress
              ? " interfaceCompression on;"
              : ""
            )
        );

        for (int i = 0; i < nSteps; ++i)
        {
            step(c, dt);
        }

        // pvbt = 2 at the optimal speed
        const volScalarField& g = gamma(c);
        const double front = gSum(g.primitiveField())/100;
        const double expected = u*nSteps*dt/2;
        EXPECT_NEAR(front, expected, 1e-6*expected) << compress;

        smeared[compress] = 0;
        forAll(g, celli)
        {
            EXPECT_GE(g[celli], 0);
            EXPECT_LE(g[celli], 1);
            smeared[compress] += (g[celli] > 0.01 && g[celli] < 0.99);
        }
    }

    EXPECT_LT(smeared[1], smeared[0]);
}


TEST(pvbtf, writesItsFieldsAndRestartKeepsTheInitialInverseK)
{
    // First start: invKIni is the invK read, porosityIni is clamped (a
    // porosity that is not positive is an error)
    {
        acidCoreCase c(core(4));
        c.scalarField
        (
            "porosityIni", "[0 0 0 0 0 0 0]", {1.2, 1e-20, 1e-30, 0.3}
        );
        step(c, 100);
        c.time().writeNow();

        const volScalarField& porosityIni =
            c.mesh().lookupObject<volScalarField>("porosityIni");
        EXPECT_EQ(porosityIni[0], 0.9999);
        EXPECT_EQ(porosityIni[1], eps);
        EXPECT_EQ(porosityIni[2], eps);
        EXPECT_EQ(porosityIni[3], 0.3);

        for
        (
            const char* f :
            {
                "invK.rock", "invKIni.rock", "gamma.acid", "pvbtFactor",
                "pvbtFactor0", "magUPVBT0", "porosityIni"
            }
        )
        {
            EXPECT_TRUE(c.exists(std::string("100/") + f)) << f;
        }
        EXPECT_NE
        (
            c.read("100/pvbtFactor").find("surfaceScalarField"),
            std::string::npos
        );
        EXPECT_FALSE(c.exists("100/pvbtFactorCell"));
        EXPECT_FALSE(c.exists("100/invKTf.rock"));
    }

    // Restart with an invKIni of its own: the inverse permeability ahead
    // of the front is that, not the current invK
    {
        acidCoreCase c(core(4));
        c.write
        (
            "0/invKIni.rock",
            foamTestCase::fieldFile
            (
                "volVectorField", "invKIni.rock", "[0 -2 0 0 0 0 0]",
                "uniform (3e12 3e12 3e12)", "\".*\" { type zeroGradient; }"
            )
        );
        step(c, 1);
        const volVectorField& invK =
            c.mesh().lookupObject<volVectorField>("invK.rock");
        EXPECT_NEAR(invK[3].x(), 3e12, 1);
    }
}


// A run continued from the fields of a time the model wrote: the face
// inverse permeabilities it starts with, and the falls of its first step,
// are those of the run that wrote them
TEST(pvbtf, continuedRunTakesTheFacesAndFallsOfTheUninterruptedRun)
{
    acidCoreCase whole(core(3));
    step(whole, 1);
    whole.time().writeNow();

    acidCoreCase continued(core(3));
    for
    (
        const char* f :
        {
            "invK.rock", "invKIni.rock", "gamma.acid", "pvbtFactor",
            "pvbtFactor0", "magUPVBT0", "porosityIni"
        }
    )
    {
        continued.write
        (
            std::string("0/") + f, whole.read(std::string("1/") + f)
        );
    }

    // The inlet, where the marker is fixed behind the front, and the
    // outlet, whose inverse permeability reads its cell's
    for (const word patch : {"xmin", "xmax"})
    {
        const label patchi = whole.mesh().boundaryMesh().findPatchID(patch);
        EXPECT_EQ
        (
            model(continued).invKTf()().boundaryField()[patchi][0],
            model(whole).invKTf()().boundaryField()[patchi][0]
        )   << patch;
        EXPECT_EQ
        (
            model(continued).invKf()().boundaryField()[patchi][0],
            model(whole).invKf()().boundaryField()[patchi][0]
        )   << patch;
    }

    // The middle cell falls behind the front in the next step of both
    for (acidCoreCase* c : {&whole, &continued})
    {
        c->fluid().phases()["acid"].phiRef() *= 0.0;
        gamma(*c)[1] = 1;
        step(*c, 1);
    }
    const volScalarField& factor0 =
        whole.mesh().lookupObject<volScalarField>("pvbtFactor0");
    ASSERT_GT(factor0[1], 0);
    EXPECT_EQ
    (
        continued.mesh().lookupObject<volScalarField>("pvbtFactor0")[1],
        factor0[1]
    );
    EXPECT_EQ
    (
        continued.mesh().lookupObject<volScalarField>("magUPVBT0")[1],
        whole.mesh().lookupObject<volScalarField>("magUPVBT0")[1]
    );
}


TEST(pvbtf, recordsSharpFallsOfTheInverseK)
{
    struct row { double kFactor; double porosityIni; bool recorded; };
    const std::vector<row> rows =
    {
        {100, 0.3, true},
        {10, 0.3, false},       // a fall of exactly tenfold
        {100, 0.995, false}     // a vug: no record
    };

    for (const row& r : rows)
    {
        std::ostringstream k;
        k << " kFactor " << r.kFactor << ";";
        coreSpec spec = core(3, k.str());
        spec.porosityIni = r.porosityIni;
        acidCoreCase c(spec);

        // The acid does not move the front (no flux) but has a speed
        c.fluid().phases()["acid"].phiRef() *= 0.0;

        step(c, 1);
        gamma(c)[1] = 1;
        step(c, 1);

        const volScalarField& factor0 =
            c.mesh().lookupObject<volScalarField>("pvbtFactor0");
        const volScalarField& magU0 =
            c.mesh().lookupObject<volScalarField>("magUPVBT0");

        // pvbt = 2 at the optimal speed; a vug moves the front unscaled
        EXPECT_EQ(factor0[0], 0);
        EXPECT_EQ(magU0[0], 0);
        if (r.recorded)
        {
            EXPECT_NEAR(factor0[1], 0.5, 1e-15);
            EXPECT_NEAR(magU0[1], 1e-4, 1e-19);
        }
        else
        {
            EXPECT_EQ(factor0[1], 0) << r.kFactor << ' ' << r.porosityIni;
            EXPECT_EQ(magU0[1], 0);
        }
    }
}


TEST(pvbtf, updatesOncePerTimeUnlessAskedEveryCall)
{
    for (const bool everyCall : {false, true})
    {
        acidCoreCase c
        (
            core(3, everyCall ? " pimpleGammaCorr on;" : "")
        );
        c.fluid().phases()["acid"].phiRef() *= 0.0;

        step(c, 1);
        gamma(c)[2] = 0.7;
        model(c).correct();

        // A second call at the same time solves again from the old gamma
        EXPECT_EQ(gamma(c)[2], everyCall ? 0 : 0.7);
    }
}


TEST(pvbtf, transitionSwitch)
{
    acidCoreCase c(core(3));
    c.scalarField("gamma.acid", "[0 0 0 0 0 0 0]", {0.45, 0.5, 0.55});

    const tmp<volScalarField> s(model(c).fHyp(0.1, 0.5, gamma(c)));
    EXPECT_NEAR(s()[0], (1 + std::tanh(2.0))/2, 1e-15);
    EXPECT_EQ(s()[1], 0.5);
    EXPECT_NEAR(s()[2], (1 - std::tanh(2.0))/2, 1e-15);

    // With kFactor 100, the middle of the transition halves the blend
    step(c, 1);
    const volVectorField& invK =
        c.mesh().lookupObject<volVectorField>("invK.rock");
    EXPECT_NEAR(invK[1].x(), 0.505e12, 1);

    // The accessors refer to the registered fields
    EXPECT_EQ(&model(c).invK()(), &invK);
    EXPECT_EQ(&model(c).invKRef(), &invK);
    EXPECT_EQ
    (
        &model(c).invKf()(),
        &c.mesh().lookupObject<surfaceScalarField>("invKf.rock")
    );
}


TEST(pvbtf, constructionErrors)
{
    const std::vector<std::pair<std::string, std::string>> rows =
    {
        {"pvbtPhaseName acid; transitionRange 0.1; transitionValue 0.5;"
         " interfaceCompression off; cAlpha 1;", "kFactor"},
        {"pvbtPhaseName acid; kFactor 0; transitionRange 0.1;"
         " transitionValue 0.5; interfaceCompression off; cAlpha 1;",
         "kFactor = 0 is out of range: it must lie in (0, inf)"},
        {"pvbtPhaseName acid; kFactor 100; transitionRange 0.1;"
         " transitionValue 0.5; interfaceCompression off; cAlpha 1;"
         " cellZones (outlet);", "no cell zone outlet"}
    };

    for (const auto& row : rows)
    {
        coreSpec spec = core(3);
        spec.pvbtfCoeffs = row.first;
        acidCoreCase c(spec);
        expectFatal([&]() { c.fluid(); }, row.second, row.first);
    }

    // The residual fraction of the gamma scaling comes from "Yi"
    {
        acidCoreCase c(core(3));
        c.edit("system/fvSolution", "residualAlpha 1e-6;", "");
        expectFatal([&]() { c.fluid(); }, "residualAlpha", "no residualAlpha");
    }

    // A front phase that does not exist is found missing at the update
    {
        coreSpec spec = core(3);
        spec.pvbtfCoeffs.replace
        (
            spec.pvbtfCoeffs.find("pvbtPhaseName acid"),
            18,
            "pvbtPhaseName brine"
        );
        acidCoreCase c(spec);
        c.scalarField("gamma.brine", "[0 0 0 0 0 0 0]", 0);
        c.fluid();
        expectFatal([&]() { step(c, 1); }, "brine", "no front phase");
    }
}
