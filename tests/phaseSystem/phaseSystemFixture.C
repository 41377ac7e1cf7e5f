/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "fvMatrices.H"
#include "fvm.H"
#include "fvc.H"
#include "byDt.H"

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

boxSpec row(const int n)
{
    boxSpec b;
    b.nx = n;
    b.Lx = n;
    return b;
}

volScalarField fixedPressureEnds
(
    const fvMesh& mesh,
    const scalar pIn,
    const scalar pOut
)
{
    volScalarField p_rgh
    (
        IOobject("p_rgh", mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("p", dimPressure, pOut),
        "zeroGradient"
    );

    // xmin is patch 0, xmax patch 1
    for (const label patchi : {0, 1})
    {
        p_rgh.boundaryFieldRef().set
        (
            patchi,
            fvPatchField<scalar>::New
            (
                "fixedValue",
                mesh.boundary()[patchi],
                p_rgh
            )
        );
        p_rgh.boundaryFieldRef()[patchi] == (patchi == 0 ? pIn : pOut);
    }

    return p_rgh;
}


void pressureStep(phaseSystem& fluid, volScalarField& p_rgh)
{
    const label n = fluid.phases().size();

    PtrList<surfaceScalarField> alphafs(n), AUfs(n);
    PtrList<fvVectorMatrix> UEqns(n);

    forAll(fluid.phases(), phasei)
    {
        phaseModel& phase = fluid.phases()[phasei];
        alphafs.set
        (
            phasei,
            new surfaceScalarField("alphaf", fvc::interpolate(phase))
        );
        if (!phase.stationary())
        {
            UEqns.set(phasei, phase.UEqn().ptr());
            const tmp<volScalarField> rho(phase.rho());
            AUfs.set
            (
                phasei,
                new surfaceScalarField
                (
                    IOobject::groupName("AUf", phase.name()),
                    fvc::interpolate
                    (
                        UEqns[phasei].A()
                      + byDt(max(phase.residualAlpha() - phase, scalar(0))*rho)
                    )
                )
            );
        }
    }
    fluid.fillFields("AUf", dimDensity/dimTime, AUfs);
    fluid.setAUfs(AUfs, alphafs);
    const PtrList<surfaceScalarField> C(fluid.rAUfContributions());
    const PtrList<surfaceVectorField> V(fluid.rAUVfContributions());

    surfaceScalarField rAUf("rAUf", 0*C[0]);
    surfaceVectorField rAUVf("rAUVf", 0*V[0]);
    forAll(C, phasei)
    {
        rAUf += C[phasei];
        rAUVf += V[phasei];
    }

    // Predicted fluxes: the capillary force alone, C (-(-capillarity |Sf|))
    const fvMesh& mesh = fluid.mesh();
    PtrList<surfaceScalarField> phiHbyAs(n);
    surfaceScalarField phiHbyA("phiHbyA", 0*fluid.phi());
    forAll(fluid.movingPhases(), movingi)
    {
        const phaseModel& phase = fluid.movingPhases()[movingi];
        const label i = phase.index();
        phiHbyAs.set
        (
            i,
            new surfaceScalarField
            (
                "phiHbyA",
                C[i]*fluid.capillarity(phase)*mesh.magSf()
            )
        );
        phiHbyA += phiHbyAs[i];
    }

    fvScalarMatrix pEqn(fvc::div(phiHbyA) - fvm::laplacian(rAUVf, p_rgh));
    if (p_rgh.needReference())
    {
        pEqn.setReference(0, p_rgh[0]);
    }
    pEqn.solve();

    fluid.phi() = phiHbyA + pEqn.flux();
    const surfaceScalarField mSfGradp(pEqn.flux()/rAUf);

    forAll(fluid.movingPhases(), movingi)
    {
        phaseModel& phase = fluid.movingPhases()[movingi];
        const label i = phase.index();
        const surfaceScalarField mf(max(alphafs[i], phase.residualAlpha()));

        phase.phiRef() = (phiHbyAs[i] + C[i]*mSfGradp)/mf;
        phase.alphaPhiRef() = alphafs[i]*phase.phi();
        phase.alphaRhoPhiRef() =
            fvc::interpolate(phase.rho())*phase.alphaPhi();
    }

    // As the solver's outer iteration: the kinematics after the pressure
    fluid.correctKinematics();
}


void setUpWaterflood(waterOilRockCase& c, const bool linear)
{
    // A symmetric solver for the pressure
    c.write
    (
        "system/fvSolution",
        foamTestCase::header("dictionary", "fvSolution", "system")
      + "solvers\n{\n    \".*\" { solver PCG; preconditioner DIC;"
        " tolerance 1e-14; relTol 0; }\n}\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n}\n"
    );

    if (linear)
    {
        c.edit("constant/phaseProperties", "Smin    0.2;    // connate"
            " water saturation\n        Smax    0.8;    // 1 - residual oil"
            " saturation\n        krMax   0.3;\n        n       2;",
            "Smin 0; Smax 1; krMax 1; n 1;");
        c.edit("constant/phaseProperties", "Smin    0.2;    // residual oil"
            " saturation\n        Smax    0.8;    // 1 - connate water"
            " saturation\n        krMax   0.8;\n        n       2;",
            "Smin 0; Smax 1; krMax 1; n 1;");
        c.edit("constant/thermophysicalProperties.oil", "mu          5e-3;",
            "mu          1e-3;");
    }

    // Constant densities, no capillarity
    c.edit("constant/phaseProperties", "capillaryPressure", "noCapillary");
    c.edit("constant/thermophysicalProperties.water", "perfectFluid",
        "rhoConst");
    c.edit("constant/thermophysicalProperties.water", "R           7.4e6;"
        "      // compressibility 1/(R T) = 4.5e-10 1/Pa\n        rho0  ",
        "rho");

    // Water enters at xmin; the fluid leaves at xmax
    c.edit("0/alpha.water", "uniform 0.06;\n\nboundaryField\n{\n",
        "uniform 0;\n\nboundaryField\n{\n    xmin { type fixedValue;"
        " value uniform 0.2; }\n");
    c.edit("0/alpha.oil", "uniform 0.14;\n\nboundaryField\n{\n",
        "uniform 0.2;\n\nboundaryField\n{\n    xmin { type fixedValue;"
        " value uniform 0; }\n");
    for (const char* U : {"0/U.water", "0/U.oil"})
    {
        c.edit(U, "value           uniform (0 0 0);\n    }\n",
            "value           uniform (0 0 0);\n    }\n"
            "    \"(xmin|xmax)\" { type zeroGradient; }\n");
    }
}


double runWaterflood
(
    phaseSystem& fluid,
    Time& runTime,
    volScalarField& p_rgh,
    const label nSteps,
    const scalar deltaT,
    double* waterOut
)
{
    const phaseModel& water = fluid.phases()["water"];
    double waterIn = 0;

    for (label step = 0; step < nSteps; ++step)
    {
        forAll(fluid.phases(), phasei)
        {
            fluid.phases()[phasei].oldTime();
        }
        runTime.setDeltaT(deltaT);
        ++runTime;

        fluid.solve();
        fluid.correct();

        // The water that crossed the two ends in this step
        const surfaceScalarField& aPhi = water.alphaPhi()();
        const double out = deltaT*gSum(aPhi.boundaryField()[1]);
        waterIn -= deltaT*gSum(aPhi.boundaryField()[0]) + out;
        if (waterOut)
        {
            *waterOut += out;
        }

        pressureStep(fluid, p_rgh);
    }

    return waterIn;
}


} // End namespace test
} // End namespace Foam
