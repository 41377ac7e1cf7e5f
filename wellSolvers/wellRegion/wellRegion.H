/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::wellRegion

Description
    The well region of a well solver: a second mesh of the run with its own
    phase system, pressure, gravity fields, PIMPLE control, fvModels and
    fvConstraints, advanced by the outer iteration of the solver program in
    its well-region mode.

    The region is the mesh region named by the well solver's "region"
    keyword, with its own case files: constant/<region>/polyMesh,
    phaseProperties, thermophysicalProperties.<phase> and fvModels;
    system/<region>/fvSolution (with a PIMPLE dictionary), fvSchemes and,
    optionally, fvConstraints; and in the start time directory <region>/
    the fields p_rgh, p (which the thermophysical model of the first phase
    reads; it is set to p_rgh + rho gh and written when the region is
    built), buoyancy, wellGeom, optionally Skin, and those of its phases.

    The region takes the reservoir's gravity g and reference height hRef,
    so that gh = g & x + |g| hRef is the same function of the position on
    both meshes. Before its fvModels are built it registers, for the models
    that live there: its phase system ("phaseProperties"), "g", "hRef",
    "wellGeom", "Skin", the reciprocal local time steps, "p_rgh",
    "p_rghRef" (uniform 0 Pa), "dp_rgh" (uniform -1000 Pa), "buoyancy",
    "mu", "rho", "U", the PIMPLE control, "gh" and "ghf".

    The well solver couples the region through the sources table of its
    near-well source model, and, in tubing mode, of its tubing's: once the
    reservoir's transport has moved the phases in the step, the near-well
    entries hold, as fixed rates (a pressure difference of
    wellSolverBase::fixedRate), what the transport gave each phase in the
    connection cells, for the region's sector: mass into the region for a
    producer, out of it for an injector. The region takes them whatever its
    pressure, which follows from them.

    The fields read are checked as the reservoir's: "p_rgh", "wellGeom" and
    "Skin" finite, "buoyancy" not negative, in the cells and on the
    boundary; a bad value stops the run naming the field, its file, the
    cell or face and the value.

    solve() runs the region's whole PIMPLE loop once on the run's current
    time step, and never advances the time. With local time stepping
    (localEuler) in the region's fvSchemes the local steps are a pseudo-time
    of the region's momentum only: they are set from the region's PIMPLE
    keys "maxCo", "maxDeltaT" and "rDeltaTSmoothingCoeff" and taken, on the
    faces (rDeltaTf), by the face momentum, which so relaxes towards its
    steady state. The phases' masses advance on the reservoir's step: the
    cells' reciprocal step (rDeltaT, which the fractions' transport and the
    pressure equation's mass and volume terms take) is set to the
    reservoir's. So the region keeps, per phase, what the reservoir gives it
    in every step less what leaves through its outlet, whatever the
    reservoir's step, and its fractions stay within [0, 1] as on Euler; the
    rDeltaT that it writes holds the reservoir's step.

    A region of several moving phases that does not transport its
    fractions keeps them filling its pipe (each in [0, 1], their sum 1) as
    its densities follow its pressure: the fractions that it writes are the
    ones a continued run reads. Once a transport of the step has failed
    (the reservoir's or the region's), it solves nothing more in that step:
    the step is cut or the run stops, naming the region.

SourceFiles
    wellRegion.C

\*---------------------------------------------------------------------------*/

#ifndef wellRegion_H
#define wellRegion_H

#include "outerIteration.H"
#include "phaseSystem.H"
#include "pimpleFlowControl.H"
#include "pressureReference.H"
#include "fvModels.H"
#include "fvConstraints.H"
#include "uniformDimensionedFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class wellRegion Declaration
\*---------------------------------------------------------------------------*/

class wellRegion
{
    // Private Data

        //- The region's mesh
        fvMesh mesh_;

        //- Gravity, the reservoir's
        const uniformDimensionedVectorField g_;

