/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystem.H"
#include "invKModel.H"
#include "fvModels.H"
#include "fvMatrices.H"
#include "fvm.H"
#include "fvc.H"
#include "surfaceInterpolate.H"
#include "linear.H"
#include "upwind.H"
#include "zeroGradientFvPatchFields.H"
#include "fixedValueFvPatchFields.H"
#include "pimpleControl.H"
#include "fieldRange.H"
#include "OStringStream.H"
#include "localEulerDdtScheme.H"
#include "dynamicMeshTools.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(phaseSystem, 0);
}

const Foam::word Foam::phaseSystem::propertiesName("phaseProperties");


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::phaseSystem::readPhases()
{
    const wordList phaseNames(get<wordList>("phases"));

    if (phaseNames.empty())
    {
        FatalIOErrorInFunction
        (
            lookupEntry("phases", keyType::LITERAL).stream()
        )   << "phases: the list is empty" << exit(FatalIOError);
    }

    wordHashSet listed;
    for (const word& phaseName : phaseNames)
    {
        if (!listed.insert(phaseName))
        {
            FatalIOErrorInFunction
            (
                lookupEntry("phases", keyType::LITERAL).stream()
            )   << "The phase " << phaseName << " is listed more than once"
                << " in phases " << phaseNames << exit(FatalIOError);
        }
    }

    phaseModels_.setSize(phaseNames.size());
    forAll(phaseNames, phasei)
    {
        phaseModels_.set
        (
            phasei,
            phaseNames[phasei],
            new phaseModel(*this, phaseNames[phasei], phasei)
        );
    }

    label nMoving = 0, nStationary = 0, nAnisothermal = 0, nMulti = 0;
    forAll(phaseModels_, phasei)
    {
        const phaseModel& phase = phaseModels_[phasei];
        nMoving += !phase.stationary();
        nStationary += phase.stationary();
        nAnisothermal += !phase.isothermal();
        nMulti += !phase.pure();
    }

    if (!nMoving)
    {
        FatalIOErrorInFunction
        (
            lookupEntry("phases", keyType::LITERAL).stream()
        )   << "phases " << phaseNames << " has no moving phase: nothing"
            << " would flow" << exit(FatalIOError);
    }

    movingPhaseModels_.setSize(nMoving);
    stationaryPhaseModels_.setSize(nStationary);
    anisothermalPhaseModels_.setSize(nAnisothermal);
    multicomponentPhaseModels_.setSize(nMulti);

    nMoving = nStationary = nAnisothermal = nMulti = 0;
    forAll(phaseModels_, phasei)
    {
        phaseModel& phase = phaseModels_[phasei];

        if (phase.stationary())
        {
            stationaryPhaseModels_.set(nStationary++, &phase);
        }
        else
        {
            movingPhaseModels_.set(nMoving++, &phase);
        }
        if (!phase.isothermal())
        {
            anisothermalPhaseModels_.set(nAnisothermal++, &phase);
        }
        if (!phase.pure())
        {
            multicomponentPhaseModels_.set(nMulti++, &phase);
        }
    }
}


void Foam::phaseSystem::readPairModels()
{
    // Porous mobility: one model per (moving phase, rock phase) pair
    if (movingPhaseModels_.size() && stationaryPhaseModels_.size())
    {
        const HashTable<dictionary, phasePairKey, phasePairKey::hash> dicts
        (
            lookup("relativePermeability")
        );

        forAllConstIters(dicts, iter)
        {
            checkPair
            (
                iter.key(),
                "relativePermeability",
                true,
                1,
                "(moving phase in rock phase)"
            );
        }

        forAll(movingPhaseModels_, movingi)
        {
            const phaseModel& phase = movingPhaseModels_[movingi];

            forAll(stationaryPhaseModels_, stationaryi)
            {
                const phaseModel& rock = stationaryPhaseModels_[stationaryi];
                const phasePairKey key(phase.name(), rock.name(), true);

                if (!dicts.found(key))
                {
                    FatalIOErrorInFunction(*this)
                        << "relativePermeability has no entry " << key
                        << exit(FatalIOError);
                }

                porousModels_.insert
                (
                    key,
                    autoPtr<porousModel>
                    (
                        new porousModel(dicts[key], phase, rock)
                    )
                );
            }
        }
    }

    // Capillary pressure: optional, per (wetting in non-wetting) pair
    if (found("capillaryPressure"))
    {
        const HashTable<dictionary, phasePairKey, phasePairKey::hash> dicts
        (
            lookup("capillaryPressure")
        );

        // The non-wetting partner of each wetting phase
        HashTable<word> nonWettingPartner;

        forAllConstIters(dicts, iter)
        {
            const phasePairKey& key = iter.key();
            checkPair
            (
                key,
                "capillaryPressure",
                true,
                0,
                "(wetting phase in non-wetting phase) of two moving phases"
            );

            if (!nonWettingPartner.insert(key.first(), key.second()))
            {
                FatalIOErrorInFunction(*this)
                    << "capillaryPressure: phase " << key.first()
                    << " is the wetting phase of more than one pair"
                    << exit(FatalIOError);
            }

            capillaryPressureModels_.insert
            (
                key,
                capillaryPressureModel::New
                (
                    iter(),
                    phaseModels_[key.first()],
                    phaseModels_[key.second()]
                )
            );
        }

        // A chain of wetting partners must end at a phase that is wetting
        // in no pair
        forAll(movingPhaseModels_, movingi)
        {
            word phaseName(movingPhaseModels_[movingi].name());

            for
            (
                label depth = 0;
                nonWettingPartner.found(phaseName);
                ++depth
            )
            {
                if (depth == phaseModels_.size())
                {
                    FatalIOErrorInFunction(*this)
                        << "capillaryPressure: the (wetting in non-wetting)"
                        << " pairs form a cycle through phase " << phaseName
                        << exit(FatalIOError);
                }

                phaseName = nonWettingPartner[phaseName];
            }
        }
    }

    // Heat transfer: optional, per unordered pair
    if (found("heatTransfer"))
    {
        const HashTable<dictionary, phasePairKey, phasePairKey::hash> dicts
        (
            lookup("heatTransfer")
        );

        forAllConstIters(dicts, iter)
        {
            const phasePairKey& key = iter.key();
            checkPair(key, "heatTransfer", false, -1, "(phaseA and phaseB)");

            // A negative coefficient would drive heat up the temperature
            // difference
            const dimensionedScalar K
            (
                "K",
                dimPower/dimVolume/dimTemperature,
                readInRange<scalar>
                (
                    iter(),
                    "K",
                    inputRange::nonNegative(),
                    "heatTransfer " + key.first() + " and " + key.second()
                )
            );

            heatTransferCoefficients_.insert(key, K);
        }
    }
}


