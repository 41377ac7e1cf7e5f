/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "timeStepControl.H"
#include "phaseSystem.H"
#include "rockFreeMixture.H"
#include "fvcSurfaceIntegrate.H"
#include "OStringStream.H"
#include "IOdictionary.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(timeStepControl, 0);
}

const Foam::scalar Foam::timeStepControl::fillTolerance = 1e-3;

const Foam::scalar Foam::timeStepControl::maxChangeRatio = 2;

const Foam::scalar Foam::timeStepControl::defaultMaxDeltaAlpha = 0.2;


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::timeStepControl::readLimits()
{
    const dictionary& dict =
        fluid_.optionalSubDict("timeStepControl");

    maxDeltaAlpha_ =
        dict.getOrDefault<scalar>("maxDeltaAlpha", defaultMaxDeltaAlpha);
    maxCo_ = dict.getOrDefault<scalar>("maxCo", GREAT);

    if (!(maxDeltaAlpha_ > 0) || !(maxCo_ > 0))
    {
        FatalIOErrorInFunction(dict)
            << "timeStepControl: maxDeltaAlpha = " << maxDeltaAlpha_
            << " and maxCo = " << maxCo_ << " must be positive"
            << exit(FatalIOError);
    }
}


void Foam::timeStepControl::readState()
{
    // A file of the same name read apart from this object, which is the
    // one registered under it
    IOobject io
    (
        name(),
        runTime_.timeName(),
        "uniform",
        fluid_.mesh(),
        IOobject::MUST_READ,
        IOobject::NO_WRITE,
        false
    );

    if (!io.typeHeaderOk<IOdictionary>(true))
    {
        // A continued run (it reads the total flux) of adjustable steps
        // without the state that the uninterrupted run had: its steps grow
        // from the written step, which may have been shortened to land on
        // the write time, and the saturation change of the step before is
        // not known, so that its steps depart from the uninterrupted run's
        if
        (
            fluid_.fluxesSolved()
         && runTime_.controlDict().lookupOrDefault("adjustTimeStep", false)
        )
        {
            WarningInFunction
                << "The continued run has no readable time-step control"
                << " state " << io.objectPath() << ": its first step grows"
                << " from the written time step, deltaT = "
                << runTime_.deltaTValue() << " s, which may have been"
                << " shortened to land on the write time, without the"
                << " saturation change of the step before it. Its steps"
                << " can depart from those of the uninterrupted run" << endl;
        }
        return;
    }

    const IOdictionary state(io);
    deltaTGrown_ = state.get<scalar>("deltaTGrown");
    restartSaturationChange_ = state.get<scalar>("saturationChange");

    if (!(deltaTGrown_ > 0) || !(restartSaturationChange_ >= 0))
    {
        FatalIOErrorInFunction(state)
            << "deltaTGrown = " << deltaTGrown_ << " must be positive and"
            << " saturationChange = " << restartSaturationChange_
            << " not negative" << exit(FatalIOError);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::timeStepControl::timeStepControl
(
    const Time& runTime,
    const phaseSystem& fluid
)
:
    regIOobject
    (
        IOobject
        (
            "timeStepControl",
            runTime.timeName(),
            "uniform",
            fluid.mesh(),
            IOobject::NO_READ,
            IOobject::AUTO_WRITE
        )
    ),
    runTime_(runTime),
    fluid_(fluid),
    deltaTGrown_(0),
    restartSaturationChange_(-1),
    maxDeltaAlpha_(defaultMaxDeltaAlpha),
    maxCo_(GREAT)
{
    readLimits();
    readState();
}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::timeStepControl> Foam::timeStepControl::New
(
    const Time& runTime,
    const phaseSystem& fluid
)
{
    return autoPtr<timeStepControl>(new timeStepControl(runTime, fluid));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::timeStepControl::maxSaturationChange() const
{
    const volScalarField& porosity = fluid_.porosity();
    scalar maxChange = 0;

    forAll(fluid_.movingPhases(), movingi)
    {
        const phaseModel& phase = fluid_.movingPhases()[movingi];
        const scalarField& alpha = phase.primitiveField();
        const scalarField& alpha0 = phase.oldTime().primitiveField();

        forAll(alpha, celli)
        {
            maxChange = max
            (
                maxChange,
                mag(alpha[celli] - alpha0[celli])/porosity[celli]
            );
        }
    }

    return returnReduce(maxChange, maxOp<scalar>());
}


Foam::scalar Foam::timeStepControl::CourantNumber() const
{
    const fvMesh& mesh = fluid_.mesh();

    if (!mesh.nInternalFaces())
    {
        return 0;
    }

    // The larger of the total flux and every phase's flux on each face:
    // counter-current phases move while the total flux is small
    surfaceScalarField maxPhi(mag(fluid_.phi()));
    forAll(fluid_.movingPhases(), movingi)
    {
        maxPhi = max(maxPhi, mag(fluid_.movingPhases()[movingi].alphaPhi()));
    }

    const scalarField sumPhi(fvc::surfaceSum(maxPhi)().primitiveField());

    return
        0.5*gMax(sumPhi/(fluid_.porosity().primitiveField()*mesh.V().field()))
       *runTime_.deltaTValue();
}


Foam::scalar Foam::timeStepControl::timeStepGrowthFactor()
{
    // The limits may be edited during the run
    readLimits();

    scalar factor = GREAT;

    // The first step of a continued run: its fractions have no old time
    scalar dS = restartSaturationChange_;
    if (dS < 0)
    {
        dS = maxSaturationChange();
    }
    restartSaturationChange_ = -1;

    if (dS > SMALL)
    {
        factor = min(factor, maxDeltaAlpha_/dS);
    }

    const scalar Co = CourantNumber();
    if (Co > SMALL)
    {
        factor = min(factor, maxCo_/Co);
    }

    // Without rock the step resolves the overturn of a stratified mixture
    const scalar omega = gMax(rockFreeMixture::buoyancyFrequency(fluid_)());
    if (omega > 0)
    {
        factor = min
        (
            factor,
            rockFreeMixture::maxBuoyancyNumber/(omega*runTime_.deltaTValue())
        );
    }

    return factor;
}


bool Foam::timeStepControl::stepStands
(
    string& why,
    const bool pressureSolved
) const
{
    if (!fluid_.transportConverged())
    {
        why = fluid_.transportFailure() + " at time " + runTime_.timeName();
        return false;
    }

    if (fluid_.movingPhases().size() < 2)
    {
        return true;
    }

    // The fill of each cell's pores, and how far it falls outside the
    // tolerance. On a mesh that moves a cell may fall short by the largest
    // share of a cell's volume that the step's motion took as well: the
    // pressure at the step's end has risen to compress the fluid for the
    // motion, whose pores the next step fills
    const fvMesh& mesh = fluid_.mesh();
    const scalarField fill(fluid_.poreFill());

    // Without a pressure solution nothing gives the volume back: a shorter
    // step would fall short as well
    scalar shortTolerance = pressureSolved ? fillTolerance : GREAT;
    if (pressureSolved && mesh.moving())
    {
        shortTolerance +=
            max(gMax(mesh.V0().field()/mesh.V().field()) - 1, scalar(0));
    }

    const scalarField miss
    (
        max(fill - 1 - fillTolerance, 1 - fill - shortTolerance)
    );
    const label celli = miss.size() ? findMax(miss) : -1;
    const scalar localMax = celli >= 0 ? miss[celli] : -GREAT;
    const scalar maxMiss = returnReduce(localMax, maxOp<scalar>());

    if (maxMiss <= 0)
    {
        return true;
    }

    // Where it is and how full, from the processor that holds it
    const bool here = celli >= 0 && localMax == maxMiss;
    const vector C =
        returnReduce(here ? mesh.C()[celli] : vector::min, maxOp<vector>());
    const scalar cellFill =
        returnReduce(here ? fill[celli] : -GREAT, maxOp<scalar>());

    OStringStream os;
    os  << "the fluid fractions of the cell at " << C << " fill "
        << cellFill << " of its pores at time " << runTime_.timeName()
        << ", ";
    if (cellFill > 1)
    {
        os  << "more than 1 + " << fillTolerance;
    }
    else
    {
        os  << "less than 1 - " << shortTolerance;
    }
    why = os.str();
    return false;
}


bool Foam::timeStepControl::changeStands(string& why, scalar& factor) const
{
    // The largest change, its phase and cell
    const volScalarField& porosity = fluid_.porosity();
    scalar maxChange = 0;
    label celli = -1;
    label phasei = -1;
    forAll(fluid_.movingPhases(), movingi)
    {
        const phaseModel& phase = fluid_.movingPhases()[movingi];
        const scalarField& alpha = phase.primitiveField();
        const scalarField& alpha0 = phase.oldTime().primitiveField();

        forAll(alpha, i)
        {
            const scalar change = mag(alpha[i] - alpha0[i])/porosity[i];
            if (change > maxChange)
            {
                maxChange = change;
                celli = i;
                phasei = movingi;
            }
        }
    }

    const scalar globalChange = returnReduce(maxChange, maxOp<scalar>());
    if (globalChange <= maxChangeRatio*maxDeltaAlpha_)
    {
        return true;
    }

    factor = maxDeltaAlpha_/globalChange;

    // Where, from the processor that holds it
    const bool here = celli >= 0 && maxChange == globalChange;
    const vector C =
        returnReduce
        (
            here ? fluid_.mesh().C()[celli] : vector::min,
            maxOp<vector>()
        );
    const label phase = returnReduce(here ? phasei : -1, maxOp<label>());

    OStringStream os;
    os  << "the saturation of " << fluid_.movingPhases()[phase].name()
        << " changed by " << globalChange << " in the cell at " << C
        << " in the step to " << runTime_.timeName() << ", more than "
        << maxChangeRatio << " maxDeltaAlpha (" << maxDeltaAlpha_ << ")";
    why = os.str();

    return false;
}


bool Foam::timeStepControl::writeData(Ostream& os) const
{
    // Every digit: the continued run grows its steps from these
    const std::streamsize precision = os.precision(17);

    os.writeEntry("deltaTGrown", deltaTGrown_);
    os.writeEntry("saturationChange", maxSaturationChange());

    os.precision(precision);

    return os.good();
}


// ************************************************************************* //
