/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pvbtUi.H"
#include "phaseSystem.H"
#include "doubleLimits.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace pvbtModels
{
    defineTypeNameAndDebug(pvbtUi, 0);
    addToRunTimeSelectionTable(pvbtModel, pvbtUi, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pvbtModels::pvbtUi::pvbtUi
(
    const dictionary& dict,
    const phaseModel& phase
)
:
    pvbtModel(dict, phase),
    phase_(phase),
    pvbtPhaseName_(dict.subDict("PVBTCoeffs").get<word>("pvbtPhaseName")),
    pvbtOpt_
    (
        readInRange<scalar>
        (
            dict.subDict(typeName + "Coeffs"), "pvbtOpt",
            inputRange::positive(), "Model " + typeName
        )
    ),
    vOpt_
    (
        "vOpt",
        dimVelocity,
        readInRange<scalar>
        (
            dict.subDict(typeName + "Coeffs"), "vOpt",
            inputRange::positive(), "Model " + typeName
        )
    ),
    vExp_
    (
        readInRange<scalar>
        (
            dict.subDict(typeName + "Coeffs"), "vExp",
            inputRange::nonNegative(), "Model " + typeName
        )
    )
{
    if (debug)
    {
        Info<< type() << nl << dict.subDict(typeName + "Coeffs") << endl;
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::pvbtModels::pvbtUi::pvbt() const
{
    const phaseModel& P = phase_.fluid().phases()[pvbtPhaseName_];
    const tmp<volVectorField> tU(P.U());

    const volScalarField u(mag(tU())/vOpt_);
    const volScalarField e(exp(-4*pow(u, vExp_)));
    const volScalarField d
    (
        sqr
        (
            dimensionedScalar("onePlusSmall", dimless, 1 + doubleLimits::small)
          - e
        )
    );
    const volScalarField n
    (
        (0.9637041848504341*pvbtOpt_)*pow(u, 0.3333333333333333)
    );

    return volScalarField::New("pvbt", n/d);
}


// ************************************************************************* //