void Foam::phaseSystem::checkPair
(
    const phasePairKey& key,
    const word& listName,
    const bool ordered,
    const label nStationary,
    const string& expected
) const
{
    bool valid =
        key.ordered() == ordered
     && phaseModels_.found(key.first())
     && phaseModels_.found(key.second())
     && key.first() != key.second();

    if (valid && nStationary >= 0)
    {
        valid =
            !phaseModels_[key.first()].stationary()
         && phaseModels_[key.second()].stationary() == (nStationary == 1);
    }

    if (!valid)
    {
        FatalIOErrorInFunction(*this)
            << listName << " entry " << key << " is not a pair " << expected
            << " of the phases " << phaseModels_.toc() << exit(FatalIOError);
    }
}


void Foam::phaseSystem::readMassTransferModels()
{
    if (!found("massTransfer"))
    {
        return;
    }

    const HashTable<dictionary, phasePairKey, phasePairKey::hash> dicts
    (
        lookup("massTransfer")
    );

    // In the order of the keys, the same on every processor
    List<phasePairKey> keys(dicts.toc());
    Foam::sort
    (
        keys,
        [](const phasePairKey& a, const phasePairKey& b)
        {
            return a.first() < b.first()
                || (a.first() == b.first() && a.second() < b.second());
        }
    );

    massTransferPairs_.setSize(keys.size());
    massTransferModels_.setSize(keys.size());
    dmidts_.setSize(keys.size());
    massTransferLimiters_.setSize(keys.size());

    forAll(keys, pairi)
    {
        const phasePairKey& key = keys[pairi];
        checkPair(key, "massTransfer", true, 1, "(moving phase in rock phase)");

        const phaseModel& fluid = phaseModels_[key.first()];

        // The fluid's molecular transport, when the case gives it
        IOobject transportIO
        (
            IOobject::groupName("thermophysicalTransport", fluid.name()),
            mesh_.time().constant(),
            mesh_,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        );
        if
        (
            !mesh_.foundObject<IOdictionary>(transportIO.name())
         && transportIO.typeHeaderOk<IOdictionary>(true)
        )
        {
            thermophysicalTransports_.append(new IOdictionary(transportIO));
        }

        massTransferPairs_.set
        (
            pairi,
            new orderedPhasePair(fluid, phaseModels_[key.second()])
        );
        massTransferModels_.set
        (
            pairi,
            massTransferModel::New(dicts[key], massTransferPairs_[pairi]).ptr()
        );

        // The rates of the step before, written with the fields: the first
        // pressure solution of a continued run takes them, as that of the
        // uninterrupted run does
        const hashedWordList& species = massTransferModels_[pairi].species();
        autoPtr<HashPtrTable<volScalarField>> rates
        (
            new HashPtrTable<volScalarField>()
        );
        for (const word& specie : species)
        {
            IOobject io
            (
                massTransferRateName(pairi, specie),
                mesh_.time().timeName(),
                mesh_,
                IOobject::MUST_READ,
                IOobject::AUTO_WRITE
            );
            if (io.typeHeaderOk<volScalarField>(true))
            {
                rates->set(specie, new volScalarField(io, mesh_));
            }
        }
        if (!species.empty() && rates->size() == species.size())
        {
            dmidts_.set(pairi, rates.ptr());
            massTransferLimiters_.set
            (
                pairi,
                new scalarField(mesh_.nCells(), scalar(1))
            );
        }
    }
}


Foam::word Foam::phaseSystem::massTransferRateName
(
    const label pairi,
    const word& specie
) const
{
    return IOobject::groupName
    (
        "dmidt." + specie,
        massTransferPairs_[pairi].name()
    );
}


