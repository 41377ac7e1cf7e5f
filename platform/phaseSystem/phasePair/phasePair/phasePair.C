/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phasePair.H"
#include "phaseModel.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::phasePair::phasePair
(
    const phaseModel& phase1,
    const phaseModel& phase2,
    const bool ordered
)
:
    phasePairKey(phase1.name(), phase2.name(), ordered),
    phase1_(phase1),
    phase2_(phase2)
{}


Foam::phasePair::phasePair(const phaseModel& phase1, const phaseModel& phase2)
:
    phasePair(phase1, phase2, false)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::word Foam::phasePair::joinedName
(
    const word& name1,
    const word& joint,
    const word& name2
)
{
    word second(name2);
    if (!second.empty())
    {
        second[0] = toupper(second[0]);
    }
    return name1 + joint + second;
}


Foam::word Foam::phasePair::name() const
{
    return joinedName(phase1_.name(), "And", phase2_.name());
}


Foam::word Foam::phasePair::otherName() const
{
    return joinedName(phase2_.name(), "And", phase1_.name());
}


const Foam::phaseModel& Foam::phasePair::otherPhase
(
    const phaseModel& phase
) const
{
    if (&phase == &phase1_)
    {
        return phase2_;
    }
    if (&phase == &phase2_)
    {
        return phase1_;
    }

    FatalErrorInFunction
        << "Phase " << phase.name() << " is not in the pair " << name()
        << exit(FatalError);

    return phase1_;
}


const Foam::phaseSystem& Foam::phasePair::fluid() const
{
    return phase1_.fluid();
}


// ************************************************************************* //
