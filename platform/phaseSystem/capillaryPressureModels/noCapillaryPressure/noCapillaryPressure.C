/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "noCapillaryPressure.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace capillaryPressureModels
{
    defineTypeNameAndDebug(none, 0);
    addToRunTimeSelectionTable(capillaryPressureModel, none, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::capillaryPressureModels::none::none
(
    const dictionary& dict,
    const phaseModel& wetting,
    const phaseModel& nonWetting
)
:
    capillaryPressureModel(dict, wetting, nonWetting)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::capillaryPressureModels::none::pc(const scalar Sw) const
{
    return 0;
}


// ************************************************************************* //
