/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Darcy's law through the pressure-equation services: a linear core with
    a fixed pressure drop, one mobile phase; the phase momentum matrix, the
    face coefficients of setAUfs and the Laplacian of "rAUVf" give the flux
    k kr/mu dp/L A, and the pressure falls linearly.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "fvMatrices.H"
#include "fvm.H"
#include "fvc.H"
#include "byDt.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::foamTestCase;
using Foam::test::waterOilRockCase;

TEST(DarcyFlow, linearCoreGivesDarcysFlux)
{
    boxSpec b;
    b.nx = 8;
    b.Lx = 4;
    b.Ly = b.Lz = 0.5;
    waterOilRockCase c(b);

    // Water only (saturation 1: kr = krMax = 0.3), permeability 1e-13 m2
    // along x
    c.edit("0/alpha.water", "uniform 0.06", "uniform 0.2");
    c.edit("0/alpha.oil", "uniform 0.14", "uniform 0");

    phaseSystem& fluid = c.fluid();
    fvMesh& mesh = c.mesh();
    mesh.setFluxRequired("p_rgh");
    c.time().setDeltaT(100);
    ++c.time();

    const double pIn = 2.01e7, pOut = 2e7, L = 4, A = 0.25;
    volScalarField p_rgh
    (
        IOobject("p_rgh", c.time().timeName(), mesh),
        mesh,
        dimensionedScalar("p", dimPressure, pOut),
        "zeroGradient"
    );
    // Fixed pressures at xmin (patch 0) and xmax (patch 1)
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

    const label n = fluid.phases().size();
    PtrList<surfaceScalarField> alphafs(n), AUfs(n);
    PtrList<fvVectorMatrix> UEqns(n);

    autoPtr<phaseSystem::momentumTransferTable> Ut(fluid.momentumTransfer());
    forAll(fluid.phases(), phasei)
    {
        phaseModel& phase = fluid.phases()[phasei];
        alphafs.set(phasei, new surfaceScalarField("alphaf", fvc::interpolate(phase)));
        if (!phase.stationary())
        {
            UEqns.set(phasei, new fvVectorMatrix(phase.UEqn() == *(*Ut)[phase.name()]));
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

    // No gravity, no capillarity, fluid at rest: the predicted flux is 0
    fvScalarMatrix pEqn(-fvm::laplacian(rAUVf, p_rgh));
    pEqn.solve();

    const surfaceScalarField phi(pEqn.flux());
    const surfaceScalarField mSfGradp(phi/rAUf);

    phaseModel& water = fluid.phases()["water"];
    const surfaceScalarField mf(max(alphafs[0], water.residualAlpha()));
    const surfaceScalarField alphaPhi
    (
        alphafs[0]*(C[0]*mSfGradp)/mf
    );

    const double q = 1e-13*0.3/1e-3*(pIn - pOut)/L*A;
    forAll(alphaPhi, facei)
    {
        EXPECT_NEAR(alphaPhi[facei], q, 1e-6*q) << facei;
        EXPECT_NEAR(phi[facei], q, 1e-6*q) << facei;
    }

    // The oil, immobile, carries (next to) nothing
    const surfaceScalarField oilFlux(C[1]*mSfGradp);
    EXPECT_LT(gMax(mag(oilFlux.primitiveField())), 1e-12*q);

    forAll(p_rgh, celli)
    {
        const double x = mesh.C()[celli].x();
        EXPECT_NEAR(p_rgh[celli], pIn - (pIn - pOut)*x/L, 1e-6);
    }
}
