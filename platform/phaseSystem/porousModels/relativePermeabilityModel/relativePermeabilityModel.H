/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::relativePermeabilityModel

Description
    Base of the run-time selectable relative-permeability laws kr(S) of a
    moving phase in a rock phase, S being the phase's saturation (its
    fraction divided by the porosity). Laws are selected by the keyword
    "type" of the pair's entry in the "relativePermeability" list of
    phaseProperties.

    Most laws work on the normalised saturation
        Se = (S - Smin)/(Smax - Smin), limited to [0, 1],
    with Smin the residual saturation of the phase and Smax one minus the
    residual saturations of the other phases.

SourceFiles
    relativePermeabilityModel.C

\*---------------------------------------------------------------------------*/

#ifndef relativePermeabilityModel_H
#define relativePermeabilityModel_H

#include "dictionary.H"
#include "scalarField.H"
#include "runTimeSelectionTables.H"
#include "inputRange.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phasePair;

/*---------------------------------------------------------------------------*\
                  Class relativePermeabilityModel Declaration
\*---------------------------------------------------------------------------*/

class relativePermeabilityModel
{
protected:

    // Protected Data

        //- Description of the owner for messages: the phase pair's name
        const word pairName_;


    // Protected Member Functions

        //- Read a scalar coefficient and check it against the range; the
        //  message of a bad value names the pair
        scalar read
        (
            const dictionary& dict,
            const word& keyword,
            const inputRange& range
        ) const;


public:

    //- Normalised saturation (S - Smin)/(Smax - Smin), limited to [0, 1]
    static scalar normalised
    (
        const scalar S,
        const scalar Smin,
        const scalar Smax
    )
    {
        return min(max((S - Smin)/(Smax - Smin), scalar(0)), scalar(1));
    }


    //- Runtime type information
    TypeName("relativePermeabilityModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            relativePermeabilityModel,
            dictionary,
            (
                const dictionary& dict,
                const phasePair& pair
            ),
            (dict, pair)
        );


    // Constructors

        //- Construct from the pair's dictionary and the pair
        relativePermeabilityModel
        (
            const dictionary& dict,
            const phasePair& pair
        );

        //- No copy construct
        relativePermeabilityModel(const relativePermeabilityModel&) = delete;

        //- No copy assignment
        void operator=(const relativePermeabilityModel&) = delete;


    // Selectors

        static autoPtr<relativePermeabilityModel> New
        (
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~relativePermeabilityModel() = default;


    // Member Functions

        //- Relative permeability at saturation S
        virtual scalar kr(const scalar S) const = 0;

        //- Relative permeability at the saturations S
        tmp<scalarField> kr(const scalarField& S) const;

        //- Derivative of kr with the saturation, one-sided at the ends of
        //  [0, 1] (by differences unless a law gives it)
        virtual scalar dkrdS(const scalar S) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
