/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "BeggsAndBrill.H"
#include "SwameeJain.H"
#include "calculatedFvPatchFields.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(BeggsAndBrill, 0);
    addToRunTimeSelectionTable(fvModel, BeggsAndBrill, dictionary);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

using Foam::scalar;

const scalar g = 9.81;

const scalar machineEps = 2.220446049250313e-16;

//- Horizontal holdup a lambda^b/NFr^c of a regime
struct horizontalRow
{
    scalar a, b, c;
};

const horizontalRow segregatedRow{0.98, 0.4846, 0.0868};
const horizontalRow intermittentRow{0.845, 0.5351, 0.0173};
const horizontalRow distributedRow{1.065, 0.5824, 0.0609};

//- Inclination coefficient C = (1 - lambda) ln(d lambda^e NLv^f NFr^g)
struct inclinationRow
{
    scalar d, e, f, g;
};

const inclinationRow segregatedUphill{0.011, -3.768, 3.539, -1.614};
const inclinationRow intermittentUphill{2.96, 0.305, -0.4473, 0.0978};
const inclinationRow downhillRow{4.7, -0.3692, 0.1244, -0.5056};


scalar horizontalHoldup
(
    const horizontalRow& r,
    const scalar lambda,
    const scalar NFr
)
{
    const scalar HL0 =
        r.a*Foam::pow(lambda, r.b)/(Foam::pow(NFr, r.c) + machineEps);

    // Not below the no-slip holdup
    return HL0 > lambda ? HL0 : lambda;
}


//- Inclination factor psi; rowPtr null for flow taken as horizontal
scalar inclinationFactor
(
    const inclinationRow* rowPtr,
    const scalar lambda,
    const scalar NFr,
    const scalar NLv,
    const scalar x
)
{
    if (!rowPtr)
    {
        return 1;
    }
    const inclinationRow& r = *rowPtr;

    const scalar C =
        (1 - lambda)
       *Foam::log
        (
            r.d*Foam::pow(lambda, r.e)*Foam::pow(NLv, r.f)
           *Foam::pow(NFr, r.g)
        );

    // Angle of the flow to the horizontal
    const scalar theta = 1.570796326795 - Foam::acos(x);
    const scalar s = Foam::sin(1.8*theta);

    // A coefficient that is negative or not a number counts as zero
    return 1 + (C > 0 ? C : 0)*(s - s*s*s/3);
}

} // End anonymous namespace


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::fv::BeggsAndBrill::flowRegime Foam::fv::BeggsAndBrill::regime
(
    const scalar lambda,
    const scalar NFr
)
{
    const scalar L1 = 316*pow(lambda, 0.302);
    const scalar L2 = 0.0009252*pow(lambda, -2.4684);
    const scalar L3 = 0.1*pow(lambda, -1.4516);
    const scalar L4 = 0.5*pow(lambda, -6.738);

    // Tested in this order: the first that applies settles the cells on
    // which the published boundaries overlap
    if
    (
        (lambda < 0.01 && NFr < L1)
     || (lambda >= 0.01 && NFr < L2)
    )
    {
        return flowRegime::segregated;
    }
    if
    (
        (lambda >= 0.01 && lambda < 0.4 && L3 < NFr && NFr <= L1)
     || (lambda >= 0.4 && L3 < NFr && NFr <= L4)
    )
    {
        return flowRegime::intermittent;
    }
    if
    (
        (lambda < 0.4 && NFr >= L1)
     || (lambda >= 0.4 && NFr > L4)
    )
    {
        return flowRegime::distributed;
    }
    if (lambda >= 0.01 && L2 <= NFr && NFr <= L3)
    {
        return flowRegime::transition;
    }

    // Only when NFr is not a number
    return flowRegime::none;
}


Foam::scalar Foam::fv::BeggsAndBrill::liquidHoldup
(
    const flowRegime regime,
    const scalar lambda,
    const scalar NFr,
    const scalar NLv,
    const scalar x
)
{
    const bool uphill = x > 0.01;
    const bool downhill = x < -0.01;

    // The inclination row of a regime: its own uphill, the common one
    // downhill, none for horizontal flow and for distributed flow uphill
    auto row = [&](const inclinationRow* uphillRow)
    {
        return downhill ? &downhillRow : (uphill ? uphillRow : nullptr);
    };

    auto holdup = [&](const horizontalRow& h, const inclinationRow* r)
    {
        return
            inclinationFactor(r, lambda, NFr, NLv, x)
           *horizontalHoldup(h, lambda, NFr);
    };

    switch (regime)
    {
        case flowRegime::segregated:
        {
            return holdup(segregatedRow, row(&segregatedUphill));
        }
        case flowRegime::intermittent:
        {
            return holdup(intermittentRow, row(&intermittentUphill));
        }
        case flowRegime::distributed:
        {
            return holdup(distributedRow, row(nullptr));
        }
        case flowRegime::transition:
        {
            const scalar L2 = 0.0009252*pow(lambda, -2.4684);
            const scalar L3 = 0.1*pow(lambda, -1.4516);
            const scalar A = (L3 - NFr)/(L3 - L2);

            return
                A*holdup(segregatedRow, row(&segregatedUphill))
              + (1 - A)*holdup(intermittentRow, row(&intermittentUphill));
        }
        default:
        {
            return 0;
        }
    }
}


