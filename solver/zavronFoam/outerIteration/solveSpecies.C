/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::solveSpecies()
{
    autoPtr<phaseSystem::speciesTransferTable> speciesTransferPtr
    (
        fluid_.speciesTransfer()
    );
    phaseSystem::speciesTransferTable& speciesTransfer = speciesTransferPtr();

    fluid_.prepareSpecies();

    const bool finalIter =
        mesh_.data::lookupOrDefault<bool>("finalIteration", false);

    for (phaseModel& phase : fluid_.multicomponentPhases())
    {
        UPtrList<volScalarField>& Y = phase.activeSpecies();
        const volScalarField& alpha = phase;
        const tmp<volScalarField> trho(phase.rho());
        const volScalarField& rho = trho();

        forAll(Y, i)
        {
            volScalarField& Yi = Y[i];

            fvScalarMatrix YiEqn
            (
                phase.YiEqn(Yi)
             ==
                *speciesTransfer[Yi.name()]
              + fvModels_.source(alpha, rho, Yi)
            );

            YiEqn.relax();
            YiEqn.solve(mesh_.solver(finalIter ? "YiFinal" : "Yi"));
        }
    }

    fluid_.correctSpecies();
}


// ************************************************************************* //
