/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::PtrList<Foam::fvVectorMatrix> Foam::outerIteration::assembleMomentum()
{
    PtrList<fvVectorMatrix> UEqns(fluid_.phases().size());

    autoPtr<phaseSystem::momentumTransferTable> momentumTransferPtr;

    if (faceMomentum_)
    {
        // The cell-form transfer runs first in both forms; its table is
        // not needed here
        fluid_.momentumTransfer();
        momentumTransferPtr = fluid_.faceMomentumTransfer();
    }
    else
    {
        momentumTransferPtr = fluid_.momentumTransfer();
    }

    phaseSystem::momentumTransferTable& momentumTransfer =
        momentumTransferPtr();

    for (phaseModel& phase : fluid_.movingPhases())
    {
        const volScalarField& alpha = phase;
        const tmp<volScalarField> trho(phase.rho());
        volVectorField& U = phase.URef();

        UEqns.set
        (
            phase.index(),
            new fvVectorMatrix
            (
                (faceMomentum_ ? phase.UfEqn() : phase.UEqn())
             ==
                *momentumTransfer[phase.name()]
              + fvModels_.source(alpha, trho(), U)
            )
        );

        fvVectorMatrix& UEqn = UEqns[phase.index()];

        UEqn.relax();
        fvConstraints_.constrain(UEqn);
        U.correctBoundaryConditions();
        fvConstraints_.constrain(U);
    }

    return UEqns;
}


// ************************************************************************* //
