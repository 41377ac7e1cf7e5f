/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellConnections.H"
#include "phaseSystem.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(wellConnections, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::wellConnections::wellConnections
(
    const word& wellName,
    const phaseSystem& fluid,
    const labelList& cells
)
:
    regIOobject
    (
        IOobject
        (
            IOobject::groupName(typeName, wellName),
            fluid.mesh().time().timeName(),
            fluid.mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            true
        )
    ),
    cells_(cells),
    shareByMobility_(false),
    rockIndices_
    (
        fluid.stationaryPhases().size(),
        scalarField(cells.size(), Zero)
    ),
    phaseFactors_(fluid.movingPhases().size(), scalarField(cells.size(), 1)),
    volumeRates_(cells.size(), Zero),
    densityRates_(fluid.movingPhases().size(), scalarField(cells.size(), Zero)),
    rates_(fluid.movingPhases().size(), scalarField(cells.size(), Zero)),
    maxRates_(fluid.movingPhases().size(), VGREAT)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::wellConnections::share
(
    const label n,
    const scalar* L,
    const scalar* dL,
    const scalar* s,
    scalar* f,
    scalar* df,
    const scalar* ds
)
{
    scalar LT = 0, dLT = 0;
    for (label k = 0; k < n; ++k)
    {
        LT += L[k];
        dLT += dL[k];
    }

    if (LT > 0)
    {
        for (label k = 0; k < n; ++k)
        {
            f[k] = L[k]/LT;
            df[k] = (dL[k] - f[k]*dLT)/LT;
        }
        return;
    }

    // No phase can move: a rate that the pressure still gives takes the
    // fluid as it is, its share changing as the saturations do
    for (label k = 0; k < n; ++k)
    {
        f[k] = s[k];
        df[k] = ds ? ds[k] : 0;
    }
}


void Foam::wellConnections::setTransportRates(const List<scalarField>& rates)
{
    rates_ = rates;
    transported();
}


void Foam::wellConnections::transported()
{}


Foam::scalar Foam::wellConnections::capExcess() const
{
    scalar excess = 0;
    forAll(maxRates_, k)
    {
        if (maxRates_[k] >= VGREAT)
        {
            continue;
        }

        // A producer's rates are negative
        const scalar taken = -returnReduce(sum(rates_[k]), sumOp<scalar>());
        excess = max(excess, (taken - maxRates_[k])/maxRates_[k]);
    }
    return excess;
}


bool Foam::wellConnections::writeData(Ostream& os) const
{
    return os.good();
}


// ************************************************************************* //
