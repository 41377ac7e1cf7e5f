/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "Blasius.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(Blasius, 0);
    addToRunTimeSelectionTable(fvModel, Blasius, dictionary);
}
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::scalar Foam::fv::Blasius::frictionFactor(const scalar Re)
{
    // The laminar and the Blasius laws meet at Re = 1187.38
    if (Re > 10 && Re < 1187.38)
    {
        return 64/Re;
    }
    else if (Re >= 1187.38)
    {
        return 0.3164*pow(Re, -0.25);
    }

    // Re <= 10, or not a number
    return 6.4;
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::Blasius::readModelCoeffs()
{
    Ouyang_ = coeffs().getOrDefault<Switch>("Ouyang", false);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::Blasius::Blasius
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    cellSetFriction(name, modelType, dict, mesh),
    Ouyang_(false)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::Blasius::correct()
{
    correctDarcy
    (
        [](const scalar Re, const scalar) { return frictionFactor(Re); },
        Ouyang_
    );
}


// ************************************************************************* //
