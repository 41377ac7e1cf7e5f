/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverBase.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

template<class Limit>
bool Foam::fv::wellSolverBase::setConnectionPressures(const Limit& limit)
{
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");
    const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
    const labelList& cells = well_->connectionCells();

    // The region's pressure and the height term of the connections, at the
    // well cells, averaged as the weights say
    const volScalarField pWell(region_.p_rgh() + region_.rho()*region_.gh());
    const tmp<scalarField> tpw(connectionMean(pWell));
    const tmp<scalarField> tgh(connectionMean(region_.gh()));

    scalarField& pReservoir = sources_.pw();
    scalarField& dpLimited = sources_.dp();
    scalarField& pWellEffective = sources_.pwRef();

    // The two meshes meet on the pressure each has at the well cells: the
    // reservoir's there is its p_rgh plus its mixture's rho gh of their
    // height
    bool limited = true;
    forAll(cells, i)
    {
        const label c = cells[i];
        const scalar drive = p[c] + rho[c]*tgh()[i] - tpw()[i];
        pReservoir[i] = p[c];
        dpLimited[i] = limit(drive);
        pWellEffective[i] = pReservoir[i] - dpLimited[i];
        limited = limited && dpLimited[i] != drive;
    }
    sources_.referToDensity(scalarField(rho, cells));

    return
        returnReduce(limited, andOp<bool>())
     && returnReduce(cells.size(), sumOp<label>()) > 0;
}


template<class Limit>
void Foam::fv::wellSolverBase::writePressureEntries(const Limit& limit)
{
    wellMassSource::sourcesTable& table = nearWellSource_.sourcesRef();
    scalarField& dp = *table["dp"];
    scalarField& pw = *table["pw"];
    scalarField& pwRef = *table["pwRef"];

    const labelList& wellCells = well_->wellCells();
    const labelListList& indices = well_->connectionSourceIndices();
    const List<scalarList>& rawWeights = well_->connectionWeights();
    const volScalarField& p_rgh = region_.p_rgh();
    const volScalarField& rhoWell = region_.rho();
    const volScalarField& ghWell = region_.gh();
    const volScalarField& rho = mesh().lookupObject<volScalarField>("rho");
    const labelList& cells = well_->connectionCells();
    const scalarField& pReservoir = sources_.pw();

    // An entry that no connection reaches has no rate; its dp only keeps
    // the density source finite
    SubList<scalar>(dp, wellCells.size()) = 1000;
    SubList<scalar>(pw, wellCells.size()) = Zero;
    SubList<scalar>(pwRef, wellCells.size()) = Zero;

    // The reservoir's pressure at each well cell (its p_rgh plus its
    // mixture's rho gh there), in the region's p_rgh: less the region's
    // mixture's rho gh there
    forAll(indices, i)
    {
        forAll(indices[i], k)
        {
            const label s = indices[i][k];
            const label w = wellCells[s];
            pwRef[s] +=
                rawWeights[i][k]
               *(pReservoir[i] + (rho[cells[i]] - rhoWell[w])*ghWell[w]);
        }
    }

    // Reached entries, whatever the sign of their pressure
    forAll(wellCells, s)
    {
        if (entryWeights_[s] > 0)
        {
            pw[s] = p_rgh[wellCells[s]];
            pwRef[s] /= entryWeights_[s];

            const scalar d = limit(pwRef[s] - pw[s]);
            dp[s] = -d;
            pwRef[s] = pw[s] + d;
        }
    }
}


template<class Limit, class ReservoirLimit>
void Foam::fv::wellSolverBase::injectRegionFluid
(
    const scalarField& I,
    const Limit& limit,
    const ReservoirLimit& reservoirLimit,
    const bool limited
)
{
    const phaseSystem::phaseModelPartialList& phases =
        reservoirFluid_.movingPhases();

    // Each phase of the region leaves at its mass per volume in the well
    // cells, as they are before the step
    PtrList<scalarField> masses(phases.size());
    forAll(phases, phasei)
    {
        masses.set(phasei, wellPhaseMass(wellPhase(phases[phasei])).ptr());
        writeInjection(phases[phasei], I);
    }

    writePressureEntries(limit);

    region_.solve(name());

    setConnectionPressures(reservoirLimit);

    // The reservoir receives what the region gave, for the whole well
    forAll(phases, phasei)
    {
        const phaseModel& wellPhase = this->wellPhase(phases[phasei]);

        const scalarField rates
        (
            -connectionsTaken
            (
                I,
                *nearWellSource_.sources()[wellPhase.name()],
                regionTaken(nearWellSource_, wellPhase),
                &masses[phasei]
            )
           /sectorFraction_
        );

        sources_.setRates(phases[phasei].name(), rates);
        carryWellSpecies(phases[phasei], rates);
    }
    sources_.setVolumeRates(false);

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


// ************************************************************************* //
