/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "filterCoefficientModel.H"
#include "phaseSystem.H"
#include "basicThermo.H"
#include "uniformDimensionedFields.H"
#include "mathematicalConstants.H"
#include "doubleLimits.H"
#include "inputRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(filterCoefficientModel, 0);
    defineRunTimeSelectionTable(filterCoefficientModel, dictionary);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- Density of a species in the thermophysical dictionary of a phase
static dimensionedScalar speciesDensity
(
    const dictionary& thermoDict,
    const word& specie
)
{
    return dimensionedScalar
    (
        "rho",
        dimDensity,
        thermoDict.subDict(specie).subDict("equationOfState")
       .get<scalar>("rho")
    );
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::filterCoefficientModel::collectorGroups::collectorGroups
(
    const filterCoefficientModel& model,
    const volScalarField& x
)
:
    mu_(model.phase_.mu()),
    U
    (
        max
        (
            mag(model.phase_.U()*model.phase_.fluid().porosity()),
            dimensionedScalar("USmall", dimVelocity, doubleLimits::small)
        )
    ),
    NA
    (
        dimensionedScalar("A", dimEnergy, 1e-20)
       /(((9*constant::mathematical::pi*mu_)*sqr(model.r_))*U)
    ),
    NR(model.d_/x),
    NG
    (
        (
            ((2*sqr(model.r_))*(model.rhoParticle_ - model.rhoSolvent_))
           *mag
            (
                model.mesh_.lookupObject<uniformDimensionedVectorField>("g")
            )
        )
       /((9*U)*mu_)
    ),
    DInf
    (
        (
            dimensionedScalar("kB", dimEnergy/dimTemperature, 1.38048e-23)
           *model.phase_.thermo().T()
        )
       /((6*constant::mathematical::pi*mu_)*model.r_)
    ),
    Pe((U*x)/DInf),
    s(model.solidRoot()),
    As((2*(1 - pow5(s)))/(((2 - 3*s) + 3*pow5(s)) - 2*pow6(s)))
{}


Foam::filterCoefficientModel::filterCoefficientModel
(
    const word& speciesName,
    const dictionary& dict,
    const phasePair& pair
)
:
    speciesName_(speciesName),
    pair_(pair),
    mesh_(pair.phase1().mesh()),
    phase_(pair.phase1()),
    d_
    (
        "d",
        dimLength,
        readInRange<scalar>
        (
            dict,
            "d",
            inputRange::positive(),
            "Filter coefficient of " + speciesName
        )
    ),
    r_("r", d_/2),
    nameSolvent_(dict.get<word>("nameSolvent")),
    rhoParticle_
    (
        speciesDensity
        (
            mesh_.lookupObject<IOdictionary>
            (
                IOobject::groupName(basicThermo::dictName, phase_.name())
            ),
            speciesName_
        )
    ),
    rhoSolvent_
    (
        speciesDensity
        (
            mesh_.lookupObject<IOdictionary>
            (
                IOobject::groupName(basicThermo::dictName, phase_.name())
            ),
            nameSolvent_
        )
    )
{
    // The correlations raise the gravity number to fractional powers: a
    // particle lighter than its solvent has none
    if (rhoParticle_.value() < rhoSolvent_.value())
    {
        FatalIOErrorInFunction(dict)
            << "Filter coefficient of " << speciesName_ << ": the particle"
            << " density " << rhoParticle_.value() << " kg/m3 is below the"
            << " density " << rhoSolvent_.value() << " kg/m3 of the solvent "
            << nameSolvent_ << " (the rho of their equationOfState in "
            << IOobject::groupName(basicThermo::dictName, phase_.name())
            << "); the correlations need a particle at least as dense as"
            << " the solvent" << exit(FatalIOError);
    }
}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::filterCoefficientModel>
Foam::filterCoefficientModel::New
(
    const word& speciesName,
    const dictionary& dict,
    const phasePair& pair
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting filter coefficient model " << modelType
        << " for " << speciesName << " in " << pair.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(dict)
            << "Unknown filterCoefficientModel type " << modelType << nl << nl
            << "Valid filterCoefficientModel types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(speciesName, dict, pair);
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

Foam::tmp<Foam::volScalarField>
Foam::filterCoefficientModel::solidRoot() const
{
    return cbrt(1 - mesh_.lookupObject<volScalarField>("porosityIni"));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::filterCoefficientModel::lambda
(
    const volScalarField& x
) const
{
    const tmp<volScalarField> teta(eta(x));
    return volScalarField::New("lambda", ((3*solidRoot())*teta)/(2*x));
}


// ************************************************************************* //
