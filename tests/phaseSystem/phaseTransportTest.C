/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Phase-fraction transport of phaseSystem::solve on a closed box: phase
    mass conserved to round-off with the fluxes it returns, fractions kept
    non-negative under fluxes far beyond a cell's content, the fvModels
    mass sources of a phase's density field taken in; the boundary flux
    and the flux correction after a mesh change.

\*---------------------------------------------------------------------------*/

#include "phaseSystemFixture.H"
#include "fvModels.H"
#include "fvMatrices.H"
#include "fvcDiv.H"
#include "addToRunTimeSelectionTable.H"
#include "pimpleControl.H"

#include <gtest/gtest.h>

using namespace Foam;
using Foam::test::boxSpec;
using Foam::test::waterOilRockCase;

namespace Foam
{
namespace fv
{

//- Adds "rate" kg/s of mass (negative: removes) in cell "cell" to the
//  equation of the density field "field"
class testMassSource
:
    public fvModel
{
    word field_;
    label cell_;
    scalar rate_;

public:

    TypeName("testMassSource");

    testMassSource
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh),
        field_(coeffs().get<word>("field")),
        cell_(coeffs().get<label>("cell")),
        rate_(coeffs().get<scalar>("rate"))
    {}

    virtual wordList addSupFields() const
    {
        return wordList(1, field_);
    }

    virtual void addSup
    (
        const volScalarField&,
        fvMatrix<scalar>& eqn,
        const word&
    ) const
    {
        // The physical source is diag*psi - source
        eqn.source()[cell_] -= rate_;
    }
};

defineTypeNameAndDebug(testMassSource, 0);
addToRunTimeSelectionTable(fvModel, testMassSource, dictionary);

} // End namespace fv
} // End namespace Foam


namespace
{

boxSpec row()
{
    boxSpec b;
    b.nx = 4;
    b.Lx = 4;
    return b;
}

//- Mass of a phase
double mass(const phaseModel& phase)
{
    return gSum
    (
        phase.primitiveField()*phase.rho()().primitiveField()
       *phase.mesh().V().field()
    );
}

//- Set the internal mass fluxes of a phase, as a pressure step would
void setFlux(phaseModel& phase, const scalarList& F)
{
    surfaceScalarField& alphaRhoPhi = phase.alphaRhoPhiRef();
    surfaceScalarField& alphaPhi = phase.alphaPhiRef();
    const scalar rho = phase.rho()()[0];
    forAll(F, facei)
    {
        alphaRhoPhi[facei] = F[facei];
        alphaPhi[facei] = F[facei]/rho;
    }
    const_cast<phaseSystem&>(phase.fluid()).correctKinematics();
}

void advance(waterOilRockCase& c, phaseSystem& fluid)
{
    forAll(fluid.phases(), phasei)
    {
        fluid.phases()[phasei].oldTime();
    }
    c.time().setDeltaT(2);
    ++c.time();
}

} // End anonymous namespace


TEST(phaseTransport, conservesMassAndStaysNonNegative)
{
    waterOilRockCase c(row());
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];

    // Water leaves cell 0 at ten times its content per step; oil moves
    // back and forth
    const double mw0 = mass(water);
    const double mo0 = mass(oil);
    setFlux(water, scalarList({600, -5, 20}));
    setFlux(oil, scalarList({-30, 40, -900}));

    const scalarField alphaW0(water.primitiveField());
    const scalarField rhoW(water.rho()().primitiveField());

    fluid.solve();

    EXPECT_NEAR(mass(water), mw0, 1e-12*mw0);
    EXPECT_NEAR(mass(oil), mo0, 1e-12*mo0);

    for (const phaseModel* phase : {&water, &oil})
    {
        EXPECT_GE(gMin(phase->primitiveField()), 0) << phase->name();
    }
    // Cell 0 cannot give ten times its content: it gives all it holds
    EXPECT_EQ(water[0], 0);
    EXPECT_NEAR
    (
        water.alphaRhoPhi()()[0],
        alphaW0[0]*rhoW[0]*1/2,
        1e-12*rhoW[0]
    );

    // Cell by cell: the change of mass is the net inflow of the returned
    // mass fluxes
    const scalarField divF
    (
        fvc::div(water.alphaRhoPhi())().primitiveField()
    );
    forAll(water, celli)
    {
        const double dm = rhoW[celli]*(water[celli] - alphaW0[celli])/2;
        EXPECT_NEAR(dm, -divF[celli], 1e-9*rhoW[celli]) << celli;
    }

    // The rock does not move
    EXPECT_EQ(fluid.phases()["rock"][0], 0.8);
}


