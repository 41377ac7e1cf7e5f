/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phasePairKey.H"
#include "Hash.H"
#include "token.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::phasePairKey::phasePairKey()
:
    Pair<word>(),
    ordered_(false)
{}


Foam::phasePairKey::phasePairKey
(
    const word& name1,
    const word& name2,
    const bool ordered
)
:
    Pair<word>(name1, name2),
    ordered_(ordered)
{}


// * * * * * * * * * * * * * * * * Hashing * * * * * * * * * * * * * * * * * //

unsigned Foam::phasePairKey::hash::operator()(const phasePairKey& key) const
{
    if (key.ordered_)
    {
        return word::hash()(key.first(), word::hash()(key.second()));
    }

    return word::hash()(key.first()) + word::hash()(key.second());
}


// * * * * * * * * * * * * * * * Global Operators  * * * * * * * * * * * * * //

bool Foam::operator==(const phasePairKey& a, const phasePairKey& b)
{
    if (a.ordered_ != b.ordered_)
    {
        return false;
    }

    if (a.first() == b.first() && a.second() == b.second())
    {
        return true;
    }

    return !a.ordered_ && a.first() == b.second() && a.second() == b.first();
}


bool Foam::operator!=(const phasePairKey& a, const phasePairKey& b)
{
    return !(a == b);
}


// * * * * * * * * * * * * * * * Istream Operator  * * * * * * * * * * * * * //

Foam::Istream& Foam::operator>>(Istream& is, phasePairKey& key)
{
    const FixedList<word, 3> temp(is);

    key.first() = temp[0];
    key.second() = temp[2];

    if (temp[1] == "and")
    {
        key.ordered_ = false;
    }
    else if (temp[1] == "in")
    {
        key.ordered_ = true;
    }
    else
    {
        FatalIOErrorInFunction(is)
            << "Phase pair type is not recognised: " << temp
            << nl << "Use (phaseA and phaseB) for an unordered pair, or"
            << " (phaseA in phaseB) for an ordered pair"
            << exit(FatalIOError);
    }

    return is;
}


// * * * * * * * * * * * * * * * Ostream Operator  * * * * * * * * * * * * * //

Foam::Ostream& Foam::operator<<(Ostream& os, const phasePairKey& key)
{
    os  << token::BEGIN_LIST
        << key.first()
        << token::SPACE
        << (key.ordered_ ? "in" : "and")
        << token::SPACE
        << key.second()
        << token::END_LIST;

    return os;
}


// ************************************************************************* //
