/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::phasePairKey

Description
    The names of two phases, ordered or not. In a dictionary an unordered key
    reads "(water and oil)", an ordered one "(water in rock)". Unordered keys
    compare and hash equal in either order.

SourceFiles
    phasePairKey.C

\*---------------------------------------------------------------------------*/

#ifndef phasePairKey_H
#define phasePairKey_H

#include "Pair.H"
#include "word.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phasePairKey;

bool operator==(const phasePairKey& a, const phasePairKey& b);
bool operator!=(const phasePairKey& a, const phasePairKey& b);
Istream& operator>>(Istream& is, phasePairKey& key);
Ostream& operator<<(Ostream& os, const phasePairKey& key);

/*---------------------------------------------------------------------------*\
                        Class phasePairKey Declaration
\*---------------------------------------------------------------------------*/

class phasePairKey
:
    public Pair<word>
{
    // Private Data

        //- Whether the order of the names matters
        bool ordered_;


public:

    //- Hashing, symmetric for an unordered key
    class hash
    {
    public:

        unsigned operator()(const phasePairKey& key) const;
    };


    // Constructors

        //- Construct null (unordered, empty names)
        phasePairKey();

        //- Construct from two phase names
        phasePairKey
        (
            const word& name1,
            const word& name2,
            const bool ordered = false
        );


    //- Destructor
    virtual ~phasePairKey() = default;


    // Member Functions

        //- Whether the order of the names matters
        bool ordered() const
        {
            return ordered_;
        }


    // Friend Operators

        friend bool operator==(const phasePairKey& a, const phasePairKey& b);
        friend bool operator!=(const phasePairKey& a, const phasePairKey& b);

        friend Istream& operator>>(Istream& is, phasePairKey& key);
        friend Ostream& operator<<(Ostream& os, const phasePairKey& key);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
