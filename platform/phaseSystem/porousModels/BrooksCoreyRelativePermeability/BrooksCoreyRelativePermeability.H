/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::relativePermeabilityModels::BrooksCorey

Description
    Brooks-Corey (Burdine) relative permeability with the pore-size
    distribution index lambda, on the normalised saturation Se of the phase
    (Se = (S - Smin)/(Smax - Smin) limited to [0, 1]):
        wetting phase:     kr = Se^((2 + 3 lambda)/lambda)
        non-wetting phase: kr = Se^2 (1 - (1 - Se)^((2 + lambda)/lambda))
    where for the non-wetting phase 1 - Se is the normalised saturation of
    the wetting phase.

Usage
    \verbatim
    (oil in rock)
    {
        type    BrooksCorey;
        Smin    0.15;
        Smax    0.8;
        lambda  2;
        wetting false;
    }
    \endverbatim

SourceFiles
    BrooksCoreyRelativePermeability.C

\*---------------------------------------------------------------------------*/

#ifndef BrooksCoreyRelativePermeability_H
#define BrooksCoreyRelativePermeability_H

#include "relativePermeabilityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{

/*---------------------------------------------------------------------------*\
                          Class BrooksCorey Declaration
\*---------------------------------------------------------------------------*/

class BrooksCorey
:
    public relativePermeabilityModel
{
    // Private Data

        //- Residual saturation of the phase
        scalar Smin_;

        //- One minus the residual saturations of the other phases
        scalar Smax_;

        //- Pore-size distribution index
        scalar lambda_;

        //- Whether the phase is the wetting phase
        bool wetting_;


public:

    //- Runtime type information
    TypeName("BrooksCorey");


    // Constructors

        //- Construct from the pair's dictionary and the pair
        BrooksCorey(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~BrooksCorey() = default;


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
