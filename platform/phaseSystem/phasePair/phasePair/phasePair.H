/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::phasePair

Description
    Two phases of a phase system, the first and the second. Its name joins
    the two phase names with "And" ("waterAndOil"); the other name is that
    of the reverse order ("oilAndWater").

SourceFiles
    phasePair.C

\*---------------------------------------------------------------------------*/

#ifndef phasePair_H
#define phasePair_H

#include "phasePairKey.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseModel;
class phaseSystem;

/*---------------------------------------------------------------------------*\
                          Class phasePair Declaration
\*---------------------------------------------------------------------------*/

class phasePair
:
    public phasePairKey
{
    // Private Data

        //- First phase
        const phaseModel& phase1_;

        //- Second phase
        const phaseModel& phase2_;


protected:

    //- Construct from two phases, ordered or not
    phasePair
    (
        const phaseModel& phase1,
        const phaseModel& phase2,
        const bool ordered
    );

    //- Name built from the two phase names and a joining word
    static word joinedName
    (
        const word& name1,
        const word& joint,
        const word& name2
    );


public:

    // Constructors

        //- Construct from two phases (unordered)
        phasePair(const phaseModel& phase1, const phaseModel& phase2);


    //- Destructor
    virtual ~phasePair() = default;


    // Member Functions

        //- Name of the pair
        virtual word name() const;

        //- Name of the pair in the reverse order
        virtual word otherName() const;

        //- First phase
        const phaseModel& phase1() const
        {
            return phase1_;
        }

        //- Second phase
        const phaseModel& phase2() const
        {
            return phase2_;
        }

        //- The phase of the pair that is not the given one
        const phaseModel& otherPhase(const phaseModel& phase) const;

        //- The phase system of the pair
        const phaseSystem& fluid() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
