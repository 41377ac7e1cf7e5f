/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverBase.H"
#include "fvMatrices.H"
#include "basicSpecieMixture.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellSolverBase, 0);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

//- angTotal/360, with angTotal in (0, 360]
Foam::scalar sectorFraction(const Foam::dictionary& dict)
{
    const Foam::scalar angTotal = dict.get<Foam::scalar>("angTotal");

    if (!(angTotal > 0 && angTotal <= 360))
    {
        FatalIOErrorInFunction(dict)
            << "angTotal " << angTotal << " is not an angle in (0, 360]"
            << " degrees" << Foam::exit(Foam::FatalIOError);
    }

    return angTotal/360;
}

} // End anonymous namespace


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::fv::wellMassSource& Foam::fv::wellSolverBase::regionSource
(
    const word& sourceType,
    const word& keyword
) const
{
    const word entryName(coeffs().get<word>(keyword));
    const fvMesh& regionMesh = region_.mesh();

    wellMassSource* sourcePtr =
        regionMesh.getObjectPtr<wellMassSource>
        (
            IOobject::groupName(sourceType, entryName)
        );

    if (!sourcePtr)
    {
        FatalIOErrorInFunction(coeffs())
            << keyword << " " << entryName << ": the fvModels of the well"
            << " region " << regionMesh.name() << " have no " << sourceType
            << " entry " << entryName << exit(FatalIOError);
    }

    return *sourcePtr;
}


