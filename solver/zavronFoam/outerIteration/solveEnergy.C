/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::solveEnergy()
{
    for (label corr = 0; corr < nEnergyCorrectors_; ++corr)
    {
        fluid_.correctEnergyTransport();

        autoPtr<phaseSystem::heatTransferTable> heatTransferPtr
        (
            fluid_.heatTransfer()
        );
        phaseSystem::heatTransferTable& heatTransfer = heatTransferPtr();

        for (phaseModel& phase : fluid_.anisothermalPhases())
        {
            const volScalarField& alpha = phase;
            const tmp<volScalarField> trho(phase.rho());
            const tmp<volVectorField> tU(phase.U());
            const volScalarField& rho = trho();
            volScalarField& he = phase.thermoRef().he();

            fvScalarMatrix EEqn
            (
                phase.heEqn()
             ==
                *heatTransfer[phase.name()]
              + alpha*rho*(tU() & f_.g)
              + fvModels_.source(alpha, rho, he)
            );

            EEqn.relax();
            fvConstraints_.constrain(EEqn);
            EEqn.solve();
            fvConstraints_.constrain(phase.thermoRef().he());
        }

        fluid_.correctThermo();
        fluid_.correctContinuityError();
    }

    for (const phaseModel& phase : fluid_.phases())
    {
        if (!phase.isothermal())
        {
            const volScalarField& T = phase.thermo().T();

            Info<< phase.name() << " min/max T "
                << min(T).value() << " - " << max(T).value() << endl;
        }
    }
}


// ************************************************************************* //
