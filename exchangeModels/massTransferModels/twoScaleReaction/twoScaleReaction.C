/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "twoScaleReaction.H"
#include "phaseSystem.H"
#include "basicSpecieMixture.H"
#include "doubleLimits.H"
#include "fieldRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace massTransferModels
{
    defineTypeNameAndDebug(twoScaleReaction, 0);
    addToRunTimeSelectionTable(massTransferModel, twoScaleReaction, dictionary);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- IO parameters of a written field of the model
static IOobject fieldIO
(
    const fvMesh& mesh,
    const word& name,
    const IOobject::readOption r
)
{
    return IOobject
    (
        name,
        mesh.time().timeName(),
        mesh,
        r,
        IOobject::AUTO_WRITE
    );
}

} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::massTransferModels::twoScaleReaction::checkIsotropic() const
{
    const tmp<volVectorField> tinvK(phase2_.invK());
    const volVectorField& invK = tinvK();

    forAll(invK, celli)
    {
        const vector& K = invK[celli];
        if (mag(K.x() - K.z()) + mag(K.y() - K.z()) > 1e-4)
        {
            FatalErrorInFunction
                << "twoScaleReaction mass transfer model can only be used with "
                << "isotropic permeability " << nl
                << "cell: " << celli << nl
                << exit(FatalError);
        }
    }
}


void Foam::massTransferModels::twoScaleReaction::checkCoeffs
(
    const dictionary& coeffs
) const
{
    const string owner("Model " + typeName);

    // The species lists name species of their phases
    const auto checkSpecies = [&coeffs]
    (
        const word& keyword,
        const wordList& names,
        const phaseModel& phase
    )
    {
        wordList phaseSpecies(phase.Y().size());
        forAll(phaseSpecies, speciei)
        {
            phaseSpecies[speciei] = phase.Y()[speciei].member();
        }

        for (const word& name : names)
        {
            if (!phaseSpecies.found(name))
            {
                FatalIOErrorInFunction
                (
                    coeffs.lookupEntry(keyword, keyType::LITERAL).stream()
                )   << keyword << ": " << name << " is not a species of the"
                    << " phase " << phase.name() << ", whose species are "
                    << phaseSpecies << exit(FatalIOError);
            }
        }
    };
    checkSpecies("rockSpecies", rockSpecies_, phase2_);
    checkSpecies("acidSpecies", acidSpecies_, phase1_);

    // A negative Sherwood number, rate constant or stoichiometry would
    // create rock and acid; the diffusivities divide the Schmidt number
    checkInRange(coeffs, "Shinf", Shinf_, inputRange::nonNegative(), owner);
    checkInRange(coeffs, "ks", ks_.value(), inputRange::positive(), owner);

    for (const entry& e : alpha_)
    {
        readInRange<scalar>
        (
            alpha_, e.keyword(), inputRange::positive(), owner
        );
    }
    for (const entry& e : Dm_)
    {
        readInRange<scalar>
        (
            Dm_, e.keyword(), inputRange::positive(), owner
        );
    }

    // The pore radius divides the specific surface; the surface is a size
    checkFieldRange(rp0_, inputRange::positive());
    checkFieldRange(av0_, inputRange::nonNegative());
}


