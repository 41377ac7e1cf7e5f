/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "dynamicMeshTools.H"
#include "dynamicFvMesh.H"
#include "staticFvMesh.H"
#include "volMesh.H"
#include "OStringStream.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

bool Foam::meshIsDynamic(const fvMesh& mesh)
{
    return isA<dynamicFvMesh>(mesh) && !isA<staticFvMesh>(mesh);
}


void Foam::checkMeshMotion(const fvMesh& mesh)
{
    // The types of OpenFOAM that move the points and keep the cells and
    // faces: every field keeps its places across a motion, and what
    // depends on the geometry (the face permeabilities, the transport's
    // face coefficients, the gravity potential) is rebuilt after it; a
    // change of the cells would have to map every field
    static const wordList pointMotionTypes
    {
        "staticFvMesh",
        "dynamicMotionSolverFvMesh",
        "dynamicMotionSolverListFvMesh",
        "dynamicMultiMotionSolverFvMesh",
        "dynamicInkJetFvMesh"
    };

    const dynamicFvMesh* dynamicMesh = isA<dynamicFvMesh>(mesh);

    if (dynamicMesh && !pointMotionTypes.found(dynamicMesh->type()))
    {
        OStringStream types;
        for (const word& type : pointMotionTypes)
        {
            types<< ' ' << type;
        }

        FatalErrorInFunction
            << "The dynamic mesh type " << dynamicMesh->type() << " of "
            << (mesh.time().constant()/"dynamicMeshDict").c_str()
            << " may change the cells of the mesh, which this solver does"
            << " not support; the mesh may only move its points, with one"
            << " of the types" << types.str().c_str() << exit(FatalError);
    }
}


const Foam::scalarField& Foam::oldVolumes(const fvMesh& mesh)
{
    return mesh.moving() ? mesh.V0().field() : mesh.V().field();
}


// ************************************************************************* //
