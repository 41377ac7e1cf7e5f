/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::inputRange

Description
    The allowed range of a scalar input, each bound open, closed or absent,
    and the reading of dictionary entries checked against it.

    A value outside the range, or one that is not a finite number, stops
    the run with OpenFOAM's fatal input error at the entry (file, line and
    keyword), naming the keyword, the value and the range, e.g.

        roughness = -0.001 is out of range: it must lie in [0, inf)

        file: <case>/constant/fvModels.pipe.roughness at line 27.

    checkInRange does the same for a value that an entry gives only when it
    is evaluated, such as a Function1 of time.

SourceFiles
    inputRange.C
    inputRangeTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef inputRange_H
#define inputRange_H

#include "dictionary.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class inputRange;
Ostream& operator<<(Ostream&, const inputRange&);

/*---------------------------------------------------------------------------*\
                         Class inputRange Declaration
\*---------------------------------------------------------------------------*/

class inputRange
{
    // Private Data

        //- Lower bound, -inf when absent
        scalar min_;

        //- Upper bound, inf when absent
        scalar max_;

        //- The lower bound itself is excluded
        bool minOpen_;

        //- The upper bound itself is excluded
        bool maxOpen_;


public:

    // Constructors

        //- Construct from the bounds and whether each is excluded
        inputRange
        (
            const scalar min,
            const scalar max,
            const bool minOpen,
            const bool maxOpen
        );


    // Named Constructors

        //- (0, inf)
        static inputRange positive();

        //- [0, inf)
        static inputRange nonNegative();

        //- (min, inf)
        static inputRange above(const scalar min);

        //- [min, inf)
        static inputRange atLeast(const scalar min);

        //- [min, max]
        static inputRange closed(const scalar min, const scalar max);

        //- Any finite number
        static inputRange finite();


    // Static Member Functions

        //- The shortest decimal text of a value that reads back as the
        //  same double: 0.1 as "0.1", 1e13 as "1e+13"
        static std::string text(const scalar value);


    // Member Functions

        //- Whether the value is a finite number within the range, its
        //  bounds widened by the tolerance (e.g. the round-off of the
        //  arithmetic that gave the value)
        bool contains(const scalar value, const scalar tolerance = 0) const;

        //- Stop with a fatal input error at the entry keyword of dict when
        //  the value is not in the range. The message starts with the
        //  owner (e.g. "Model valve"), when given, and prints the context
        //  (e.g. "at time 5") after the value
        void check
        (
            const dictionary& dict,
            const word& keyword,
            const scalar value,
            const string& owner = string::null,
            const string& context = string::null
        ) const;


    // Ostream Operator

        friend Ostream& operator<<(Ostream&, const inputRange&);
};


// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

//- Read a required entry and check it against the range; the owner
//  starts the message of a bad value
template<class Type>
Type readInRange
(
    const dictionary& dict,
    const word& keyword,
    const inputRange& range,
    const string& owner = string::null
);

//- Read an optional entry, else the default, and check it
template<class Type>
Type readInRangeOrDefault
(
    const dictionary& dict,
    const word& keyword,
    const Type& deflt,
    const inputRange& range,
    const string& owner = string::null
);

//- Check a value that the entry keyword of dict gives when evaluated;
//  the context follows the value in the message
inline void checkInRange
(
    const dictionary& dict,
    const word& keyword,
    const scalar value,
    const inputRange& range,
    const string& owner = string::null,
    const string& context = string::null
)
{
    range.check(dict, keyword, value, owner, context);
}


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "inputRangeTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
