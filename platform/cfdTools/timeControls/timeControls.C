/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "timeControls.H"
#include "inputRange.H"
#include "argList.H"
#include "Time.H"
#include "IFstream.H"
#include "beginTime.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::checkControlDict(const argList& args)
{
    // The dictionary of the whole case, also in a decomposed run
    IFstream is
    (
        args.rootPath()/args.globalCaseName()/"system"/Time::controlDictName
    );

    // A missing or unreadable file is the time object's to report
    if (!is.good())
    {
        return;
    }

    const dictionary controlDict(is);

    readInRange<scalar>(controlDict, "deltaT", inputRange::positive());

    for (const word keyword : {"writeInterval", "writeFrequency"})
    {
        readInRangeOrDefault<scalar>
        (
            controlDict,
            keyword,
            1,
            inputRange::positive()
        );
    }
}


void Foam::checkEndTime(const Time& runTime)
{
    if
    (
        runTime.stopAt() != Time::stopAtControls::saEndTime
     || runTime.endTime().value() >= runTime.startTime().value()
    )
    {
        return;
    }

    // A continued run may have gone past a lowered end time: nothing to do
    if (!startsAtBeginTime(runTime))
    {
        IOWarningInFunction(runTime.controlDict())
            << "The run continues from time " << runTime.timeName()
            << ", after endTime = " << runTime.endTime().value()
            << ": no time step is run" << endl;
        return;
    }

    checkInRange
    (
        runTime.controlDict(),
        "endTime",
        runTime.endTime().value(),
        inputRange::atLeast(runTime.startTime().value()),
        "The run starts at time " + runTime.timeName()
    );
}


// ************************************************************************* //
