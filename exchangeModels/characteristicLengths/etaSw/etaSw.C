/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "etaSw.H"
#include "phaseSystem.H"
#include "doubleLimits.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace characteristicLengths
{
    defineTypeNameAndDebug(etaSw, 0);
    addToRunTimeSelectionTable(characteristicLength, etaSw, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::characteristicLengths::etaSw::etaSw
(
    const dictionary& dict,
    const phasePair& pair
)
:
    characteristicLength(dict, pair)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::characteristicLengths::etaSw::delta
(
    const volScalarField& a,
    const volScalarField& b
)
{
    const phaseModel& phase = pair_.phase1();

    const volScalarField Sw(phase/phase.fluid().porosity());
    const volScalarField f
    (
        max(1 - Sw/a, dimensionedScalar("zero", dimless, Zero))
    );

    return volScalarField::New
    (
        "charLen",
        b*(1 - sqrt(f))
      + dimensionedScalar("small", dimLength, doubleLimits::small)
    );
}


// ************************************************************************* //
