/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    deviceProbe

Description
    Test program: builds the fvModels of a pipe case at a uniform flow
    along x, corrects them and prints the drag of their momentum sources on
    the fluid ("drag <value>"), serial or in parallel.

    Options: -U speed (m/s, default 0.1), -rho density (default 1000),
    -mu viscosity (default 1e-3), -corrections n (default 1).

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "fvMesh.H"
#include "fvModels.H"
#include "pipeCase.H"
#include "IOmanip.H"

using namespace Foam;

int main(int argc, char* argv[])
{
    argList::addOption("U", "speed", "uniform speed along x");
    argList::addOption("rho", "density", "uniform density");
    argList::addOption("mu", "viscosity", "uniform viscosity");
    argList::addOption("corrections", "n", "number of corrections");

    #include "setRootCase.H"
    #include "createTime.H"

    fvMesh mesh
    (
        IOobject
        (
            polyMesh::defaultRegion,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    );

    const scalar U = args.getOrDefault<scalar>("U", 0.1);
    const scalar rho = args.getOrDefault<scalar>("rho", 1000);
    const scalar mu = args.getOrDefault<scalar>("mu", 1e-3);
    const label n = args.getOrDefault<label>("corrections", 1);

    test::flowFields f(mesh, rho, mu, vector(U, 0, 0));

    fvModels& models = fvModels::New(mesh);
    for (label i = 0; i < n; ++i)
    {
        models.correct();
    }

    tmp<fvMatrix<vector>> S(models.source(*f.rho, *f.U));
    const vector D = test::drag(S(), *f.U);

    Info<< "drag " << setprecision(17) << D.x() << endl;

    return 0;
}
