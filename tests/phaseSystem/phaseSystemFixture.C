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

    fvScalarMatrix pEqn(-fvm::laplacian(rAUVf, p_rgh));
    pEqn.solve();

    fluid.phi() = pEqn.flux();
    const surfaceScalarField mSfGradp(fluid.phi()/rAUf);

    forAll(fluid.movingPhases(), movingi)
    {
        phaseModel& phase = fluid.movingPhases()[movingi];
        const label i = phase.index();
        const surfaceScalarField mf(max(alphafs[i], phase.residualAlpha()));

        phase.phiRef() = C[i]*mSfGradp/mf;
        phase.alphaPhiRef() = alphafs[i]*phase.phi();
        phase.alphaRhoPhiRef() =
            fvc::interpolate(phase.rho())*phase.alphaPhi();
    }
}


} // End namespace test
} // End namespace Foam
