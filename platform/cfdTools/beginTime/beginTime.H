/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::beginTime

Description
    The begin time of a case: the value of its first time directory (the
    constant directory excluded), or the start time of the time object when
    the case has no time directory. A run whose start time equals its begin
    time is a fresh start; any other start continues an earlier run.

SourceFiles
    beginTime.C

\*---------------------------------------------------------------------------*/

#ifndef beginTime_H
#define beginTime_H

#include "scalar.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class Time;

//- The value of the first time directory of the case
scalar beginTime(const Time& runTime);

//- Whether the run starts at the begin time of the case
bool startsAtBeginTime(const Time& runTime);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