Foam::scalar Foam::fv::BeggsAndBrill::twoPhaseExponent
(
    const scalar lambda,
    const scalar holdup
)
{
    const scalar y = lambda/sqr(holdup);

    if (y > 1 && y < 1.2)
    {
        return log(2.2*y - 1.2);
    }

    const scalar lny = log(y);

    return
        lny/(-0.0523 + 3.182*lny - 0.8725*sqr(lny) + 0.01852*pow4(lny));
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- The dimensionless field of the name on the mesh, created (zero,
//  written with the other fields) by the first model that asks for it
static volScalarField& mapField(const fvMesh& mesh, const word& name)
{
    volScalarField* ptr = mesh.getObjectPtr<volScalarField>(name);

    if (!ptr)
    {
        ptr = new volScalarField
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedScalar(name, dimless, 0),
            calculatedFvPatchScalarField::typeName
        );
        ptr->store();
    }

    return *ptr;
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::BeggsAndBrill::BeggsAndBrill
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
    liqPhaseName_(coeffs().get<word>("liqPhase")),
    gasPhaseName_(coeffs().get<word>("gasPhase")),
    sigma_
    (
        readInRange<scalar>
        (
            coeffs(), "sigma", inputRange::positive(), "Model " + name
        )
    ),
    FlowMap_(mapField(mesh, "FlowMap")),
    holdup_(mapField(mesh, "holdup"))
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::BeggsAndBrill::correct()
{
    const volScalarField& invD = this->invD();
    const volScalarField& rho = this->rho();
    const volScalarField& mu = this->mu();
    const volVectorField& U = this->U();

    // Fields of the two phases, registered by the phase system
    const word& L = liqPhaseName_;
    const word& G = gasPhaseName_;
    const fvMesh& m = mesh();

    const volScalarField& alphaL =
        m.lookupObject<volScalarField>(IOobject::groupName("alpha", L));
    const volScalarField& rhoL =
        m.lookupObject<volScalarField>(IOobject::groupName("thermo:rho", L));
    const volVectorField& UL =
        m.lookupObject<volVectorField>(IOobject::groupName("U", L));
    const volVectorField& UG =
        m.lookupObject<volVectorField>(IOobject::groupName("U", G));
    const volScalarField& alphaG =
        m.lookupObject<volScalarField>(IOobject::groupName("alpha", G));

    const labelList& cells = set_.cells();
    const scalarField& V = mesh().V();

    forAll(cells, i)
    {
        const label celli = cells[i];

        // Superficial velocities, a phase at rest taken at 1e-6 m/s
        const scalar vsL = alphaL[celli]*max(mag(UL[celli]), 1e-6);
        const scalar vsG = alphaG[celli]*max(mag(UG[celli]), 1e-6);

        const scalar magU = mag(U[celli]);
        const scalar NFr = max(sqr(magU), 1e-6)*invD[celli]/g;

        const scalar lambdaQ = vsL/(vsG + vsL);
        const scalar lambda = lambdaQ > 1e-6 ? lambdaQ : 1e-6;

        const scalar NLv = vsL*pow(rhoL[celli]/(g*sigma_), 0.25);

        // Sine of the angle of the flow to the horizontal (z up)
        const scalar x = U[celli].z()/(magU + machineEps);

        const flowRegime r = regime(lambda, NFr);

        scalar HL = 0;
        if (r == flowRegime::none)
        {
            Info<< "no flow map" << endl;
        }
        else
        {
            FlowMap_[celli] = scalar(r);
            HL = liquidHoldup(r, lambda, NFr, NLv, x);
        }

        // Within [0.005, 0.995]; not a number counts as the upper limit
        HL = HL < 0.995 ? HL : 0.995;
        HL = max(HL, 0.005);
        holdup_[celli] = HL;

        const scalar S = twoPhaseExponent(lambda, HL);

        const scalar fn =
            SwameeJain::frictionFactor
            (
                magU*rho[celli]/(mu[celli]*invD[celli]),
                roughness_*invD[celli]
            );

        Sp_[i] =
            exp(S)*darcySink(fn, rho[celli], magU, invD[celli])*V[celli];
    }
}


// ************************************************************************* //
