/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "dynamicFvMesh.H"
#include "dynamicMeshTools.H"
#include "inputRange.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::outerIteration::outerIteration
(
    fvMesh& mesh,
    phaseSystem& fluid,
    pimpleFlowControl& pimple,
    fvModels& models,
    fvConstraints& constraints,
    const fields& flds,
    const pressureReference& pressureReference,
    const bool faceMomentum,
    const bool LTS
)
:
    mesh_(mesh),
    dynamicMesh_(dynamic_cast<dynamicFvMesh*>(&mesh)),
    fluid_(fluid),
    pimple_(pimple),
    fvModels_(models),
    fvConstraints_(constraints),
    f_(flds),
    pressureReference_(pressureReference),
    faceMomentum_(faceMomentum),
    LTS_(LTS),
    wellRegion_(false),
    steps_{true, true},
    nEnergyCorrectors_(1),
    correctPhi_(meshIsDynamic(mesh)),
    checkMeshCourantNo_(false),
    solvedSweptVolumes_()
{
    read();

    // A continued run of a moving mesh: its total flux was solved with the
    // mesh flux read with it
    recordMeshMotion();
}


Foam::outerIteration::outerIteration
(
    fvMesh& mesh,
    phaseSystem& fluid,
    pimpleFlowControl& pimple,
    fvModels& models,
    fvConstraints& constraints,
    const fields& flds,
    const pressureReference& pressureReference,
    const bool LTS,
    const wellRegionSteps& steps
)
:
    mesh_(mesh),
    dynamicMesh_(nullptr),
    fluid_(fluid),
    pimple_(pimple),
    fvModels_(models),
    fvConstraints_(constraints),
    f_(flds),
    pressureReference_(pressureReference),
    faceMomentum_(true),
    LTS_(LTS),
    wellRegion_(true),
    steps_(steps),
    nEnergyCorrectors_(1),
    correctPhi_(false),
    checkMeshCourantNo_(false),
    solvedSweptVolumes_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::read()
{
    if (wellRegion_)
    {
        return;
    }

    const dictionary& pimpleDict = pimple_.dict();

    nEnergyCorrectors_ = readInRangeOrDefault<label>
    (
        pimpleDict, "nEnergyCorrectors", 1, inputRange::nonNegative()
    );
    correctPhi_ = pimpleDict.lookupOrDefault("correctPhi", correctPhi_);
    checkMeshCourantNo_ =
        pimpleDict.lookupOrDefault("checkMeshCourantNo", checkMeshCourantNo_);
}


void Foam::outerIteration::solveOuterIteration()
{
    if (flow())
    {
        if
        (
            !wellRegion_
         && (pimple_.firstIter() || pimple_.moveMeshOuterCorrectors())
        )
        {
            moveMesh();
        }

        // A fresh start: the pressure and the fluxes of the start fields
        // first, with the models corrected to them (a correction that is
        // not the final one of the step), so that the first transport moves
        // the phases with the fluxes and sources of a pressure solution. A
        // well region does so at the start of every step: its well solver
        // has given it new rates, which many times its volume may pass in
        // a step, and its first transport is to move them with the fluxes
        // that take them
        if
        (
            (
                !fluid_.fluxesSolved()
             || (wellRegion_ && pimple_.firstIter())
            )
         && steps_.phaseFractions
        )
        {
            if (correctModels())
            {
                const bool final = fluid_.finalOuterIteration();
                fluid_.finalOuterIteration() = false;
                fvModels_.correct();
                fluid_.finalOuterIteration() = final;
            }

            solveFlow();
        }

        if (correctModels())
        {
            fvModels_.correct();
        }

        if (steps_.phaseFractions)
        {
            fluid_.solve();

            // A transport that failed leaves the step to be cut: nothing
            // more is solved on its fractions
            if (!fluid_.transportConverged())
            {
                return;
            }
        }
        fluid_.correct();
        fluid_.correctContinuityError();

        if (pimple_.thermophysics() && steps_.species)
        {
            solveSpecies();
        }

        solveFlow();

        if (!wellRegion_ && pimple_.turbCorr())
        {
            fluid_.correctTurbulence();
        }
    }
    else
    {
        // The mesh does not move in this branch, whatever it did before
        mesh_.moving(false);
        solvedSweptVolumes_.clear();

        if (pimple_.models())
        {
            fvModels_.correct();
        }

        if (pimple_.thermophysics())
        {
            fluid_.solve();
            fluid_.correct();
            fluid_.correctContinuityError();

            solveSpecies();
            solveEnergy();

            // Without a pressure solution p_rgh and its boundary gradients
            // stay: the pressure parts of the compressibility vanish and
            // each phase gets the dilatation rate of its density change,
            // its sources and its mass transfer
            holdPressureBoundaries();

            PtrList<fvScalarMatrix> compressibilityMatrices
            (
                assembleCompressibility()
            );
            updateDilatation(compressibilityMatrices);
        }
    }
}


void Foam::outerIteration::solveFlow()
{
    PtrList<fvVectorMatrix> UEqns(assembleMomentum());

    if (pimple_.thermophysics() && fluid_.fluxesSolved())
    {
        solveEnergy();
    }

    if (faceMomentum_)
    {
        solvePressureFace(UEqns);
    }
    else
    {
        solvePressure(UEqns);
    }
    recordMeshMotion();

    fluid_.correctKinematics();
}


// ************************************************************************* //
