/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "orderedPhasePair.H"
#include "phaseModel.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::orderedPhasePair::orderedPhasePair
(
    const phaseModel& phase1,
    const phaseModel& phase2
)
:
    phasePair(phase1, phase2, true)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::word Foam::orderedPhasePair::name() const
{
    return joinedName(phase1().name(), "In", phase2().name());
}


Foam::word Foam::orderedPhasePair::otherName() const
{
    FatalErrorInFunction
        << "The ordered phase pair " << name() << " has no other name"
        << exit(FatalError);

    return word::null;
}


// ************************************************************************* //
