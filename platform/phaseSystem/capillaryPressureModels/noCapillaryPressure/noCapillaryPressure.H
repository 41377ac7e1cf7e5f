/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::capillaryPressureModels::none

Description
    No capillary pressure: the two phases share one pressure.

Usage
    \verbatim
    (water in oil)
    {
        type    none;
    }
    \endverbatim

SourceFiles
    noCapillaryPressure.C

\*---------------------------------------------------------------------------*/

#ifndef noCapillaryPressure_H
#define noCapillaryPressure_H

#include "capillaryPressureModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace capillaryPressureModels
{

/*---------------------------------------------------------------------------*\
                          Class none Declaration
\*---------------------------------------------------------------------------*/

class none
:
    public capillaryPressureModel
{

public:

    //- Runtime type information
    TypeName("none");


    // Constructors

        //- Construct from the pair's dictionary and the two phases
        none
        (
            const dictionary& dict,
            const phaseModel& wetting,
            const phaseModel& nonWetting
        );


    //- Destructor
    virtual ~none() = default;


    // Member Functions

        //- Capillary pressure at the wetting saturation Sw, Pa
        virtual scalar pc(const scalar Sw) const;

        using capillaryPressureModel::pc;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace capillaryPressureModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
