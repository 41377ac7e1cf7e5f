/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "inputRange.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Type>
Type Foam::readInRange
(
    const dictionary& dict,
    const word& keyword,
    const inputRange& range,
    const string& owner
)
{
    const Type value(dict.get<Type>(keyword));
    range.check(dict, keyword, value, owner);
    return value;
}


template<class Type>
Type Foam::readInRangeOrDefault
(
    const dictionary& dict,
    const word& keyword,
    const Type& deflt,
    const inputRange& range,
    const string& owner
)
{
    if (!dict.found(keyword))
    {
        return deflt;
    }

    return readInRange<Type>(dict, keyword, range, owner);
}


// ************************************************************************* //
