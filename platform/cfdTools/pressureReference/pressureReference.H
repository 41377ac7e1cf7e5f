/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pressureReference

Description
    Reference cell and value of a pressure, read from a solution-control
    dictionary ("pRefCell" or "pRefPoint", and "pRefValue", named after the
    pressure field) when a reference may be required (an incompressible
    system) and no boundary fixes the pressure level. The reference cell is
    -1 where no reference is set and on processors that do not hold it.

SourceFiles
    pressureReference.C

\*---------------------------------------------------------------------------*/

#ifndef pressureReference_H
#define pressureReference_H

#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class pressureReference Declaration
\*---------------------------------------------------------------------------*/

class pressureReference
{
    // Private Data

        //- Reference cell, -1 where not held or not needed
        label refCell_;

        //- Reference value
        scalar refValue_;


public:

    // Constructors

        //- Construct for the pressure p whose level is set through p_rgh
        pressureReference
        (
            const volScalarField& p,
            const volScalarField& p_rgh,
            const dictionary& dict,
            const bool pRefRequired = true
        );

        //- Construct for the pressure p
        pressureReference
        (
            const volScalarField& p,
            const dictionary& dict,
            const bool pRefRequired = true
        );


    // Member Functions

        //- Reference cell
        label refCell() const
        {
            return refCell_;
        }

        //- Reference value
        scalar refValue() const
        {
            return refValue_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
