/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvConstraints.H"
#include "Time.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(fvConstraints, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvConstraints::fvConstraints(const fvMesh& mesh)
:
    modelDictionary<fvConstraint>(typeName, mesh.time().system(), mesh)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::fvConstraints& Foam::fvConstraints::New(const fvMesh& mesh)
{
    fvConstraints* ptr = mesh.getObjectPtr<fvConstraints>(typeName);

    if (!ptr)
    {
        ptr = new fvConstraints(mesh);
        ptr->store();
    }

    return *ptr;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::fvConstraints::constrainsField(const word& fieldName) const
{
    for (const fvConstraint& constraint : *this)
    {
        if (constraint.constrainsField(fieldName))
        {
            return true;
        }
    }

    return false;
}


void Foam::fvConstraints::updateMesh(const mapPolyMesh& mpm)
{
    for (fvConstraint& constraint : *this)
    {
        constraint.updateMesh(mpm);
    }
}


bool Foam::fvConstraints::movePoints()
{
    bool allMoved = true;

    for (fvConstraint& constraint : *this)
    {
        allMoved = constraint.movePoints() && allMoved;
    }

    return allMoved;
}


// ************************************************************************* //
