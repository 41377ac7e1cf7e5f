/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The multicomponent well solver, one coupling step in-process: a
    producer of an oil of mass fractions 0.2 and 0.8 gives its region the
    species at those fractions of the phase's rate, and the reservoir's
    species equations lose them at those fractions of the phase's rate.

\*---------------------------------------------------------------------------*/

#include "wellRegionCase.H"
#include "reservoirObjects.H"
#include "wellMassSource.H"
#include "fvMatrices.H"

#include <gtest/gtest.h>

using namespace Foam;
using namespace Foam::test;


TEST(wellSolverMultiComponent, producerGivesItsSpeciesAtTheReservoirsFractions)
{
    const phaseSpec oil(oilPhase(0.75));
    const std::vector<phaseSpec> phases(inRock({oil}));

    wellRegionCase c(5, 10, 2, phases, 1e7, 9e6);
    c.fixOuterPressure(1e7);
    c.addSpecies(oil, {{"C1", 16, 0.2, 0}, {"C10", 142, 0.8, 1}});
    c.useMultiComponentSources();
    c.writeWellSolver("", "wellSolverMultiComponent");

    reservoirObjects reservoir(c);
    fvModels& models = reservoir.models();
    c.time()++;
    models.correct();

    // The region takes what the reservoir's transport gives
    reservoir.fluid().solve();

    // The region's table: the species entries at 0.2 and 0.8 of the
    // phase's
    const fv::wellMassSource::sourcesTable& table =
        reservoir.region("well").lookupObject<fv::wellMassSource>
        (
            "wellMassSourceMultiComponent.nearWell"
        ).sources();

    const scalar q = (*table["oil"])[0];
    ASSERT_GT(q, 0);
    EXPECT_NEAR((*table["C1.oil"])[0], 0.2*q, 1e-12*q);
    EXPECT_NEAR((*table["C10.oil"])[0], 0.8*q, 1e-12*q);

    // The reservoir's species sources at 0.2 and 0.8 of the phase's rate
    const label w = c.wellCell();
    const scalar rate =
        c.mesh().lookupObject<volScalarField>("producer.oil")[w];
    ASSERT_LT(rate, 0);

    const phaseModel& phase = reservoir.fluid().phases()["oil"];
    const tmp<volScalarField> trho(phase.thermo().rho());
    for (const label speciei : {0, 1})
    {
        const volScalarField& Y = phase.Y()[speciei];
        const tmp<fvScalarMatrix> tS(models.source(phase, trho(), Y));
        const scalar source =
            (tS().hasDiag() ? tS().diag()[w]*Y[w] : 0) - tS().source()[w];

        EXPECT_NEAR(source, Y[w]*rate, 1e-12*mag(rate)) << Y.name();
    }
}


// ************************************************************************* //
