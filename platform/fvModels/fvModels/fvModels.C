/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvModels.H"
#include "fvMesh.H"
#include "Time.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(fvModels, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvModels::fvModels(const fvMesh& mesh)
:
    modelDictionary<fvModel>(typeName, mesh.time().constant(), mesh)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::fvModels& Foam::fvModels::New(const fvMesh& mesh)
{
    fvModels* ptr = mesh.getObjectPtr<fvModels>(typeName);

    if (!ptr)
    {
        ptr = new fvModels(mesh);
        ptr->store();
    }

    return *ptr;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::fvModels::addsSupToField(const word& fieldName) const
{
    for (const fvModel& model : *this)
    {
        if (model.addsSupToField(fieldName))
        {
            return true;
        }
    }

    return false;
}


void Foam::fvModels::preUpdateMesh()
{
    for (fvModel& model : *this)
    {
        model.preUpdateMesh();
    }
}


void Foam::fvModels::updateMesh(const mapPolyMesh& mpm)
{
    for (fvModel& model : *this)
    {
        model.updateMesh(mpm);
    }
}


bool Foam::fvModels::movePoints()
{
    bool allMoved = true;

    for (fvModel& model : *this)
    {
        allMoved = model.movePoints() && allMoved;
    }

    return allMoved;
}


void Foam::fvModels::correct()
{
    for (fvModel& model : *this)
    {
        model.correct();
    }
}


// ************************************************************************* //
