/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    waterfloodProbe

Description
    Test program: builds the phase system of a waterflood case (see
    waterOilRockCase and setUpWaterflood), runs the given number of steps
    of the given length and writes the fields at the final time. Serial and
    decomposed runs of a case must write the same fields.

Usage
    waterfloodProbe nSteps deltaT [-parallel]

\*---------------------------------------------------------------------------*/

#include "fvCFD.H"
#include "phaseSystemFixture.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addArgument("nSteps");
    argList::addArgument("deltaT");
    #include "setRootCase.H"
    #include "createTime.H"
    #include "createMesh.H"

    const label nSteps = args.get<label>(1);
    const scalar deltaT = args.get<scalar>(2);

    autoPtr<phaseSystem> fluid(phaseSystem::New(mesh));
    mesh.setFluxRequired("p_rgh");
    volScalarField p_rgh(test::fixedPressureEnds(mesh, 2.01e7, 2e7));

    test::pressureStep(fluid(), p_rgh);
    const scalar waterIn =
        test::runWaterflood(fluid(), runTime, p_rgh, nSteps, deltaT);

    runTime.writeNow();

    Info<< "waterIn " << waterIn << nl << "End\n" << endl;

    return 0;
}


// ************************************************************************* //
