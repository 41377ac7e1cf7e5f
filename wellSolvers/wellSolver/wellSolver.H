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
    - the connection pressures, with the difference limited to at least
      10 Pa of production (producer) or injection (injector);
    - per reservoir moving phase p and connection i the rate
          q_pi = -dpLimited_i rho_p C_pi angTotal/360,
      C_pi = sum over the rock phases of the well index times the porous
      mobility (connectionCoefficients), rho_p the reservoir density;
    - the rate cap: where the total of a phase over the well exceeds
      maxMassFlowRate angTotal/360 in magnitude, all its rates are scaled
      down to it;
    - the rates and pressures into the near-well source model's table (the
      region receives -q), then one PIMPLE step of the region;
    - the connection pressures again, with the region's new pressure, and
      the reservoir-side rates -dpLimited_i rho_p C_pi, scaled by the same
      cap factor (the reservoir gives what the region receives, over the
      whole well: the region models angTotal/360 of it);
    - an injector hands the reservoir its well phases' species fractions
      at the connections (a producer takes no species: use
      wellSolverMultiComponent for phases with species);
    - in the final outer iteration of the time step, one row of the well
      data file.

    Well data file: postProcessing/<model name>/Mdots.dat below the case
    (written by the master process), or Mdots_<start time>.dat when that
    exists (with _1, _2, ... after it when that exists too, so that no
    file is overwritten). Three lines "#", then the line "#  time" and
    the column names (each reservoir moving phase, followed by its species
    fields), a line of zeros, then one row per time step: the time and, per
    column, the mass rate (kg/s) that leaves the region through its outlet
    patch (the phase, or the phase times the species' mass fraction).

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
        outletPatchName | patch of the region whose outflow the data file holds (in the entry itself) | yes
    \endtable
    and the keywords of wellSolverBase.

SourceFiles
    wellSolver.C

\*---------------------------------------------------------------------------*/

#ifndef wellSolver_H
#define wellSolver_H

#include "wellSolverBase.H"
#include "Enum.H"
#include "OFstream.H"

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


protected:

    // Protected Data

        //- Type of the well
        const wellType wellType_;

        //- Rate cap of every phase, for the whole well [kg/s]
        const scalar maxMassFlowRate_;

        //- Patch of the region whose outflow the data file holds
        const label outletPatchID_;

        //- The well data file, on the master processor
        autoPtr<OFstream> wellDataFile_;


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

        //- Open the well data file and write its header
        void openWellDataFile();

        //- Append a row to the well data file
        void writeWellData();

        //- The coupling step
        virtual void couple();


public:

    //- Runtime type information
    TypeName("wellSolver");


    // Static Member Functions

        //- The factor that brings a phase's total rate to the cap: 1 unless
        //  the total exceeds the cap in magnitude
        static scalar capFactor(const scalar total, const scalar cap);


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
