/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellMassSourceMultiComponent.H"
#include "fvMatrices.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellMassSourceMultiComponent, 0);
    addToRunTimeSelectionTable
    (
        fvModel,
        wellMassSourceMultiComponent,
        dictionary
    );
}
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

void Foam::fv::wellMassSourceMultiComponent::addSupType
(
    fvMatrix<scalar>& eqn,
    const word& fieldName
) const
{
    const word phaseName(IOobject::group(fieldName));

    if
    (
        fieldName != *sourceFieldNames_[phaseName]
     && species_.found(fieldName)
    )
    {
        // The entry is the species mass rate of the phase's inflow
        addSpeciesSource(eqn, fieldName, *sources_[fieldName]);
    }
    else
    {
        wellMassSource::addSupType(eqn, fieldName);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellMassSourceMultiComponent::wellMassSourceMultiComponent
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    wellMassSource(typeName, name, modelType, dict, mesh),
    species_()
{
    for (const phaseModel& phase : fluid_.movingPhases())
    {
        if (!phase.pure())
        {
            for (const volScalarField& Yi : phase.Y())
            {
                species_.append(Yi.name());
            }
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::fv::wellMassSourceMultiComponent::addsSupToField
(
    const word& fieldName
) const
{
    switch
    (
        nearWellSource::classify(fieldName, sourceFieldNames_, fieldValues_)
    )
    {
        case nearWellSource::fieldKind::noPhase:
            return false;

        case nearWellSource::fieldKind::unlisted:
            if (species_.found(fieldName))
            {
                return true;
            }
            warnNoValue(fieldName);
            return false;

        default:
            return true;
    }
}


// ************************************************************************* //
