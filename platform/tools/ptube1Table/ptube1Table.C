/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "ptube1Table.H"
#include "IFstream.H"
#include "fileName.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

const Foam::FixedList<Foam::word, Foam::ptube1Table::nAxes>
Foam::ptube1Table::axisNames
({
    "rate", "GOR", "waterCut", "liftGas", "WHP"
});


// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

void Foam::ptube1Table::read(const dictionary& tableDict)
{
    label nValues = 1;

    for (label a = 0; a < nAxes; ++a)
    {
        axes_[a] = tableDict.get<scalarList>(axisNames[a]);
        const scalarList& x = axes_[a];

        if (x.empty())
        {
            FatalIOErrorInFunction(tableDict)
                << "Tubing table " << name_ << ": axis " << axisNames[a]
                << " has no points" << exit(FatalIOError);
        }

        checkValues(tableDict, axisNames[a], x, inputRange::finite());

        for (label i = 1; i < x.size(); ++i)
        {
            if (!(x[i] > x[i-1]))
            {
                FatalIOErrorInFunction(tableDict)
                    << "Tubing table " << name_ << ": axis " << axisNames[a]
                    << " is not strictly increasing at point " << i
                    << " (" << x[i-1] << " then " << x[i] << ")"
                    << exit(FatalIOError);
            }
        }

        nValues *= x.size();
    }

    dp_ = tableDict.get<scalarList>("dp");

    // A negative drop would put the bottom hole below the wellhead
    checkValues(tableDict, "dp", dp_, inputRange::nonNegative());

    if (dp_.size() != nValues)
    {
        FatalIOErrorInFunction(tableDict)
            << "Tubing table " << name_ << ": dp holds " << dp_.size()
            << " values, but the axes";
        for (label a = 0; a < nAxes; ++a)
        {
            FatalIOError
                << ' ' << axisNames[a] << " (" << axes_[a].size() << ')';
        }
        FatalIOError
            << " need " << nValues << exit(FatalIOError);
    }

    maxRate_ = tableDict.getOrDefault<scalar>("maxRate", axes_[0].last());

    if (!(maxRate_ > 0))
    {
        FatalIOErrorInFunction(tableDict)
            << "Tubing table " << name_ << ": the rate limit maxRate = "
            << maxRate_ << " is not positive" << exit(FatalIOError);
    }
}


void Foam::ptube1Table::checkValues
(
    const dictionary& tableDict,
    const word& keyword,
    const scalarList& values,
    const inputRange& range
) const
{
    forAll(values, i)
    {
        range.check
        (
            tableDict,
            keyword,
            values[i],
            "Tubing table " + name_,
            "(value " + Foam::name(i) + " of the list)"
        );
    }
}


void Foam::ptube1Table::warnOutside(const label a, const scalar x) const
{
    const scalarList& ax = axes_[a];

    if (warned_[a] || (x >= ax.first() && x <= ax.last()))
    {
        return;
    }
    warned_[a] = true;

    WarningInFunction
        << "Tubing table " << name_ << ": " << axisNames[a] << " = "
        << inputRange::text(x).c_str() << " lies outside the table's range ["
        << inputRange::text(ax.first()).c_str() << ", "
        << inputRange::text(ax.last()).c_str() << "] of " << axisNames[a]
        << "; "
        << (
               a == 0
             ? "the pressure drop is extrapolated linearly from the end"
               " interval"
             : "the pressure drop of the end value is used"
           )
        << endl;
}


void Foam::ptube1Table::locate
(
    const label a,
    const scalar x,
    label& i,
    scalar& w
) const
{
    const scalarList& ax = axes_[a];
    const label n = ax.size();

    if (n == 1)
    {
        i = 0;
        w = 0;
        return;
    }

    // Interval holding x; the end intervals serve beyond the ends
    i = 0;
    while (i < n - 2 && x >= ax[i+1])
    {
        ++i;
    }

    w = (x - ax[i])/(ax[i+1] - ax[i]);

    // Only the rate extrapolates; the other axes hold their end values
    if (a != 0)
    {
        w = min(max(w, scalar(0)), scalar(1));
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::ptube1Table::ptube1Table(const dictionary& dict)
:
    name_(),
    axes_(),
    dp_(),
    maxRate_(0),
    warned_(false)
{
    const word key("tubingTable");

    if (dict.isDict(key))
    {
        const dictionary& tableDict = dict.subDict(key);
        name_ = tableDict.name();
        read(tableDict);
    }
    else
    {
        fileName file(dict.get<fileName>(key));
        file.expand();

        IFstream is(file);
        if (!is.good())
        {
            FatalIOErrorInFunction(dict)
                << "Cannot read the tubing table file " << file
                << " named by " << key << exit(FatalIOError);
        }

        const dictionary tableDict(is);
        name_ = file;
        read(tableDict);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::ptube1Table::dpValue
(
    const scalar q,
    const scalar GOR,
    const scalar WCUT,
    const scalar LFG,
    const scalar WHP
) const
{
    const scalar x[nAxes] = {q, GOR, WCUT, LFG, WHP};

    label lo[nAxes];
    scalar w[nAxes];
    label stride[nAxes];

    for (label a = 0; a < nAxes; ++a)
    {
        warnOutside(a, x[a]);
        locate(a, x[a], lo[a], w[a]);
        stride[a] = (a == 0 ? 1 : stride[a-1]*axes_[a-1].size());
    }

    // Sum over the 2^nAxes corners of the cell that holds the point
    scalar result = 0;

    for (label corner = 0; corner < (1 << nAxes); ++corner)
    {
        scalar weight = 1;
        label index = 0;

        for (label a = 0; a < nAxes; ++a)
        {
            const bool upper = (corner >> a) & 1;

            if (upper)
            {
                if (axes_[a].size() == 1)
                {
                    weight = 0;
                    break;
                }
                weight *= w[a];
                index += (lo[a] + 1)*stride[a];
            }
            else
            {
                weight *= 1 - w[a];
                index += lo[a]*stride[a];
            }
        }

        if (weight != 0)
        {
            result += weight*dp_[index];
        }
    }

    return result;
}


Foam::scalar Foam::ptube1Table::limitQdot(const scalar q) const
{
    return min(max(q, scalar(0)), maxRate_);
}


// ************************************************************************* //
