/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::wellSolverBase

Description
    What the well solvers share: a reservoir fvModel that owns a well region
    (wellRegion), connects it to the reservoir through the well description
    (wellModel) and the region's near-well source model (wellMassSource),
    and returns the well's mass to the reservoir equations.

    Connections. Connection i is a reservoir cell c_i fed by the well-region
    cells w_ik, with raw weights W_ik (their volumes) and normalised weights
    wN_ik = W_ik/sum_k W_ik. The two meshes meet on the absolute pressure
    each has at the well cells: the region's pw_i = sum_k wN_ik (p_rgh_w +
    rho_w gh_w)(w_ik) and the reservoir's p_rgh(c_i) = pRes_i plus its
    mixture's rho(c_i) gh_i, gh_i = sum_k wN_ik gh_w(w_ik) (the region takes
    the reservoir's g and hRef). The limited difference is dpLimited_i =
    limit(pRes_i + rho(c_i) gh_i - pw_i) and the effective well pressure
    pWellEffective_i = pRes_i - dpLimited_i, in the reservoir's p_rgh.

    Sources table of the near-well source model, in the entries s of the
    well-side cells (entry s belongs to well cell s): each phase entry is a
    mass rate into the region (negative: out of it), which the region takes
    as it is whatever its pressure. The reservoir's transport decides what
    crosses: the region takes (producer) or gives (injector), for its
    sector, what the transport gave each phase in the connection cells,
    shared among the well cells of each connection by volume. An entry
    that no connection reaches gets dp 1000 Pa and no rate.

    An injector's reservoir rates: per connection the volumetric rate I_i
    that the connection's drive gives, each phase at its mass per unit
    volume in the connection's well cells (its fraction times its density,
    their weighted mean). Before the reservoir's transport they are the
    rates of the density sources at the pressure as it stands, which the
    last pressure solution made room for, and the transport injects them;
    after it, the region gives them and the density sources take the rates
    at the region's new pressure for the next pressure solution.

    Reservoir-side sources, in the connection cells: the density field of a
    reservoir moving phase takes its rate field semi-implicitly,
        rate (pRes psi/psi* - pWellEffective)/dpLimited,
    which is the rate at the assembly density psi*; a species field of the
    phase takes its species mass rate; any other field that "fieldValues"
    names takes the rate times the prescribed value; a field of a moving
    phase without a value gets no source and a warning.

    The coefficients (Usage) are read from the "<type>Coeffs" sub-dictionary
    of the entry or from the entry itself; only "fieldValues" is read
    again with the fvModels.

Usage
    \table
        Property     | Description                              | Required
        region       | name of the well region                  | yes
        angTotal     | angle of the sector that the region models, in (0, 360] degrees | yes
        nearWellZone | entry name of the region's near-well source model | yes
        fieldValues  | values carried by the exchanged mass, per field (Function1 of time) | yes
    \endtable
    and the keywords of the well description (wellModel): wellRadius,
    skin, wellAxis and wellCells.

SourceFiles
    wellSolverBase.C
    wellSolverBaseTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef wellSolverBase_H
#define wellSolverBase_H

#include "fvModel.H"
#include "wellRegion.H"
#include "wellModel.H"
#include "wellMassSource.H"
#include "connectionSources.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class wellSolverBase Declaration
\*---------------------------------------------------------------------------*/

