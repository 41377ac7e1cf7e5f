/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "MessinaMarchisioSethi.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace filterCoefficientModels
{
    defineTypeNameAndDebug(MessinaMarchisioSethi, 0);
    addToRunTimeSelectionTable
    (
        filterCoefficientModel,
        MessinaMarchisioSethi,
        dictionary
    );
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::filterCoefficientModels::MessinaMarchisioSethi::MessinaMarchisioSethi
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
Foam::filterCoefficientModels::MessinaMarchisioSethi::eta
(
    const volScalarField& x
) const
{
    const collectorGroups g(*this, x);
    const volScalarField& As = g.As;
    const volScalarField& NG = g.NG;
    const volScalarField& NR = g.NR;
    const volScalarField& Pe = g.Pe;
    const volScalarField& s = g.s;

    // Terms shared by both sums
    const volScalarField t2(NG*(1 + 6.0187*sqr(NR)));
    const volScalarField t3
    (
        pow(Pe, -1.0)*((7.5609 + 4.9534*NR)/(2 - 2*s))
    );
    const volScalarField t4
    (
        (pow(As, 0.1259)*pow(NG, 0.8741))*(0.0442 + 0.122*pow(NR, 0.421))
    );
    const volScalarField t5
    (
        (pow(As, 0.3662)*pow(Pe, -0.6338))*(2.9352 + 2.748*pow(NR, 0.3737))
    );
    const volScalarField NGPe6(pow(NG, 0.655)*pow(Pe, -0.345));
    const volScalarField AsNGPe7
    (
        (pow(As, 0.1562)*pow(NG, 0.5873))*pow(Pe, -0.2565)
    );
    const volScalarField NR1(pow(NR, 1.9834));
    const volScalarField NR6(pow(NR, 0.6012));
    const volScalarField NR7(pow(NR, 0.5438));

    const volScalarField etaA
    (
        (((((((1.5062*As)*NR1) + t2) + t3) + t4) + t5)
      + NGPe6*(0.9461 + 1.1626*NR6))
      + AsNGPe7*(-0.674 - 0.7119*NR7)
    );

    const volScalarField etaB
    (
        ((((((1 + ((As*6.0098)*NR1)) + t2) + sqr(s)*t3) + t4) + t5)
      + NGPe6*(2.7972 + 3.4372*NR6))
      + AsNGPe7*(-1.1945 - 1.2616*NR7)
    );

    return volScalarField::New("eta", (sqr(s)*etaA)/etaB);
}


// ************************************************************************* //
