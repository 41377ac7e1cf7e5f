/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pimpleFlowControl.H"
#include "Time.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(pimpleFlowControl, 0);
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

bool Foam::pimpleFlowControl::read()
{
    pimpleControl::read();

    const dictionary pimpleDict(dict());

    flow_ = pimpleDict.lookupOrDefault<bool>("flow", true);
    models_ = pimpleDict.lookupOrDefault<bool>("models", true);
    thermophysics_ = pimpleDict.lookupOrDefault<bool>("thermophysics", true);
    moveMeshOuterCorrectors_ =
        pimpleDict.lookupOrDefault<bool>("moveMeshOuterCorrectors", false);

    return true;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pimpleFlowControl::pimpleFlowControl
(
    fvMesh& mesh,
    const word& dictName
)
:
    pimpleControl(mesh, dictName),
    flow_(true),
    models_(true),
    thermophysics_(true),
    moveMeshOuterCorrectors_(false)
{
    read();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::pimpleFlowControl::run(Time& time)
{
    read();

    return time.run();
}


// ************************************************************************* //
