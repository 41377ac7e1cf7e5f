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
        << "    { name valveFaces; type faceSet; action new; source boxToFace;"
        << " box (" << p.zoneX - 0.1*dx << " -1 -1) (" << p.zoneX + 0.1*dx
        << " 1 1); }\n"
        << "    { name valve; type faceZoneSet; action new;"
        << " source setAndNormalToFaceZone; faceSet valveFaces; normal ("
        << (p.flipped ? -1 : 1) << " 0 0); }\n"
        << "    { name tubingCells; type cellSet; action new; source boxToCell;"
        << " box (-1 -1 -1) (" << p.Lx + 1 << " 1 1); }\n"
        << "    { name valve; type cellZoneSet; action new;"
        << " source setToCellZone; set tubingCells; }\n"
        << ");\n";
    c.write("system/topoSetDict", os.str());
}


pipeCase::pipeCase(const pipeSpec& p)
:
    foamTestCase(pipeBox(p)),
    geometry(p)
{
    if (p.LyEnd > 0)
    {
        std::ostringstream bm;
        bm  << header("dictionary", "blockMeshDict", "system")
            << "vertices\n(\n"
            << "    (0 0 0) (" << p.Lx << " 0 0) (" << p.Lx << ' ' << p.LyEnd
            << " 0) (0 " << p.Ly << " 0)\n"
            << "    (0 0 " << p.Lz << ") (" << p.Lx << " 0 " << p.Lz << ") ("
            << p.Lx << ' ' << p.LyEnd << ' ' << p.Lz << ") (0 " << p.Ly
            << ' ' << p.Lz << ")\n);\n"
            << "blocks\n(\n    hex (0 1 2 3 4 5 6 7) (" << p.nx << ' '
            << p.ny << ' ' << p.nz << ") simpleGrading (1 1 1)\n);\n"
            << "boundary\n(\n"
            << "    xmin { type wall; faces ((0 4 7 3)); }\n"
            << "    xmax { type wall; faces ((1 2 6 5)); }\n"
            << "    ymin { type wall; faces ((0 1 5 4)); }\n"
            << "    ymax { type wall; faces ((3 7 6 2)); }\n"
            << "    zmin { type wall; faces ((0 3 2 1)); }\n"
            << "    zmax { type wall; faces ((4 5 6 7)); }\n);\n";
        write("system/blockMeshDict", bm.str());
        const runResult r = run("blockMesh");
        if (r.status != 0)
        {
            throw std::runtime_error("blockMesh failed:\n" + r.output);
        }
    }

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
            dimensionedVector("U", dimVelocity, UValue),
            "zeroGradient"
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
    U->correctBoundaryConditions();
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
    vectorField MU(S.diag()*U.primitiveField());

    if (S.hasUpper() || S.hasLower())
    {
        const labelUList& l = S.lduAddr().lowerAddr();
        const labelUList& u = S.lduAddr().upperAddr();
        const scalarField& upper = S.upper();
        const scalarField& lower = S.lower();
        forAll(l, facei)
        {
            MU[l[facei]] += upper[facei]*U[u[facei]];
            MU[u[facei]] += lower[facei]*U[l[facei]];
        }
    }

    vector D = -sum(MU - S.source());
    reduce(D, sumOp<vector>());
    return D;
}

} // End namespace test
} // End namespace Foam