        //- Reference height, the reservoir's
        const uniformDimensionedScalarField hRef_;

        //- Reservoir point of every region cell
        const volVectorField wellGeom_;

        //- Skin of every region cell
        const volScalarField skin_;

        //- Local time stepping in the region
        const bool LTS_;

        //- Reciprocal time step of the cells: with local time stepping,
        //  the reservoir's (the step of the masses)
        volScalarField rDeltaT_;

        //- Reciprocal local time step on the faces (the momentum's)
        surfaceScalarField rDeltaTf_;

        //- The region's phase system
        autoPtr<phaseSystem> fluid_;

        //- Pressure without the hydrostatic part
        volScalarField p_rgh_;

        //- Reference pressure and pressure difference of the region's
        //  models: uniform 0 Pa and -1000 Pa, neither read nor written
        volScalarField p_rghRef_;
        volScalarField dp_rgh_;

        //- Factor on the gravity term of the pressure equation
        const volScalarField buoyancy_;

        //- Mixture viscosity, density and velocity
        volScalarField mu_;
        volScalarField rho_;
        volVectorField U_;

        //- PIMPLE control of the region
        pimpleFlowControl pimple_;

        //- Reference of the region's pressure
        const pressureReference pressureReference_;

        //- Gravity potential relative to the reference height
        const dimensionedScalar ghRef_;
        volScalarField gh_;
        surfaceScalarField ghf_;

        //- The region's models and constraints
        fvModels& fvModels_;
        fvConstraints& fvConstraints_;

        //- The outer iteration of the region
        outerIteration outer_;

        //- Whether the region's outer iteration moves its phase fractions
        const bool movesFractions_;


    // Private Member Functions

        //- The region's mesh, read with a clear error when its directory
        //  is missing; dict holds the keyword that names it
        static IOobject meshIO
        (
            const word& name,
            const fvMesh& reservoir,
            const dictionary& dict
        );

        //- A field of the region at the current time
        IOobject fieldIO
        (
            const word& name,
            const IOobject::readOption r = IOobject::NO_READ,
            const IOobject::writeOption w = IOobject::NO_WRITE
        ) const;

        //- The pressure of the first phase's thermophysical model
        volScalarField& p();

        //- The fractions of the moving phases of a region that does not
        //  transport them, made to fill its pipe: each in [0, 1], their
        //  sum 1, in the ratio they stand in
        void fillPipe();


public:

    // Constructors

        //- Construct the region named by the "region" keyword of dict,
        //  beside the reservoir mesh, with the steps of its outer iteration
        wellRegion
        (
            const dictionary& dict,
            const fvMesh& reservoir,
            const outerIteration::wellRegionSteps& steps
        );

        //- No copy construct
        wellRegion(const wellRegion&) = delete;

        //- No copy assignment
        void operator=(const wellRegion&) = delete;


    // Member Functions

        // Access

            //- The region's mesh
            const fvMesh& mesh() const
            {
                return mesh_;
            }

            //- Whether its phases' masses move with a transport of their
            //  fractions (several moving phases whose fractions its outer
            //  iteration solves): else the pressure equation alone
            //  balances the mass of its single phase, or its fractions stay
            bool movesFractions() const
            {
                return movesFractions_;
            }

            //- The region's phase system
            const phaseSystem& fluid() const
            {
                return fluid_();
            }

            //- Pressure without the hydrostatic part
            const volScalarField& p_rgh() const
            {
                return p_rgh_;
            }

            //- Mixture density
            const volScalarField& rho() const
            {
                return rho_;
            }

            //- Gravity potential in the cells
            const volScalarField& gh() const
            {
                return gh_;
            }


        // Evolution

            //- Write the pressure p = p_rgh + rho gh of the start
            void writePressure();

            //- One PIMPLE step of the region on the current time step,
            //  announced with the name of its well
            void solve(const word& wellName);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