void Foam::massTransferModels::twoScaleReaction::checkStationarySpecies() const
{
    const wordList stationarySpecies
    (
        mesh_.lookupObject<IOdictionary>
        (
            IOobject::groupName(basicThermo::dictName, phase1_.name())
        ).lookupOrDefault<wordList>("stationarySpecies", wordList())
    );

    forAll(rockSpecies_, speciei)
    {
        if (!stationarySpecies.found(rockSpecies_[speciei]))
        {
            FatalErrorInFunction
                << "Due to the use of twoScaleReaction mass transfer model, "
                << "the 'stationarySpecies' present on thermophysicalPropertie."
                << phase1_.name() << " must contain the following specie:"
                << nl << rockSpecies_[speciei] << nl
                << exit(FatalError);
        }
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::massTransferModels::twoScaleReaction::twoScaleReaction
(
    const dictionary& dict,
    const phasePair& pair
)
:
    massTransferModel(dict, pair),
    mesh_(pair.phase1().mesh()),
    contactEfficiency_
    (
        contactEfficiency::New(dict.subDict(typeName + "Coeffs"), pair)
    ),
    characteristicLength_
    (
        characteristicLength::New(dict.subDict(typeName + "Coeffs"), pair)
    ),
    phase1_(pair.phase1()),
    phase2_(pair.phase2()),
    rockSpecies_
    (
        dict.subDict(typeName + "Coeffs").get<wordList>("rockSpecies")
    ),
    acidSpecies_
    (
        dict.subDict(typeName + "Coeffs").get<wordList>("acidSpecies")
    ),
    rp0_(fieldIO(mesh_, "rp0", IOobject::MUST_READ), mesh_),
    rp_(fieldIO(mesh_, "rp", IOobject::READ_IF_PRESENT), rp0_),
    charLen_(fieldIO(mesh_, "charLen", IOobject::READ_IF_PRESENT), rp0_),
    av0_(fieldIO(mesh_, "av0", IOobject::MUST_READ), mesh_),
    av_(fieldIO(mesh_, "av", IOobject::READ_IF_PRESENT), av0_),
    Dm_
    (
        mesh_.lookupObject<IOdictionary>
        (
            IOobject::groupName("thermophysicalTransport", phase1_.name())
        ).subDict("laminar").subDict("Dm")
    ),
    Shinf_(dict.subDict(typeName + "Coeffs").get<scalar>("Shinf")),
    alpha_(dict.subDict(typeName + "Coeffs").subDict("alpha")),
    ks_
    (
        "ks",
        dimVelocity,
        dict.subDict(typeName + "Coeffs").get<scalar>("ks")
    ),
    kc_(fieldIO(mesh_, "kc", IOobject::READ_IF_PRESENT), mesh_, ks_)
{
    checkCoeffs(dict.subDict(typeName + "Coeffs"));
    checkIsotropic();
    checkStationarySpecies();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::massTransferModels::twoScaleReaction::mixture() const
{
    return false;
}


const Foam::hashedWordList&
Foam::massTransferModels::twoScaleReaction::species() const
{
    return rockSpecies_;
}


Foam::HashPtrTable<Foam::volScalarField>
Foam::massTransferModels::twoScaleReaction::dmidtf()
{
    using doubleLimits::small;

    const volScalarField& porosity = phase1_.fluid().porosity();
    const volScalarField& porosity0 =
        mesh_.lookupObject<volScalarField>("porosityIni");
    const tmp<volVectorField> tU(phase1_.U());
    const tmp<volVectorField> tinvK(phase2_.invK());
    const volScalarField Kx(tinvK().component(vector::X));
    const volScalarField KIniX
    (
        mesh_.lookupObject<volVectorField>
        (
            IOobject::groupName("invKIni", phase2_.name())
        ).component(vector::X)
    );
    const volScalarField E(contactEfficiency_->efficiency());

    // Pore scale
    rp_ ==
        rp0_
       *sqrt
        (
            (KIniX*porosity0)
           /(porosity*(Kx + dimensionedScalar("small", Kx.dimensions(), small)))
        );
    av_ ==
        ((((E*av0_)*porosity)/porosity0)*rp0_)
       /(rp_ + dimensionedScalar("small", dimLength, small));
    charLen_ == characteristicLength_->delta(E, rp_);

    const volScalarField nu(phase1_.mu()/phase1_.rho());
    const volScalarField magUs(mag(porosity*tU()));

    const rhoThermo& thermo1 = phase1_.thermo();
    const basicSpecieMixture& composition = phase1_.composition();
    const volScalarField& rho1 = thermo1.rho();

    HashPtrTable<volScalarField> dmidt;

    consumed_.clear();
    forAll(acidSpecies_, acidi)
    {
        consumed_.set(acidSpecies_[acidi], scalarField(mesh_.nCells(), Zero));
    }

    forAll(rockSpecies_, rocki)
    {
        const word& rock = rockSpecies_[rocki];
        const volScalarField& Yr = phase2_.Y(rock);

        volScalarField* rateP = new volScalarField
        (
            IOobject
            (
                IOobject::groupName("dmidt", rock),
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh_,
            dimensionedScalar("zero", dimDensity/dimTime, Zero)
        );
        scalarField& rate = rateP->primitiveFieldRef();

        forAll(acidSpecies_, acidi)
        {
            const word& acid = acidSpecies_[acidi];
            const volScalarField& Ya = phase1_.Y(acid);

            const dimensionedScalar Da
            (
                "Dm",
                dimViscosity,
                Dm_.get<scalar>(acid)
            );

            const volScalarField Sc(nu/Da);
            const volScalarField Re(((2*magUs)*charLen_)/nu);
            const volScalarField Sh
            (
                Shinf_ + (0.7*sqrt(Re))*pow(Sc, 0.3333333333333333)
            );

            kc_ == ((0.5*Da)/charLen_)*Sh;

            // The acids are species of the fluid (checkCoeffs)
            const dimensionedScalar W
            (
                "W",
                dimMass/dimMoles,
                composition.W(composition.species()[acid])*0.001
            );

            const volScalarField Ca((rho1*Ya)/W);

            const dimensionedScalar alpha
            (
                "alpha",
                dimMass/dimMoles,
                alpha_.get<scalar>(IOobject::groupName(rock, acid))
            );

            const scalarField contribution
            (
                (
                    (Yr*(av_*((kc_*ks_)/(kc_ + ks_))))*(Ca*alpha)
                )().primitiveField()
            );
            rate += contribution;

            // The acid that dissolved this rock: alpha kg of rock per mol
            consumed_[acid] += contribution*(W/alpha).value();
        }

        dmidt.set(rock, rateP);
    }

    return dmidt;
}


Foam::HashPtrTable<Foam::volScalarField>
Foam::massTransferModels::twoScaleReaction::consumedf() const
{
    HashPtrTable<volScalarField> consumed;

    forAllConstIters(consumed_, iter)
    {
        volScalarField* rateP = new volScalarField
        (
            IOobject
            (
                IOobject::groupName("consumed", iter.key()),
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh_,
            dimensionedScalar("zero", dimDensity/dimTime, Zero)
        );
        rateP->primitiveFieldRef() = iter();
        consumed.set(iter.key(), rateP);
    }

    return consumed;
}


// ************************************************************************* //
