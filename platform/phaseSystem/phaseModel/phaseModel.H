/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::phaseModel

Description
    One phase of a porous phase system. The phase is itself its fraction
    field "alpha.<phase>" (fraction of the bulk volume, read from the case).

    Every phase has an OpenFOAM thermophysical model read from
    "thermophysicalProperties.<phase>": rhoThermo, or rhoReactionThermo when
    its mixture is not "pureMixture" (then the phase carries species, all
    but the "inertSpecie" of the thermophysical dictionary being solved).

    A moving (fluid) phase has the velocity "U.<phase>" (read from the case)
    and the fluxes "phi.<phase>", "alphaPhi.<phase>" and "alphaRhoPhi.<phase>"
    (superficial volumetric and mass fluxes). Its motion is Darcy flow: the
    phase system adds the drag of the rock to the face momentum balance
    (phaseSystem::setAUfs).

    A stationary (rock) phase does not move: its fraction is the solid
    fraction, its velocity and fluxes are zero, and it has an inverse
    permeability model (invKModel) selected by its "invK" sub-dictionary.

Usage
    Entry of a phase in phaseProperties:
    \verbatim
    water
    {
        type            moving;     // moving or stationary
        residualAlpha   1e-6;       // positive
        isothermal      true;       // optional, default true
    }

    rock
    {
        type            stationary;
        residualAlpha   1e-6;
        invK
        {
            type        constant;   // reads invK.rock
        }
    }
    \endverbatim

SourceFiles
    phaseModel.C

\*---------------------------------------------------------------------------*/

#ifndef phaseModel_H
#define phaseModel_H

#include "volFields.H"
#include "surfaceFields.H"
#include "fvMatricesFwd.H"
#include "dimensionedScalar.H"
#include "rhoThermo.H"
#include "UPtrList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;
class invKModel;
class rhoReactionThermo;
class basicSpecieMixture;

/*---------------------------------------------------------------------------*\
                          Class phaseModel Declaration
\*---------------------------------------------------------------------------*/

