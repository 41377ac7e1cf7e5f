/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::wellSolver

Description
    A well with a well region of its own (see wellSolverBase and
    wellRegion): an fvModel of the reservoir that, in every reservoir outer
    iteration, couples the region to the reservoir connection by connection
    and runs the region's whole PIMPLE loop once.

    One coupling step (correct):
    - the connection pressures (wellSolverBase), with the difference
      limited to at least 10 Pa of production (producer) or injection
      (injector);
    - per reservoir moving phase p and connection i the mass rate per unit
      of drive rho_p C_pi, C_pi = sum over the rock phases of the well
      index times the porous mobility (connectionCoefficients), rho_p the
      reservoir density;
    - in tubing mode, the tubing iteration (below);
    - the choke: where the total of a phase over the sector exceeds
      maxMassFlowRate angTotal/360 in magnitude, or in tubing mode the
      first phase exceeds the rate the table admits, the rates are scaled
      down to it; for the pressure equation a producer's phase at its
      limit holds its rates (but at a fresh start, whose fluxes are not
      solved: there they follow the pressure, scaled), the others follow
      the pressure;
    - a producer: the reservoir takes the total volume of what the last
      pressure solution made room for in each connection cell (the rates
      it held, or its rates at the pressure it reached; at the run's start
      the rates -dpLimited_i rho_p C_pi, capped), which its transport
      shares among the phases by their mobilities at the end of the step
      (wellConnections), holding each phase to maxMassFlowRate at the end
      of the step where the other phases can take the rest (the run warns
      once when a step leaves a phase above it). Once
      transported, the region's near-well source model takes, as fixed
      rates, angTotal/360 of what the transport gave, the region runs one
      PIMPLE step, the log line of the step gives each phase's mass from
      the reservoir and into the region, and the reservoir's pressure takes
      the rates at the region's new pressure and saturations;
    - an injector: the region's fluid at the volumetric rate -dpLimited_i
      sum_p C_pi, capped as a whole, each phase at its mass per unit volume
      in the connection's well cells, with the region's species: the rates
      that the last pressure solution made room for, which the reservoir's
      transport injects. Once transported, the region gives, as fixed
      rates, angTotal/360 of what each phase received, runs one PIMPLE
      step, and the reservoir's pressure takes the rates at the region's
      new pressure;
    - in the final outer iteration of the time step, one row of the well
      data file.

    Tubing mode ("tubingZone" in the entry): the region's outflow is the
    source model of the cell zone tubingZone (an entry of that name in the
    region's fvModels). The target S is the region's p_rgh m that is its
    own target: the table's bottom-hole pressure whp + dpValue(qdot, gor,
    0, lfg, whp) at the rate qdot = limitQdot(Q/rhoStd), Q the first
    phase's mass rate over all the connections at the drives pRes_i - m -
    h_i (h_i the region's rho gh at the connection's well cells less the
    reservoir's), at most maxMassFlowRate, minus the volume-weighted mean
    of rho gh over the tubing zone at the start of the time step, and at
    most the mean reservoir pressure of the connections less 2000 Pa.
    m - S(m) is not negative at that bound and negative below the lowest
    target: a bracket, then regula falsi (Illinois), halving the bracket
    where that is slow, finds a root to 1e-12 of the pressure. A search that does not end within 201 evaluations (a non
    finite input) stops the run, naming the well, the time and the
    target. The
    tubing takes the volume that the region receives, at the zone's
    densities, as the mixture of its cells (each phase at its fraction and
    density, its species with it), spread over the zone by volume, and more
    or less of it as the zone's p_rgh lies above or below S (by the whole
    volume over the band max(0.1 (pAvg - S), 1000 Pa)).

    Well data file (wellDataFile): postProcessing/<model name>/Mdots.dat
    below the case (written by the master process), or Mdots_<start
    time>.dat when that exists (with _1, _2, ... after it when that exists
    too, so that no file is overwritten), made at the first row. Three
    lines "#", then the line "#  time" and the column names (each reservoir
    moving phase, followed by its species fields), a line of zeros, then
    one row per time step: the time and, per column, the mass rate (kg/s)
    that leaves the region through its outlet patch (the phase, or the
    phase times the species' mass fraction); in tubing mode the mass rate
    of each phase that left through the tubing in the step (negative: out
    of the region), and of that times the species' mass fractions in the
    zone's cells. The row of a step is held until a later step's, a write time
    or the end of the run: a step repeated with a shorter time step leaves
    no row.

Usage
    Example of an entry of the reservoir's fvModels:
    \verbatim
    producer
    {
        type            wellSolver;

        region          well;
        angTotal        360;
        nearWellZone    nearWell;
        maxMassFlowRate 50;
        typeOfWell      producer;
        outletPatchName outlet;

        wellRadius      0.1;
        skin            0;

        fieldValues
        {
            U.water     (0 0 0);
        }
    }
    \endverbatim

    \table
        Property        | Description                          | Required
        maxMassFlowRate | rate cap of every phase for the whole well [kg/s], positive | yes
        typeOfWell      | producer or injector                 | yes
        outletPatchName | patch of the region whose outflow the data file holds (in the entry itself) | without tubing
        tubingZone      | cell zone of the tubing, not empty, and the name of its source model, not nearWellZone (in the entry) | no
        gor             | gas-oil ratio for the tubing table (in the entry) | with tubing
        whp             | wellhead pressure [Pa], not negative (in the entry) | with tubing
        lfg             | lift gas for the tubing table (in the entry) | no (0)
        rhoStd          | standard density of the first phase [kg/m3], positive (in the entry) | with tubing
        tubingTable     | the tubing table (ptube1Table), or the file that holds it (in the entry) | with tubing
    \endtable
    and the keywords of wellSolverBase.

SourceFiles
    wellSolver.C
    wellSolverTubing.C

\*---------------------------------------------------------------------------*/

#ifndef wellSolver_H
#define wellSolver_H

#include "wellSolverBase.H"
#include "ptube1Table.H"
#include "wellDataFile.H"
#include "Enum.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                         Class wellSolver Declaration
\*---------------------------------------------------------------------------*/

class wellSolver
:
    public wellSolverBase
{
public:

    //- Type of the well
    enum class wellType
    {
        producer,
        injector
    };

    //- Names of the well types
    static const Enum<wellType> wellTypeNames_;

    //- Evaluations of the tubing target before the search gives up
    static const label maxTubingPasses = 201;


protected:

    // Protected Data

        //- Type of the well
        const wellType wellType_;

        //- Rate cap of every phase, for the whole well [kg/s]
        const scalar maxMassFlowRate_;

        //- Whether a step's end left a phase above the cap (warned once)
        bool warnedCap_;

        //- The tubing zone, named by "tubingZone"; null without tubing
        const cellZone* tubingZone_;

        //- The tubing zone's source model; null without tubing
        wellMassSource* tubingSource_;

        //- Tubing table; empty without tubing
        autoPtr<ptube1Table> tubingTable_;

        //- Gas-oil ratio, wellhead pressure, lift gas and the first
        //  phase's standard density of the tubing table
        scalar gor_;
        scalar whp_;
        scalar lfg_;
        scalar rhoStd_;

        //- Patch of the region whose outflow the data file holds; -1 in
        //  tubing mode
        label outletPatchID_;

        //- The well data file: the row of each time step
        wellDataFile wellDataFile_;

        //- Cap factor of each phase's rates in this coupling step, and
        //  its rates per connection [kg/s]
        scalarField caps_;
        List<scalarField> rates_;

        //- What a producer's density sources hold for the pressure
        //  solution: the connections' reference pressures, the mixture
        //  densities they refer to and the differences, each phase's cap
        //  factor, whether it holds its rates (and whether the tubing's
        //  rate limit, rather than its own cap, holds them), its rates and
        //  its density per connection, and the time step (index and time)
        //  they were set in; empty before any
        scalarField pressurePwRef_;
        scalarField pressureRhoRef_;
        scalarField pressureDp_;
        scalarField pressureCaps_;
        boolList pressureHeld_;
        boolList tubingHeld_;
        PtrList<scalarField> pressureRates_;
        PtrList<scalarField> pressureDensities_;
        label pressureTimeIndex_;
        scalar pressureTime_;

        //- The rates of a producer's phases that the transport takes, and
        //  whether the pressure that made room for them held each
        PtrList<scalarField> transportRates_;
        boolList transportHeld_;

        //- The rates that a producer's held phases keep in a pass that
        //  solves the step again from its start (setRefillRates)
        PtrList<scalarField> refillRates_;

        //- The fractions of the moving phases in the connection cells that
        //  the last transport left
        PtrList<scalarField> transportedFractions_;

        //- The tubing: the target pressure (p_rgh), the band below it
        //  over which the sink falls to none (a tenth of the connections'
        //  drawdown to the target, at least 1000 Pa) and whether the
        //  table's rate limit binds the well
        scalar tubingTarget_;
        scalar tubingBand_;
        bool tubingLimits_;

        //- The tubing zone's mean rho gh as the time step of the given
        //  index began
        scalar tubingHydrostatic_;
        label tubingTimeIndex_;


    // Protected Member Functions

        //- The type of the well of an entry
        static wellType readWellType
        (
            const word& modelType,
            const dictionary& dict
        );

        //- The steps of the region's outer iteration for a type of well
        static outerIteration::wellRegionSteps regionSteps(const wellType);

        //- Whether the well produces
        bool producer() const
        {
            return wellType_ == wellType::producer;
        }

        //- The pressure difference limited to 10 Pa of production
        //  (producer) or injection (injector)
        scalar limitingPressure(const scalar dp) const
        {
            return producer() ? max(dp, 10) : min(dp, -10);
        }

        //- Read the tubing keywords and find the tubing zone and its
        //  source model
        void readTubing(const word& sourceType);

        //- The tubing iteration, from the phases' rates per unit of
        //  pressure difference at the connections: the target pressure and
        //  the factor of the rates that the table admits
        void tubingIteration(const PtrList<scalarField>& rates);

        //- The tubing table's rate limit on the first phase, for the whole
        //  well [kg/s]
        scalar tubingLimit() const;

        //- The largest rate of a phase over the whole well [kg/s]:
        //  maxMassFlowRate, for the first phase in tubing mode at most the
        //  table's rate limit
        scalar phaseCap(const label movingi) const;

        //- A producer's cap factors, rates and held phases (caps_, rates_,
        //  pressureHeld_, tubingHeld_) at the connections' drives and the
        //  phases' rates per drive rhoC: a phase above its cap scaled to
        //  it, all scaled by the tubing's rate limit where it binds the
        //  first phase below its cap; a phase at a limit holds its rates,
        //  but at a fresh start
        void choke(const PtrList<scalarField>& rhoC);

        //- The density sources take a producer's rates_ for the pressure
        //  solution (held as pressureHeld_ says), recorded with the
        //  connection pressures and densities they are taken at
        void setPressureSources();

        //- After a transport, the rates of each phase that its end holds
        //  at a limit for a pass that solves the step again from its start
        //  (refillRates_): those of its end (rates_) for a phase that the
        //  transport's pressure did not hold; else the rates held
        //  (transportRates_), less, for a phase that the transport took
        //  beyond its cap, one Newton step on that excess (the other
        //  phases' rates held); at the tubing's rate limit, the rates held
        //  scaled by the limit over what the transport took of the first
        //  phase
        void setRefillRates();

        //- Whether the fractions in the connection cells are not those
        //  that the last transport of this step left: a pass solves the
        //  step again from its start
        bool startsAgain() const;

        //- Whether the record of setPressureSources is of this time step
        //  (not of an earlier one, nor of an attempt of this one that was
        //  cut and is repeated from its start)
        bool pressureSourcesOfThisStep() const;

        //- Per phase, a producer's rates that the last pressure solution
        //  took (the record of setPressureSources) at the pressure it
        //  reached: the held rates, or the semi-implicit rates there (none
        //  where it passed the well's pressure), each at the volume that
        //  the pressure equation took it as, the mass rate at the phase's
        //  density of the record, at its density of now
        PtrList<scalarField> takenRates() const;

        //- The tubing source model's table from the tubing iteration and
        //  the region's inflow of each phase at the connections (kg/s,
        //  negative into the region, as writeRegionRates takes it)
        void writeTubingEntries(const PtrList<scalarField>& inflow);

        //- The volume-weighted mean of a field of the region over the
        //  tubing zone's cells of all processors
        scalar tubingZoneMean(const scalarField& f) const;

        //- The reservoir's rates of a phase, per connection (capped)
        virtual void setReservoirRates
        (
            const phaseModel& phase,
            const scalarField& rates
        );

        //- The reservoir's species rates of a phase from the rates that
        //  flowed (a producer of wellSolverMultiComponent); none here
        virtual void setSpeciesRates
        (
            const phaseModel& phase,
            const scalarField& rates
        );

        //- The columns of the well data file: each reservoir moving phase,
        //  followed by its species fields
        static wordList wellDataColumns(const phaseSystem& fluid);

        //- Hold, in the final outer iteration, the row of this time step
        //  for the well data file
        void storeWellData();

        //- The coupling step before the reservoir's transport: the
        //  connection pressures and the rates that the transport and the
        //  pressure take
        virtual void couple();

        //- The factor of an injector's volumetric rates I that the cap
        //  leaves
        virtual scalar injectionCap(const scalarField& I) const;

        //- An injector's volumetric rates at the connections [m3/s, whole
        //  well], capped, from the connection pressures as they stand;
        //  held, whatever the pressure, where the cap or the minimum drive
        //  at every connection (limited) sets them
        tmp<scalarField> injectionVolumeRates(const bool limited);

        //- The region takes (producer) or gives (injector) what the
        //  reservoir's transport gave, runs its step, and the reservoir's
        //  pressure takes the rates at the region's new pressure
        virtual void transported();

        //- Warn, once, when the last transport of a step took a phase
        //  above the cap: the pressure gave the well more than its other
        //  phases could take
        void warnCap();

        //- Construct with the type of the region's source models and the
        //  steps of its outer iteration
        wellSolver
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh,
            const word& sourceType,
            const outerIteration::wellRegionSteps& steps
        );


public:

    //- Runtime type information
    TypeName("wellSolver");


    // Static Member Functions

        //- The factor that brings a phase's total rate to the cap: 1 unless
        //  the total exceeds the cap in magnitude
        static scalar capFactor(const scalar total, const scalar cap);

    // Member Functions

        //- The tubing's target pressure (p_rgh) of the last coupling step
        scalar tubingTarget() const
        {
            return tubingTarget_;
        }

        //- Whether the tubing table's rate limited the well in the last
        //  coupling step
        bool tubingLimits() const
        {
            return tubingLimits_;
        }


    // Constructors

        //- Construct from components
        wellSolver
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        wellSolver(const wellSolver&) = delete;

        //- No copy assignment
        void operator=(const wellSolver&) = delete;


    //- Destructor
    virtual ~wellSolver() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
