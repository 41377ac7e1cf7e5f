/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::characteristicLength

Description
    Base of the run-time selectable characteristic lengths of a phase pair:
    delta(a, b) turns a dimensionless field a and a length field b (e.g. a
    contact efficiency and a pore radius) into the length over which the
    mass transfer of the pair's first phase acts.

    The selector reads the sub-dictionary "characteristicLength" of the
    dictionary it is given and the model type from its keyword "type".

SourceFiles
    characteristicLength.C

\*---------------------------------------------------------------------------*/

#ifndef characteristicLength_H
#define characteristicLength_H

#include "volFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phasePair;

/*---------------------------------------------------------------------------*\
                     Class characteristicLength Declaration
\*---------------------------------------------------------------------------*/

class characteristicLength
{
protected:

    // Protected Data

        //- The phase pair
        const phasePair& pair_;


public:

    //- Runtime type information
    TypeName("characteristicLength");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            characteristicLength,
            dictionary,
            (
                const dictionary& dict,
                const phasePair& pair
            ),
            (dict, pair)
        );


    // Constructors

        //- Construct from the model's dictionary and the pair
        characteristicLength(const dictionary& dict, const phasePair& pair);

        //- No copy construct
        characteristicLength(const characteristicLength&) = delete;

        //- No copy assignment
        void operator=(const characteristicLength&) = delete;


    // Selectors

        //- Select by the "type" of the sub-dictionary
        //  "characteristicLength"
        static autoPtr<characteristicLength> New
        (
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~characteristicLength() = default;


    // Member Functions

        //- The pair
        const phasePair& pair() const
        {
            return pair_;
        }

        //- Characteristic length from a dimensionless field and a length
        virtual tmp<volScalarField> delta
        (
            const volScalarField& a,
            const volScalarField& b
        ) = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
