/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pvbtf.H"
#include "phaseSystem.H"
#include "fvModels.H"
#include "fvMatrices.H"
#include "fvm.H"
#include "fvc.H"
#include "reverseLinear.H"
#include "doubleLimits.H"
#include "fieldRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace invKModels
{
    defineTypeNameAndDebug(pvbtf, 0);
    addToRunTimeSelectionTable(invKModel, pvbtf, dictionary);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- IO parameters of a field of the model
static IOobject fieldIO
(
    const fvMesh& mesh,
    const word& name,
    const IOobject::readOption r,
    const IOobject::writeOption w,
    const bool registerObject = true
)
{
    return IOobject(name, mesh.time().timeName(), mesh, r, w, registerObject);
}

} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

const Foam::dictionary& Foam::invKModels::pvbtf::coeffs
(
    const dictionary& dict
)
{
    return dict.subDict(typeName + "Coeffs");
}


void Foam::invKModels::pvbtf::checkCoeffs(const dictionary& dict) const
{
    const string owner("Model " + typeName);

    // Divisors of the blend and of the switch, and the compression, which
    // a negative coefficient would turn into a dispersion
    checkInRange
    (
        coeffs(dict), "kFactor", kFactor_, inputRange::positive(), owner
    );
    checkInRange
    (
        coeffs(dict), "transitionRange", transitionRange_,
        inputRange::positive(), owner
    );
    checkInRange
    (
        coeffs(dict), "cAlpha", cAlpha_, inputRange::nonNegative(), owner
    );

    // The floor of the front phase's fraction, which divides its sources
    checkInRange
    (
        mesh_.solverDict("Yi"), "residualAlpha", residualAlpha_.value(),
        inputRange::positive(), owner
    );

    // An initial porosity of zero would make the dissolution and the
    // pore-volume factors of the rock infinite
    checkFieldRange(porosityIni_, inputRange::positive());

    checkPositive(invK_);
    checkPositive(invKIni_);
    checkFieldRange(gamma_, inputRange::finite());

    forAll(cellZones_, zonei)
    {
        if (mesh_.cellZones().findZoneID(cellZones_[zonei]) < 0)
        {
            FatalIOErrorInFunction(coeffs(dict))
                << "cellZones: the mesh has no cell zone "
                << cellZones_[zonei] << "; its cell zones are "
                << mesh_.cellZones().names() << exit(FatalIOError);
        }
    }
}


void Foam::invKModels::pvbtf::solveGamma
(
    const phaseModel& front,
    const volScalarField& fp
)
{
    const surfaceScalarField phiwh("phiwh", front.phi()*pvbtFactor_);
    surfaceScalarField phiwhr("phiwhr", 0*phiwh);

    if (interfaceCompression_)
    {
        const volVectorField G("nHat", fvc::grad(gamma_, "nHat"));
        const surfaceVectorField Gf(fvc::interpolate(G));
        const surfaceVectorField N(Gf/(mag(Gf) + deltaN_));
        const surfaceScalarField Nf(N & mesh_.Sf());

        surfaceScalarField c(mag(phiwh/mesh_.magSf()));
        c = min(cAlpha_*c, max(c));

        phiwhr = c*Nf;
    }

    const fvModels& models = fvModels::New(front.fluid().mesh());

    pvbtFactorCell_ = 1/(pvbtModel_->pvbt() + doubleLimits::small);
    pvbtFactorCell_ = fp*pvbtFactorCell_ + (1 - fp);

    const tmp<volScalarField> trho(front.rho());
    const volScalarField& rho = trho();
    const volScalarField D(rho*max(front, residualAlpha_));

    tmp<fvScalarMatrix> tS(models.source(rho, gamma_));
    tS.ref() *= (pvbtFactorCell_/D)().internalField();

    fvScalarMatrix gammaEqn
    (
        fvm::ddt(gamma_)
      + fvm::div(phiwh, gamma_, "div(phiwh,gamma)")
      + fvm::div
        (
            -fvc::flux(-phiwhr, 1 - gamma_, "div(phiwhr,gamma)"),
            gamma_,
            "div(phiwhr,gamma)"
        )
     ==
        fvm::Sp(fvc::div(phiwh), gamma_)
      + tS
    );

    gammaEqn.relax();
    gammaEqn.solve();

    if (debug)
    {
        Info<< "gamma max/min : " << max(gamma_).value() << " "
            << min(gamma_).value() << endl;
    }

    // Bounded, and never falling behind the front
    gamma_ == max(gamma_, dimensionedScalar("zero", dimless, 0));
    gamma_ == min(gamma_, dimensionedScalar("one", dimless, 1));
    gamma_ == max(gamma_, gamma_.oldTime());
}


