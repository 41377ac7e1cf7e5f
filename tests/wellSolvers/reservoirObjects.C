/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "reservoirObjects.H"

namespace Foam
{
namespace test
{

reservoirObjects::reservoirObjects(foamTestCase& c)
:
    case_(c),
    g_
    (
        IOobject
        (
            "g",
            c.time().constant(),
            c.mesh(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        )
    ),
    hRef_
    (
        IOobject
        (
            "hRef",
            c.time().constant(),
            c.mesh(),
            IOobject::READ_IF_PRESENT,
            IOobject::NO_WRITE
        ),
        dimensionedScalar("hRef", dimLength, 0)
    ),
    fluid_(phaseSystem::New(c.mesh())),
    p_rgh_
    (
        IOobject
        (
            "p_rgh",
            c.time().timeName(),
            c.mesh(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        ),
        c.mesh()
    ),
    rho_
    (
        IOobject
        (
            "rho",
            c.time().timeName(),
            c.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        fluid_->rho()
    ),
    gh_
    (
        IOobject
        (
            "gh",
            c.time().timeName(),
            c.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        (g_ & c.mesh().C()) + mag(g_)*hRef_
    )
{}


fvModels& reservoirObjects::models()
{
    return fvModels::New(case_.mesh());
}


const fvMesh& reservoirObjects::region(const word& name) const
{
    return case_.time().lookupObject<fvMesh>(name);
}

} // End namespace test
} // End namespace Foam
