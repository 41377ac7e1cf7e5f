/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::contactEfficiency

Description
    Base of the run-time selectable contact efficiencies of a phase pair:
    the dimensionless share of the rock surface that the first phase of the
    pair wets, used by the mass transfer models.

    The selector reads the sub-dictionary "contactEfficiency" of the
    dictionary it is given and the model type from its keyword "type"; the
    model reads its coefficients from that sub-dictionary.

SourceFiles
    contactEfficiency.C

\*---------------------------------------------------------------------------*/

#ifndef contactEfficiency_H
#define contactEfficiency_H

#include "volFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phasePair;

/*---------------------------------------------------------------------------*\
                      Class contactEfficiency Declaration
\*---------------------------------------------------------------------------*/

class contactEfficiency
{
protected:

    // Protected Data

        //- The phase pair
        const phasePair& pair_;


public:

    //- Runtime type information
    TypeName("contactEfficiency");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            contactEfficiency,
            dictionary,
            (
                const dictionary& dict,
                const phasePair& pair
            ),
            (dict, pair)
        );


    // Constructors

        //- Construct from the model's dictionary and the pair
        contactEfficiency(const dictionary& dict, const phasePair& pair);

        //- No copy construct
        contactEfficiency(const contactEfficiency&) = delete;

        //- No copy assignment
        void operator=(const contactEfficiency&) = delete;


    // Selectors

        //- Select by the "type" of the sub-dictionary "contactEfficiency"
        static autoPtr<contactEfficiency> New
        (
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~contactEfficiency() = default;


    // Member Functions

        //- Contact efficiency (a new dimensionless field)
        virtual tmp<volScalarField> efficiency() const = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
