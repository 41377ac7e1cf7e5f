/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Difusivity.H"
#include "UNames.H"
#include "fvMatrices.H"
#include "fvmLaplacian.H"
#include "fvcDiv.H"
#include "fvcGrad.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(Difusivity, 0);
    addToRunTimeSelectionTable(fvModel, Difusivity, dictionary);
}
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::Difusivity::readCoeffs()
{
    const dictionary& dict = coeffs();

    muName_ = dict.get<word>("mu");
    alphaName_ = dict.get<word>("alpha");
    UName_ = dict.get<word>("U");

    UNames_ = readUNames(dict);
}


void Foam::fv::Difusivity::addStress
(
    const volScalarField& alpha,
    fvMatrix<vector>& eqn
) const
{
    const volScalarField& mu = mesh().lookupObject<volScalarField>(muName_);
    const volVectorField& U = mesh().lookupObject<volVectorField>(UName_);

    const volScalarField D(alpha*mu);

    eqn += fvc::div(D*dev2(T(fvc::grad(U)))) + fvm::laplacian(D, U);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::Difusivity::Difusivity
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    UNames_(),
    muName_(),
    alphaName_(),
    UName_()
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::Difusivity::addSupFields() const
{
    return UNames_;
}


void Foam::fv::Difusivity::addSup
(
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addStress(mesh().lookupObject<volScalarField>(alphaName_), eqn);
}


void Foam::fv::Difusivity::addSup
(
    const volScalarField& rho,
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addStress(mesh().lookupObject<volScalarField>(alphaName_), eqn);
}


void Foam::fv::Difusivity::addSup
(
    const volScalarField& alpha,
    const volScalarField& rho,
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addStress(alpha, eqn);
}


void Foam::fv::Difusivity::updateMesh(const mapPolyMesh&)
{}


void Foam::fv::Difusivity::correct()
{}


bool Foam::fv::Difusivity::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        readCoeffs();
        return true;
    }

    return false;
}


// ************************************************************************* //
