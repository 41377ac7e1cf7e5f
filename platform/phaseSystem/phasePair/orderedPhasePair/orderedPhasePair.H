/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::orderedPhasePair

Description
    A phase pair whose order is significant: the first phase in the second,
    for example a moving phase in a rock phase. Its name joins the two phase
    names with "In" ("waterInRock"); an ordered pair has no other name.

SourceFiles
    orderedPhasePair.C

\*---------------------------------------------------------------------------*/

#ifndef orderedPhasePair_H
#define orderedPhasePair_H

#include "phasePair.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class orderedPhasePair Declaration
\*---------------------------------------------------------------------------*/

class orderedPhasePair
:
    public phasePair
{
public:

    // Constructors

        //- Construct from the first phase and the phase it is in
        orderedPhasePair(const phaseModel& phase1, const phaseModel& phase2);


    //- Destructor
    virtual ~orderedPhasePair() = default;


    // Member Functions

        //- Name of the pair
        virtual word name() const;

        //- An ordered pair has no other name: fatal error
        virtual word otherName() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
