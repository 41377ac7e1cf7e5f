/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolver.H"
#include "connectionCoefficients.H"
#include "OSspecific.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(wellSolver, 0);
    addToRunTimeSelectionTable(fvModel, wellSolver, dictionary);
}
}

const Foam::Enum<Foam::fv::wellSolver::wellType>
Foam::fv::wellSolver::wellTypeNames_
({
    { wellType::producer, "producer" },
    { wellType::injector, "injector" },
});


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

//- The index of the patch of the mesh named by the keyword of dict
Foam::label patchID
(
    const Foam::dictionary& dict,
    const Foam::word& key,
    const Foam::fvMesh& mesh
)
{
    const Foam::word patchName(dict.get<Foam::word>(key));
    const Foam::label patchi = mesh.boundaryMesh().findPatchID(patchName);

    if (patchi < 0)
    {
        FatalIOErrorInFunction(dict)
            << key << " " << patchName << ": the well region "
            << mesh.name() << " has no such patch; its patches are "
            << mesh.boundaryMesh().names() << Foam::exit(Foam::FatalIOError);
    }

    return patchi;
}

} // End anonymous namespace


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::fv::wellSolver::wellType Foam::fv::wellSolver::readWellType
(
    const word& modelType,
    const dictionary& dict
)
{
    return wellTypeNames_.get("typeOfWell", fvModel::coeffs(modelType, dict));
}


Foam::outerIteration::wellRegionSteps Foam::fv::wellSolver::regionSteps
(
    const wellType type
)
{
    // The region's fractions move in any case; its species are solved
    // only for a producer
    return {true, type == wellType::producer};
}


void Foam::fv::wellSolver::openWellDataFile()
{
    if (!Pstream::master())
    {
        return;
    }

    const Time& runTime = mesh().time();

    // Below the case, whichever directory the program runs in
    fileName dir(runTime.globalPath()/"postProcessing");
    if (mesh().name() != polyMesh::defaultRegion)
    {
        dir /= mesh().name();
    }
    dir /= name();
    dir.clean();
    mkDir(dir);

    // A new file for every run: none is overwritten
    fileName file(dir/"Mdots.dat");
    if (isFile(file))
    {
        const word stem("Mdots_" + word::validate(runTime.timeName()));

        file = dir/(stem + ".dat");
        for (label n = 1; isFile(file); ++n)
        {
            file = dir/(stem + '_' + Foam::name(n) + ".dat");
        }
    }

    wellDataFile_.reset(new OFstream(file));
    OFstream& os = wellDataFile_();

    wordList columns;
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        columns.append(phase.name());

        for (const volScalarField& Yi : phase.Y())
        {
            columns.append(Yi.name());
        }
    }

    os  << '#' << nl << '#' << nl << '#' << nl << "#  time";
    for (const word& column : columns)
    {
        os  << "\t\t\t" << column.c_str();
    }
    os  << nl << '0';
    for (label i = 0; i < columns.size(); ++i)
    {
        os  << "\t\t\t0.0000";
    }
    os  << endl;
}


void Foam::fv::wellSolver::writeWellData()
{
    const Time& runTime = mesh().time();

    // What leaves the region through its outlet, in the columns of the
    // header: each phase and its species
    DynamicList<scalar> values;
    for (const phaseModel& phase : reservoirFluid_.movingPhases())
    {
        const phaseModel& wellPhase = this->wellPhase(phase);
        const tmp<surfaceScalarField> talphaRhoPhi(wellPhase.alphaRhoPhi());
        const scalarField& outflow =
            talphaRhoPhi().boundaryField()[outletPatchID_];

        values.append(gSum(outflow));

        for (const volScalarField& Yi : phase.Y())
        {
            const volScalarField& Yw =
                wellPhase.Y(IOobject::member(Yi.name()));

            values.append
            (
                gSum(outflow*Yw.boundaryField()[outletPatchID_])
            );
        }
    }

    if (Pstream::master())
    {
        OFstream& os = wellDataFile_();

        os  << runTime.timeToUserTime(runTime.value()) << "\t\t";
        for (const scalar v : values)
        {
            os  << v << "\t\t";
        }
        os  << endl;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::wellSolver::wellSolver
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    wellSolverBase
    (
        name,
        modelType,
        dict,
        mesh,
        wellMassSource::typeName,
        regionSteps(readWellType(modelType, dict))
    ),
    wellType_(readWellType(modelType, dict)),
    maxMassFlowRate_
    (
        readInRange<scalar>
        (
            coeffs(),
            "maxMassFlowRate",
            inputRange::positive(),
            "Model " + name
        )
    ),
    outletPatchID_(patchID(this->dict(), "outletPatchName", region_.mesh())),
    wellDataFile_()
{
    region_.writePressure();

    openWellDataFile();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::fv::wellSolver::capFactor
(
    const scalar total,
    const scalar cap
)
{
    return mag(total) > cap ? cap/mag(total) : 1;
}


void Foam::fv::wellSolver::couple()
{
    const auto limit = [this](const scalar dp)
    {
        return limitingPressure(dp);
    };

    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();
    const labelList& cells = well_->connectionCells();

    setConnectionPressures(limit);

    // Mass rate of every phase per unit of drive, rho C
    PtrList<scalarField> rhoC(connectionCoefficients(reservoirFluid_, well()));
    forAll(phases, phasei)
    {
        const tmp<volScalarField> trho(phases[phasei].thermo().rho());
        rhoC[phasei] *= scalarField(trho(), cells);
    }

    // The rates that the region receives: the sector's share, capped
    wellMassSource::sourcesTable& table = nearWellSource_.sourcesRef();
    scalarField caps(phases.size());

    forAll(phases, phasei)
    {
        scalarField q(-sectorFraction_*sources_.dp()*rhoC[phasei]);

        caps[phasei] =
            capFactor(gSum(q), maxMassFlowRate_*sectorFraction_);
        q *= caps[phasei];

        writeRateEntry(*table[wellPhase(phases[phasei]).name()], q);
    }

    writePressureEntries(limit);

    region_.solve(name());

    setConnectionPressures(limit);

    // What the reservoir gives, for the whole well, at the region's new
    // pressure and with the cap of the region's rates
    forAll(phases, phasei)
    {
        const phaseModel& phase = phases[phasei];
        const scalarField rates(-caps[phasei]*sources_.dp()*rhoC[phasei]);

        sources_.setRates(phase.name(), rates);

        // An injector's phases carry the region's species
        if (!producer())
        {
            const phaseModel& wellPhase = this->wellPhase(phase);

            for (const volScalarField& Yi : phase.Y())
            {
                sources_.speciesRates(Yi.name()) =
                    rates
                   *connectionMean
                    (
                        wellPhase.Y(IOobject::member(Yi.name()))
                    );
            }
        }
    }

    if (reservoirFluid_.finalOuterIteration())
    {
        writeWellData();
    }
}


// ************************************************************************* //