void Foam::phaseSystem::correctMassTransfer()
{
    forAll(massTransferModels_, pairi)
    {
        dmidts_.set
        (
            pairi,
            new HashPtrTable<volScalarField>
            (
                massTransferModels_[pairi].dmidtf()
            )
        );

        // Written with the fields, for the first pressure solution of a
        // run continued from them
        forAllIters(dmidts_[pairi], iter)
        {
            volScalarField& rate = *iter();
            rate.rename(massTransferRateName(pairi, iter.key()));
            rate.writeOpt() = IOobject::AUTO_WRITE;
            rate.checkIn();
        }
        massTransferLimiters_.set
        (
            pairi,
            new scalarField(mesh_.nCells(), scalar(1))
        );
    }

    // Each rock phase loses what its pairs dissolve, from its fraction at
    // the start of the time step. No species is dissolved beyond what the
    // rock holds of it: in a cell where the step would take more, the
    // rates of its pairs there are scaled down to what there is, so that
    // the fluid gains exactly the mass the rock loses
    const tmp<scalarField> tdeltaT(deltaT());
    const scalarField& dt = tdeltaT();

    forAll(stationaryPhaseModels_, stationaryi)
    {
        phaseModel& rock = stationaryPhaseModels_[stationaryi];

        labelList pairs;
        forAll(massTransferPairs_, pairi)
        {
            if (&massTransferPairs_[pairi].phase2() == &rock)
            {
                pairs.append(pairi);
            }
        }
        if (pairs.empty())
        {
            continue;
        }

        const scalarField& rho = rock.thermo().rho()().primitiveField();
        const scalarField alpha0(rock.oldTime().primitiveField());

        // The rate of each species over the pairs, and the scale that
        // keeps every species within what the rock holds
        HashTable<scalarField> rates;
        for (const label pairi : pairs)
        {
            forAllConstIters(dmidts_[pairi], iter)
            {
                if (!rates.found(iter.key()))
                {
                    rates.insert(iter.key(), scalarField(dt.size(), Zero));
                }
                rates[iter.key()] += iter()->primitiveField();
            }
        }

        scalarField limiter(dt.size(), scalar(1));
        forAllConstIters(rates, iter)
        {
            const scalarField held
            (
                rock.pure()
              ? alpha0*rho
              : alpha0*rho*rock.Y(iter.key()).primitiveField()
            );
            forAll(limiter, celli)
            {
                const scalar dissolved = dt[celli]*iter()[celli];
                if (dissolved > held[celli])
                {
                    limiter[celli] =
                        min(limiter[celli], held[celli]/dissolved);
                }
            }
        }

        scalarField dissolved(dt.size(), Zero);
        for (const label pairi : pairs)
        {
            massTransferLimiters_[pairi] = limiter;
            forAllIters(dmidts_[pairi], iter)
            {
                iter()->primitiveFieldRef() *= limiter;
                dissolved += iter()->primitiveField();
            }
        }

        // Floored against round-off only
        rock.primitiveFieldRef() =
            max(alpha0 - dt*dissolved/rho, scalar(0));
        rock.correctBoundaryConditions();
    }
}


Foam::tmp<Foam::scalarField> Foam::phaseSystem::deltaT() const
{
    if (fv::localEulerDdt::enabled(mesh_))
    {
        return 1/fv::localEulerDdt::localRDeltaT(mesh_).primitiveField();
    }

    return tmp<scalarField>
    (
        new scalarField(mesh_.nCells(), mesh_.time().deltaTValue())
    );
}


