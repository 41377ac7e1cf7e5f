/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::meshIsDynamic

Description
    Whether a mesh can move or change: true for a dynamicFvMesh of any type
    other than staticFvMesh.

    checkMeshMotion stops a run at start-up on a dynamicFvMesh whose type
    may change the mesh topology: only meshes whose points move (the motion
    solver types and the static mesh) are supported.

    oldVolumes gives the cell volumes at the start of the time step: the
    old-time volumes of a mesh that moves, else the volumes.

SourceFiles
    dynamicMeshTools.C

\*---------------------------------------------------------------------------*/

#ifndef dynamicMeshTools_H
#define dynamicMeshTools_H

#include "scalarField.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class fvMesh;

//- Whether the mesh can move or change its topology
bool meshIsDynamic(const fvMesh& mesh);

//- Stop (fatal error naming the mesh type) unless the mesh is static or
//  of a type that only moves its points
void checkMeshMotion(const fvMesh& mesh);

//- The cell volumes at the start of the time step
const scalarField& oldVolumes(const fvMesh& mesh);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
