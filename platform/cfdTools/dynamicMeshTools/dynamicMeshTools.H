/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::meshIsDynamic

Description
    Whether a mesh can move or change: true for a dynamicFvMesh of any type
    other than staticFvMesh.

SourceFiles
    dynamicMeshTools.C

\*---------------------------------------------------------------------------*/

#ifndef dynamicMeshTools_H
#define dynamicMeshTools_H

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class fvMesh;

//- Whether the mesh can move or change its topology
bool meshIsDynamic(const fvMesh& mesh);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
