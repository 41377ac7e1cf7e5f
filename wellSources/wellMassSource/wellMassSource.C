/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellMassSource.H"
#include "fvMatrices.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellMassSource, 0);
    addToRunTimeSelectionTable(fvModel, wellMassSource, dictionary);
}
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

void Foam::fv::wellMassSource::readCoeffs()
{
    nearWellSource::readFieldValues(coeffs(), fieldValues_);
}


void Foam::fv::wellMassSource::checkCells() const
{
    const label n = sources_["pw"]->size();

    if (set_.cells().size() != n)
    {
        FatalErrorInFunction
            << type() << " fvModel " << name() << " now selects "
            << set_.cells().size() << " cells, but its sources table has "
            << n << " entries per field" << nl
            << "The cells of a near-well source model cannot change."
            << exit(FatalError);
    }
}


void Foam::fv::wellMassSource::warnNoValue(const word& fieldName) const
{
    WarningInFunction
        << "No value supplied for field " << fieldName << " in "
        << type() << " fvModel " << endl;
}


void Foam::fv::wellMassSource::addSupType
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
            cells(),
            *sources_[phaseName],
            *sources_["pwRef"],
            *sources_["dp"]
        );
    }
    else if (sources_.found(fieldName))
    {
        // The entry is the species' mass fraction in the phase's inflow
        addSpeciesSource
        (
            eqn,
            fieldName,
            (*sources_[phaseName])*(*sources_[fieldName])
        );
    }
    else
    {
        addGeneralSupType<scalar>(eqn, fieldName);
    }
}


void Foam::fv::wellMassSource::addSpeciesSource
(
    fvMatrix<scalar>& eqn,
    const word& fieldName,
    const UList<scalar>& Sy
) const
{
    nearWellSource::addSpeciesSource
    (
        eqn,
        cells(),
        *sources_[IOobject::group(fieldName)],
        *sources_["pwRef"],
        *sources_["dp"],
        Sy
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellMassSource::wellMassSource
(
    const word& registeredType,
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    regIOobject
    (
        IOobject
        (
            IOobject::groupName(registeredType, name),
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            true
        )
    ),
    set_(mesh, coeffs()),
    fluid_(mesh.lookupObject<phaseSystem>(phaseSystem::propertiesName)),
    fieldValues_(),
    sourceFieldNames_(),
    sources_()
{
    readCoeffs();

    const label n = cells().size();

    // A key already present keeps its field
    const auto insertZeros = [&](const word& key)
    {
        sources_.insert(key, autoPtr<scalarField>(new scalarField(n, Zero)));
    };

    insertZeros("pwRef");
    insertZeros("pw");
    insertZeros("dp");

    nearWellSource::densityFieldNames(fluid_, sourceFieldNames_);

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        insertZeros(phase.name());

        if (!phase.pure())
        {
            for (const volScalarField& Yi : phase.Y())
            {
                insertZeros(Yi.name());
            }
        }
    }
}


Foam::fv::wellMassSource::wellMassSource
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    wellMassSource(typeName, name, modelType, dict, mesh)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::wellMassSource::addSupFields() const
{
    return fieldValues_.toc();
}


bool Foam::fv::wellMassSource::addsSupToField(const word& fieldName) const
{
    switch
    (
        nearWellSource::classify(fieldName, sourceFieldNames_, fieldValues_)
    )
    {
        case nearWellSource::fieldKind::noPhase:
            return false;

        case nearWellSource::fieldKind::unlisted:
            warnNoValue(fieldName);
            return false;

        default:
            return true;
    }
}


defineNearWellAddSup(wellMassSource, scalar, addSupType)
defineNearWellAddSup(wellMassSource, vector, addGeneralSupType)
defineNearWellAddSup(wellMassSource, sphericalTensor, addGeneralSupType)
defineNearWellAddSup(wellMassSource, symmTensor, addGeneralSupType)
defineNearWellAddSup(wellMassSource, tensor, addGeneralSupType)


void Foam::fv::wellMassSource::updateMesh(const mapPolyMesh& map)
{
    set_.updateMesh(map);
    checkCells();
}


void Foam::fv::wellMassSource::correct()
{
    const volScalarField& p_rgh =
        mesh().lookupObject<volScalarField>("p_rgh");

    scalarField& pw = *sources_["pw"];

    forAll(pw, i)
    {
        pw[i] = p_rgh[cells()[i]];
    }
}


bool Foam::fv::wellMassSource::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        set_.read(coeffs());
        checkCells();
        readCoeffs();
        return true;
    }

    return false;
}


bool Foam::fv::wellMassSource::writeData(Ostream& os) const
{
    return os.good();
}


// ************************************************************************* //