TEST(phaseTransport, takesInTheMassSourcesOfTheDensityField)
{
    waterOilRockCase c(row());
    c.write
    (
        "constant/fvModels",
        Foam::test::foamTestCase::header("dictionary", "fvModels", "constant")
      + "injector { type testMassSource; field thermo:rho.water; cell 1;"
        " rate 3; }\n"
        "producer { type testMassSource; field thermo:rho.oil; cell 2;"
        " rate -10; }\n"
        "overdrawn { type testMassSource; field thermo:rho.oil; cell 3;"
        " rate -500; }\n"
    );
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    phaseModel& oil = fluid.phases()["oil"];

    const double mw0 = mass(water);
    const double alphaO2 = oil[2];

    fluid.solve();

    // Injection and production: exactly the rate times the step
    EXPECT_NEAR(mass(water) - mw0, 3*2, 1e-9);
    const double rhoO = 850;
    EXPECT_NEAR(oil[2], alphaO2 - 10*2/rhoO, 1e-14);

    // A sink beyond the content empties the cell and no more
    EXPECT_EQ(oil[3], 0);

    // The continuity error accounts for the sources
    fluid.correctContinuityError();
    EXPECT_LT(gMax(mag(water.continuityError().primitiveField())), 1e-9);
}


TEST(phaseTransport, boundaryFluxAndFluxCorrection)
{
    waterOilRockCase c(row());
    c.edit("0/U.water", "internalField   uniform (0 0 0)",
        "internalField   uniform (1e-3 0 0)");
    phaseSystem& fluid = c.fluid();
    const fvMesh& mesh = c.mesh();
    phaseModel& water = fluid.phases()["water"];

    // Fixed-value velocity patches impose the boundary flux
    water.URef().boundaryFieldRef()[0] == vector(2e-3, 0, 0);
    water.phiRef().boundaryFieldRef()[0] == 7.0;
    fluid.correctBoundaryFlux();
    EXPECT_NEAR
    (
        water.phi()().boundaryField()[0][0],
        -2e-3*mesh.magSf().boundaryField()[0][0],
        1e-18
    );
    water.URef().boundaryFieldRef()[0] == vector::zero;

    // After a mesh change the fluxes are made divergence free
    volScalarField p_rgh
    (
        IOobject("p_rgh", "0", mesh),
        mesh,
        dimensionedScalar("p", dimPressure, 0),
        "zeroGradient"
    );
    pimpleControl pimple(c.mesh());
    const pressureReference pressureReference
    (
        p_rgh,
        mesh.solutionDict().subDict("PIMPLE"),
        false
    );

    fluid.meshUpdate();
    fluid.correctPhi(p_rgh, tmp<volScalarField>(), pressureReference, pimple);

    const tmp<volScalarField> divPhi(fvc::div(fluid.phi()));
    EXPECT_LT(gMax(mag(divPhi().primitiveField())), 1e-10);

    // The phase fluxes add up to the total
    surfaceScalarField sum(0*fluid.phi());
    forAll(fluid.movingPhases(), movingi)
    {
        sum += fluid.movingPhases()[movingi].alphaPhi();
    }
    EXPECT_LT(gMax(mag(sum.primitiveField() - fluid.phi().primitiveField())), 1e-12);
}


TEST(phaseTransport, singleMovingPhaseFillsThePoreSpace)
{
    // Water alone in rock of porosity 0.2, started short of filling the
    // pores and moved by fluxes that do not balance: its fraction is the
    // porosity whatever the fluxes
    waterOilRockCase c(row());
    c.write
    (
        "constant/phaseProperties",
        Foam::test::foamTestCase::header
        (
            "dictionary", "phaseProperties", "constant"
        )
      + "phases (water rock);\n"
        "water { type moving; residualAlpha 1e-6; }\n"
        "rock { type stationary; residualAlpha 1e-6;"
        " invK { type constant; } }\n"
        "relativePermeability ( (water in rock)"
        " { type Corey; Smin 0; Smax 1; krMax 1; n 1; } );\n"
    );
    c.edit("0/alpha.water", "uniform 0.06", "uniform 0.15");
    phaseSystem& fluid = c.fluid();
    advance(c, fluid);

    phaseModel& water = fluid.phases()["water"];
    setFlux(water, scalarList({600, -5, 20}));

    fluid.solve();

    forAll(water, celli)
    {
        EXPECT_NEAR(water[celli], 0.2, 1e-15) << celli;
    }
}