class phaseModel
:
    public volScalarField
{
    // Private Data

        //- The phase system
        const phaseSystem& fluid_;

        //- Name of the phase
        const word name_;

        //- Slot of the phase in lists over all phases
        const label index_;

        //- Residual fraction
        dimensionedScalar residualAlpha_;

        //- Whether the phase is stationary (rock)
        const bool stationary_;

        //- Whether the phase solves no energy equation
        const bool isothermal_;

        //- Thermophysical model
        autoPtr<rhoThermo> thermo_;

        //- The thermophysical model as a reaction thermo (species phases)
        rhoReactionThermo* reactionThermo_;

        //- Species solved, in order
        UPtrList<volScalarField> activeSpecies_;

        //- Velocity (zero for a stationary phase)
        autoPtr<volVectorField> U_;

        //- Volumetric flux of the phase velocity
        surfaceScalarField phi_;

        //- Volumetric flux of the phase (superficial)
        surfaceScalarField alphaPhi_;

        //- Mass flux of the phase
        surfaceScalarField alphaRhoPhi_;

        //- Continuity error: ddt(alpha rho) + div(alphaRhoPhi) - sources
        volScalarField continuityError_;

        //- Dilatation rate, set by the pressure equation
        autoPtr<volScalarField::Internal> dilatationRate_;

        //- Inverse permeability model (stationary phases)
        autoPtr<invKModel> invKModel_;


    // Private Member Functions

        //- Select the thermophysical model from its dictionary
        autoPtr<rhoThermo> createThermo() const;

        //- Read (moving) or create (stationary, zero) the velocity
        autoPtr<volVectorField> createU() const;

        //- Stop with a fatal error unless the phase is stationary
        void checkStationary(const char* what) const;


public:

    //- Runtime type information
    ClassName("phaseModel");


    // Constructors

        //- Construct from the phase system, the phase's name and index
        phaseModel
        (
            const phaseSystem& fluid,
            const word& phaseName,
            const label index
        );

        //- No copy construct
        phaseModel(const phaseModel&) = delete;

        //- No copy assignment
        void operator=(const phaseModel&) = delete;


    //- Destructor
    virtual ~phaseModel();


    // Member Functions

        // Identity

            //- Name of the phase
            const word& name() const
            {
                return name_;
            }

            //- Name of the phase (dictionary keyword)
            const word& keyword() const
            {
                return name_;
            }

            //- Slot of the phase in lists over all phases
            label index() const
            {
                return index_;
            }

            //- The phase system
            const phaseSystem& fluid() const
            {
                return fluid_;
            }

            //- Residual fraction
            const dimensionedScalar& residualAlpha() const
            {
                return residualAlpha_;
            }


        // Flags, fixed for the run

            //- Whether the phase is stationary (rock)
            bool stationary() const
            {
                return stationary_;
            }

            //- Whether the phase has no species
            bool pure() const
            {
                return !reactionThermo_;
            }

            //- Whether the density does not depend on pressure
            bool incompressible() const;

            //- Whether the density is constant
            bool isochoric() const;

            //- Whether no energy equation is solved
            bool isothermal() const
            {
                return isothermal_;
            }

            //- Whether the phase is left out of the fixed-flux boundary
            //  flux: the rock phases, which carry no flux
            bool excludedFromBoundaryFlux() const
            {
                return stationary_;
            }


        // Thermophysical model

            //- Thermophysical model
            const rhoThermo& thermo() const
            {
                return thermo_();
            }

            //- Writable thermophysical model
            rhoThermo& thermoRef()
            {
                return thermo_();
            }

            //- Density
            tmp<volScalarField> rho() const;

            //- Dynamic viscosity
            tmp<volScalarField> mu() const;


        // Species

            //- Species composition of a phase that is not pure: the species
            //  names, mass fractions and molar masses [kg/kmol]; fatal error
            //  for a pure phase
            const basicSpecieMixture& composition() const;

            //- Species mass fractions (empty for a pure phase)
            const PtrList<volScalarField>& Y() const;

            //- Writable species mass fractions
            PtrList<volScalarField>& YRef();

            //- Species mass fraction by species name; fatal error when the
            //  phase has no such species
            const volScalarField& Y(const word& specieName) const;

            //- Species solved, in order
            const UPtrList<volScalarField>& activeSpecies() const
            {
                return activeSpecies_;
            }

            //- Writable list of the species solved
            UPtrList<volScalarField>& activeSpecies()
            {
                return activeSpecies_;
            }


        // Kinematics

            //- Velocity
            tmp<volVectorField> U() const;

            //- Writable velocity
            volVectorField& URef();

            //- Volumetric flux of the phase velocity
            tmp<surfaceScalarField> phi() const;

            //- Writable flux
            surfaceScalarField& phiRef();

            //- Volumetric flux of the phase
            tmp<surfaceScalarField> alphaPhi() const;

            //- Writable phase flux
            surfaceScalarField& alphaPhiRef();

            //- Mass flux of the phase
            tmp<surfaceScalarField> alphaRhoPhi() const;

            //- Writable mass flux
            surfaceScalarField& alphaRhoPhiRef();

            //- Face velocity: none (an invalid tmp); the old-time flux of
            //  the phase takes its place
            tmp<surfaceVectorField> Uf() const;

            //- Continuity error
            const volScalarField& continuityError() const
            {
                return continuityError_;
            }

            //- Dilatation rate set by the pressure equation (invalid until
            //  first set)
            const autoPtr<volScalarField::Internal>& dilatationRate() const
            {
                return dilatationRate_;
            }


        // Rock

            //- Inverse permeability (diagonal, 1/m2) of a stationary phase
            tmp<volVectorField> invK() const;

            //- Inverse permeability model of a stationary phase
            const invKModel& invKModelRef() const;

            //- Writable inverse permeability model of a stationary phase
            invKModel& invKModelRef();


        // Equations

            //- Momentum equation of the cell velocity
            tmp<fvVectorMatrix> UEqn();

            //- Momentum equation of the face momentum form
            tmp<fvVectorMatrix> UfEqn();

            //- Transport equation of a species mass fraction
            tmp<fvScalarMatrix> YiEqn(volScalarField& Yi);

            //- Energy equation
            tmp<fvScalarMatrix> heEqn();


        // Updates

            //- Correct the phase (its rock model)
            void correct();

            //- Correct the thermophysical state
            void correctThermo();

            //- Normalise the species
            void correctSpecies();

            //- Correct the kinematics: nothing at Darcy scale
            void correctKinematics();

            //- Face velocity correction: the phase has no face velocity
            void correctFaceVelocity();

            //- Set the continuity error
            void correctContinuityError(const volScalarField& source);

            //- Store the dilatation rate
            void setDilatationRate(const volScalarField::Internal& rate);

            //- Store the dilatation rate
            void setDilatationRate(const tmp<volScalarField>& rate);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