class wellSolverBase
:
    public fvModel
{
protected:

    // Protected Data

        //- The reservoir's phase system
        const phaseSystem& reservoirFluid_;

        //- The well region
        wellRegion region_;

        //- The well description
        autoPtr<wellModel> well_;

        //- Fraction of the well that the region models: angTotal/360
        const scalar sectorFraction_;

        //- The region's near-well source model
        wellMassSource& nearWellSource_;

        //- Normalised weights of each connection's well cells
        List<scalarField> weights_;

        //- Sum of the raw weights that reach each well-side entry; zero
        //  where no connection reaches it
        scalarField entryWeights_;

        //- The reservoir-side rates and their sources: per connection pw
        //  the reservoir's p_rgh, dp the limited difference to the well's
        //  and pwRef the reservoir's minus that difference (the effective
        //  well pressure); species mass rates per connection
        connectionSources sources_;

        //- Whether the warning of an injector at its minimum drive has
        //  been given
        bool warnedMinimumDrive_;


    // Protected Member Functions

        //- The coupling step of the well solver, before the reservoir's
        //  transport of its fractions
        virtual void couple() = 0;

        //- The part of the coupling step after the reservoir's transport
        //  has shared the rates (a producer's region takes what the
        //  reservoir gave); nothing by default
        virtual void transported();

        //- The rate at which the region's phase took mass (kg/s, positive
        //  into the region) in each cell of a source model, in its last
        //  step: the mass its transport applied there, or, where the
        //  region's fractions do not move, the entry at its pressure
        tmp<scalarField> regionTaken
        (
            const wellMassSource& source,
            const phaseModel& wellPhase
        ) const;

        //- Per connection, its rates q shared to the well cells as
        //  writeRateEntry does (into the region -q, times factor of the
        //  well cell when given), scaled at each well cell by what the
        //  region took of the entry written there: what the region took of
        //  each connection's rate (kg/s, into it)
        tmp<scalarField> connectionsTaken
        (
            const scalarField& q,
            const scalarField& written,
            const scalarField& taken,
            const UList<scalar>* factor = nullptr
        ) const;

        //- The coefficients of the phases at the connections (well index
        //  times mobility, at the saturations of the fractions over their
        //  sum, which the transport takes; the well indices of the rocks
        //  kept for the transport's share), and the same times the phases'
        //  densities
        PtrList<scalarField> phaseCoefficients
        (
            PtrList<scalarField>& rhoC
        );

        //- Report, in the final outer iteration of a step, what the
        //  reservoir gave each phase and what the region took
        void reportExchange
        (
            const PtrList<scalarField>& given,
            const PtrList<scalarField>& taken
        ) const;

        //- The registered source model "<type>.<entry>" of the region,
        //  its entry named by the keyword of dict
        wellMassSource& regionSource
        (
            const word& sourceType,
            const dictionary& dict,
            const word& keyword
        ) const;

        //- The fraction times the density of a phase of the region in its
        //  cells: its mass per unit volume
        tmp<scalarField> wellPhaseMass(const phaseModel& wellPhase) const;

        //- The well phase of a reservoir phase's name
        const phaseModel& wellPhase(const phaseModel& phase) const;

        //- Per connection, the weighted mean of a field of the region
        //  over the connection's well cells
        tmp<scalarField> connectionMean(const UList<scalar>& field) const;

        //- Connection pressures, with the difference limited by
        //  limit(pRes - pw); whether the limit acted at every connection
        //  of every processor (and there is one)
        template<class Limit>
        bool setConnectionPressures(const Limit& limit);

        //- The pressure entries of the sources table of a region that
        //  takes its rates as they are, whatever its pressure
        void writeFixedRateEntries();

        //- An injector's rates of the region's fluid at the connections'
        //  volumetric rates I [m3/s, for the whole well]: each phase at its
        //  mass per unit volume in the connection's well cells. Before the
        //  reservoir's transport (pressureOnly false): the rates of the
        //  density sources at the current pressure, which the transport
        //  injects, and the region's species fractions with them; after
        //  it: the density sources' rates only, for the pressure equation
        void setInjectionRates(const scalarField& I, const bool pressureOnly);

        //- Warn, once, in a final outer iteration, that the coupling found
        //  the region's pressure on the wrong side at every connection
        //  (limited), so that the well injects at its minimum drive
        void warnMinimumDrive(const bool limited);

        //- The region's entries of a phase from its connections' rates q
        //  (kg/s, sector-scaled, positive out of the reservoir's phase
        //  into the region)
        virtual void writeRegionRates
        (
            const phaseModel& phase,
            const scalarField& q
        );

        //- The region's near-well entries take, as fixed rates, the
        //  sector's share of what the reservoir's transport gave each
        //  phase: those shares, per phase and connection [kg/s]
        PtrList<scalarField> writeTransportedRates();

        //- After the region's step, report what the reservoir's transport
        //  gave each phase and what the region took of its shares q
        void reportTransported(const PtrList<scalarField>& q);

        //- The coefficients of all the phases of each connection: their
        //  sum
        static tmp<scalarField> totalCoefficient
        (
            const PtrList<scalarField>& coeffs
        );

        //- The reservoir's rates of a phase that the region's fluid
        //  injects at the connections' volumetric rates I [m3/s]
        tmp<scalarField> injectedRates
        (
            const phaseModel& phase,
            const scalarField& I
        ) const;

        //- The species mass rates of a phase whose rates carry the
        //  region's species fractions at the connections
        void carryWellSpecies
        (
            const phaseModel& phase,
            const scalarField& rates
        );

        //- A rate entry of a sources table: zero in the well-side entries,
        //  then minus every connection's rate q_i shared by the normalised
        //  weights, times factor(w_ik) of the well cell when given
        void writeRateEntry
        (
            scalarField& entry,
            const UList<scalar>& q,
            const UList<scalar>* factor = nullptr
        ) const;


public:

    //- Runtime type information
    TypeName("wellSolverBase");

    //- Pressure difference of a sources-table entry whose rate does not
    //  follow the pressure [Pa]
    static constexpr scalar fixedRate = 1e30;


    // Constructors

        //- Construct from components, the type of the near-well source
        //  model and the steps of the region's outer iteration
        wellSolverBase
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh,
            const word& sourceType,
            const outerIteration::wellRegionSteps& steps
        );

        //- No copy construct
        wellSolverBase(const wellSolverBase&) = delete;

        //- No copy assignment
        void operator=(const wellSolverBase&) = delete;


    //- Destructor
    virtual ~wellSolverBase() = default;


    // Member Functions

        // Access

            //- The well region
            const wellRegion& region() const
            {
                return region_;
            }

            //- The well description
            const wellModel& well() const
            {
                return well_();
            }

            //- Rate field of a reservoir moving phase [kg/s]
            const volScalarField& massRate(const word& phaseName) const
            {
                return sources_.rate(phaseName);
            }


        // Sources

            declareConnectionSourcesOperations


        // Mesh changes

            //- Nothing to update: the connections are fixed for the run
            virtual void updateMesh(const mapPolyMesh&);


        // Evaluation

            //- The coupling step; with the debug switch on, its processor
            //  time is printed
            virtual void correct();


        // IO

            //- Read a new dictionary entry: only "fieldValues" changes
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "wellSolverBaseTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
