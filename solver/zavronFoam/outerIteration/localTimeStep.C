/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "localEulerDdtScheme.H"
#include "fvcSmooth.H"
#include "timeStepLimits.H"
#include "fvcSurfaceIntegrate.H"
#include "surfaceInterpolate.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::setLocalTimeStep()
{
    const dictionary& pimpleDict = pimple_.dict();

    const scalar maxCo(pimpleDict.lookupOrDefault<scalar>("maxCo", 0.2));
    const scalar maxDeltaT
    (
        pimpleDict.lookupOrDefault<scalar>("maxDeltaT", timeStepLimits::great)
    );
    const scalar rDeltaTSmoothingCoeff
    (
        pimpleDict.lookupOrDefault<scalar>("rDeltaTSmoothingCoeff", 0.02)
    );

    // The largest volumetric flux of the mixture and of every phase
    surfaceScalarField maxPhi("maxPhi", fluid_.phi());

    for (const phaseModel& phase : fluid_.phases())
    {
        // Face by face: the fluxes are oriented, their magnitudes are not
        const tmp<surfaceScalarField> tphi(phase.phi());

        maxPhi.primitiveFieldRef() =
            max(maxPhi.primitiveField(), mag(tphi().primitiveField()));

        forAll(maxPhi.boundaryField(), patchi)
        {
            maxPhi.boundaryFieldRef()[patchi] = max
            (
                maxPhi.boundaryField()[patchi],
                mag(tphi().boundaryField()[patchi])
            );
        }
    }

    volScalarField& rDeltaT =
        mesh_.lookupObjectRef<volScalarField>(fv::localEulerDdt::rDeltaTName);

    rDeltaT.ref() = max
    (
        1/dimensionedScalar("maxDeltaT", dimTime, maxDeltaT),
        fvc::surfaceSum(maxPhi)()()/((2*maxCo)*mesh_.V())
    );

    rDeltaT.correctBoundaryConditions();

    fvc::smooth(rDeltaT, rDeltaTSmoothingCoeff);

    Info<< "Flow time scale min/max = "
        << gMin(1/rDeltaT.primitiveField())
        << ", " << gMax(1/rDeltaT.primitiveField()) << endl;

    if (faceMomentum_)
    {
        surfaceScalarField& rDeltaTf =
            mesh_.lookupObjectRef<surfaceScalarField>
            (
                fv::localEulerDdt::rDeltaTfName
            );

        rDeltaTf = fvc::interpolate(fv::localEulerDdt::localRDeltaT(mesh_));
    }
}


// ************************************************************************* //
