/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::ptube1Table

Description
    Tubing-performance table: the pressure drop over a production tubing
    string as a function of the liquid rate, the gas-oil ratio, the water
    cut, the lift-gas quantity and the wellhead pressure, as exported by
    well-performance software. SI units throughout.

    The table is the sub-dictionary "tubingTable" of the dictionary it is
    built from; instead of a sub-dictionary, "tubingTable" may name a file
    that holds the same keywords (OpenFOAM dictionary format; variables such
    as $FOAM_CASE and the tags <case>, <constant>, <system> are expanded).

    Lookups interpolate multilinearly between the table points. Beyond the
    ends of the rate axis the pressure drop is extrapolated linearly with the
    slope of the end interval; beyond the ends of the other four axes the
    value of the end point is held. The first lookup beyond the ends of an
    axis warns, naming the axis, the value and the axis range; later ones of
    that axis do not. An axis with a single value makes the table
    independent of that quantity.

    limitQdot clamps a rate to [0, maxRate]: the admitted rate is never
    negative and never above the rate limit, "maxRate" or, by default, the
    last point of the rate axis.

Usage
    \verbatim
    tubingTable
    {
        rate        (0 0.01 0.02 0.04);   // liquid rate, m3/s
        GOR         (50 150);             // gas-oil ratio, m3/m3
        waterCut    (0);                  // fraction
        liftGas     (0);                  // lift gas, m3/s
        WHP         (1e6 2e6);            // wellhead pressure, Pa
        dp          ( ... );              // pressure drop, Pa
        maxRate     0.04;                 // optional rate limit, m3/s
    }
    \endverbatim

    "dp" holds one value per combination of the axis points, the rate
    running fastest, then the gas-oil ratio, the water cut, the lift gas,
    and the wellhead pressure slowest: each run of nRate values is one
    tubing curve. Every axis must be strictly increasing and finite, the
    value count must be the product of the axis lengths, and every pressure
    drop must be a finite number, not negative; a table that breaks a rule
    stops the run with an error naming the table, the keyword and the value.

SourceFiles
    ptube1Table.C

\*---------------------------------------------------------------------------*/

#ifndef ptube1Table_H
#define ptube1Table_H

#include "dictionary.H"
#include "scalarList.H"
#include "FixedList.H"
#include "inputRange.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class ptube1Table Declaration
\*---------------------------------------------------------------------------*/

class ptube1Table
{
public:

    //- Number of axes of the table
    static const label nAxes = 5;

    //- Keywords of the axes, in argument order of dpValue
    static const FixedList<word, nAxes> axisNames;


private:

    // Private Data

        //- Name of the table (dictionary name), for messages
        word name_;

        //- The axis points, in argument order of dpValue
        FixedList<scalarList, nAxes> axes_;

        //- Pressure drop values, the rate running fastest
        scalarList dp_;

        //- Rate limit of limitQdot
        scalar maxRate_;

        //- Whether a lookup beyond the ends of each axis has warned
        mutable FixedList<bool, nAxes> warned_;


    // Private Member Functions

        //- Read the table from its dictionary
        void read(const dictionary& tableDict);

        //- Stop at the first value of the list keyword outside the range
        void checkValues
        (
            const dictionary& tableDict,
            const word& keyword,
            const scalarList& values,
            const inputRange& range
        ) const;

        //- Warn, the first time only, of a value beyond the ends of axis a
        void warnOutside(const label a, const scalar x) const;

        //- Interval and weight of value x on axis a: the table point i and
        //  the weight w of point i+1 (w outside [0, 1] extrapolates)
        void locate(const label a, const scalar x, label& i, scalar& w) const;


public:

    // Constructors

        //- Construct from the dictionary that holds "tubingTable"
        explicit ptube1Table(const dictionary& dict);


    // Member Functions

        //- Name of the table
        const word& name() const
        {
            return name_;
        }

        //- The points of axis a
        const scalarList& axis(const label a) const
        {
            return axes_[a];
        }

        //- Rate limit
        scalar maxRate() const
        {
            return maxRate_;
        }

        //- Tubing pressure drop (Pa) at rate q (m3/s), gas-oil ratio,
        //  water cut, lift gas (m3/s) and wellhead pressure (Pa)
        scalar dpValue
        (
            const scalar q,
            const scalar GOR,
            const scalar WCUT,
            const scalar LFG,
            const scalar WHP
        ) const;

        //- The rate that the table admits: q clamped to [0, maxRate]
        scalar limitQdot(const scalar q) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
