/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::injectorSolver

Description
    An injection well with a well region of its own (see wellSolverBase):
    the reservoir receives the region's fluid.

    One coupling step (correct), before the reservoir's transport:
    - the connection pressures (wellSolverBase), the reservoir's pressure
      at the well cells at least 100 Pa below the well's: the drive D_i;
    - per connection the volumetric rate I_i = C_i D_i, C_i the sum of the
      coefficients (well index times mobility) of all the reservoir's
      phases and rocks;
    - the reservoir's rates: each phase gains I_i times its fraction and
      density in the connection's well cells (their weighted mean), its
      species fields the rate times the region's species fractions. At the
      pressure as it stands these are the rates of the density sources
      that the last pressure solution made room for, and the transport
      injects them.
    Once the reservoir's transport has injected them (transported):
    - the region gives, as fixed rates, angTotal/360 of what each phase
      received, shared among the well cells of a connection by volume;
    - one PIMPLE step of the region, which solves neither its phase
      fractions nor its species;
    - the connection pressures again, at the region's new pressure, and
      the rates of the reservoir's density sources for its pressure.

    There is no well type, no rate cap, no tubing and no well data file.

Usage
    Example of an entry of the reservoir's fvModels:
    \verbatim
    injector
    {
        type            injectorSolver;

        region          injectionWell;
        angTotal        360;
        nearWellZone    nearWell;

        wellRadius      0.1;

        fieldValues
        {
            U.water     (0 0 0);
        }
    }
    \endverbatim

    The keywords of wellSolverBase.

SourceFiles
    injectorSolver.C

\*---------------------------------------------------------------------------*/

#ifndef injectorSolver_H
#define injectorSolver_H

#include "wellSolverBase.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class injectorSolver Declaration
\*---------------------------------------------------------------------------*/

class injectorSolver
:
    public wellSolverBase
{
protected:

    // Protected Member Functions

        //- The pressure difference limited to 100 Pa of injection
        static scalar limit(const scalar dp);

        //- The volumetric rates of the connections at their limited
        //  differences [m3/s, whole well]
        tmp<scalarField> volumeRates();

        //- The coupling step before the reservoir's transport
        virtual void couple();

        //- The region gives what the reservoir's transport took
        virtual void transported();


public:

    //- Runtime type information
    TypeName("injectorSolver");


    // Constructors

        //- Construct from components
        injectorSolver
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        injectorSolver(const injectorSolver&) = delete;

        //- No copy assignment
        void operator=(const injectorSolver&) = delete;


    //- Destructor
    virtual ~injectorSolver() = default;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
