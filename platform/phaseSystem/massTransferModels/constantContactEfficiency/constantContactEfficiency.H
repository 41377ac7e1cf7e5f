/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::contactEfficiencies::constant

Description
    A uniform contact efficiency, keyword "value" (dimensionless, in
    (0, 1]).

Usage
    \verbatim
    contactEfficiency
    {
        type    constant;
        value   1;
    }
    \endverbatim

SourceFiles
    constantContactEfficiency.C

\*---------------------------------------------------------------------------*/

#ifndef constantContactEfficiency_H
#define constantContactEfficiency_H

#include "contactEfficiency.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace contactEfficiencies
{

/*---------------------------------------------------------------------------*\
                          Class constant Declaration
\*---------------------------------------------------------------------------*/

class constant
:
    public contactEfficiency
{
    // Private Data

        //- The efficiency
        const dimensionedScalar value_;


public:

    //- Runtime type information
    TypeName("constant");


    // Constructors

        //- Construct from the model's dictionary and the pair
        constant(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~constant() = default;


    // Member Functions

        //- The uniform efficiency
        virtual tmp<volScalarField> efficiency() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace contactEfficiencies
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
