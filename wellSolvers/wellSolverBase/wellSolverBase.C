/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverBase.H"
#include "connectionCoefficients.H"
#include "basicSpecieMixture.H"
#include "inputRange.H"

#include <ctime>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellSolverBase, 0);
}
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::fv::wellMassSource& Foam::fv::wellSolverBase::regionSource
(
    const word& sourceType,
    const dictionary& dict,
    const word& keyword
) const
{
    const word entryName(dict.get<word>(keyword));
    const fvMesh& regionMesh = region_.mesh();

    wellMassSource* sourcePtr =
        regionMesh.getObjectPtr<wellMassSource>
        (
            IOobject::groupName(sourceType, entryName)
        );

    if (!sourcePtr)
    {
        FatalIOErrorInFunction(dict)
            << keyword << " " << entryName << ": the fvModels of the well"
            << " region " << regionMesh.name() << " have no " << sourceType
            << " entry " << entryName << exit(FatalIOError);
    }

    return *sourcePtr;
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::wellPhaseMass
(
    const phaseModel& wellPhase
) const
{
    const tmp<volScalarField> trho(wellPhase.thermo().rho());

    return wellPhase.primitiveField()*trho().primitiveField();
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::totalCoefficient
(
    const PtrList<scalarField>& coeffs
)
{
    tmp<scalarField> ttotal(new scalarField(coeffs[0]));
    for (label phasei = 1; phasei < coeffs.size(); ++phasei)
    {
        ttotal.ref() += coeffs[phasei];
    }
    return ttotal;
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::injectedRates
(
    const phaseModel& phase,
    const scalarField& I
) const
{
    return I*connectionMean(wellPhaseMass(wellPhase(phase)));
}


void Foam::fv::wellSolverBase::carryWellSpecies
(
    const phaseModel& phase,
    const scalarField& rates
)
{
    const phaseModel& wellPhase = this->wellPhase(phase);

    for (const volScalarField& Yi : phase.Y())
    {
        sources_.speciesRates(Yi.name()) =
            rates*connectionMean(wellPhase.Y(IOobject::member(Yi.name())));
    }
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


void Foam::fv::wellSolverBase::transported()
{}


void Foam::fv::wellSolverBase::setInjectionRates
(
    const scalarField& I,
    const bool pressureOnly
)
{
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        const scalarField rates(injectedRates(phase, I));

        if (pressureOnly)
        {
            sources_.setPressureRates(phase.name(), rates);
            continue;
        }

        sources_.setRates(phase.name(), rates);
        carryWellSpecies(phase, rates);
    }

    if (!pressureOnly)
    {
        sources_.setVolumeRates(false);
    }
}


void Foam::fv::wellSolverBase::warnMinimumDrive(const bool limited)
{
    if (limited && reservoirFluid_.finalOuterIteration() && !warnedMinimumDrive_)
    {
        WarningInFunction
            << type() << ' ' << name() << ": the pressure of the well region "
            << region_.mesh().name() << " is below the reservoir's at every"
            << " connection at time " << mesh().time().timeName()
            << "; the well injects at its minimum drive" << endl;
        warnedMinimumDrive_ = true;
    }
}


void Foam::fv::wellSolverBase::writeRegionRates
(
    const phaseModel& phase,
    const scalarField& q
)
{
    writeRateEntry(*nearWellSource_.sourcesRef()[wellPhase(phase).name()], q);
}


Foam::PtrList<Foam::scalarField>
Foam::fv::wellSolverBase::writeTransportedRates()
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    PtrList<scalarField> q(phases.size());
    forAll(phases, phasei)
    {
        q.set
        (
            phasei,
            new scalarField
            (
                sectorFraction_*sources_.wellConnections::rates(phasei)
            )
        );
        writeRegionRates(phases[phasei], q[phasei]);
    }

    writeFixedRateEntries();

    return q;
}


void Foam::fv::wellSolverBase::reportTransported
(
    const PtrList<scalarField>& q
)
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    PtrList<scalarField> given(phases.size());
    PtrList<scalarField> taken(phases.size());
    forAll(phases, phasei)
    {
        const phaseModel& wellPhase = this->wellPhase(phases[phasei]);

        given.set
        (
            phasei,
            new scalarField(sources_.wellConnections::rates(phasei))
        );
        taken.set
        (
            phasei,
            connectionsTaken
            (
                q[phasei],
                *nearWellSource_.sources()[wellPhase.name()],
                regionTaken(nearWellSource_, wellPhase)
            ).ptr()
        );
    }

    reportExchange(given, taken);
}


void Foam::fv::wellSolverBase::writeFixedRateEntries()
{
    wellMassSource::sourcesTable& table = nearWellSource_.sourcesRef();
    const label nW = well_->wellCells().size();
    SubList<scalar> dp(*table["dp"], nW);
    SubList<scalar> pw(*table["pw"], nW);
    SubList<scalar> pwRef(*table["pwRef"], nW);

    // An entry that no connection reaches has no rate; its dp only keeps
    // the density source finite
    forAll(entryWeights_, s)
    {
        dp[s] = entryWeights_[s] > 0 ? fixedRate : 1000;
        pwRef[s] = entryWeights_[s] > 0 ? -fixedRate : 0;
        pw[s] = 0;
    }
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::regionTaken
(
    const wellMassSource& source,
    const phaseModel& wellPhase
) const
{
    const labelList& cells = source.cells();
    const scalarField& entry = *source.sources()[wellPhase.name()];

    tmp<scalarField> ttaken(new scalarField(cells.size(), Zero));
    scalarField& taken = ttaken.ref();

    if (region_.movesFractions())
    {
        // What the region's transport applied there
        const phaseSystem& wellFluid = region_.fluid();
        const scalarField& V = region_.mesh().V();
        forAll(wellFluid.movingPhases(), movingi)
        {
            if (&wellFluid.movingPhases()[movingi] == &wellPhase)
            {
                const scalarField& S = wellFluid.transportSources()[movingi];
                forAll(cells, j)
                {
                    taken[j] = S[cells[j]]*V[cells[j]];
                }
            }
        }
        return ttaken;
    }

    // The density source at the region's pressure
    const scalarField& pwRef = *source.sources()["pwRef"];
    const scalarField& dp = *source.sources()["dp"];
    const volScalarField& p_rgh = region_.p_rgh();
    forAll(cells, j)
    {
        if (dp[j] != 0)
        {
            taken[j] = entry[j]*(p_rgh[cells[j]] - pwRef[j])/dp[j];
        }
    }

    return ttaken;
}


Foam::tmp<Foam::scalarField> Foam::fv::wellSolverBase::connectionsTaken
(
    const scalarField& q,
    const scalarField& written,
    const scalarField& taken,
    const UList<scalar>* factor
) const
{
    const labelListList& wellCells = well_->connectionWellCells();
    const labelListList& indices = well_->connectionSourceIndices();

    tmp<scalarField> tconnections(new scalarField(indices.size(), Zero));
    scalarField& connections = tconnections.ref();

    forAll(indices, i)
    {
        forAll(indices[i], k)
        {
            const label s = indices[i][k];
            const scalar ratio = written[s] != 0 ? taken[s]/written[s] : 1;
            connections[i] -=
                weights_[i][k]*q[i]*ratio
               *(factor ? (*factor)[wellCells[i][k]] : scalar(1));
        }
    }

    return tconnections;
}


Foam::PtrList<Foam::scalarField> Foam::fv::wellSolverBase::phaseCoefficients
(
    PtrList<scalarField>& rhoC
)
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const labelList& cells = well_->connectionCells();

    PtrList<scalarField> coeffs
    (
        connectionCoefficients
        (
            reservoirFluid_, well(), &sources_.rockIndices(), true
        )
    );

    rhoC.setSize(phases.size());
    forAll(phases, phasei)
    {
        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        rhoC.set
        (
            phasei,
            new scalarField(scalarField(trho(), cells)*coeffs[phasei])
        );
    }

    return coeffs;
}


void Foam::fv::wellSolverBase::reportExchange
(
    const PtrList<scalarField>& given,
    const PtrList<scalarField>& taken
) const
{
    if (!reservoirFluid_.finalOuterIteration())
    {
        return;
    }

    const scalar deltaT = mesh().time().deltaTValue();

    Info<< type() << ' ' << name() << ", mass of the step [kg]:";
    forAll(reservoirFluid_.movingPhases(), phasei)
    {
        const scalar g = -returnReduce(sum(given[phasei]), sumOp<scalar>());
        const scalar t =
            returnReduce(sum(taken[phasei]), sumOp<scalar>())/sectorFraction_;

        Info<< ' ' << reservoirFluid_.movingPhases()[phasei].name()
            << " from the reservoir " << g*deltaT
            << ", into the region " << t*deltaT
            << ", difference " << (g - t)*deltaT << ';';
    }
    Info<< endl;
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
    region_(coeffs(), mesh, steps),
    well_(wellModel::New(coeffs(), mesh, region_.mesh())),
    sectorFraction_
    (
        readInRange<scalar>
        (
            coeffs(),
            "angTotal",
            inputRange(0, 360, true, false),
            "Model " + name
        )/360
    ),
    nearWellSource_(regionSource(sourceType, coeffs(), "nearWellZone")),
    weights_(well_->connectionCells().size()),
    entryWeights_(well_->wellCells().size(), Zero),
    sources_(*this, reservoirFluid_, well_(), true),
    warnedMinimumDrive_(false)
{
    // The part of the coupling after the reservoir's transport
    sources_.onTransported
    (
        [this]()
        {
            const std::clock_t start = std::clock();

            transported();

            if (debug)
            {
                Info<< "Coupling step of " << type() << ' ' << this->name()
                    << " after the transport: "
                    << scalar(std::clock() - start)/CLOCKS_PER_SEC << " s"
                    << endl;
            }
        }
    );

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
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

defineConnectionSourcesOperations(wellSolverBase, sources_)


void Foam::fv::wellSolverBase::updateMesh(const mapPolyMesh&)
{}


void Foam::fv::wellSolverBase::correct()
{
    // The process's processor time, to the microsecond
    const std::clock_t start = std::clock();

    sources_.requireFlow();

    couple();

    if (debug)
    {
        Info<< "Coupling step of " << type() << ' ' << name() << ": "
            << scalar(std::clock() - start)/CLOCKS_PER_SEC << " s" << endl;
    }
}


bool Foam::fv::wellSolverBase::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        sources_.readFieldValues(coeffs());
        return true;
    }

    return false;
}


// ************************************************************************* //
