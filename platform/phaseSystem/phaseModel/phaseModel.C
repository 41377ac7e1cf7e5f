/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseModel.H"
#include "phaseSystem.H"
#include "invKModel.H"
#include "rhoReactionThermo.H"
#include "fvMatrices.H"
#include "fvm.H"
#include "fvc.H"
#include "surfaceInterpolate.H"
#include "fieldRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(phaseModel, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{
    //- Round-off allowed in fractions that the phase system wrote: a
    //  fraction emptied by its outflows may come out a little below 0
    static constexpr scalar fractionRoundOff = 1e-12;

    //- The same for species mass fractions, which a linear solver leaves
    //  within its tolerance of their bounds
    static constexpr scalar speciesRoundOff = 1e-6;

    //- The keywords of a thermoType dictionary, in the order of the
    //  parts of a thermophysical package's name
    static const wordList thermoTypeKeys
    {
        "type",
        "mixture",
        "transport",
        "thermo",
        "equationOfState",
        "specie",
        "energy"
    };

    //- Stop at the first keyword of the thermoType dictionary whose word
    //  is part of no thermophysical package of the selection table
    template<class Table>
    static void checkThermoType
    (
        const dictionary& thermoDict,
        const Table* tablePtr
    )
    {
        // The package named by one word is OpenFOAM's to look up
        if (!tablePtr || !thermoDict.isDict("thermoType"))
        {
            return;
        }

        const dictionary& typeDict = thermoDict.subDict("thermoType");

        List<wordHashSet> valid(thermoTypeKeys.size());
        for (const word& package : tablePtr->sortedToc())
        {
            const wordList parts
            (
                basicThermo::splitThermoName(package, thermoTypeKeys.size())
            );
            forAll(parts, parti)
            {
                valid[parti].insert(parts[parti]);
            }
        }

        forAll(thermoTypeKeys, keyi)
        {
            const word& key = thermoTypeKeys[keyi];
            const word value(typeDict.get<word>(key));

            if (!valid[keyi].found(value))
            {
                FatalIOErrorInFunction
                (
                    typeDict.lookupEntry(key, keyType::LITERAL).stream()
                )   << "Unknown " << key << " " << value << " in thermoType"
                    << nl << nl << "Valid entries of " << key << " are:" << nl
                    << valid[keyi].sortedToc() << exit(FatalIOError);
            }
        }
    }

    //- Check the coefficients of the thermophysical properties that the
    //  laws divide by or that cannot be negative, wherever they stand
    static void checkThermoCoeffs(const dictionary& dict)
    {
        static const wordList positive
        {
            "molWeight", "R", "rho", "Cp", "Cv", "Pr"
        };
        static const wordList nonNegative{"rho0"};

        for (const entry& e : dict)
        {
            if (e.isDict())
            {
                checkThermoCoeffs(e.dict());
            }
            else if (positive.found(e.keyword()))
            {
                readInRange<scalar>(dict, e.keyword(), inputRange::positive());
            }
            else if (nonNegative.found(e.keyword()))
            {
                readInRange<scalar>
                (
                    dict, e.keyword(), inputRange::nonNegative()
                );
            }
        }
    }

    //- IOobject of a field of the phase, at the current time
    static IOobject phaseIO
    (
        const fvMesh& mesh,
        const word& base,
        const word& phaseName,
        const IOobject::readOption r,
        const IOobject::writeOption w
    )
    {
        return IOobject
        (
            IOobject::groupName(base, phaseName),
            mesh.time().timeName(),
            mesh,
            r,
            w
        );
    }
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::autoPtr<Foam::rhoThermo> Foam::phaseModel::createThermo() const
{
    // Peek at the mixture to choose between a pure and a species thermo
    const IOdictionary thermoDict
    (
        IOobject
        (
            IOobject::groupName(basicThermo::dictName, name_),
            mesh().time().constant(),
            mesh(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        )
    );

    const word mixture
    (
        thermoDict.subDict("thermoType").get<word>("mixture")
    );

    const bool pure = mixture == "pureMixture";

    if (pure)
    {
        checkThermoType(thermoDict, rhoThermo::fvMeshConstructorTablePtr_);
    }
    else
    {
        checkThermoType
        (
            thermoDict,
            rhoReactionThermo::fvMeshConstructorTablePtr_
        );
    }

    checkThermoCoeffs(thermoDict);

    // The thermophysical model converts the temperature and normalises
    // the mass fractions as soon as it is built: check the fields as they
    // are read, those that are there
    const auto checkFile = [this]
    (
        const word& base,
        const inputRange& range,
        const scalar tolerance
    )
    {
        IOobject io
        (
            phaseIO
            (
                mesh(), base, name_, IOobject::MUST_READ, IOobject::NO_WRITE
            )
        );
        io.registerObject() = false;
        if (io.typeHeaderOk<volScalarField>(true))
        {
            checkFieldRange(volScalarField(io, mesh()), range, tolerance);
        }
    };

    checkFile("T", inputRange::positive(), 0);

    if (!pure)
    {
        for
        (
            const word& specie
          : thermoDict.lookupOrDefault<wordList>("species", wordList())
        )
        {
            checkFile(specie, inputRange::closed(0, 1), speciesRoundOff);
        }
    }

    if (pure)
    {
        return rhoThermo::New(mesh(), name_);
    }

    autoPtr<rhoReactionThermo> thermo(rhoReactionThermo::New(mesh(), name_));
    return autoPtr<rhoThermo>(thermo.ptr());
}


Foam::autoPtr<Foam::volVectorField> Foam::phaseModel::createU() const
{
    if (stationary_)
    {
        return autoPtr<volVectorField>
        (
            new volVectorField
            (
                phaseIO
                (
                    mesh(),
                    "U",
                    name_,
                    IOobject::NO_READ,
                    IOobject::NO_WRITE
                ),
                mesh(),
                dimensionedVector("zero", dimVelocity, Zero)
            )
        );
    }

    autoPtr<volVectorField> U
    (
        new volVectorField
        (
            phaseIO
            (
                mesh(),
                "U",
                name_,
                IOobject::MUST_READ,
                IOobject::AUTO_WRITE
            ),
            mesh()
        )
    );

    // Nothing moves faster than light; a faster velocity has overflowed
    const scalar c = 299792458;
    checkFieldRange(U(), inputRange::closed(-c, c));

    return U;
}


void Foam::phaseModel::checkStationary(const char* what) const
{
    if (!stationary_)
    {
        FatalErrorInFunction
            << "Phase " << name_ << " is a moving phase: it has no " << what
            << exit(FatalError);
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::phaseModel::phaseModel
(
    const phaseSystem& fluid,
    const word& phaseName,
    const label index
)
:
    volScalarField
    (
        phaseIO
        (
            fluid.mesh(),
            "alpha",
            phaseName,
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        fluid.mesh()
    ),
    fluid_(fluid),
    name_(phaseName),
    index_(index),
    residualAlpha_
    (
        "residualAlpha",
        dimless,
        readInRange<scalar>
        (
            fluid.subDict(phaseName),
            "residualAlpha",
            inputRange(0, 1, true, true),
            "Phase " + phaseName
        )
    ),
    stationary_
    (
        fluid.subDict(phaseName).get<word>("type") == "stationary"
    ),
    isothermal_
    (
        fluid.subDict(phaseName).getOrDefault<bool>("isothermal", true)
    ),
    thermo_(createThermo()),
    reactionThermo_(dynamic_cast<rhoReactionThermo*>(thermo_.get())),
    activeSpecies_(),
    U_(createU()),
    phi_
    (
        phaseIO
        (
            fluid.mesh(),
            "phi",
            phaseName,
            IOobject::READ_IF_PRESENT,
            stationary_ ? IOobject::NO_WRITE : IOobject::AUTO_WRITE
        ),
        fvc::flux(U_())
    ),
    alphaPhi_
    (
        phaseIO
        (
            fluid.mesh(),
            "alphaPhi",
            phaseName,
            IOobject::READ_IF_PRESENT,
            stationary_ ? IOobject::NO_WRITE : IOobject::AUTO_WRITE
        ),
        fvc::interpolate(*this)*phi_
    ),
    alphaRhoPhi_
    (
        phaseIO
        (
            fluid.mesh(),
            "alphaRhoPhi",
            phaseName,
            IOobject::READ_IF_PRESENT,
            stationary_ ? IOobject::NO_WRITE : IOobject::AUTO_WRITE
        ),
        fvc::interpolate(thermo_->rho())*alphaPhi_
    ),
    // A moving phase's continuity error is written and read back: the
    // momentum equation of a step's first pressure solution takes that of
    // the step before
    continuityError_
    (
        phaseIO
        (
            fluid.mesh(),
            "continuityError",
            phaseName,
            IOobject::READ_IF_PRESENT,
            stationary_ ? IOobject::NO_WRITE : IOobject::AUTO_WRITE
        ),
        fluid.mesh(),
        dimensionedScalar("zero", dimDensity/dimTime, Zero)
    )
{
    const dictionary& dict = fluid.subDict(phaseName);

    const word type(dict.get<word>("type"));
    if (type != "moving" && type != "stationary")
    {
        FatalIOErrorInFunction(dict)
            << "Phase " << name_ << ": unknown type " << type
            << "; valid types are moving and stationary"
            << exit(FatalIOError);
    }

    if (dimensions() != dimless)
    {
        FatalErrorInFunction
            << "Phase fraction " << volScalarField::name()
            << " has dimensions " << dimensions() << "; it must be"
            << " dimensionless" << exit(FatalError);
    }

    checkFieldRange
    (
        static_cast<const volScalarField&>(*this),
        inputRange::closed(0, 1),
        fractionRoundOff
    );

    if (stationary_)
    {
        invKModel_ = invKModel::New(dict.subDict("invK"), *this);
    }

    if (reactionThermo_)
    {
        const basicSpecieMixture& composition =
            reactionThermo_->composition();
        const word inertSpecie(thermo_->get<word>("inertSpecie"));

        if (!composition.species().found(inertSpecie))
        {
            FatalIOErrorInFunction(*thermo_)
                << "Phase " << name_ << ": inertSpecie " << inertSpecie
                << " is not among the species " << composition.species()
                << exit(FatalIOError);
        }

        PtrList<volScalarField>& Y = reactionThermo_->composition().Y();
        forAll(Y, speciei)
        {

            if (composition.species()[speciei] != inertSpecie)
            {
                activeSpecies_.append(&Y[speciei]);
            }
        }
    }
}


// * * * * * * * * * * * * * * * * Destructor  * * * * * * * * * * * * * * * //

Foam::phaseModel::~phaseModel()
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::phaseModel::incompressible() const
{
    return thermo_->incompressible();
}


bool Foam::phaseModel::isochoric() const
{
    return thermo_->isochoric();
}


Foam::tmp<Foam::volScalarField> Foam::phaseModel::rho() const
{
    return thermo_->rho();
}


Foam::tmp<Foam::volScalarField> Foam::phaseModel::mu() const
{
    return thermo_->mu();
}


const Foam::PtrList<Foam::volScalarField>& Foam::phaseModel::Y() const
{
    if (reactionThermo_)
    {
        return reactionThermo_->composition().Y();
    }

    static const PtrList<volScalarField> none;
    return none;
}


Foam::PtrList<Foam::volScalarField>& Foam::phaseModel::YRef()
{
    if (!reactionThermo_)
    {
        FatalErrorInFunction
            << "Phase " << name_ << " is pure: it has no species"
            << exit(FatalError);
    }

    return reactionThermo_->composition().Y();
}


const Foam::basicSpecieMixture& Foam::phaseModel::composition() const
{
    if (!reactionThermo_)
    {
        FatalErrorInFunction
            << "Phase " << name_ << " is pure: it has no species"
            << exit(FatalError);
    }

    return reactionThermo_->composition();
}


const Foam::volScalarField& Foam::phaseModel::Y(const word& specieName) const
{
    if (!reactionThermo_)
    {
        FatalErrorInFunction
            << "Phase " << name_ << " is pure: it has no species "
            << specieName << exit(FatalError);
    }

    const basicSpecieMixture& mixture = composition();
    if (!mixture.species().found(specieName))
    {
        FatalErrorInFunction
            << "Phase " << name_ << " has no species " << specieName
            << "; its species are " << mixture.species()
            << exit(FatalError);
    }

    return mixture.Y(specieName);
}


Foam::tmp<Foam::volVectorField> Foam::phaseModel::U() const
{
    return U_();
}


Foam::volVectorField& Foam::phaseModel::URef()
{
    return U_();
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseModel::phi() const
{
    return phi_;
}


Foam::surfaceScalarField& Foam::phaseModel::phiRef()
{
    return phi_;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseModel::alphaPhi() const
{
    return alphaPhi_;
}


Foam::surfaceScalarField& Foam::phaseModel::alphaPhiRef()
{
    return alphaPhi_;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseModel::alphaRhoPhi() const
{
    return alphaRhoPhi_;
}


Foam::surfaceScalarField& Foam::phaseModel::alphaRhoPhiRef()
{
    return alphaRhoPhi_;
}


Foam::tmp<Foam::surfaceVectorField> Foam::phaseModel::Uf() const
{
    return tmp<surfaceVectorField>();
}


Foam::tmp<Foam::volVectorField> Foam::phaseModel::invK() const
{
    checkStationary("inverse permeability");
    return invKModel_->invK();
}


const Foam::invKModel& Foam::phaseModel::invKModelRef() const
{
    checkStationary("inverse permeability model");
    return invKModel_();
}


Foam::invKModel& Foam::phaseModel::invKModelRef()
{
    checkStationary("inverse permeability model");
    return invKModel_();
}


Foam::tmp<Foam::fvVectorMatrix> Foam::phaseModel::UEqn()
{
    const volScalarField& alpha = *this;
    const tmp<volScalarField> trho(rho());
    const volScalarField& rho = trho();
    volVectorField& U = U_();

    tmp<fvVectorMatrix> tUEqn
    (
        fvm::ddt(alpha, rho, U)
      + fvm::div(alphaRhoPhi_, U)
      + fvm::SuSp(-continuityError_, U)
    );

    // The rotating zones' acceleration, where there are any
    if (fluid_.MRF().active())
    {
        tUEqn.ref() += fluid_.MRF().DDt(alpha*rho, U);
    }

    return tUEqn;
}


Foam::tmp<Foam::fvVectorMatrix> Foam::phaseModel::UfEqn()
{
    const volScalarField& alpha = *this;
    const tmp<volScalarField> trho(rho());
    const volScalarField& rho = trho();
    volVectorField& U = U_();

    // The time derivative is taken on the faces by the pressure equation
    tmp<fvVectorMatrix> tUfEqn
    (
        fvm::div(alphaRhoPhi_, U)
      + fvm::SuSp(fvc::ddt(alpha, rho) - continuityError_, U)
    );

    // The rotating zones' acceleration, where there are any
    if (fluid_.MRF().active())
    {
        tUfEqn.ref() += fluid_.MRF().DDt(alpha*rho, U);
    }

    return tUfEqn;
}


Foam::tmp<Foam::fvScalarMatrix> Foam::phaseModel::YiEqn(volScalarField& Yi)
{
    const volScalarField& alpha = *this;
    const tmp<volScalarField> trho(rho());
    const volScalarField& rho = trho();

    // Molecular diffusion at unit Lewis number
    return
    (
        fvm::ddt(alpha, rho, Yi)
      + fvm::div(alphaRhoPhi_, Yi, "div(" + alphaRhoPhi_.name() + ",Yi)")
      + fvm::SuSp(-continuityError_, Yi)
      - fvm::laplacian
        (
            fvc::interpolate(alpha*thermo_->alphahe()),
            Yi,
            "laplacian(alphahe,Yi)"
        )
    );
}


Foam::tmp<Foam::fvScalarMatrix> Foam::phaseModel::heEqn()
{
    const volScalarField& alpha = *this;
    const tmp<volScalarField> trho(rho());
    const volScalarField& rho = trho();
    volScalarField& he = thermo_->he();

    tmp<fvScalarMatrix> tEqn
    (
        fvm::ddt(alpha, rho, he)
      - fvm::laplacian
        (
            fvc::interpolate(alpha*thermo_->alphahe()),
            he,
            "laplacian(alphahe," + he.name() + ')'
        )
    );

    if (!stationary_)
    {
        fvScalarMatrix& eqn = tEqn.ref();
        eqn += fvm::div(alphaRhoPhi_, he) + fvm::SuSp(-continuityError_, he);

        // Pressure work
        const volScalarField& p = thermo_->p();
        if (IOobject::member(he.name()) == "e")
        {
            eqn += fvc::div(alphaPhi_, p);
        }
        else
        {
            eqn -= alpha*fvc::ddt(p);
        }
    }
    else
    {
        // The mass a rock gains or loses as the mesh moves (none on a
        // static mesh) keeps its energy per mass
        tEqn.ref() += fvm::SuSp(-continuityError_, he);
    }

    return tEqn;
}


void Foam::phaseModel::correct()
{
    if (stationary_)
    {
        invKModel_->correct();
    }
}


void Foam::phaseModel::correctThermo()
{
    thermo_->correct();
}


void Foam::phaseModel::correctSpecies()
{
    if (!reactionThermo_)
    {
        return;
    }

    // The inert species takes up what the solved species leave
    PtrList<volScalarField>& Y = reactionThermo_->composition().Y();
    const word inertSpecie(thermo_->get<word>("inertSpecie"));
    const label inerti = reactionThermo_->composition().species()[inertSpecie];

    volScalarField Yt("Yt", 0*Y[inerti]);
    forAll(Y, speciei)
    {
        if (speciei != inerti)
        {
            Yt += Y[speciei];
        }
    }

    Y[inerti] = scalar(1) - Yt;
    Y[inerti].max(0);
}


void Foam::phaseModel::correctKinematics()
{}


void Foam::phaseModel::correctFaceVelocity()
{}


void Foam::phaseModel::correctContinuityError(const volScalarField& source)
{
    const tmp<volScalarField> trho(rho());

    continuityError_ =
        fvc::ddt(*this, trho()) + fvc::div(alphaRhoPhi_) - source;
}


void Foam::phaseModel::setDilatationRate
(
    const volScalarField::Internal& rate
)
{
    if (dilatationRate_.valid())
    {
        dilatationRate_() = rate;
    }
    else
    {
        dilatationRate_.reset
        (
            new volScalarField::Internal
            (
                IOobject
                (
                    IOobject::groupName("dilatationRate", name_),
                    mesh().time().timeName(),
                    mesh(),
                    IOobject::NO_READ,
                    IOobject::NO_WRITE,
                    false
                ),
                rate
            )
        );
    }
}


void Foam::phaseModel::setDilatationRate(const tmp<volScalarField>& rate)
{
    setDilatationRate(rate().internalField());
    rate.clear();
}


// ************************************************************************* //
