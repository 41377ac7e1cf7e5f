/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousModel.H"
#include "phaseSystem.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(porousModel, 0);
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::porousModel::checkViscosity(const scalarField& mu) const
{
    forAll(mu, i)
    {
        if (!(mu[i] > 0))
        {
            FatalErrorInFunction
                << "Viscosity of phase " << pair_.phase1().name()
                << " is not positive: " << mu[i] << " Pa s"
                << exit(FatalError);
        }
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::porousModel::porousModel
(
    const dictionary& dict,
    const phaseModel& phase,
    const phaseModel& rock
)
:
    regIOobject
    (
        IOobject
        (
            IOobject::groupName
            (
                typeName,
                orderedPhasePair(phase, rock).name()
            ),
            phase.mesh().time().constant(),
            phase.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            true
        )
    ),
    pair_(phase, rock),
    relativePermeability_(relativePermeabilityModel::New(dict, pair_))
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::porousModel::saturation() const
{
    const phaseModel& phase = pair_.phase1();

    return volScalarField::New
    (
        IOobject::groupName("S", phase.name()),
        phase/phase.fluid().porosity()
    );
}


Foam::tmp<Foam::volScalarField> Foam::porousModel::kr() const
{
    tmp<volScalarField> tkr(saturation());
    volScalarField& kr = tkr.ref();
    kr.rename(IOobject::groupName("kr", pair_.phase1().name()));

    kr.primitiveFieldRef() = relativePermeability_->kr(kr.primitiveField());

    volScalarField::Boundary& krBf = kr.boundaryFieldRef();
    forAll(krBf, patchi)
    {
        krBf[patchi] == relativePermeability_->kr(krBf[patchi])();
    }

    return tkr;
}


Foam::tmp<Foam::volScalarField> Foam::porousModel::mobility() const
{
    const tmp<volScalarField> tmu(pair_.phase1().mu());
    checkViscosity(tmu().primitiveField());

    tmp<volScalarField> tmobility(kr()/tmu);
    tmobility.ref().rename
    (
        IOobject::groupName("mobility", pair_.phase1().name())
    );
    return tmobility;
}


Foam::tmp<Foam::scalarField> Foam::porousModel::mobility
(
    const labelList& cells,
    const scalar dS
) const
{
    const phaseModel& phase = pair_.phase1();
    const scalarField porosity(phase.fluid().porosity(cells));
    const tmp<volScalarField> tmu(phase.mu());
    const volScalarField& mu = tmu();

    tmp<scalarField> tmobility(new scalarField(cells.size()));
    scalarField& mobility = tmobility.ref();

    forAll(cells, i)
    {
        const label celli = cells[i];

        if (!(mu[celli] > 0))
        {
            checkViscosity(scalarField(1, mu[celli]));
        }

        const scalar S = phase[celli]/porosity[i] + dS;
        mobility[i] = relativePermeability_->kr(S)/mu[celli];
    }

    return tmobility;
}


// ************************************************************************* //
