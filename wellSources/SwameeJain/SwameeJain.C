/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "SwameeJain.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(SwameeJain, 0);
    addToRunTimeSelectionTable(fvModel, SwameeJain, dictionary);
}
}


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::scalar Foam::fv::SwameeJain::frictionFactor
(
    const scalar Re,
    const scalar relRoughness
)
{
    // Held at Re = 10 below it (and when Re is not a number)
    const scalar ReC = Re > 10 ? Re : 10;

    const scalar turbulent =
        log(relRoughness/3.7 + 5.74/pow(ReC, 0.9)) - pow(2500/ReC, 6);

    return pow(pow(64/ReC, 8) + 9.5*pow(turbulent, -16), 0.125);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::SwameeJain::readModelCoeffs()
{
    Ouyang_ = coeffs().getOrDefault<Switch>("Ouyang", false);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::SwameeJain::SwameeJain
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    cellSetFriction(name, modelType, dict, mesh),
    roughness_
    (
        readInRange<scalar>
        (
            coeffs(), "roughness", inputRange::nonNegative(), "Model " + name
        )
    ),
    Ouyang_(false)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::SwameeJain::correct()
{
    correctDarcy
    (
        [this](const scalar Re, const scalar invD)
        {
            return frictionFactor(Re, roughness_*invD);
        },
        Ouyang_
    );
}


// ************************************************************************* //
