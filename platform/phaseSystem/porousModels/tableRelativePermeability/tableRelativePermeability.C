/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "tableRelativePermeability.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{
    defineTypeNameAndDebug(table, 0);
    addToRunTimeSelectionTable
    (
        relativePermeabilityModel,
        table,
        dictionary
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::relativePermeabilityModels::table::table
(
    const dictionary& dict,
    const phasePair& pair
)
:
    relativePermeabilityModel(dict, pair)
{
    const List<Tuple2<scalar, scalar>> rows
    (
        dict.get<List<Tuple2<scalar, scalar>>>("table")
    );

    if (rows.size() < 2)
    {
        FatalIOErrorInFunction(dict)
            << "Relative permeability table of " << pairName_
            << " needs at least two rows; it has " << rows.size()
            << exit(FatalIOError);
    }

    S_.setSize(rows.size());
    kr_.setSize(rows.size());

    forAll(rows, i)
    {
        S_[i] = rows[i].first();
        kr_[i] = rows[i].second();

        if (kr_[i] < 0 || kr_[i] > 1)
        {
            FatalIOErrorInFunction(dict)
                << "Relative permeability table of " << pairName_
                << ": kr = " << kr_[i] << " at S = " << S_[i]
                << " is outside [0, 1]" << exit(FatalIOError);
        }

        if (i > 0 && (S_[i] <= S_[i-1] || kr_[i] < kr_[i-1]))
        {
            FatalIOErrorInFunction(dict)
                << "Relative permeability table of " << pairName_
                << " is not monotone at row " << i << ": (" << S_[i]
                << " " << kr_[i] << ") follows (" << S_[i-1] << " "
                << kr_[i-1] << ")" << exit(FatalIOError);
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::relativePermeabilityModels::table::kr(const scalar S) const
{
    const label n = S_.size();

    if (S <= S_[0])
    {
        return kr_[0];
    }
    if (S >= S_[n-1])
    {
        return kr_[n-1];
    }

    label i = 1;
    while (S_[i] < S)
    {
        ++i;
    }

    const scalar w = (S - S_[i-1])/(S_[i] - S_[i-1]);
    return (1 - w)*kr_[i-1] + w*kr_[i];
}


// ************************************************************************* //
