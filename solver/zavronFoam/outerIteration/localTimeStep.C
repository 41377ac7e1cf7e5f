/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "localEulerDdtScheme.H"
#include "fvcSmooth.H"
#include "timeStepLimits.H"
#include "inputRange.H"
#include "fvcSurfaceIntegrate.H"
#include "surfaceInterpolate.H"
#include "rockFreeMixture.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::setLocalTimeStep()
{
    const dictionary& pimpleDict = pimple_.dict();

    const scalar maxCo
    (
        readInRangeOrDefault<scalar>
        (
            pimpleDict, "maxCo", 0.2, inputRange::positive()
        )
    );
    const scalar maxDeltaT
    (
        readInRangeOrDefault<scalar>
        (
            pimpleDict, "maxDeltaT", timeStepLimits::great,
            inputRange::positive()
        )
    );
    const scalar rDeltaTSmoothingCoeff
    (
        readInRangeOrDefault<scalar>
        (
            pimpleDict, "rDeltaTSmoothingCoeff", 0.02, inputRange::nonNegative()
        )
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

    // Without rock each cell's step of the reservoir resolves the overturn
    // of a stratified mixture (a well region's steps are its own controls')
    if (!wellRegion_)
    {
        rDeltaT.primitiveFieldRef() = max
        (
            rDeltaT.primitiveField(),
            rockFreeMixture::buoyancyFrequency(fluid_)
           /rockFreeMixture::maxBuoyancyNumber
        );
    }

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
