/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pipeCase.H"
#include "fvcFlux.H"
#include "surfaceInterpolate.H"
#include "IStringStream.H"

#include <sstream>
#include <stdexcept>

namespace Foam
{
namespace test
{

boxSpec pipeBox(const pipeSpec& p)
{
    boxSpec b;
    b.nx = p.nx;
    b.ny = p.ny;
    b.nz = p.nz;
    b.Lx = p.Lx;
    b.Ly = p.Ly;
    b.Lz = p.Lz;
    b.sideType = "wall";
    b.zPatchType = "wall";
    return b;
}


void writePipeZones(const foamTestCase& c, const pipeSpec& p)
{
    const double dx = p.Lx/p.nx;
    std::ostringstream os;
    os  << foamTestCase::header("dictionary", "topoSetDict", "system")
        << "actions\n(\n"
        << "    { name valve; type faceSet; action new; source boxToFace;"
        << " box (" << p.zoneX - 0.1*dx << " -1 -1) (" << p.zoneX + 0.1*dx
        << " 1 1); }\n"
        << "    { name valve; type faceZoneSet; action new;"
        << " source setToFaceZone; faceSet valve; }\n"
        << "    { name valve; type cellSet; action new; source boxToCell;"
        << " box (-1 -1 -1) (" << p.Lx + 1 << " 1 1); }\n"
        << "    { name valve; type cellZoneSet; action new;"
        << " source setToCellZone; set valve; }\n"
        << ");\n";
    c.write("system/topoSetDict", os.str());
}


pipeCase::pipeCase(const pipeSpec& p)
:
    foamTestCase(pipeBox(p)),
    spec(p)
{
    writePipeZones(*this, p);
    const runResult r = run("topoSet");
    if (r.status != 0)
    {
        throw std::runtime_error("topoSet failed:\n" + r.output);
    }
}


flowFields::flowFields
(
    const fvMesh& mesh,
    const scalar rhoValue,
    const scalar muValue,
    const vector& UValue
)
{
    const word t(mesh.time().timeName());

    rho.reset
    (
        new volScalarField
        (
            IOobject("rho", t, mesh),
            mesh,
            dimensionedScalar("rho", dimDensity, rhoValue)
        )
    );
    mu.reset
    (
        new volScalarField
        (
            IOobject("mu", t, mesh),
            mesh,
            dimensionedScalar("mu", dimDynamicViscosity, muValue)
        )
    );
    U.reset
    (
        new volVectorField
        (
            IOobject("U", t, mesh),
            mesh,
            dimensionedVector("U", dimVelocity, UValue)
        )
    );
    phi.reset
    (
        new surfaceScalarField
        (
            IOobject("phi", t, mesh),
            fvc::flux(*U)
        )
    );
    rhoPhi.reset
    (
        new surfaceScalarField
        (
            IOobject("rhoPhi", t, mesh),
            fvc::interpolate(*rho)*(*phi)
        )
    );
}


void flowFields::setU(const vector& UValue)
{
    *U == dimensionedVector("U", dimVelocity, UValue);
    *phi = fvc::flux(*U);
    *rhoPhi = fvc::interpolate(*rho)*(*phi);
}


autoPtr<fvModel> newModel
(
    const fvMesh& mesh,
    const word& name,
    const std::string& entry
)
{
    IStringStream is(entry);
    const dictionary dict(is);
    return fvModel::New(name, dict, mesh);
}


tmp<fvMatrix<vector>> momentumSource(const volVectorField& U)
{
    return tmp<fvMatrix<vector>>
    (
        new fvMatrix<vector>(U, dimForce)
    );
}


vector drag(const fvMatrix<vector>& S, const volVectorField& U)
{
    vector D(Zero);
    forAll(U, celli)
    {
        D += -(S.diag()[celli]*U[celli] - S.source()[celli]);
    }
    reduce(D, sumOp<vector>());
    return D;
}

} // End namespace test
} // End namespace Foam
