/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "constantContactEfficiency.H"
#include "phasePair.H"
#include "phaseModel.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace contactEfficiencies
{
    defineTypeNameAndDebug(constant, 0);
    addToRunTimeSelectionTable(contactEfficiency, constant, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::contactEfficiencies::constant::constant
(
    const dictionary& dict,
    const phasePair& pair
)
:
    contactEfficiency(dict, pair),
    value_("efficiency", dimless, dict.get<scalar>("value"))
{
    if (!(value_.value() > 0 && value_.value() <= 1))
    {
        FatalIOErrorInFunction(dict)
            << "Contact efficiency of " << pair.name() << " is "
            << value_.value() << "; it must lie in (0, 1]"
            << exit(FatalIOError);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::contactEfficiencies::constant::efficiency() const
{
    return volScalarField::New
    (
        IOobject::groupName("contactEfficiency", pair_.name()),
        pair_.phase1().mesh(),
        value_
    );
}


// ************************************************************************* //
