/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "bhpProd.H"
#include "connectionCoefficients.H"
#include "fvMatrices.H"
#include "addToRunTimeSelectionTable.H"


// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(bhpProd, 0);
    addToRunTimeSelectionTable(fvModel, bhpProd, dictionary);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::bhpProd::readCoeffs()
{
    nearWellSource::readFieldValues(coeffs(), fieldValues_);

    Pbh_ = Function1<scalar>::New("Pbh", coeffs());
}


Foam::tmp<Foam::scalarField> Foam::fv::bhpProd::connectionRates
(
    const word& phaseName
) const
{
    return
        tmp<scalarField>
        (
            new scalarField
            (
                massRateFields_[phaseName]->primitiveField(),
                well_->connectionCells()
            )
        );
}


void Foam::fv::bhpProd::addSupType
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
            pw_,
            pwRef_,
            dp_
        );
    }
    else
    {
        addGeneralSupType<scalar>(eqn, fieldName);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::bhpProd::bhpProd
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    fluid_(mesh.lookupObject<phaseSystem>(phaseSystem::propertiesName)),
    Pbh_(),
    fieldValues_(),
    sourceFieldNames_(),
    well_(wellModel::New(coeffs(), mesh, mesh)),
    dp_(well_->connectionCells().size(), Zero),
    pw_(well_->connectionCells().size(), Zero),
    pwRef_(well_->connectionCells().size(), Zero),
    massRateFields_()
{
    readCoeffs();

    nearWellSource::densityFieldNames(fluid_, sourceFieldNames_);

    for (const phaseModel& phase : fluid_.movingPhases())
    {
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

Foam::wordList Foam::fv::bhpProd::addSupFields() const
{
    return fieldValues_.toc();
}


bool Foam::fv::bhpProd::addsSupToField(const word& fieldName) const
{
    switch
    (
        nearWellSource::classify(fieldName, sourceFieldNames_, fieldValues_)
    )
    {
        case nearWellSource::fieldKind::noPhase:
            return false;

        case nearWellSource::fieldKind::unlisted:
            WarningInFunction
                << "No value supplied for field " << fieldName << " in "
                << type() << " fvModel " << name() << endl;
            return false;

        default:
            return true;
    }
}


defineNearWellAddSup(bhpProd, scalar, addSupType)
defineNearWellAddSup(bhpProd, vector, addGeneralSupType)
defineNearWellAddSup(bhpProd, sphericalTensor, addGeneralSupType)
defineNearWellAddSup(bhpProd, symmTensor, addGeneralSupType)
defineNearWellAddSup(bhpProd, tensor, addGeneralSupType)


void Foam::fv::bhpProd::updateMesh(const mapPolyMesh&)
{}


void Foam::fv::bhpProd::correct()
{
    const labelList& cells = well_->connectionCells();
    const scalar P = Pbh_->value(mesh().time().value());
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");

    // Drive of each connection, at least 1 Pa (1 Pa when not a number)
    forAll(cells, i)
    {
        const scalar drive = p[cells[i]] - P;

        dp_[i] = drive > 1 ? drive : 1;
        pwRef_[i] = P;
        pw_[i] = p[cells[i]];
    }

    // Rates of the phases: the drive times the density and the well
    // coefficient summed over the rocks; only the connection cells hold
    // rates
    const PtrList<scalarField> coeffs(connectionCoefficients(fluid_, well_()));

    forAll(fluid_.movingPhases(), movingi)
    {
        const phaseModel& phase = fluid_.movingPhases()[movingi];
        const tmp<volScalarField> trho(phase.thermo().rho());
        const volScalarField& rho = trho();

        volScalarField& rate = *massRateFields_[phase.name()];

        forAll(cells, i)
        {
            rate[cells[i]] = 0;
        }

        forAll(cells, i)
        {
            const label celli = cells[i];

            rate[celli] += -dp_[i]*rho[celli]*coeffs[movingi][i];
        }
    }
}


bool Foam::fv::bhpProd::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        readCoeffs();
        return true;
    }

    return false;
}


// ************************************************************************* //