void Foam::phaseSystem::setWellRates()
{
    // No transport shares the wells' rates: they are those of their
    // density sources
    UPtrList<wellConnections> sets(wellConnectionSets());
    for (wellConnections& connections : sets)
    {
        List<scalarField> rates(movingPhaseModels_.size());
        forAll(rates, movingi)
        {
            rates[movingi] = connections.densityRates(movingi);
        }
        connections.setTransportRates(rates);
    }
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::dmdt
(
    const label pairi
) const
{
    tmp<volScalarField> tdmdt
    (
        volScalarField::New
        (
            IOobject::groupName("dmdt", massTransferPairs_[pairi].name()),
            mesh_,
            dimensionedScalar("zero", dimDensity/dimTime, Zero)
        )
    );

    if (dmidts_.set(pairi))
    {
        forAllConstIters(dmidts_[pairi], iter)
        {
            tdmdt.ref().primitiveFieldRef() += iter()->primitiveField();
        }
    }

    return tdmdt;
}


void Foam::phaseSystem::correctPorosity() const
{
    porosity_ = dimensionedScalar("one", dimless, 1);

    forAll(stationaryPhaseModels_, stationaryi)
    {
        porosity_ -= stationaryPhaseModels_[stationaryi];
    }
}


void Foam::phaseSystem::checkRockFractions() const
{
    forAll(stationaryPhaseModels_, stationaryi)
    {
        const phaseModel& rock = stationaryPhaseModels_[stationaryi];

        forAll(rock, celli)
        {
            if (!(rock[celli] >= 0 && rock[celli] < 1))
            {
                FatalErrorInFunction
                    << "Fraction of the rock phase " << rock.name()
                    << " is " << rock[celli] << " in cell " << celli
                    << "; it must lie in [0, 1)" << exit(FatalError);
            }
        }
    }

    forAll(porosity_, celli)
    {
        if (!(porosity_[celli] > 0))
        {
            FatalErrorInFunction
                << "The rock fractions of cell " << celli << " leave the"
                << " porosity " << porosity_[celli] << "; it must be"
                << " positive" << exit(FatalError);
        }
    }
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::pressureOffset
(
    const phaseModel& phase
) const
{
    forAllConstIters(capillaryPressureModels_, iter)
    {
        const capillaryPressureModel& model = iter()();

        if (&model.pair().phase1() == &phase)
        {
            // p_wetting = p_nonwetting - pc
            return pressureOffset(model.pair().phase2()) - model.pc();
        }
    }

    return volScalarField::New
    (
        IOobject::groupName("pressureOffset", phase.name()),
        mesh_,
        dimensionedScalar("zero", dimPressure, Zero)
    );
}


bool Foam::phaseSystem::wetting(const phaseModel& phase) const
{
    forAllConstIters(capillaryPressureModels_, iter)
    {
        if (&iter()().pair().phase1() == &phase)
        {
            return true;
        }
    }

    return false;
}


Foam::tmp<Foam::scalarField> Foam::phaseSystem::poreFill() const
{
    tmp<scalarField> tfill(new scalarField(mesh_.nCells(), Zero));
    scalarField& fill = tfill.ref();
    for (const phaseModel& phase : movingPhaseModels_)
    {
        fill += phase.primitiveField();
    }
    fill /= porosity().primitiveField();

    return tfill;
}


Foam::tmp<Foam::scalarField> Foam::phaseSystem::massSource
(
    const phaseModel& phase
) const
{
    const fvModels& models = fvModels::New(mesh_);
    const volScalarField& rho = phase.thermo().rho()();

    tmp<scalarField> tSm(new scalarField(mesh_.nCells(), Zero));

    if (models.addsSupToField(rho.name()))
    {
        // The source of the density field, the fraction in the density
        // position; its physical source is diag*rho - source
        const fvScalarMatrix S(models.source(phase, rho));

        scalarField& Sm = tSm.ref();
        if (S.hasDiag())
        {
            Sm = S.diag()*rho.primitiveField();
        }
        Sm -= S.source();
        Sm /= mesh_.V().field();
    }

    return tSm;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::zeroSurfaceField
(
    const word& name,
    const dimensionSet& dims
) const
{
    return surfaceScalarField::New
    (
        name,
        mesh_,
        dimensionedScalar("zero", dims, Zero)
    );
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::zeroGradientField
(
    const word& name
) const
{
    // A face-normal gradient: oriented with the faces, like snGrad
    tmp<surfaceScalarField> tgrad
    (
        zeroSurfaceField(name, dimPressure/dimLength)
    );
    tgrad.ref().setOriented();
    return tgrad;
}


Foam::PtrList<Foam::surfaceScalarField>
Foam::phaseSystem::zeroMovingPhaseFields
(
    const word& name,
    const dimensionSet& dims
) const
{
    PtrList<surfaceScalarField> fields(phaseModels_.size());

    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        fields.set
        (
            phase.index(),
            zeroSurfaceField(IOobject::groupName(name, phase.name()), dims)
               .ptr()
        );
    }

    return fields;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::phaseSystem::phaseSystem(const fvMesh& mesh)
:
    IOdictionary
    (
        IOobject
        (
            propertiesName,
            mesh.time().constant(),
            mesh,
            IOobject::MUST_READ_IF_MODIFIED,
            IOobject::NO_WRITE
        )
    ),
    mesh_(mesh),
    phaseModels_(0),
    movingPhaseModels_(),
    stationaryPhaseModels_(),
    anisothermalPhaseModels_(),
    multicomponentPhaseModels_(),
    phi_
    (
        IOobject
        (
            "phi",
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        ),
        mesh,
        dimensionedScalar("zero", dimVolume/dimTime, Zero)
    ),
    porosity_
    (
        IOobject
        (
            "phaseSystem:porosity",
            mesh.time().timeName(),
            mesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        mesh,
        dimensionedScalar("one", dimless, 1)
    ),
    MRF_(mesh),
    finalOuterIteration_(false),
    finalTransport_(true),
    fluxesSolved_(false),
    transportTimeIndex_(-1),
    transportTime_(-GREAT),
    faceKEvents_()
{
    // The phase models check that their fractions lie in [0, 1]. Rock
    // fractions of exactly 1 are let through here: the solver's start-up
    // may still clip them; checkInitialState, solve and correct check them
    readPhases();
    correctPorosity();

    // The total flux: read, or the sum of the phase fluxes
    IOobject phiHeader
    (
        "phi",
        mesh.time().timeName(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    );
    if (phiHeader.typeHeaderOk<surfaceScalarField>(true))
    {
        phi_ = surfaceScalarField(phiHeader, mesh);
        fluxesSolved_ = true;
    }
    else
    {
        forAll(movingPhaseModels_, movingi)
        {
            phi_ += movingPhaseModels_[movingi].alphaPhi();
        }
    }

    readPairModels();
    readMassTransferModels();

    faceKs_.setSize(stationaryPhaseModels_.size());
    faceKns_.setSize(stationaryPhaseModels_.size());
    faceKEvents_.setSize(stationaryPhaseModels_.size(), -1);

    if (movingPhaseModels_.size() > 1)
    {
        if (stationaryPhaseModels_.size())
        {
            transport_.reset(new porousTransport(*this));
        }
        else
        {
            pipeTransport_.reset(new pipeTransport(*this));
        }
    }
}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::phaseSystem> Foam::phaseSystem::New(const fvMesh& mesh)
{
    return autoPtr<phaseSystem>(new phaseSystem(mesh));
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::phaseSystem::~phaseSystem()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::scalarField> Foam::phaseSystem::porosity
(
    const labelUList& cells
) const
{
    tmp<scalarField> tporosity(new scalarField(cells.size(), 1));
    scalarField& porosity = tporosity.ref();

    forAll(stationaryPhaseModels_, stationaryi)
    {
        const phaseModel& rock = stationaryPhaseModels_[stationaryi];

        forAll(cells, i)
        {
            porosity[i] -= rock[cells[i]];
        }
    }

    return tporosity;
}


bool Foam::phaseSystem::ownTransportFailed() const
{
    if
    (
        transportTimeIndex_ != mesh_.time().timeIndex()
     || transportTime_ != mesh_.time().value()
    )
    {
        return false;
    }

    return
        (transport_.valid() && !transport_->converged())
     || (pipeTransport_.valid() && !pipeTransport_->converged());
}


Foam::string Foam::phaseSystem::ownTransportFailure() const
{
    if (!ownTransportFailed())
    {
        return string();
    }

    const string failure
    (
        transport_.valid() ? transport_->failure() : pipeTransport_->failure()
    );

    if (mesh_.name() == polyMesh::defaultRegion)
    {
        return failure;
    }

    return "region " + mesh_.name() + ": " + failure;
}


Foam::UPtrList<const Foam::phaseSystem>
Foam::phaseSystem::runPhaseSystems() const
{
    const HashTable<const fvMesh*> meshes
    (
        mesh_.time().lookupClass<fvMesh>()
    );

    UPtrList<const phaseSystem> systems(meshes.size() + 1);
    label n = 0;
    systems.set(n++, this);

    for (const word& name : meshes.sortedToc())
    {
        const phaseSystem* fluid =
            meshes[name]->findObject<phaseSystem>(propertiesName);

        if (fluid && fluid != this)
        {
            systems.set(n++, fluid);
        }
    }

    systems.setSize(n);
    return systems;
}


bool Foam::phaseSystem::transportConverged() const
{
    for (const phaseSystem& fluid : runPhaseSystems())
    {
        if (fluid.ownTransportFailed())
        {
            return false;
        }
    }

    return true;
}


Foam::string Foam::phaseSystem::transportFailure() const
{
    for (const phaseSystem& fluid : runPhaseSystems())
    {
        if (fluid.ownTransportFailed())
        {
            return fluid.ownTransportFailure();
        }
    }

    return string();
}


Foam::UPtrList<Foam::wellConnections>
Foam::phaseSystem::wellConnectionSets() const
{
    HashTable<wellConnections*> sets
    (
        const_cast<fvMesh&>(mesh_).lookupClass<wellConnections>()
    );

    const wordList names(sets.sortedToc());
    UPtrList<wellConnections> list(names.size());
    forAll(names, i)
    {
        list.set(i, sets[names[i]]);
    }
    return list;
}


bool Foam::phaseSystem::incompressible() const
{
    forAll(phaseModels_, phasei)
    {
        if (!phaseModels_[phasei].incompressible())
        {
            return false;
        }
    }
    return true;
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::rho() const
{
    return poreAverage("rho", dimDensity, &phaseModel::rho);
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::mu() const
{
    return poreAverage("mu", dimDynamicViscosity, &phaseModel::mu);
}


Foam::tmp<Foam::volVectorField> Foam::phaseSystem::U() const
{
    return poreAverage("U", dimVelocity, &phaseModel::U);
}


const Foam::surfaceVectorField& Foam::phaseSystem::facePermeability
(
    const label stationaryi
) const
{
    updateFacePermeability(stationaryi);
    return faceKs_[stationaryi];
}


const Foam::surfaceScalarField& Foam::phaseSystem::faceNormalPermeability
(
    const label stationaryi
) const
{
    updateFacePermeability(stationaryi);
    return faceKns_[stationaryi];
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::faceRockShare
(
    const label stationaryi
) const
{
    if (stationaryPhaseModels_.size() == 1)
    {
        return surfaceScalarField::New
        (
            "rockShare",
            mesh_,
            dimensionedScalar("one", dimless, 1)
        );
    }

    return linearInterpolate
    (
        stationaryPhaseModels_[stationaryi]
       /max(1 - porosity(), dimensionedScalar("small", dimless, SMALL))
    );
}


Foam::autoPtr<Foam::phaseSystem::momentumTransferTable>
Foam::phaseSystem::momentumTransfer()
{
    autoPtr<momentumTransferTable> tableP(new momentumTransferTable());

    forAll(movingPhaseModels_, movingi)
    {
        phaseModel& phase = movingPhaseModels_[movingi];
        tableP->set
        (
            phase.name(),
            new fvVectorMatrix(phase.URef(), dimForce)
        );
    }

    return tableP;
}


Foam::autoPtr<Foam::phaseSystem::momentumTransferTable>
Foam::phaseSystem::faceMomentumTransfer()
{
    return momentumTransfer();
}


Foam::autoPtr<Foam::phaseSystem::heatTransferTable>
Foam::phaseSystem::heatTransfer() const
{
    autoPtr<heatTransferTable> tableP(new heatTransferTable());

    forAll(anisothermalPhaseModels_, phasei)
    {
        const phaseModel& phase = anisothermalPhaseModels_[phasei];
        const volScalarField& he = phase.thermo().he();

        tableP->set(phase.name(), new fvScalarMatrix(he, dimEnergy/dimTime));
        fvScalarMatrix& eqn = *(*tableP)[phase.name()];

        forAllConstIters(heatTransferCoefficients_, iter)
        {
            const phasePairKey& key = iter.key();
            if (key.first() != phase.name() && key.second() != phase.name())
            {
                continue;
            }

            const phaseModel& other = phaseModels_
            [
                key.first() == phase.name() ? key.second() : key.first()
            ];
            const dimensionedScalar& K = iter();

            // K (T_other - T): explicit at the current state, with the
            // phase's own part implicit in its energy
            const volScalarField KbyCpv(K/phase.thermo().Cpv());
            eqn += K*(other.thermo().T() - phase.thermo().T())
                 - fvm::Sp(KbyCpv, he)
                 + KbyCpv*he;
        }
    }

    return tableP;
}


Foam::autoPtr<Foam::phaseSystem::speciesTransferTable>
Foam::phaseSystem::speciesTransfer() const
{
    autoPtr<speciesTransferTable> tableP(new speciesTransferTable());

    forAll(multicomponentPhaseModels_, phasei)
    {
        const phaseModel& phase = multicomponentPhaseModels_[phasei];
        const UPtrList<volScalarField>& Y = phase.activeSpecies();

        forAll(Y, speciei)
        {
            tableP->set
            (
                Y[speciei].name(),
                new fvScalarMatrix(Y[speciei], dimMass/dimTime)
            );
        }
    }

    // The species leave the rock for the fluid species of the same name
    forAll(massTransferPairs_, pairi)
    {
        if (!dmidts_.set(pairi))
        {
            continue;
        }

        const phasePair& pair = massTransferPairs_[pairi];
        forAllConstIters(dmidts_[pairi], iter)
        {
            const volScalarField::Internal& dmidt = iter()->internalField();

            const word rockName
            (
                IOobject::groupName(iter.key(), pair.phase2().name())
            );
            if (tableP->found(rockName))
            {
                *(*tableP)[rockName] -= dmidt;
            }

            const word fluidName
            (
                IOobject::groupName(iter.key(), pair.phase1().name())
            );
            if (tableP->found(fluidName))
            {
                *(*tableP)[fluidName] += dmidt;
            }
        }

        // The fluid species the transfer consumes: their mass goes to the
        // fluid's other species (its inert species closes the sum)
        const HashPtrTable<volScalarField> consumed
        (
            massTransferModels_[pairi].consumedf()
        );
        forAllConstIters(consumed, iter)
        {
            const word fluidName
            (
                IOobject::groupName(iter.key(), pair.phase1().name())
            );
            if (tableP->found(fluidName))
            {
                fvScalarMatrix& eqn = *(*tableP)[fluidName];
                eqn.source() +=
                    massTransferLimiters_[pairi]
                   *iter()->primitiveField()*mesh_.V();
            }
        }
    }

    return tableP;
}


void Foam::phaseSystem::checkInitialState(const bool freshStart) const
{
    correctPorosity();
    checkRockFractions();

    // The absolute pressure: p_rgh + rho gh at a fresh start, or read
    const volScalarField& p = phaseModels_[0].thermo().p();
    forAll(p, celli)
    {
        if (!(p[celli] > 0))
        {
            FatalErrorInFunction
                << "The pressure p is " << p[celli] << " Pa in cell "
                << celli << " at the start (" << p.name() << " = p_rgh"
                << " + rho g h, or as read at a continued run); an absolute"
                << " pressure must be positive" << exit(FatalError);
        }
    }

    // A single moving phase is set to the porosity; several must fill it
    if (freshStart && movingPhaseModels_.size() > 1)
    {
        scalarField sumMoving(mesh_.nCells(), Zero);
        forAll(movingPhaseModels_, movingi)
        {
            sumMoving += movingPhaseModels_[movingi].primitiveField();
        }

        forAll(sumMoving, celli)
        {
            const scalar S = sumMoving[celli]/porosity_[celli];

            if (mag(S - 1) > 1e-6)
            {
                FatalErrorInFunction
                    << "The moving phases fill " << S << " of the pore"
                    << " space of cell " << celli << " (the sum of their"
                    << " fractions is " << sumMoving[celli] << ", the"
                    << " porosity " << porosity_[celli] << "); at the start"
                    << " their fractions must sum to the porosity, or the"
                    << " hydrostatic initialisation must scale them"
                    << exit(FatalError);
            }
        }
    }

    // Pores this small make the time-step control take steps of the same
    // order as a full cell of their volume would
    const scalar smallPorosity = 1e-3;

    label nSmall = 0;
    label minCelli = -1;
    forAll(porosity_, celli)
    {
        if (porosity_[celli] < smallPorosity)
        {
            ++nSmall;
            if (minCelli < 0 || porosity_[celli] < porosity_[minCelli])
            {
                minCelli = celli;
            }
        }
    }

    const label nSmallTotal = returnReduce(nSmall, sumOp<label>());

    if (nSmallTotal)
    {
        OStringStream smallest;
        if (minCelli >= 0)
        {
            smallest
                << ", down to " << porosity_[minCelli] << " in cell "
                << minCelli;
        }

        WarningInFunction
            << nSmallTotal << " cells have a porosity below "
            << smallPorosity << smallest.str().c_str()
            << ": the time step follows the Courant number of their pore"
            << " volume and may become very small" << endl;
    }
}


void Foam::phaseSystem::solve()
{
    correctMassTransfer();
    correctPorosity();
    checkRockFractions();

    // The mass sources of each moving phase: those of the fvModels on its
    // density field and the mass it gains from the rock
    List<scalarField>& Sm = transportSources_;
    Sm.setSize(movingPhaseModels_.size());
    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        Sm[movingi] = massSource(phase);

        forAll(massTransferPairs_, pairi)
        {
            if (&massTransferPairs_[pairi].phase1() == &phase)
            {
                Sm[movingi] += dmdt(pairi)().primitiveField();
            }
        }
    }

    // A single moving phase fills the pore space; its mass balance is the
    // pressure equation's. Its fraction equation would add nothing but
    // would keep any imbalance between the start fields and the boundary
    // fluxes (a fluid at rest against a fixed inflow): with no rock the
    // phase flux does not depend on the fraction, so the excess would
    // never be carried away
    if (movingPhaseModels_.size() == 1)
    {
        volScalarField& alpha = movingPhaseModels_[0];
        alpha.primitiveFieldRef() = porosity_.primitiveField();
        alpha.correctBoundaryConditions();

        setWellRates();
        return;
    }

    // The boundary conditions of the new time: what a boundary brings in
    // over the step is what it holds at its end
    for (phaseModel& phase : movingPhaseModels_)
    {
        phase.correctBoundaryConditions();
        phase.URef().correctBoundaryConditions();
    }

    const tmp<scalarField> tdeltaT(deltaT());

    // The phase rates of the wells that the transport shares
    UPtrList<wellConnections> wells(wellConnectionSets());
    List<List<scalarField>> wellRates(wells.size());

    transportTimeIndex_ = mesh_.time().timeIndex();
    transportTime_ = mesh_.time().value();

    if (pipeTransport_.valid())
    {
        pipeTransport_->solve(Sm, tdeltaT());

        if (!pipeTransport_->converged())
        {
            return;
        }
    }
    else
    {
        transport_->solve(Sm, tdeltaT(), wells, wellRates);

        Info<< "Phase transport: " << transport_->nIterations()
            << " Newton iterations"
            << (transport_->converged() ? "" : ", not converged") << endl;

        if (!transport_->converged())
        {
            return;
        }
    }

    // The fluxes that moved the phases are the phase fluxes of the step
    transportAlphaPhis_.setSize(movingPhaseModels_.size());
    transportAlphaRhoPhis_.setSize(movingPhaseModels_.size());
    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        transportAlphaPhis_.set
        (
            movingi,
            new surfaceScalarField("transportAlphaPhi", phase.alphaPhi())
        );
        transportAlphaRhoPhis_.set
        (
            movingi,
            new surfaceScalarField("transportAlphaRhoPhi", phase.alphaRhoPhi())
        );
    }

    if (pipeTransport_.valid())
    {
        setWellRates();
    }
    else
    {
        forAll(wells, seti)
        {
            wells[seti].setTransportRates(wellRates[seti]);
        }
    }
}


void Foam::phaseSystem::correct()
{
    correctPorosity();
    checkRockFractions();

    forAll(phaseModels_, phasei)
    {
        phaseModels_[phasei].correct();
    }
}


void Foam::phaseSystem::correctContinuityError()
{
    forAll(phaseModels_, phasei)
    {
        phaseModel& phase = phaseModels_[phasei];

        // The rock moves with the mesh, its fraction carried: on a mesh
        // that moves it gains or loses mass as its cells change volume,
        // mass that carries its species and energy. Its own source is
        // what it loses to the fluids
        if (phase.stationary() && !mesh_.moving())
        {
            continue;
        }

        volScalarField source
        (
            IOobject
            (
                IOobject::groupName("massSource", phase.name()),
                mesh_.time().timeName(),
                mesh_
            ),
            mesh_,
            dimensionedScalar("zero", dimDensity/dimTime, Zero)
        );

        // A moving phase's sources are those that moved it, where a
        // transport moved it (the wells' shares of their rates are its
        // own, and the mass it gains from the rock is among them)
        label movingi = -1;
        forAll(movingPhaseModels_, i)
        {
            if (&movingPhaseModels_[i] == &phase)
            {
                movingi = i;
            }
        }

        if (movingi >= 0 && movingi < transportSources_.size())
        {
            source.primitiveFieldRef() = transportSources_[movingi];
        }
        else
        {
            if (!phase.stationary())
            {
                source.primitiveFieldRef() = massSource(phase);
            }

            forAll(massTransferPairs_, pairi)
            {
                if (&massTransferPairs_[pairi].phase1() == &phase)
                {
                    source += dmdt(pairi);
                }
                if (&massTransferPairs_[pairi].phase2() == &phase)
                {
                    source -= dmdt(pairi);
                }
            }
        }

        phase.correctContinuityError(source);
    }
}


void Foam::phaseSystem::correctKinematics()
{
    // Called after the pressure step: the total flux is its solution
    fluxesSolved_ = true;

    // Without rock several moving phases move with the mixture: its flux
    // carries every phase (the next transport starts from it), each upwind
    // of its fraction and density
    if (stationaryPhaseModels_.empty() && movingPhaseModels_.size() > 1)
    {
        const tmp<volVectorField> tU(fvc::reconstruct(phi_));
        const upwind<scalar> upwindScheme(mesh_, phi_);

        forAll(movingPhaseModels_, movingi)
        {
            phaseModel& phase = movingPhaseModels_[movingi];

            phase.phiRef() = phi_;
            phase.alphaPhiRef() = upwindScheme.interpolate(phase)*phi_;
            phase.alphaRhoPhiRef() =
                upwindScheme.interpolate(phase.rho())*phase.alphaPhi();
            phase.URef() = tU();
            phase.URef().correctBoundaryConditions();
        }
    }

    forAll(movingPhaseModels_, movingi)
    {
        phaseModel& phase = movingPhaseModels_[movingi];

        // The phase fluxes of the step are those that moved the phases,
        // not those of the pressure solution that the next step's
        // transport starts from
        if
        (
            movingi < transportAlphaPhis_.size()
         && transportAlphaPhis_.set(movingi)
        )
        {
            phase.alphaPhiRef() = transportAlphaPhis_[movingi];
            phase.alphaRhoPhiRef() = transportAlphaRhoPhis_[movingi];
        }

        phase.correctKinematics();
    }
}


void Foam::phaseSystem::correctTurbulence()
{}


void Foam::phaseSystem::correctEnergyTransport()
{}


void Foam::phaseSystem::correctThermo()
{
    forAll(phaseModels_, phasei)
    {
        phaseModel& phase = phaseModels_[phasei];

        if (!keepsMass(phase))
        {
            phase.correctThermo();
            continue;
        }

        const volScalarField rho0(phase.thermo().rho());
        phase.correctThermo();
        keepMass(phase, rho0);
    }
}


bool Foam::phaseSystem::keepsMass(const phaseModel& phase) const
{
    return !phase.stationary() && movingPhaseModels_.size() > 1;
}


void Foam::phaseSystem::keepMass
(
    phaseModel& phase,
    const volScalarField& rho0
)
{
    volScalarField& alpha = phase;
    alpha.primitiveFieldRef() *=
        rho0.primitiveField()/phase.thermo().rho()().primitiveField();
    alpha.correctBoundaryConditions();
}


void Foam::phaseSystem::prepareSpecies()
{}


void Foam::phaseSystem::correctSpecies()
{
    forAll(multicomponentPhaseModels_, phasei)
    {
        multicomponentPhaseModels_[phasei].correctSpecies();
    }
}


void Foam::phaseSystem::meshUpdate()
{
    // The rock moves with the mesh: its fractions, and with them the
    // porosity, are carried as they are. What depends on the geometry is
    // rebuilt: the inverse permeability on the moved faces, the face
    // permeabilities and the transport's face coefficients
    correctPorosity();

    for (phaseModel& rock : stationaryPhaseModels_)
    {
        rock.invKModelRef().movePoints();
    }

    faceKEvents_ = -1;

    if (transport_.valid())
    {
        transport_->movePoints();
    }
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::fluidFraction() const
{
    tmp<volScalarField> tfluid
    (
        volScalarField::New
        (
            "fluidFraction",
            mesh_,
            dimensionedScalar("zero", dimless, Zero)
        )
    );

    for (const phaseModel& phase : movingPhaseModels_)
    {
        tfluid.ref() += phase;
    }

    return tfluid;
}


Foam::tmp<Foam::volScalarField> Foam::phaseSystem::poreDilatation() const
{
    if (!mesh_.moving())
    {
        return volScalarField::New
        (
            "poreDilatation",
            mesh_,
            dimensionedScalar("zero", inv(dimTime), Zero)
        );
    }

    return volScalarField::New
    (
        "poreDilatation",
        fluidFraction()*fvc::div(mesh_.phi())
    );
}


void Foam::phaseSystem::correctPhi
(
    const volScalarField& p_rgh,
    const tmp<volScalarField>& divU,
    const pressureReference& pressureReference,
    pimpleControl& pimple
)
{
    if (movingPhaseModels_.empty())
    {
        return;
    }

    // The fluxes are relative to the rock, which moves with the mesh: they
    // hold on the moved faces. What changes is the volume that the motion
    // frees or takes from the pores: the total flux is corrected so that,
    // relative to space, the fluid leaves each cell as it did, and the
    // next transport fills the pores of the moved cells
    wordList pcorrTypes
    (
        p_rgh.boundaryField().size(),
        zeroGradientFvPatchScalarField::typeName
    );
    forAll(p_rgh.boundaryField(), patchi)
    {
        if (p_rgh.boundaryField()[patchi].fixesValue())
        {
            pcorrTypes[patchi] = fixedValueFvPatchScalarField::typeName;
        }
    }

    volScalarField pcorr
    (
        IOobject("pcorr", mesh_.time().timeName(), mesh_),
        mesh_,
        dimensionedScalar("zero", p_rgh.dimensions(), Zero),
        pcorrTypes
    );
    mesh_.setFluxRequired(pcorr.name());

    // Without divU, the fluid takes no volume out of the cells
    volScalarField target("target", -poreDilatation());
    if (divU.valid())
    {
        target += divU();
    }
    volScalarField imbalance("imbalance", fvc::div(phi_) - target);

    // Closed: a flux correction moves volume within the mesh only
    if (pcorr.needReference())
    {
        imbalance -= imbalance.weightedAverage(mesh_.V());
    }

    // Nothing to correct where no cell's pores would gain or lose more
    // than 1e-12 of the cell's volume over the step by it (a solid-body
    // motion, whose mesh fluxes cancel but for their round-off, or a
    // motion that goes on as it went)
    if (gMax(mag(imbalance.primitiveField())*deltaT()) <= 1e-12)
    {
        return;
    }

    // The level of pcorr is free where nothing fixes it: that of the
    // pressure's reference cell, or else of the master's first cell
    const label refCell =
        returnReduce(pressureReference.refCell() >= 0, orOp<bool>())
      ? pressureReference.refCell()
      : (Pstream::master() ? 0 : -1);

    const dimensionedScalar rAUf("rAUf", dimTime/dimDensity, 1);
    surfaceScalarField dphi("dphi", 0*phi_);

    while (pimple.correctNonOrthogonal())
    {
        fvScalarMatrix pcorrEqn(fvm::laplacian(rAUf, pcorr) == imbalance);
        pcorrEqn.setReference(refCell, 0);
        pcorrEqn.solve
        (
            mesh_.solver(pcorr.select(pimple.finalNonOrthogonalIter()))
        );

        if (pimple.finalNonOrthogonalIter())
        {
            dphi = -pcorrEqn.flux();
        }
    }

    // The phases share the correction by their face fractions: each
    // phase's velocity changes alike
    PtrList<surfaceScalarField> alphafs(movingPhaseModels_.size());
    forAll(movingPhaseModels_, movingi)
    {
        alphafs.set
        (
            movingi,
            fvc::interpolate(movingPhaseModels_[movingi]).ptr()
        );
    }
    surfaceScalarField sumAlphaf("sumAlphaf", alphafs[0]);
    for (label movingi = 1; movingi < alphafs.size(); ++movingi)
    {
        sumAlphaf += alphafs[movingi];
    }
    const surfaceScalarField dphiPhase
    (
        dphi/max(sumAlphaf, dimensionedScalar("small", dimless, SMALL))
    );

    phi_ += dphi;

    forAll(movingPhaseModels_, movingi)
    {
        phaseModel& phase = movingPhaseModels_[movingi];
        const surfaceScalarField dalphaPhi(alphafs[movingi]*dphiPhase);

        phase.phiRef() += dphiPhase;
        phase.alphaPhiRef() += dalphaPhi;
        phase.alphaRhoPhiRef() += fvc::interpolate(phase.rho())*dalphaPhi;
    }
}


bool Foam::phaseSystem::read()
{
    return regIOobject::read();
}


// ************************************************************************* //
