/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "dynamicMeshTools.H"
#include "dynamicFvMesh.H"
#include "staticFvMesh.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

bool Foam::meshIsDynamic(const fvMesh& mesh)
{
    return isA<dynamicFvMesh>(mesh) && !isA<staticFvMesh>(mesh);
}


// ************************************************************************* //
