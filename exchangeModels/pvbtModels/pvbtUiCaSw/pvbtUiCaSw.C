/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pvbtUiCaSw.H"
#include "phaseSystem.H"
#include "basicSpecieMixture.H"
#include "doubleLimits.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace pvbtModels
{
    defineTypeNameAndDebug(pvbtUiCaSw, 0);
    addToRunTimeSelectionTable(pvbtModel, pvbtUiCaSw, dictionary);
}
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pvbtModels::pvbtUiCaSw::pvbtUiCaSw
(
    const dictionary& dict,
    const phaseModel& phase
)
:
    pvbtModel(dict, phase),
    phase_(phase),
    pvbtPhaseName_(dict.subDict("PVBTCoeffs").get<word>("pvbtPhaseName")),
    residualPhaseName_
    (
        dict.subDict(typeName + "Coeffs").get<word>("residualPhaseName")
    ),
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
    ),
    CaRef_
    (
        "CaRef",
        dimMoles/dimVolume,
        readInRange<scalar>
        (
            dict.subDict(typeName + "Coeffs"), "CaRef",
            inputRange::positive(), "Model " + typeName
        )
    ),
    psi1_(dict.subDict(typeName + "Coeffs").get<scalar>("psi1")),
    psi2_(dict.subDict(typeName + "Coeffs").get<scalar>("psi2")),
    eps1_(dict.subDict(typeName + "Coeffs").get<scalar>("eps1")),
    eps2_(dict.subDict(typeName + "Coeffs").get<scalar>("eps2")),
    eps3_(dict.subDict(typeName + "Coeffs").get<scalar>("eps3")),
    eps4_(dict.subDict(typeName + "Coeffs").get<scalar>("eps4")),
    alpha_
    (
        "alpha",
        dimMass/dimMoles,
        readInRange<scalar>
        (
            dict.subDict("PVBTCoeffs"), "alpha", inputRange::positive(),
            "Model " + typeName
        )
    ),
    acid_(dict.subDict("PVBTCoeffs").get<word>("acid")),
    PVBTMWa_
    (
        IOobject
        (
            "PVBTMWa",
            phase.mesh().time().timeName(),
            phase.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        phase.mesh(),
        dimensionedScalar("zero", dimMass/dimMoles, Zero)
    )
{
    if (debug)
    {
        Info<< type() << nl << dict.subDict(typeName + "Coeffs") << endl;
    }
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::pvbtModels::pvbtUiCaSw::acidMolarMass(const phaseModel& P) const
{
    tmp<volScalarField> tMa(volScalarField::New("Ma", PVBTMWa_));
    volScalarField& Ma = tMa.ref();

    // The mixture molar mass of the carrying phase (kg/kmol)
    if (acid_ == "Ya")
    {
        Ma = 0.001*P.thermo().W();
        return tMa;
    }

    // The molar mass of the acid species (kg/kmol)
    const rhoThermo& thermo = P.thermo();
    const basicSpecieMixture& composition = P.composition();

    bool found = false;
    forAll(composition.Y(), speciei)
    {
        if (composition.Y()[speciei].name() == acid_)
        {
            Ma = dimensionedScalar
            (
                "Ma",
                dimMass/dimMoles,
                0.001*composition.W(speciei)
            );
            found = true;
        }
    }

    if (!found)
    {
        FatalErrorInFunction
            << "The acid " << acid_ << " is no species mass fraction of "
            << thermo.name() << "; its species are "
            << composition.species() << exit(FatalError);
    }

    return tMa;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::pvbtModels::pvbtUiCaSw::pvbt() const
{
    using doubleLimits::small;

    const phaseSystem& fluid = phase_.fluid();
    const phaseModel& P = fluid.phases()[pvbtPhaseName_];
    const phaseModel& R = fluid.phases()[residualPhaseName_];

    const tmp<volVectorField> tU(P.U());
    const tmp<volScalarField> trhoP(P.rho());
    const volScalarField& rhoRock = phase_.thermo().rho();
    const volScalarField& porosity = fluid.porosity();

    const volScalarField& Ya =
        fluid.mesh().lookupObject<volScalarField>(acid_);
    const volScalarField& porosity0 =
        fluid.mesh().lookupObject<volScalarField>("porosityIni");

    const volScalarField Ma(acidMolarMass(P));

    // Concentration ratio; an acid fraction a little below zero (a
    // transport's undershoot) is no acid, where the powers of a negative
    // ratio would have no value
    const volScalarField Ca
    (
        max(Ya, dimensionedScalar(dimless, Zero))*trhoP()/Ma
    );
    const volScalarField Cr
    (
        CaRef_/(Ca + dimensionedScalar("small", dimMoles/dimVolume, small))
    );

    // Saturation
    const volScalarField Sw((P + R)/porosity + small);

    // Effective speed ratio, cut-off and velocity terms
    const volScalarField ue
    (
        (pow(Cr, psi2_)*pow(Sw, -eps2_))*(mag(tU())/vOpt_)
    );
    const volScalarField D
    (
        sqr(1 - exp(-4*pow(ue, vExp_*pow(Sw, eps4_)))) + small
    );
    const volScalarField N(pow(ue + small, -pow(Sw, eps3_)/3.0));

    // Compact-dissolution cap
    const volScalarField PVmax
    (
        rhoRock*(1 - porosity0)/((alpha_*CaRef_)*porosity0)
    );

    return volScalarField::New
    (
        "pvbt",
        min
        (
            ((((0.9637041848504341*pow(Sw, eps1_))*pvbtOpt_)*pow(Cr, psi1_))
           *(1/N))
           *(1/D),
            PVmax
        )
    );
}


// ************************************************************************* //
