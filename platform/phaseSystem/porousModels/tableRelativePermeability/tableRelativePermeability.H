/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::relativePermeabilityModels::table

Description
    Tabulated relative permeability: kr is interpolated linearly in the
    table of (S kr) rows; below the first and above the last saturation it
    keeps the end value. The saturations must increase strictly, the
    relative permeabilities lie in [0, 1] and must not decrease.

Usage
    \verbatim
    (water in rock)
    {
        type    table;
        table
        (
            (0.2  0)
            (0.5  0.1)
            (0.85 0.4)
        );
    }
    \endverbatim

SourceFiles
    tableRelativePermeability.C

\*---------------------------------------------------------------------------*/

#ifndef tableRelativePermeability_H
#define tableRelativePermeability_H

#include "relativePermeabilityModel.H"
#include "Tuple2.H"
#include "List.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{

/*---------------------------------------------------------------------------*\
                          Class table Declaration
\*---------------------------------------------------------------------------*/

class table
:
    public relativePermeabilityModel
{
    // Private Data

        //- Saturations
        scalarField S_;

        //- Relative permeabilities
        scalarField kr_;


public:

    //- Runtime type information
    TypeName("table");


    // Constructors

        //- Construct from the pair's dictionary and the pair
        table(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~table() = default;


    // Member Functions

        //- Relative permeability at saturation S
        virtual scalar kr(const scalar S) const;

        using relativePermeabilityModel::kr;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace relativePermeabilityModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
