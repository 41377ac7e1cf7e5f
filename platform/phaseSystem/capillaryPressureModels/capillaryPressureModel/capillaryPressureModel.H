/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::capillaryPressureModel

Description
    Base of the run-time selectable capillary-pressure laws of an ordered
    pair (wetting phase in non-wetting phase): pc(Sw) = p_nonwetting -
    p_wetting, in Pa, as a function of the saturation Sw of the wetting
    phase (its fraction divided by the porosity). Laws are selected by the
    keyword "type" of the pair's entry in the "capillaryPressure" list of
    phaseProperties.

SourceFiles
    capillaryPressureModel.C

\*---------------------------------------------------------------------------*/

#ifndef capillaryPressureModel_H
#define capillaryPressureModel_H

#include "orderedPhasePair.H"
#include "volFields.H"
#include "runTimeSelectionTables.H"
#include "inputRange.H"
#include "scalarList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                   Class capillaryPressureModel Declaration
\*---------------------------------------------------------------------------*/

class capillaryPressureModel
{
protected:

    // Protected Data

        //- The pair: wetting phase in non-wetting phase
        const orderedPhasePair pair_;


    // Protected Member Functions

        //- Read a scalar coefficient and check it against the range; the
        //  message of a bad value names the pair
        scalar read
        (
            const dictionary& dict,
            const word& keyword,
            const inputRange& range
        ) const;

        //- Read an optional scalar coefficient, else the default, and
        //  check it against the range
        scalar readOrDefault
        (
            const dictionary& dict,
            const word& keyword,
            const scalar deflt,
            const inputRange& range
        ) const;


public:

    //- Runtime type information
    TypeName("capillaryPressureModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            capillaryPressureModel,
            dictionary,
            (
                const dictionary& dict,
                const phaseModel& wetting,
                const phaseModel& nonWetting
            ),
            (dict, wetting, nonWetting)
        );


    // Constructors

        //- Construct from the pair's dictionary and the two phases
        capillaryPressureModel
        (
            const dictionary& dict,
            const phaseModel& wetting,
            const phaseModel& nonWetting
        );

        //- No copy construct
        capillaryPressureModel(const capillaryPressureModel&) = delete;

        //- No copy assignment
        void operator=(const capillaryPressureModel&) = delete;


    // Selectors

        static autoPtr<capillaryPressureModel> New
        (
            const dictionary& dict,
            const phaseModel& wetting,
            const phaseModel& nonWetting
        );


    //- Destructor
    virtual ~capillaryPressureModel() = default;


    // Member Functions

        //- The pair (wetting phase in non-wetting phase)
        const orderedPhasePair& pair() const
        {
            return pair_;
        }

        //- Capillary pressure at the wetting saturation Sw, Pa
        virtual scalar pc(const scalar Sw) const = 0;

        //- Derivative of pc with Sw (by differences within [0, 1])
        virtual scalar dpcdS(const scalar Sw) const;

        //- pc and its derivative at Sw
        virtual void pc(const scalar Sw, scalar& pc, scalar& dpcdS) const
        {
            pc = this->pc(Sw);
            dpcdS = this->dpcdS(Sw);
        }

        //- The wetting saturations in (0, 1) at which the slope of pc
        //  jumps (where a law reaches its cap or its end), in increasing
        //  order: the Newton iterations of the transport stop at them.
        //  None by default
        virtual scalarList kinks() const;

        //- Capillary pressure field at the current wetting saturation
        tmp<volScalarField> pc() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
