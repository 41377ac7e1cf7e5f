/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::checkControlDict

Description
    Checks of the time controls of a case.

    checkControlDict reads the case's system/controlDict before OpenFOAM's
    time object does, which divides by the time step and the write interval
    while it is being built: "deltaT" and "writeInterval" (or
    "writeFrequency") must be positive.

    checkEndTime stops a fresh run whose end time lies before its start
    time, which would otherwise end at once as if it had done its work; a
    continued run that has gone past a lowered end time is warned of and
    runs no time step.

SourceFiles
    timeControls.C

\*---------------------------------------------------------------------------*/

#ifndef timeControls_H
#define timeControls_H

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class argList;
class Time;

//- Check the time controls of the case's control dictionary
void checkControlDict(const argList& args);

//- Check that a run that stops at its end time has a time to go to
void checkEndTime(const Time& runTime);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