const Foam::phaseModel& Foam::fv::wellSolverBase::wellPhase
(
    const phaseModel& phase
) const
{
    return region_.fluid().phases()[phase.name()];
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::connectionMean
(
    const UList<scalar>& field
) const
{
    const labelListList& wellCells = well_->connectionWellCells();

    tmp<scalarField> tmean(new scalarField(wellCells.size(), Zero));
    scalarField& mean = tmean.ref();

    forAll(wellCells, i)
    {
        forAll(wellCells[i], k)
        {
            mean[i] += weights_[i][k]*field[wellCells[i][k]];
        }
    }

    return tmean;
}


void Foam::fv::wellSolverBase::writeRateEntry
(
    scalarField& entry,
    const UList<scalar>& q,
    const UList<scalar>* factor
) const
{
    const labelListList& wellCells = well_->connectionWellCells();
    const labelListList& indices = well_->connectionSourceIndices();

    SubList<scalar>(entry, well_->wellCells().size()) = Zero;

    forAll(indices, i)
    {
        forAll(indices[i], k)
        {
            entry[indices[i][k]] -=
                weights_[i][k]*q[i]
               *(factor ? (*factor)[wellCells[i][k]] : scalar(1));
        }
    }
}


void Foam::fv::wellSolverBase::setRates
(
    const phaseModel& phase,
    const UList<scalar>& q
)
{
    volScalarField& rate = *massRateFields_[phase.name()];
    const labelList& cells = well_->connectionCells();

    forAll(cells, i)
    {
        rate[cells[i]] = q[i];
    }
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::connectionRates
(
    const word& phaseName
) const
{
    return tmp<scalarField>
    (
        new scalarField
        (
            massRateFields_[phaseName]->primitiveField(),
            well_->connectionCells()
        )
    );
}


void Foam::fv::wellSolverBase::warnNoValue(const word& fieldName) const
{
    WarningInFunction
        << "No value supplied for field " << fieldName << " in "
        << type() << " fvModel " << name() << endl;
}


void Foam::fv::wellSolverBase::addSupType
(
    fvMatrix<scalar>& eqn,
    const word& fieldName
) const
{
    const word phaseName(IOobject::group(fieldName));

    if (fieldName == *sourceFieldNames_[phaseName])
    {
        nearWellSource::addDensitySource
        (
            eqn,
            well_->connectionCells(),
            connectionRates(phaseName)(),
            pReservoir_,
            pWellEffective_,
            dpLimited_
        );
    }
    else if (speciesMassRates_.found(fieldName))
    {
        nearWellSource::addValueSource
        (
            eqn,
            well_->connectionCells(),
            *speciesMassRates_[fieldName],
            scalar(1)
        );
    }
    else
    {
        addGeneralSupType<scalar>(eqn, fieldName);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellSolverBase::wellSolverBase
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh,
    const word& sourceType,
    const outerIteration::wellRegionSteps& steps
)
:
    fvModel(name, modelType, dict, mesh),
    reservoirFluid_
    (
        mesh.lookupObject<phaseSystem>(phaseSystem::propertiesName)
    ),
    fieldValues_(),
    sourceFieldNames_(),
    region_(coeffs(), mesh, steps),
    well_(wellModel::New(coeffs(), mesh, region_.mesh())),
    sectorFraction_(::sectorFraction(coeffs())),
    nearWellSource_(regionSource(sourceType, "nearWellZone")),
    weights_(well_->connectionCells().size()),
    entryWeights_(well_->wellCells().size(), Zero),
    dpLimited_(well_->connectionCells().size(), Zero),
    pReservoir_(well_->connectionCells().size(), Zero),
    pWellEffective_(well_->connectionCells().size(), Zero),
    massRateFields_(),
    speciesMassRates_()
{
    // Entry s of the source model's table belongs to its cell s and to
    // the well cell s of the description: they must be the same cells
    if
    (
        returnReduce
        (
            nearWellSource_.cells() != well_->wellCells(),
            orOp<bool>()
        )
    )
    {
        FatalIOErrorInFunction(coeffs())
            << "nearWellZone " << nearWellSource_.name() << ": the "
            << nearWellSource_.cells().size() << " cells of the near-well"
            << " source model are not the " << well_->wellCells().size()
            << " well cells (wellCells) of the well description, in the"
            << " same order" << exit(FatalIOError);
    }

    // Normalised weights, and the raw weights that reach each entry
    const labelListList& indices = well_->connectionSourceIndices();
    const List<scalarList>& rawWeights = well_->connectionWeights();
    forAll(weights_, i)
    {
        weights_[i] = rawWeights[i];
        weights_[i] /= sum(weights_[i]);

        forAll(indices[i], k)
        {
            entryWeights_[indices[i][k]] += rawWeights[i][k];
        }
    }

    nearWellSource::readFieldValues(coeffs(), fieldValues_);
    nearWellSource::densityFieldNames(reservoirFluid_, sourceFieldNames_);

    // The region holds, for every reservoir moving phase, a moving phase
    // of its name with the species of the reservoir phase
    const phaseSystem& wellFluid = region_.fluid();
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        const phaseModel* wellPhasePtr =
            wellFluid.phases().found(phase.name())
          ? &wellFluid.phases()[phase.name()]
          : nullptr;

        if (!wellPhasePtr || wellPhasePtr->stationary())
        {
            FatalIOErrorInFunction(wellFluid)
                << "The well region " << region_.mesh().name()
                << " has no moving phase " << phase.name()
                << ", a moving phase of the reservoir: its phases are "
                << wellFluid.phases().toc() << exit(FatalIOError);
        }

        for (const volScalarField& Yi : phase.Y())
        {
            const word specie(IOobject::member(Yi.name()));

            if
            (
                wellPhasePtr->pure()
             || !wellPhasePtr->composition().species().found(specie)
            )
            {
                FatalIOErrorInFunction(wellPhasePtr->thermo())
                    << "Phase " << phase.name() << " of the well region "
                    << region_.mesh().name() << " has no species " << specie
                    << " of the reservoir's phase " << phase.name()
                    << exit(FatalIOError);
            }

            speciesMassRates_.insert
            (
                Yi.name(),
                autoPtr<scalarField>
                (
                    new scalarField(well_->connectionCells().size(), Zero)
                )
            );
        }

        massRateFields_.insert
        (
            phase.name(),
            autoPtr<volScalarField>
            (
                new volScalarField
                (
                    IOobject
                    (
                        IOobject::groupName(this->name(), phase.name()),
                        mesh.time().timeName(),
                        mesh,
                        IOobject::NO_READ,
                        IOobject::NO_WRITE
                    ),
                    mesh,
                    dimensionedScalar("zero", dimMass/dimTime, Zero)
                )
            )
        );
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::wellSolverBase::addSupFields() const
{
    return fieldValues_.toc();
}


bool Foam::fv::wellSolverBase::addsSupToField(const word& fieldName) const
{
    switch
    (
        nearWellSource::classify(fieldName, sourceFieldNames_, fieldValues_)
    )
    {
        case nearWellSource::fieldKind::noPhase:
            return false;

        case nearWellSource::fieldKind::unlisted:
            if (speciesMassRates_.found(fieldName))
            {
                return true;
            }
            warnNoValue(fieldName);
            return false;

        default:
            return true;
    }
}


defineNearWellAddSup(wellSolverBase, scalar, addSupType)
defineNearWellAddSup(wellSolverBase, vector, addGeneralSupType)
defineNearWellAddSup(wellSolverBase, sphericalTensor, addGeneralSupType)
defineNearWellAddSup(wellSolverBase, symmTensor, addGeneralSupType)
defineNearWellAddSup(wellSolverBase, tensor, addGeneralSupType)


void Foam::fv::wellSolverBase::updateMesh(const mapPolyMesh&)
{}


bool Foam::fv::wellSolverBase::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        nearWellSource::readFieldValues(coeffs(), fieldValues_);
        return true;
    }

    return false;
}


// ************************************************************************* //
