/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverMultiComponent.H"
#include "wellMassSourceMultiComponent.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellSolverMultiComponent, 0);
    addToRunTimeSelectionTable(fvModel, wellSolverMultiComponent, dictionary);
}
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

void Foam::fv::wellSolverMultiComponent::writeRegionRates
(
    const phaseModel& phase,
    const scalarField& q
)
{
    wellMassSource::sourcesTable& table = nearWellSource_.sourcesRef();
    const labelList& cells = well_->connectionCells();

    writeRateEntry(*table[wellPhase(phase).name()], q);

    // The species leave with their phase, at the reservoir's fractions
    for (const volScalarField& Yi : phase.Y())
    {
        writeRateEntry(*table[Yi.name()], q*scalarField(Yi, cells));
    }
}


void Foam::fv::wellSolverMultiComponent::setSpeciesRates
(
    const phaseModel& phase,
    const scalarField& rates
)
{
    // A producer's species leave with their phase at the reservoir's
    // fractions
    const labelList& cells = well_->connectionCells();
    for (const volScalarField& Yi : phase.Y())
    {
        sources_.speciesRates(Yi.name()) = rates*scalarField(Yi, cells);
    }
}


void Foam::fv::wellSolverMultiComponent::setReservoirRates
(
    const phaseModel& phase,
    const scalarField& rates
)
{
    wellSolver::setReservoirRates(phase, rates);

    if (producer())
    {
        setSpeciesRates(phase, rates);
    }
}


Foam::scalar Foam::fv::wellSolverMultiComponent::injectionCap
(
    const scalarField&
) const
{
    return 1;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellSolverMultiComponent::wellSolverMultiComponent
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    wellSolver
    (
        name,
        modelType,
        dict,
        mesh,
        wellMassSourceMultiComponent::typeName,
        // Only a producer's region solves its fractions and species
        {
            readWellType(modelType, dict) == wellType::producer,
            readWellType(modelType, dict) == wellType::producer
        }
    )
{}


// ************************************************************************* //
