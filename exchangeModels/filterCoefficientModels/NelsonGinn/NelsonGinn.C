/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "NelsonGinn.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace filterCoefficientModels
{
    defineTypeNameAndDebug(NelsonGinn, 0);
    addToRunTimeSelectionTable(filterCoefficientModel, NelsonGinn, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::filterCoefficientModels::NelsonGinn::NelsonGinn
(
    const word& speciesName,
    const dictionary& dict,
    const phasePair& pair
)
:
    filterCoefficientModel(speciesName, dict, pair)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::filterCoefficientModels::NelsonGinn::eta
(
    const volScalarField& x
) const
{
    const collectorGroups g(*this, x);
    const volScalarField& NA = g.NA;
    const volScalarField& NG = g.NG;
    const volScalarField& NR = g.NR;
    const volScalarField& Pe = g.Pe;

    const volScalarField x1(NG/(NG + 1));

    // Sedimentation
    const volScalarField N3((0.7*NG)*pow(NR, -0.05)*(x1/(x1 + 0.9)));

    // Interception
    const volScalarField N2((g.As*pow(NR, 1.875))*pow(NA, 0.125));

    // Diffusion
    const volScalarField N1
    (
        ((((2.4*pow(Pe, -0.68))*cbrt(g.As))*pow(x1, 0.8))*pow(NA, 0.015))
       *pow(Pe/(Pe + 16), 0.75)
    );

    return volScalarField::New("eta", ((N1 + N2) + N3)*sqr(g.s));
}


// ************************************************************************* //
