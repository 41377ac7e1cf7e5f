/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::phaseSystem

Description
    The phases of a porous medium on one mesh: moving (fluid) phases that
    flow through stationary (rock) phases by Darcy's law.

    The system is the dictionary "phaseProperties" of the constant
    directory, registered on the mesh under that name. It holds all phases,
    the moving, stationary, anisothermal and multicomponent ones, the total
    flux "phi", the porosity (1 minus the sum of the rock fractions), the
    MRF zones, the porous mobility models of every (moving phase, rock
    phase) pair and the capillary pressure models.

    Darcy drag. For a moving phase p the face momentum balance is
        (AUf_p + mf_p^2/Lambda_p) u_p = ...,
    where AUf_p is the face momentum diagonal handed over by setAUfs,
    mf_p = max(alphaf_p, residualAlpha_p) and Lambda_p the face conductance
        Lambda_p = sum over rock phases s of w_s lambda_ps (n & K_s & n),
    with lambda_ps = kr/mu of the pair (upstream-weighted on the face by the
    direction of the phase's last flux; where the phase did not flow, by
    the total flux, else by the direction its buoyancy drives it, else the
    mean of the two cells; where next to no phase can move upstream, 1e-8
    of the pore fluid's mobility keeps the pressure coupled, and before the
    first pressure solution the mean total mobility of the face's cells
    takes the change of the pressure, changeVf), K_s the face
    permeability of rock s (the inverse of the interpolated inverse
    permeability, component by component) and w_s the share of rock s in
    the solid. Hence the face coefficient
        C_p = mf_p^2 Lambda_p/(mf_p^2 + Lambda_p AUf_p)
    (Darcy's lambda K in the limit of negligible inertia) and the vector
    coefficient V_p = C_p Kvec_p/(n & K & n) carrying the anisotropy of the
    diagonal permeability into the pressure Laplacian. Stationary phases
    have C = V = 0.

    Without rock (a pipe, such as a well region) the moving phases move
    together, without slip: C_p = alphaf_p/sum_q AUf_q, so that the phases'
    momentum balances add up to the mixture's, and after the pressure step
    every phase takes the mixture's flux and velocity.

    Capillarity. Capillary models of ordered pairs (wetting in non-wetting)
    give pc = p_nonwetting - p_wetting. A phase that is wetting in no pair
    has the pressure p; the pressure of a wetting phase is that of its
    non-wetting partner minus pc. capillarity(phase) is the face-normal
    gradient of p - p_phase, which drives the phase's flux.

    Phase fractions. With rock and more than one moving phase, solve()
    moves the fractions implicitly over the step with the total flux of the
    last pressure solution held (porousTransport): each phase's mass is
    conserved to round-off with the fluxes it returns and the mass sources
    of the fvModels on its density field and of the dissolved rock, and
    those fluxes are kept as the phase fluxes of the step (correctKinematics
    puts them back after the pressure step, whose total flux the next
    transport starts from). Without rock the fractions move implicitly in
    the same way with the mixture's flux, each phase's mass upwind
    (pipeTransport). The sources the transport applied, sinks limited to
    what the cells hold, are kept (transportSources). A single moving
    phase fills the pore space: its fraction is the porosity.
    A transport that fails leaves the fractions as they were and reports
    why, naming the cell (transportFailure), for the time loop to cut the
    step or stop. The convergence of a step (transportConverged) covers
    every phase system of the run, the well regions' with the
    reservoir's, that solved a transport in the current step.
    Where a moving phase's density changes (keepMass, correctThermo) its
    fraction changes inversely, so that its mass stays; the pressure
    equation gives back the volume that this and the transport leave over
    or short of the pores.

    Time steps. Every cell advances by the global time step, or by its own
    with local time stepping.

Usage
    constant/phaseProperties:
    \verbatim
    phases (water oil rock);

    water { type moving; residualAlpha 1e-6; }
    oil   { type moving; residualAlpha 1e-6; }
    rock  { type stationary; residualAlpha 1e-6; invK { type constant; } }

    relativePermeability
    (
        (water in rock) { type Corey; Smin 0.2; Smax 0.8; krMax 0.3; n 2; }
        (oil in rock)   { type Corey; Smin 0.2; Smax 0.8; krMax 0.8; n 2; }
    );

    capillaryPressure   // optional
    (
        (water in oil) { type BrooksCorey; pd 1e4; lambda 2; Smin 0.2; Smax 1; }
    );

    heatTransfer        // optional: volumetric coefficients, W/m3/K
    (
        (water and rock) { K 1e5; }
    );

    timeStepControl     // optional
    {
        maxDeltaAlpha   0.05;
        maxCo           1;
    }

    massTransfer        // optional, per (moving phase in rock phase) pair
    (
        (acid in rock) { type twoScaleReaction; ... }
    );
    \endverbatim

    Mass transfer. A mass transfer model of a (fluid in rock) pair gives
    per species the rate (kg/m3/s) at which the rock loses it to the fluid;
    it is evaluated once per outer iteration, at the start of solve(). The
    rock fraction falls by the rate over the rock density in each time step
    (so the porosity rises), the fluid phase gains the mass, and the species
    move from the rock phase's species to the fluid phase's species of the
    same name (when the fluid has one; else the fluid's inert species takes
    the mass). The fluid species that the transfer consumes (the acid) lose
    their mass to the fluid's other species. A fluid phase of a pair has its molecular transport
    dictionary "thermophysicalTransport.<phase>" read from the constant
    directory when the file exists.

SourceFiles
    phaseSystem.C
    phaseSystemMobility.C
    phaseSystemPressure.C
    phaseSystemTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef phaseSystem_H
#define phaseSystem_H

#include "IOdictionary.H"
#include "phaseModel.H"
#include "phasePair.H"
#include "orderedPhasePair.H"
#include "porousModel.H"
#include "capillaryPressureModel.H"
#include "massTransferModel.H"
#include "IOMRFZoneList.H"
#include "PtrListDictionary.H"
#include "HashPtrTable.H"
#include "fvMatricesFwd.H"
#include "pressureReference.H"
#include "porousTransport.H"
#include "wellConnections.H"
#include "pipeTransport.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class pimpleControl;

/*---------------------------------------------------------------------------*\
                          Class phaseSystem Declaration
\*---------------------------------------------------------------------------*/

class phaseSystem
:
    public IOdictionary
{
public:

    // Public Typedefs

        typedef PtrListDictionary<phaseModel> phaseModelList;

        typedef UPtrList<phaseModel> phaseModelPartialList;

        typedef HashPtrTable<fvVectorMatrix> momentumTransferTable;

        typedef HashPtrTable<fvScalarMatrix> heatTransferTable;

        typedef HashPtrTable<fvScalarMatrix> speciesTransferTable;

        typedef HashTable
        <
            autoPtr<porousModel>,
            phasePairKey,
            phasePairKey::hash
        > porousModelTable;

        typedef HashTable
        <
            autoPtr<capillaryPressureModel>,
            phasePairKey,
            phasePairKey::hash
        > capillaryPressureModelTable;


private:

    // Private Data

        //- The mesh
        const fvMesh& mesh_;

        //- All phases
        phaseModelList phaseModels_;

        //- Moving phases
        phaseModelPartialList movingPhaseModels_;

        //- Stationary phases
        phaseModelPartialList stationaryPhaseModels_;

        //- Phases with an energy equation
        phaseModelPartialList anisothermalPhaseModels_;

        //- Phases with species
        phaseModelPartialList multicomponentPhaseModels_;

        //- Total volumetric flux
        surfaceScalarField phi_;

        //- Porosity: 1 - sum of the rock fractions, recomputed on access
        mutable volScalarField porosity_;

        //- Rotating zones
        IOMRFZoneList MRF_;

        //- Whether the current outer iteration is the final one
        bool finalOuterIteration_;

        //- Whether the transport being solved is the last of its outer
        //  iteration: none may follow that solves the step again
        bool finalTransport_;

        //- Whether the total flux is that of a pressure solution, or was
        //  read with the fields of a continued run
        bool fluxesSolved_;

        //- Implicit transport of the moving phases through the rock (with
        //  rock and more than one moving phase)
        autoPtr<porousTransport> transport_;

        //- Implicit transport of the moving phases without rock (with
        //  more than one moving phase)
        autoPtr<pipeTransport> pipeTransport_;

        //- Time index and time of the last transport of the fractions:
        //  its outcome holds for the time step it was solved in
        label transportTimeIndex_;
        scalar transportTime_;

        //- Mass sources of the moving phases that the last transport
        //  applied (kg/m3/s), wells' shares included
        List<scalarField> transportSources_;

        //- Fraction and mass fluxes of the moving phases of the last
        //  implicit transport: the phase fluxes of the step
        PtrList<surfaceScalarField> transportAlphaPhis_;
        PtrList<surfaceScalarField> transportAlphaRhoPhis_;

        //- Face permeability of each rock phase (the diagonal) and its
        //  part normal to the faces, with the event of the face inverse
        //  permeability they come from
        mutable PtrList<surfaceVectorField> faceKs_;
        mutable PtrList<surfaceScalarField> faceKns_;
        mutable labelList faceKEvents_;

        //- Porous mobility models by (moving in rock) pair
        porousModelTable porousModels_;

        //- Capillary pressure models by (wetting in non-wetting) pair
        capillaryPressureModelTable capillaryPressureModels_;

        //- Volumetric heat transfer coefficients by (unordered) pair
        HashTable<dimensionedScalar, phasePairKey, phasePairKey::hash>
            heatTransferCoefficients_;

        //- Face coefficients C of the last setAUfs
        PtrList<surfaceScalarField> rAUfs_;

        //- Face vector coefficients V of the last setAUfs
        PtrList<surfaceVectorField> rAUVfs_;

        //- Face vector coefficient of the change of the pressure of the
        //  last setAUfs, where a face has one, and the pressure p it
        //  takes the change from
        autoPtr<surfaceVectorField> changeVf_;
        autoPtr<volScalarField> changeP0_;

        //- Transport dictionaries of the fluid phases of mass transfer
        PtrList<IOdictionary> thermophysicalTransports_;

        //- Pairs of the mass transfer models
        PtrList<phasePair> massTransferPairs_;

        //- Mass transfer models, one per pair
        PtrList<massTransferModel> massTransferModels_;

        //- Species rates of each model at the last evaluation, limited to
        //  what the rock holds; written ("dmidt.<species>.<pair>") and
        //  read back by a continued run
        PtrList<HashPtrTable<volScalarField>> dmidts_;

        //- Per pair, the factor on the model's rates in each cell that
        //  keeps the dissolution within what the rock holds (1: none)
        PtrList<scalarField> massTransferLimiters_;


    // Private Member Functions

        //- Read the phases
        void readPhases();

        //- Read the porous and capillary models
        void readPairModels();

        //- Stop unless a key of a pair-model list names two phases of the
        //  system, ordered as asked, with nStationary (0 or 1, the second;
        //  -1: any) rock phases
        void checkPair
        (
            const phasePairKey& key,
            const word& listName,
            const bool ordered,
            const label nStationary,
            const string& expected
        ) const;

        //- Read the mass transfer models
        void readMassTransferModels();

        //- Name of the written rate of a species of a mass transfer pair
        word massTransferRateName(const label pairi, const word& specie) const;

        //- Evaluate the mass transfer rates and dissolve the rock phases
        void correctMassTransfer();

        //- Total mass rate of each pair's rock to its fluid, kg/m3/s
        tmp<volScalarField> dmdt(const label pairi) const;

        //- Time step of each cell: the global one, or the local one with
        //  local time stepping
        tmp<scalarField> deltaT() const;

        //- Give every registered well the rates of its density sources,
        //  where no transport shares them
        void setWellRates();

        //- Whether this system's last transport of the fractions in the
        //  current time step failed (a transport of an earlier step, or of
        //  an attempt of this one that was cut, does not count)
        bool ownTransportFailed() const;

        //- Why it failed, naming the cell and, for a mesh other than the
        //  reservoir's, the region
        string ownTransportFailure() const;

        //- The phase systems of the run: this one first, then those of
        //  the other meshes of the Time (the well regions), by name
        UPtrList<const phaseSystem> runPhaseSystems() const;

        //- Update the porosity from the rock fractions
        void correctPorosity() const;

        //- Stop when a rock fraction lies outside [0, 1)
        void checkRockFractions() const;

        //- The direction a moving phase's mobility is taken upstream of:
        //  the phase's flux, the total flux, or its buoyancy at rest
        tmp<surfaceScalarField> upwindDirection
        (
            const phaseModel& phase
        ) const;

        //- Face mobility from the cells' mobility, upstream of the
        //  direction, the mean of the two cells where it is zero
        tmp<surfaceScalarField> faceMobility
        (
            const volScalarField& lambda,
            const surfaceScalarField& direction
        ) const;

        //- The cells' mobility of every moving phase in a rock phase
        PtrList<volScalarField> cellMobilities(const phaseModel& rock) const;

        //- The mean of two cells' total mobility (the sum of the phases'
        //  lambdas) on the faces, weighted as linear interpolation
        tmp<surfaceScalarField> meanTotalMobility
        (
            const PtrList<volScalarField>& lambdas
        ) const;

        //- Where the moving phases' face mobilities in a rock sum below
        //  lambdaMin (next to no phase can move upstream: a contact at
        //  rest), give each phase lambdaMin, on the internal and the
        //  coupled faces. With total, the mean of the cells' total mobility
        //  (the sum of the phases' lambdas) on those faces, zero elsewhere
        tmp<surfaceScalarField> floorMobilities
        (
            const PtrList<volScalarField>& lambdas,
            const surfaceScalarField& lambdaMin,
            PtrList<surfaceScalarField>& lambdafs,
            const bool total
        ) const;

        //- Recompute the face permeability of a rock phase when its face
        //  inverse permeability has changed
        void updateFacePermeability(const label stationaryi) const;

        //- Add a face mobility times a rock phase's share of the solid
        //  (1 with one rock) and its normal face permeability to Lambda
        //  and its diagonal one to LambdaVec (each where given), on every
        //  face or, with faces, on those where it is not zero
        void addConductance
        (
            const label stationaryi,
            const surfaceScalarField& lambdaf,
            surfaceScalarField* Lambda,
            surfaceVectorField* LambdaVec,
            const surfaceVectorField* faces = nullptr
        ) const;

        //- Face conductances of the moving phases summed over the rock
        //  phases, normal (Lambda) and diagonal vector (LambdaVec), in the
        //  slots of the phases. With changeVf, also the vector coefficient
        //  of the change of the pressure (see changeVf()), left empty
        //  where no face of the mesh has one
        void conductances
        (
            PtrList<surfaceScalarField>& Lambdas,
            PtrList<surfaceVectorField>& LambdaVecs,
            autoPtr<surfaceVectorField>* changeVf = nullptr
        ) const;

        //- The face coefficients C and V of a moving phase in rock from
        //  its face fraction, conductances and face momentum diagonal
        void DarcyCoefficients
        (
            const phaseModel& phase,
            const surfaceScalarField& alphaf,
            const surfaceScalarField& Lambda,
            const surfaceVectorField& LambdaVec,
            const surfaceScalarField& AUf,
            surfaceScalarField& C,
            surfaceVectorField& V
        ) const;

        //- Pressure of a phase minus the system pressure: minus the sum of
        //  the capillary pressures down the chain of non-wetting partners
        tmp<volScalarField> pressureOffset(const phaseModel& phase) const;

        //- Whether a phase is the wetting phase of a capillary pair (else
        //  it has the system pressure)
        bool wetting(const phaseModel& phase) const;

        //- The fvModels mass source of a phase's density field per unit
        //  volume (kg/m3/s), at the current density
        tmp<scalarField> massSource(const phaseModel& phase) const;

        //- Sum over the moving phases of alpha times a phase property,
        //  divided by the sum of their fractions (0 where there is none)
        template<class Type>
        tmp<GeometricField<Type, fvPatchField, volMesh>> poreAverage
        (
            const word& name,
            const dimensionSet& dims,
            tmp<GeometricField<Type, fvPatchField, volMesh>>
                (phaseModel::*property)() const
        ) const;

        //- A zero face-normal pressure gradient (Pa/m), oriented
        tmp<surfaceScalarField> zeroGradientField(const word& name) const;

        //- A per-phase list with a zero face field for every moving phase
        PtrList<surfaceScalarField> zeroMovingPhaseFields
        (
            const word& name,
            const dimensionSet& dims
        ) const;

        //- An empty (zero) face field of the mesh
        tmp<surfaceScalarField> zeroSurfaceField
        (
            const word& name,
            const dimensionSet& dims
        ) const;


public:

    //- Runtime type information
    TypeName("phaseSystem");

    //- Name of the dictionary and of the registered object
    static const word propertiesName;


    // Constructors

        //- Construct from the mesh; reads constant/phaseProperties
        explicit phaseSystem(const fvMesh& mesh);

        //- No copy construct
        phaseSystem(const phaseSystem&) = delete;

        //- No copy assignment
        void operator=(const phaseSystem&) = delete;


    // Selectors

        //- Build the phase system of the mesh, registered as
        //  "phaseProperties"
        static autoPtr<phaseSystem> New(const fvMesh& mesh);


    //- Destructor
    virtual ~phaseSystem();


    // Member Functions

        // Access

            //- The mesh
            const fvMesh& mesh() const
            {
                return mesh_;
            }

            //- All phases
            const phaseModelList& phases() const
            {
                return phaseModels_;
            }

            //- All phases
            phaseModelList& phases()
            {
                return phaseModels_;
            }

            //- Moving phases
            const phaseModelPartialList& movingPhases() const
            {
                return movingPhaseModels_;
            }

            //- Moving phases
            phaseModelPartialList& movingPhases()
            {
                return movingPhaseModels_;
            }

            //- Stationary phases
            const phaseModelPartialList& stationaryPhases() const
            {
                return stationaryPhaseModels_;
            }

            //- Stationary phases
            phaseModelPartialList& stationaryPhases()
            {
                return stationaryPhaseModels_;
            }

            //- Phases with an energy equation
            const phaseModelPartialList& anisothermalPhases() const
            {
                return anisothermalPhaseModels_;
            }

            //- Phases with an energy equation
            phaseModelPartialList& anisothermalPhases()
            {
                return anisothermalPhaseModels_;
            }

            //- Phases with species
            const phaseModelPartialList& multicomponentPhases() const
            {
                return multicomponentPhaseModels_;
            }

            //- Phases with species
            phaseModelPartialList& multicomponentPhases()
            {
                return multicomponentPhaseModels_;
            }

            //- Total volumetric flux
            const surfaceScalarField& phi() const
            {
                return phi_;
            }

            //- Writable total volumetric flux
            surfaceScalarField& phi()
            {
                return phi_;
            }

            //- Current porosity, from the current rock fractions
            const volScalarField& porosity() const
            {
                correctPorosity();
                return porosity_;
            }

            //- Porosity in the listed cells, from the current rock
            //  fractions, without updating the field
            tmp<scalarField> porosity(const labelUList& cells) const;

            //- The share of each cell's pores that the moving phases'
            //  fractions fill
            tmp<scalarField> poreFill() const;

            //- Rotating zones
            const IOMRFZoneList& MRF() const
            {
                return MRF_;
            }

            //- Rotating zones
            IOMRFZoneList& MRF()
            {
                return MRF_;
            }

            //- Whether the current outer iteration is the final one
            bool finalOuterIteration() const
            {
                return finalOuterIteration_;
            }

            //- Writable flag of the final outer iteration
            bool& finalOuterIteration()
            {
                return finalOuterIteration_;
            }

            //- Whether the transport being solved is the last of its outer
            //  iteration
            bool finalTransport() const
            {
                return finalTransport_;
            }

            //- Writable flag of the last transport of an outer iteration
            bool& finalTransport()
            {
                return finalTransport_;
            }

            //- Porous mobility models
            const porousModelTable& porousModels() const
            {
                return porousModels_;
            }

            //- Capillary pressure models
            const capillaryPressureModelTable& capillaryPressureModels() const
            {
                return capillaryPressureModels_;
            }

            //- Whether the total flux is that of a pressure solution (or
            //  was read with the fields of a continued run)
            bool fluxesSolved() const
            {
                return fluxesSolved_;
            }

            //- Whether the transports of the fractions of the time step
            //  converged: the last of this system and of every other
            //  phase system of the run (those of the well regions, on the
            //  other meshes of the same Time) solved in the current step
            bool transportConverged() const;

            //- Why the first of them that failed did so (this system's
            //  first), naming the cell and, on a well region's mesh, the
            //  region; empty when they converged
            string transportFailure() const;

            //- Per moving phase (in order), the mass sources (kg/m3/s) the
            //  last transport of the fractions applied in each cell: those
            //  of the fvModels on the phase's density field and of the
            //  dissolved rock, sinks limited to what the cells held, the
            //  wells' shares of their rates included; with a single moving
            //  phase, its sources as given
            const List<scalarField>& transportSources() const
            {
                return transportSources_;
            }

            //- Mass transfer models
            const PtrList<massTransferModel>& massTransferModels() const
            {
                return massTransferModels_;
            }

            //- The connections of the wells to the phases, in the mesh's
            //  registry, in the order of their names
            UPtrList<wellConnections> wellConnectionSets() const;

            //- The Darcy conductance of the pore fluid on the faces: the
            //  moving phases' mobilities times the face permeability,
            //  summed over the phases and the rock phases, each phase's
            //  mobility upstream of its flux as the pressure equation takes
            //  it, and the mean total mobility of the cells where the last
            //  pressure solution took the change of the pressure through
            //  it (changeVf), at the fractions as they are (needs rock)
            tmp<surfaceScalarField> totalConductance() const;

            //- The mobility of the pore fluid at each connection of a well:
            //  sum over the moving phases of the connection's factor times
            //  sum over the rock phases of the well index times kr/mu, at
            //  the fractions as they are [m3/(Pa s)]
            tmp<scalarField> connectionMobility
            (
                const wellConnections& connections
            ) const;


        // Mixture properties

            //- Whether every phase is incompressible
            bool incompressible() const;

            //- Density of the pore fluid: sum over the moving phases of
            //  alpha rho, divided by the sum of their fractions
            tmp<volScalarField> rho() const;

            //- Viscosity of the pore fluid, averaged like rho
            tmp<volScalarField> mu() const;

            //- Velocity of the pore fluid, averaged like rho
            tmp<volVectorField> U() const;


        // Sub-models

            //- The sub-model of a pair registered on the mesh under the
            //  group name of the model's type name and the pair's name (for
            //  an unordered pair, the other name when the first is absent)
            template<class modelType>
            const modelType& lookupSubModel(const phasePair& key) const;

            //- Face permeability of a rock phase (by its index among the
            //  stationary phases): the diagonal, 1/(face inverse
            //  permeability) component by component
            const surfaceVectorField& facePermeability
            (
                const label stationaryi
            ) const;

            //- Face permeability of a rock phase normal to the faces
            const surfaceScalarField& faceNormalPermeability
            (
                const label stationaryi
            ) const;

            //- Share of a rock phase in the solid on the faces (1 with one
            //  rock phase)
            tmp<surfaceScalarField> faceRockShare
            (
                const label stationaryi
            ) const;

            //- Give every unset slot of a per-phase list a zero field named
            //  by the group name of name and the phase
            template<class GeoField>
            void fillFields
            (
                const word& name,
                const dimensionSet& dims,
                PtrList<GeoField>& fieldList
            ) const;


        // Transfers: tables owned by the caller

            //- Interphase momentum transfer of every moving phase: no
            //  cell-centred term (the Darcy drag acts on the faces, in
            //  setAUfs)
            autoPtr<momentumTransferTable> momentumTransfer();

            //- Interphase face-momentum transfer of every moving phase: no
            //  cell-centred term (as momentumTransfer)
            autoPtr<momentumTransferTable> faceMomentumTransfer();

            //- Interphase heat transfer of every anisothermal phase: for
            //  every pair (phase and other) with a coefficient K,
            //  K (T_other - T_phase), implicit in the phase's energy
            autoPtr<heatTransferTable> heatTransfer() const;

            //- Interphase species transfer of every active species
            autoPtr<speciesTransferTable> speciesTransfer() const;


        // Pressure equation

            //- Implicit face momentum terms of the moving phases (zero: the
            //  Darcy drag enters through setAUfs in both forms)
            PtrList<surfaceScalarField> AFfs() const;

            //- Take the face momentum diagonals and face fractions and
            //  compute the face coefficients C and V (with the Darcy drag)
            void setAUfs
            (
                const PtrList<surfaceScalarField>& AUfs,
                const PtrList<surfaceScalarField>& alphafs
            );

            //- Face vector coefficients V, every phase
            PtrList<surfaceVectorField> rAUVfContributions() const;

            //- Face coefficients C, every phase
            PtrList<surfaceScalarField> rAUfContributions() const;

            //- Face vector coefficients V of the last setAUfs, every phase,
            //  held until the next
            const PtrList<surfaceVectorField>& rAUVfs() const
            {
                return rAUVfs_;
            }

            //- Face coefficients C of the last setAUfs, every phase, held
            //  until the next
            const PtrList<surfaceScalarField>& rAUfs() const
            {
                return rAUfs_;
            }

            //- Face vector coefficient of the change of the pressure from
            //  changeP0(), of the last setAUfs: before the first pressure
            //  solution (no phase has a flux yet), where no moving phase
            //  can move upstream of its buoyancy (a contact), the mean
            //  total mobility of the face's cells times the face
            //  permeability, zero elsewhere; null where no face of the
            //  mesh has one, and after the first pressure solution. The
            //  pressure equation takes it for the change of the pressure
            //  alone, so that such a face passes a change of the pressure
            //  as its cells' total mobility would and, at changeP0, what
            //  the phases' mobilities pass
            const surfaceVectorField* changeVf() const
            {
                return changeVf_.get();
            }

            //- The pressure p of the last setAUfs, from which changeVf
            //  takes the change (null without changeVf)
            const volScalarField* changeP0() const
            {
                return changeP0_.get();
            }

            //- Time-derivative flux corrections of the moving phases (zero:
            //  no ddt correction of the Darcy fluxes)
            PtrList<surfaceScalarField> ddtCorrFluxes
            (
                const PtrList<surfaceScalarField>& alpharAUfs,
                const bool includeVirtualMass = false
            ) const;

            //- Explicit flux parts per phase: none (empty slots)
            PtrList<surfaceScalarField> explicitFluxes
            (
                const PtrList<surfaceScalarField>& rAUfs
            ) const;

            //- Interphase mass-transfer rates of the phases (kg/m3/s, gain
            //  positive): set for the phases of mass transfer pairs
            PtrList<volScalarField> massTransferRates() const;

            //- Pressure coefficients of the mass transfer: none
            PtrList<volScalarField> massTransferPressureCoeffs() const;

            //- Old-pressure coefficients of the mass transfer: none
            PtrList<volScalarField> massTransferOldPressureCoeffs() const;

            //- Set the boundary fluxes of the moving phases on the patches
            //  where their velocity is fixed
            void correctBoundaryFlux();

            //- Face-normal gradient of (p - p_phase) from the capillary
            //  pressures (Pa/m)
            tmp<surfaceScalarField> capillarity(const phaseModel& phase) const;

            //- Surface tension force per area on the faces: zero at Darcy
            //  scale (capillary forces act through capillarity)
            tmp<surfaceScalarField> surfaceTension
            (
                const phaseModel& phase
            ) const;


        // Evolution

            //- Check the state the time loop starts from: rock fractions
            //  in [0, 1), a positive pressure and, at a fresh start, moving
            //  phases that fill the pore space; warn of the smallest pores
            //  when they are so small that they dictate the time step
            void checkInitialState(const bool freshStart) const;

            //- Transport the fractions of the moving phases
            void solve();

            //- Correct the phases and the porosity
            void correct();

            //- Update the continuity errors of the moving phases, and on a
            //  mesh that moves those of the rock phases (the mass they
            //  gain or lose as their cells change volume)
            void correctContinuityError();

            //- Correct the phase kinematics
            void correctKinematics();

            //- Turbulence: laminar Darcy flow, nothing to correct
            void correctTurbulence();

            //- Energy transport: nothing beyond the phases' own
            void correctEnergyTransport();

            //- Correct the thermophysical state of every phase; the moving
            //  phases keep their masses
            void correctThermo();

            //- Whether a phase keeps its mass when its density changes: a
            //  moving phase among several (a single moving phase fills the
            //  pores whatever its density; the rock does not move)
            bool keepsMass(const phaseModel& phase) const;

            //- Keep the mass of a phase that keeps its mass, whose density
            //  has changed from rho0: its fraction changes inversely
            void keepMass(phaseModel& phase, const volScalarField& rho0);

            //- Prepare the species transfers (no reactions: nothing)
            void prepareSpecies();

            //- Normalise the species of every multicomponent phase
            void correctSpecies();

            //- After mesh motion: the porosity and the geometric
            //  coefficients of the moved mesh (the rock moves with it)
            void meshUpdate();

            //- Sum of the fractions of the moving phases: the share of
            //  each cell that the pore fluid fills
            tmp<volScalarField> fluidFraction() const;

            //- Rate (1/s) at which the mesh motion changes the volume of
            //  the pores of each cell per unit volume: the fluid fraction
            //  times the divergence of the mesh flux; zero on a mesh that
            //  does not move
            tmp<volScalarField> poreDilatation() const;

            //- After mesh motion: correct the total flux, by the least
            //  change, to the volume rate divU (per unit volume of the
            //  moved cells) that the fluid took out of each cell relative
            //  to space before the motion (none without divU), less the
            //  pores' dilatation now; the phases share the correction
            void correctPhi
            (
                const volScalarField& p_rgh,
                const tmp<volScalarField>& divU,
                const pressureReference& pressureReference,
                pimpleControl& pimple
            );


        // IO

            //- Re-read the dictionary
            virtual bool read();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "phaseSystemTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
