/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::injectorSolver

Description
    An injection well with a well region of its own (see wellSolverBase):
    the reservoir receives the region's fluid.

    One coupling step (correct):
    - the connection pressures (wellSolverBase), the reservoir's pressure
      at the well cells at least 100 Pa below the well's: the drive D_i;
    - per connection the volumetric rate I_i = C_i D_i, C_i the sum of the
      coefficients (well index times mobility) of all the reservoir's
      phases and rocks;
    - the region's entries: each phase loses angTotal/360 of I_i times its
      fraction and density in each well cell of the connection; the
      pressure entries with a difference of at least 100 Pa;
    - one PIMPLE step of the region, which solves neither its phase
      fractions nor its species;
    - the reservoir's rates: each phase gains what the region gave of it
      (for the whole well), and its species fields the rate times the
      region's species fractions; the connection pressures again, with a
      difference of at least 10 Pa, for the reservoir's density source.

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

        //- The coupling step
        virtual void couple();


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
