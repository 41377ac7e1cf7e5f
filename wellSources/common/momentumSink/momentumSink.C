/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "momentumSink.H"
#include "UNames.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

void Foam::fv::momentumSink::readUNames()
{
    UNames_ = fv::readUNames(coeffs());
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::momentumSink::momentumSink
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    fvModel(name, modelType, dict, mesh),
    UNames_()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::momentumSink::addSupFields() const
{
    return UNames_;
}


void Foam::fv::momentumSink::addSup
(
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addSink(nullptr, eqn, fieldName, sourceForm::plain);
}


void Foam::fv::momentumSink::addSup
(
    const volScalarField&,
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addSink(nullptr, eqn, fieldName, sourceForm::density);
}


void Foam::fv::momentumSink::addSup
(
    const volScalarField& alpha,
    const volScalarField&,
    fvMatrix<vector>& eqn,
    const word& fieldName
) const
{
    addSink(&alpha, eqn, fieldName, sourceForm::phase);
}


// ************************************************************************* //
