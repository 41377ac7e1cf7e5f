/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystem.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField>
Foam::phaseSystem::totalConductance() const
{
    PtrList<surfaceScalarField> Lambdas(phaseModels_.size());
    PtrList<surfaceVectorField> LambdaVecs(phaseModels_.size());
    conductances(Lambdas, LambdaVecs);

    tmp<surfaceScalarField> tLambda
    (
        surfaceScalarField::New
        (
            "LambdaT",
            mesh_,
            dimensionedScalar("zero", dimTime/dimDensity, Zero)
        )
    );
    for (const phaseModel& phase : movingPhaseModels_)
    {
        tLambda.ref() += Lambdas[phase.index()];
    }

    return tLambda;
}


Foam::tmp<Foam::scalarField> Foam::phaseSystem::connectionMobility
(
    const wellConnections& connections
) const
{
    const labelList& cells = connections.cells();
    tmp<scalarField> tL(new scalarField(cells.size(), Zero));
    scalarField& L = tL.ref();

    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        const scalarField& factors = connections.phaseFactors(movingi);

        forAll(stationaryPhaseModels_, stationaryi)
        {
            const porousModel& model = lookupSubModel<porousModel>
            (
                orderedPhasePair(phase, stationaryPhaseModels_[stationaryi])
            );

            L +=
                factors
               *connections.rockIndices()[stationaryi]
               *model.mobility(cells, 0);
        }
    }

    return tL;
}


// ************************************************************************* //
