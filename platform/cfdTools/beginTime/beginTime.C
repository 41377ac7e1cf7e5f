/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "beginTime.H"
#include "Time.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::scalar Foam::beginTime(const Time& runTime)
{
    // The time list is sorted and may start with the constant directory
    for (const instant& t : runTime.times())
    {
        if (t.name() != runTime.constant())
        {
            return t.value();
        }
    }

    return runTime.startTime().value();
}


bool Foam::startsAtBeginTime(const Time& runTime)
{
    return runTime.startTime().value() == beginTime(runTime);
}


// ************************************************************************* //
