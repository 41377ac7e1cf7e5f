/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "connectionSources.H"
#include "phaseSystem.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::connectionSources::connectionSources
(
    const fvModel& model,
    const phaseSystem& fluid,
    const wellModel& well,
    const bool speciesRates
)
:
    wellConnections(model.name(), fluid, well.connectionCells()),
    fluid_(fluid),
    model_(model),
    well_(well),
    fieldValues_(),
    densityNames_(),
    rates_(),
    pressureRates_(),
    holdRates_(),
    transportedHook_(),
    speciesRates_(),
    pw_(well.connectionCells().size(), Zero),
    pwRef_(well.connectionCells().size(), Zero),
    dp_(well.connectionCells().size(), Zero)
{
    requireFlow();

    readFieldValues(model.coeffs());
    nearWellSource::densityFieldNames(fluid, densityNames_);

    const fvMesh& mesh = model.mesh();

    for (const phaseModel& phase : fluid.movingPhases())
    {
        rates_.insert
        (
            phase.name(),
            autoPtr<volScalarField>
            (
                new volScalarField
                (
                    IOobject
                    (
                        IOobject::groupName(model.name(), phase.name()),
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

        holdRates_.insert(phase.name(), false);

        pressureRates_.insert
        (
            phase.name(),
            autoPtr<scalarField>
            (
                new scalarField(well.connectionCells().size(), Zero)
            )
        );

        if (speciesRates)
        {
            for (const volScalarField& Yi : phase.Y())
            {
                speciesRates_.insert
                (
                    Yi.name(),
                    autoPtr<scalarField>
                    (
                        new scalarField
                        (
                            well.connectionCells().size(),
                            Zero
                        )
                    )
                );
            }
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::connectionSources::requireFlow() const
{
    const dictionary& pimpleDict =
        model_.mesh().solutionDict().subOrEmptyDict("PIMPLE");

    if (!pimpleDict.lookupOrDefault<bool>("flow", true))
    {
        FatalIOErrorInFunction(pimpleDict)
            << "Model " << model_.name() << " (" << model_.modelType() << ") is a"
            << " well, which needs the pressure solution that flow no in "
            << "the PIMPLE dictionary switches off: without it the fluid"
            << " that the well takes or gives is never made up in its cells."
            << " Switch flow on, or remove the well from the fvModels"
            << exit(FatalIOError);
    }
}


void Foam::fv::connectionSources::holdRates(const bool hold)
{
    forAllIters(holdRates_, iter)
    {
        iter.val() = hold;
    }
}


void Foam::fv::connectionSources::setRates
(
    const word& phaseName,
    const UList<scalar>& q
)
{
    volScalarField& rate = *rates_[phaseName];
    const labelList& cells = well_.connectionCells();

    // A cell of several connections takes all their rates
    forAll(cells, i)
    {
        rate[cells[i]] = 0;
    }
    forAll(cells, i)
    {
        rate[cells[i]] += q[i];
    }

    setPressureRates(phaseName, q);
}


void Foam::fv::connectionSources::setPressureRates
(
    const word& phaseName,
    const UList<scalar>& q
)
{
    scalarField& S = *pressureRates_[phaseName];
    S = q;

    // What the density source gives at the current density: S where the
    // difference is that of the pressures
    label movingi = 0;
    while (fluid_.movingPhases()[movingi].name() != phaseName)
    {
        ++movingi;
    }
    scalarField& Sd = densityRates(movingi);
    const bool hold = holdRates_[phaseName];
    forAll(S, i)
    {
        Sd[i] =
            hold ? S[i]
          : dp_[i] == 0 ? 0
          : S[i]*(pw_[i] - pwRef_[i])/dp_[i];
    }
}


Foam::tmp<Foam::scalarField> Foam::fv::connectionSources::assemblyPwRef
(
    const fvMesh& mesh
) const
{
    if (rhoRef_.empty())
    {
        return tmp<scalarField>(pwRef_);
    }

    // p_rgh = p - rho gh at the mixture density of the assembly: an
    // absolute reference moves with it as the cell's p_rgh does
    const volScalarField& rho = mesh.lookupObject<volScalarField>("rho");
    const volScalarField& gh = mesh.lookupObject<volScalarField>("gh");
    const labelList& cells = well_.connectionCells();

    tmp<scalarField> tpwRef(new scalarField(pwRef_));
    scalarField& pwRef = tpwRef.ref();
    forAll(cells, i)
    {
        pwRef[i] += (rhoRef_[i] - rho[cells[i]])*gh[cells[i]];
    }
    return tpwRef;
}


void Foam::fv::connectionSources::setVolumeRates(const bool shareByMobility)
{
    this->shareByMobility(shareByMobility);

    const labelList& cells = well_.connectionCells();
    scalarField& Q = volumeRates();
    Q = 0;

    forAll(fluid_.movingPhases(), movingi)
    {
        const tmp<volScalarField> trho
        (
            fluid_.movingPhases()[movingi].thermo().rho()
        );
        const scalarField& Sd = densityRates(movingi);

        forAll(cells, i)
        {
            Q[i] += Sd[i]/trho()[cells[i]];
        }
    }
}


void Foam::fv::connectionSources::transported()
{
    forAll(fluid_.movingPhases(), movingi)
    {
        volScalarField& rate = *rates_[fluid_.movingPhases()[movingi].name()];
        const scalarField& q = wellConnections::rates(movingi);
        const labelList& cells = well_.connectionCells();

        forAll(cells, i)
        {
            rate[cells[i]] = 0;
        }
        forAll(cells, i)
        {
            rate[cells[i]] += q[i];
        }
    }

    if (transportedHook_)
    {
        transportedHook_();
    }
}


Foam::tmp<Foam::scalarField> Foam::fv::connectionSources::rates
(
    const word& phaseName
) const
{
    return tmp<scalarField>
    (
        new scalarField
        (
            rates_[phaseName]->primitiveField(),
            well_.connectionCells()
        )
    );
}


void Foam::fv::connectionSources::readFieldValues(const dictionary& coeffs)
{
    nearWellSource::readFieldValues(coeffs, fieldValues_);
}


Foam::wordList Foam::fv::connectionSources::addSupFields() const
{
    return fieldValues_.toc();
}


bool Foam::fv::connectionSources::addsSupToField(const word& fieldName) const
{
    switch
    (
        nearWellSource::classify(fieldName, densityNames_, fieldValues_)
    )
    {
        case nearWellSource::fieldKind::noPhase:
            return false;

        case nearWellSource::fieldKind::unlisted:
            if (speciesRates_.found(fieldName))
            {
                return true;
            }
            WarningInFunction
                << "No value supplied for field " << fieldName << " in "
                << model_.type() << " fvModel " << model_.name() << endl;
            return false;

        default:
            return true;
    }
}


void Foam::fv::connectionSources::addSup
(
    fvMatrix<scalar>& eqn,
    const word& fieldName
) const
{
    const word phaseName(IOobject::group(fieldName));

    if (fieldName == *densityNames_[phaseName] && holdRates_[phaseName])
    {
        nearWellSource::addValueSource
        (
            eqn,
            well_.connectionCells(),
            *pressureRates_[phaseName],
            scalar(1)
        );
    }
    else if (fieldName == *densityNames_[phaseName])
    {
        nearWellSource::addDensitySource
        (
            eqn,
            well_.connectionCells(),
            *pressureRates_[phaseName],
            assemblyPwRef(eqn.psi().mesh()),
            dp_
        );
    }
    else if (speciesRates_.found(fieldName))
    {
        nearWellSource::addValueSource
        (
            eqn,
            well_.connectionCells(),
            *speciesRates_[fieldName],
            scalar(1)
        );
    }
    else
    {
        addSup<scalar>(eqn, fieldName);
    }
}


// ************************************************************************* //
