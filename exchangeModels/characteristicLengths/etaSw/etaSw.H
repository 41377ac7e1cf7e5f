/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::characteristicLengths::etaSw

Description
    Characteristic length that grows with the saturation Sw of the pair's
    first phase (its fraction over the porosity):

        delta(a, b) = b (1 - sqrt(max(1 - Sw/a, 0))) + small,

    from small at Sw = 0 to b + small once Sw reaches a (the contact
    efficiency when b is the pore radius).

Usage
    \verbatim
    characteristicLength
    {
        type    etaSw;
    }
    \endverbatim

SourceFiles
    etaSw.C

\*---------------------------------------------------------------------------*/

#ifndef etaSw_H
#define etaSw_H

#include "characteristicLength.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace characteristicLengths
{

/*---------------------------------------------------------------------------*\
                            Class etaSw Declaration
\*---------------------------------------------------------------------------*/

class etaSw
:
    public characteristicLength
{
public:

    //- Runtime type information
    TypeName("etaSw");


    // Constructors

        //- Construct from the model's dictionary and the pair
        etaSw(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~etaSw() = default;


    // Member Functions

        //- Characteristic length from a dimensionless field a and a
        //  length b
        virtual tmp<volScalarField> delta
        (
            const volScalarField& a,
            const volScalarField& b
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace characteristicLengths
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
