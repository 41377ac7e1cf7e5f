/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::wellSolverMultiComponent

Description
    The well solver of wells whose fluids carry species: wellSolver (its
    keywords, tubing mode, rate cap and well data file) with
    wellMassSourceMultiComponent as the region's near-well (and tubing)
    source model, and species exchanged as mass rates:

    - a producer gives the region, besides each phase's rate q, the species
      rates q Y of the reservoir's mass fractions Y in the connection
      cells, and the reservoir's species equations lose rate Y: the species
      leave with their phase;
    - an injector gives the reservoir the region's own fluid: per connection
      the volumetric rate I = -C dp over the sum C of the coefficients of
      all the phases, times each phase's fraction and density (and species
      fractions) in the well cells, as the region gives it; the region
      loses angTotal/360 of it. The cap does not act on an injector. Its
      species fields keep their values: the region's phase fractions of an
      injector are not solved.

    Only a producer's region solves its phase fractions and its species.

Usage
    As wellSolver, with type wellSolverMultiComponent and the region's
    source models of type wellMassSourceMultiComponent.

SourceFiles
    wellSolverMultiComponent.C

\*---------------------------------------------------------------------------*/

#ifndef wellSolverMultiComponent_H
#define wellSolverMultiComponent_H

#include "wellSolver.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                  Class wellSolverMultiComponent Declaration
\*---------------------------------------------------------------------------*/

class wellSolverMultiComponent
:
    public wellSolver
{
protected:

    // Protected Member Functions

        //- The region's entries of a producer's phase: its rates and its
        //  species rates
        virtual void writeRegionRates
        (
            const phaseModel& phase,
            const scalarField& q
        );

        //- The reservoir's rates of a phase and, for a producer, its
        //  species rates
        virtual void setReservoirRates
        (
            const phaseModel& phase,
            const scalarField& rates
        );

        //- A producer's species rates from the rates that flowed: at the
        //  reservoir's fractions in the connection cells
        virtual void setSpeciesRates
        (
            const phaseModel& phase,
            const scalarField& rates
        );

        //- No cap on an injector
        virtual scalar injectionCap(const scalarField& I) const;


public:

    //- Runtime type information
    TypeName("wellSolverMultiComponent");


    // Constructors

        //- Construct from components
        wellSolverMultiComponent
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        wellSolverMultiComponent(const wellSolverMultiComponent&) = delete;

        //- No copy assignment
        void operator=(const wellSolverMultiComponent&) = delete;


    //- Destructor
    virtual ~wellSolverMultiComponent() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
