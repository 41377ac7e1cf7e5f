/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "inputRange.H"
#include "IOstreams.H"
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{
    static constexpr scalar inf = std::numeric_limits<scalar>::infinity();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::inputRange::inputRange
(
    const scalar min,
    const scalar max,
    const bool minOpen,
    const bool maxOpen
)
:
    min_(min),
    max_(max),
    minOpen_(minOpen),
    maxOpen_(maxOpen)
{}


Foam::inputRange Foam::inputRange::positive()
{
    return above(0);
}


Foam::inputRange Foam::inputRange::nonNegative()
{
    return atLeast(0);
}


Foam::inputRange Foam::inputRange::above(const scalar min)
{
    return inputRange(min, inf, true, true);
}


Foam::inputRange Foam::inputRange::atLeast(const scalar min)
{
    return inputRange(min, inf, false, true);
}


Foam::inputRange Foam::inputRange::closed(const scalar min, const scalar max)
{
    return inputRange(min, max, false, false);
}


Foam::inputRange Foam::inputRange::finite()
{
    return inputRange(-inf, inf, true, true);
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * //

std::string Foam::inputRange::text(const scalar value)
{
    std::string s;

    for (int precision = 1; precision <= 17; ++precision)
    {
        std::ostringstream os;
        os.precision(precision);
        os << value;
        s = os.str();

        if (std::strtod(s.c_str(), nullptr) == value)
        {
            break;
        }
    }

    return s;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::inputRange::contains
(
    const scalar value,
    const scalar tolerance
) const
{
    const scalar min = min_ - tolerance;
    const scalar max = max_ + tolerance;

    return
        std::isfinite(value)
     && (minOpen_ ? value > min : value >= min)
     && (maxOpen_ ? value < max : value <= max);
}


void Foam::inputRange::check
(
    const dictionary& dict,
    const word& keyword,
    const scalar value,
    const string& owner,
    const string& context
) const
{
    if (contains(value))
    {
        return;
    }

    const entry* ePtr = dict.findEntry(keyword, keyType::REGEX);

    // The entry's own position when it has one, else the dictionary's
    if (ePtr && ePtr->isStream())
    {
        FatalIOErrorInFunction(ePtr->stream());
    }
    else if (ePtr && ePtr->isDict())
    {
        FatalIOErrorInFunction(ePtr->dict());
    }
    else
    {
        FatalIOErrorInFunction(dict);
    }

    if (!owner.empty())
    {
        FatalIOError<< owner.c_str() << ": ";
    }

    FatalIOError<< keyword << " = " << text(value).c_str();

    if (!context.empty())
    {
        FatalIOError<< ' ' << context.c_str();
    }

    FatalIOError
        << " is out of range: it must lie in " << *this
        << exit(FatalIOError);
}


// * * * * * * * * * * * * * * * Ostream Operator  * * * * * * * * * * * * * //

Foam::Ostream& Foam::operator<<(Ostream& os, const inputRange& range)
{
    const auto bound = [&os](const scalar b)
    {
        if (std::isinf(b))
        {
            os << (b < 0 ? "-inf" : "inf");
        }
        else
        {
            os << inputRange::text(b).c_str();
        }
    };

    os  << (range.minOpen_ ? '(' : '[');
    bound(range.min_);
    os  << ", ";
    bound(range.max_);
    os  << (range.maxOpen_ ? ')' : ']');

    return os;
}


// ************************************************************************* //
