/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "dynamicFvMesh.H"
#include "fvcDiv.H"
#include "fvcSurfaceIntegrate.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::outerIteration::recordMeshMotion()
{
    if (mesh_.moving())
    {
        solvedSweptVolumes_ =
            fvc::div(mesh_.phi())().primitiveField()*mesh_.V().field();
    }
    else
    {
        solvedSweptVolumes_.clear();
    }
}


void Foam::outerIteration::moveMesh()
{
    fvModels_.preUpdateMesh();

    if (dynamicMesh_)
    {
        dynamicMesh_->update();
    }

    if (!mesh_.changing())
    {
        return;
    }

    // What is kept of the old geometry is rebuilt on first use
    faceNormals_.clear();
    reconstructionInverse_.clear();
    fvModels_.movePoints();
    fvConstraints_.movePoints();

    f_.gh = (f_.g & mesh_.C()) - f_.ghRef;
    f_.ghf = (f_.g & mesh_.Cf()) - f_.ghRef;

    fluid_.meshUpdate();

    // A motion that left the points where they were at the start of the
    // step (a motion solver at rest) changed no volume: the flux stands
    bool pointsMoved = false;
    {
        const pointField& points = mesh_.points();
        const pointField& oldPoints = mesh_.oldPoints();
        forAll(points, pointi)
        {
            if (points[pointi] != oldPoints[pointi])
            {
                pointsMoved = true;
                break;
            }
        }
        reduce(pointsMoved, orOp<bool>());
    }

    if (correctPhi_ && pointsMoved)
    {
        // The volume per time that the fluid took out of each cell before
        // the motion, relative to space, per unit volume of the moved
        // cell: the total flux, which is relative to the rock, and the
        // pores' share of the volume that the mesh swept when the flux was
        // solved (the rock, and with it the pores, moves with the mesh)
        tmp<volScalarField> divU0
        (
            new volScalarField("divU0", fvc::div(fluid_.phi()))
        );
        if (solvedSweptVolumes_.size())
        {
            divU0.ref().primitiveFieldRef() +=
                fluid_.fluidFraction()().primitiveField()
               *solvedSweptVolumes_/mesh_.V().field();
        }

        fluid_.correctPhi(f_.p_rgh, divU0, pressureReference_, pimple_);
        recordMeshMotion();
    }

    if (checkMeshCourantNo_)
    {
        const scalarField sumPhi
        (
            fvc::surfaceSum(mag(mesh_.phi()))().primitiveField()
        );
        const scalar deltaT = mesh_.time().deltaTValue();

        const scalar meshCoNum =
            0.5*gMax(sumPhi/mesh_.V().field())*deltaT;
        const scalar meanMeshCoNum =
            0.5*(gSum(sumPhi)/gSum(mesh_.V().field()))*deltaT;

        Info<< "Mesh Courant Number mean: " << meanMeshCoNum
            << " max: " << meshCoNum << endl;
    }
}


// ************************************************************************* //