Foam::tmp<Foam::volVectorField> Foam::invKModels::pvbtf::blend() const
{
    const volScalarField s(fHyp(transitionRange_, transitionValue_, gamma_));
    return volVectorField::New
    (
        "invKBlend",
        s*invKIni_ + (1 - s)*invKIni_/kFactor_
    );
}


void Foam::invKModels::pvbtf::recordFall(const phaseModel& front)
{
    const volVectorField& invK0 = invK_.oldTime();
    const tmp<volVectorField> tU(front.U());
    const volVectorField& U = tU();

    scalarField& factor0 = pvbtFactor0_.primitiveFieldRef();
    scalarField& magU0 = magUPVBT0_.primitiveFieldRef();

    label count = 0;
    forAll(invK_, celli)
    {
        const scalar Kx = invK_[celli].x();

        if
        (
            Kx != 0
         && mag(invK0[celli].x()/Kx) > 10
         && porosityIni_[celli] <= 0.99
        )
        {
            factor0[celli] = pvbtFactorCell_[celli];
            magU0[celli] = mag(U[celli]);
            ++count;
        }
    }

    if (debug)
    {
        Info<< "pvbtFactor0 and magUPVBT0 were initialized in: "
            << returnReduce(count, sumOp<label>())
            << " cells in this time step" << endl;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::invKModels::pvbtf::pvbtf
(
    const dictionary& dict,
    const phaseModel& phase
)
:
    invKModel(dict, phase),
    pvbtModel_(pvbtfModel::New(dict, phase)),
    invK_
    (
        fieldIO
        (
            mesh_,
            IOobject::groupName("invK", phase.name()),
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh_
    ),
    invKTf_
    (
        fieldIO
        (
            mesh_,
            IOobject::groupName("invKTf", phase.name()),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        reverseLinear<vector>(mesh_).interpolate(invK_)
    ),
    invKf_
    (
        fieldIO
        (
            mesh_,
            IOobject::groupName("invKf", phase.name()),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        normalInvK(invKTf_)
    ),
    invKIni_
    (
        fieldIO
        (
            mesh_,
            IOobject::groupName("invKIni", phase.name()),
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        invK_
    ),
    pvbtPhaseName_(coeffs(dict).get<word>("pvbtPhaseName")),
    gamma_
    (
        fieldIO
        (
            mesh_,
            IOobject::groupName("gamma", pvbtPhaseName_),
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh_
    ),
    pvbtFactor_
    (
        fieldIO(mesh_, "pvbtFactor", IOobject::NO_READ, IOobject::AUTO_WRITE),
        mesh_,
        dimensionedScalar("zero", dimless, Zero)
    ),
    pvbtFactorCell_
    (
        fieldIO
        (
            mesh_,
            "pvbtFactorCell",
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh_,
        dimensionedScalar("zero", dimless, Zero)
    ),
    pvbtFactor0_
    (
        fieldIO
        (
            mesh_,
            "pvbtFactor0",
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        mesh_,
        dimensionedScalar("zero", dimless, Zero)
    ),
    magUPVBT0_
    (
        fieldIO
        (
            mesh_,
            "magUPVBT0",
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        mesh_,
        dimensionedScalar("zero", dimVelocity, Zero)
    ),
    porosityIni_
    (
        fieldIO
        (
            mesh_,
            "porosityIni",
            IOobject::MUST_READ,
            IOobject::AUTO_WRITE
        ),
        mesh_
    ),
    residualAlpha_
    (
        "residualAlpha",
        dimless,
        mesh_.solverDict("Yi")
    ),
    kFactor_(coeffs(dict).get<scalar>("kFactor")),
    transitionRange_(coeffs(dict).get<scalar>("transitionRange")),
    transitionValue_(coeffs(dict).get<scalar>("transitionValue")),
    interfaceCompression_(coeffs(dict).get<Switch>("interfaceCompression")),
    cAlpha_(coeffs(dict).get<scalar>("cAlpha")),
    pimpleGammaCorr_
    (
        coeffs(dict).lookupOrDefault<Switch>("pimpleGammaCorr", false)
    ),
    deltaN_
    (
        "deltaN",
        1e-8/pow(average(mesh_.V()), 1.0/3.0)
    ),
    cellZones_
    (
        coeffs(dict).lookupOrDefault<wordList>("cellZones", wordList())
    ),
    lastUpdateTime_(doubleLimits::great)
{
    checkCoeffs(dict);

    // A run continued from the fields an update wrote (the start time holds
    // the face factor, which is not read) takes the boundary values of the
    // blend of the marker it reads, as the run that wrote them had them: a
    // zeroGradient patch is written without values and would read its
    // cell's. The inverse permeability read is that of the time step before
    // the next update, for the record of its falls
    if
    (
        fieldIO
        (
            mesh_,
            pvbtFactor_.name(),
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        ).typeHeaderOk<surfaceScalarField>(true)
    )
    {
        invK_.boundaryFieldRef() == blend()().boundaryField();
        movePoints();
        invK_.oldTime();
    }

    porosityIni_ ==
        max
        (
            porosityIni_,
            dimensionedScalar("small", dimless, doubleLimits::small)
        );
    porosityIni_ ==
        min(porosityIni_, dimensionedScalar("max", dimless, 0.9999));

    if (debug)
    {
        Info<< type() << nl << coeffs(dict) << endl;
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volVectorField> Foam::invKModels::pvbtf::invK() const
{
    return invK_;
}


Foam::volVectorField& Foam::invKModels::pvbtf::invKRef()
{
    return invK_;
}


Foam::tmp<Foam::surfaceVectorField> Foam::invKModels::pvbtf::invKTf() const
{
    return invKTf_;
}


Foam::tmp<Foam::surfaceScalarField> Foam::invKModels::pvbtf::invKf() const
{
    return invKf_;
}


Foam::tmp<Foam::volScalarField> Foam::invKModels::pvbtf::fHyp
(
    const scalar a,
    const scalar b,
    const volScalarField& x
) const
{
    return volScalarField::New
    (
        "fHyp",
        (1 + tanh((b - x)*(4/a)))/2
    );
}


void Foam::invKModels::pvbtf::correct()
{
    const scalar t = mesh_.time().value();

    if (t == lastUpdateTime_ && !pimpleGammaCorr_)
    {
        return;
    }

    const phaseModel& front = phase_.fluid().phases()[pvbtPhaseName_];
    lastUpdateTime_ = t;

    // Factor on the front flux: 1/pvbt, blended to 1 where the rock is
    // (almost) void
    pvbtFactor_ = 1/(pvbtModel_->pvbtf() + doubleLimits::small);

    const volScalarField fp(fHyp(1e-4, 0.99, porosityIni_));
    const surfaceScalarField fpf(fvc::interpolate(fp));
    pvbtFactor_ = fpf*pvbtFactor_ + (1 - fpf);

    solveGamma(front, fp);

    invK_ == blend();

    forAll(cellZones_, zonei)
    {
        const labelList& cells =
            mesh_.cellZones()[mesh_.cellZones().findZoneID(cellZones_[zonei])];

        vectorField& invK = invK_.primitiveFieldRef();
        forAll(cells, i)
        {
            invK[cells[i]] = invKIni_[cells[i]];
        }
    }

    movePoints();

    recordFall(front);
}


void Foam::invKModels::pvbtf::movePoints()
{
    invKTf_ = reverseLinear<vector>(mesh_).interpolate(invK_);
    invKf_ = normalInvK(invKTf_);
}


// ************************************************************************* //
