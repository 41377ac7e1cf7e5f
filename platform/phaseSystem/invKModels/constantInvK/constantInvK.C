/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "constantInvK.H"
#include "phaseModel.H"
#include "surfaceInterpolate.H"
#include "linear.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace invKModels
{
    defineTypeNameAndDebug(constant, 0);
    addToRunTimeSelectionTable(invKModel, constant, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::invKModels::constant::constant
(
    const dictionary& dict,
    const phaseModel& phase
)
:
    invKModel(dict, phase),
    invK_
    (
        IOobject
        (
            IOobject::groupName("invK", phase.name()),
            mesh_.time().timeName(),
            mesh_,
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh_
    ),
    invKTf_
    (
        IOobject
        (
            IOobject::groupName("invKTf", phase.name()),
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        linearInterpolate(invK_)
    ),
    invKf_
    (
        IOobject
        (
            IOobject::groupName("invKf", phase.name()),
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        normalInvK(invKTf_)
    )
{
    if (invK_.dimensions() != dimless/dimArea)
    {
        FatalErrorInFunction
            << "Inverse permeability " << invK_.name() << " of phase "
            << phase.name() << " has dimensions " << invK_.dimensions()
            << "; expected " << dimless/dimArea << exit(FatalError);
    }

    checkPositive(invK_);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::invKModels::constant::update()
{
    invKTf_ = linearInterpolate(invK_);
    invKf_ = normalInvK(invKTf_);
}


Foam::tmp<Foam::volVectorField> Foam::invKModels::constant::invK() const
{
    return invK_;
}


Foam::volVectorField& Foam::invKModels::constant::invKRef()
{
    return invK_;
}


Foam::tmp<Foam::surfaceVectorField>
Foam::invKModels::constant::invKTf() const
{
    return invKTf_;
}


Foam::tmp<Foam::surfaceScalarField>
Foam::invKModels::constant::invKf() const
{
    return invKf_;
}


void Foam::invKModels::constant::correct()
{
    update();
}


void Foam::invKModels::constant::movePoints()
{
    update();
}


// ************************************************************************* //
