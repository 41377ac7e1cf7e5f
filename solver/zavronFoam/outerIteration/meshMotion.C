/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "dynamicFvMesh.H"
#include "fvcDiv.H"
#include "fvcMeshPhi.H"
#include "fvcSurfaceIntegrate.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::outerIteration::moveMesh()
{
    tmp<volScalarField> divU0;

    if (correctPhi_)
    {
        const tmp<volVectorField> tU(fluid_.movingPhases()[0].U());

        divU0 = tmp<volScalarField>
        (
            new volScalarField
            (
                "divU0",
                fvc::div(fvc::absolute(fluid_.phi(), tU()))
            )
        );
    }

    fvModels_.preUpdateMesh();

    if (dynamicMesh_)
    {
        dynamicMesh_->update();
    }

    if (mesh_.changing())
    {
        f_.gh = (f_.g & mesh_.C()) - f_.ghRef;
        f_.ghf = (f_.g & mesh_.Cf()) - f_.ghRef;

        fluid_.meshUpdate();

        if (correctPhi_)
        {
            fluid_.correctPhi(f_.p_rgh, divU0, pressureReference_, pimple_);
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
}


// ************************************************************************* //
