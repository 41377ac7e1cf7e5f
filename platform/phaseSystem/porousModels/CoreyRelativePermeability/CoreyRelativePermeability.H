/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::relativePermeabilityModels::Corey

Description
    Corey relative permeability: kr = krMax Se^n, with the normalised
    saturation Se = (S - Smin)/(Smax - Smin) limited to [0, 1].

Usage
    \verbatim
    (water in rock)
    {
        type    Corey;
        Smin    0.2;    // residual saturation of the phase
        Smax    0.85;   // one minus the residual saturation of the others
        krMax   0.4;    // end-point relative permeability
        n       3;      // Corey exponent
    }
    \endverbatim

SourceFiles
    CoreyRelativePermeability.C

\*---------------------------------------------------------------------------*/

#ifndef CoreyRelativePermeability_H
#define CoreyRelativePermeability_H

#include "relativePermeabilityModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace relativePermeabilityModels
{

/*---------------------------------------------------------------------------*\
                          Class Corey Declaration
\*---------------------------------------------------------------------------*/

class Corey
:
    public relativePermeabilityModel
{
    // Private Data

        //- Residual saturation of the phase
        scalar Smin_;

        //- Saturation at which kr reaches krMax
        scalar Smax_;

        //- End-point relative permeability
        scalar krMax_;

        //- Exponent
        scalar n_;


public:

    //- Runtime type information
    TypeName("Corey");


    // Constructors

        //- Construct from the pair's dictionary and the pair
        Corey(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~Corey() = default;


    // Member Functions

        //- Relative permeability at saturation S
        virtual scalar kr(const scalar S) const;

        using relativePermeabilityModel::kr;

        //- Derivative of kr with S: from inside [Smin, Smax] at its ends,
        //  zero beyond
        virtual scalar dkrdS(const scalar S) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace relativePermeabilityModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
