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

    A dictionary without a reference is an error only when the reference
    is first asked for: a model that fixes the pressure level (a well at a
    bottom-hole pressure) makes it unneeded.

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

        //- The pressure
        const volScalarField& p_;

        //- The field whose boundaries decide whether the level is free
        const volScalarField& pRef_;

        //- The dictionary of the reference, as it was at construction
        const dictionary dict_;

        //- Whether the reference has been read (or is not required)
        mutable bool read_;

        //- Reference cell, -1 where not held or not needed
        mutable label refCell_;

        //- Reference value
        mutable scalar refValue_;


    // Private Member Functions

        //- Read the reference from the dictionary; stops when it has none
        //  and the boundaries leave the level free
        void read() const;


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
            read();
            return refCell_;
        }

        //- Reference value
        scalar refValue() const
        {
            read();
            return refValue_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
