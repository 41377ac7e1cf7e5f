/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cellSetFriction.H"

// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

template<class Type>
void Foam::fv::cellSetFriction::mapList
(
    Field<Type>& values,
    const labelList& oldPositions
)
{
    Field<Type> mapped(oldPositions.size(), Zero);

    forAll(oldPositions, i)
    {
        if (oldPositions[i] >= 0)
        {
            mapped[i] = values[oldPositions[i]];
        }
    }

    values.transfer(mapped);
}


template<class FrictionLaw>
void Foam::fv::cellSetFriction::correctDarcy
(
    const FrictionLaw& law,
    const bool wallInflow
)
{
    const volScalarField& invD = this->invD();
    const volScalarField& rho = this->rho();
    const volScalarField& mu = this->mu();
    const volVectorField& U = this->U();
    const surfaceScalarField& phi =
        mesh().lookupObject<surfaceScalarField>("phi");

    const labelList& cells = set_.cells();
    const scalarField& V = mesh().V();

    forAll(cells, i)
    {
        const label celli = cells[i];

        const scalar magU = mag(U[celli]);
        const scalar Re = magU*rho[celli]/(mu[celli]*invD[celli]);

        scalar f = law(Re, invD[celli]);

        if (wallInflow)
        {
            f *= wallInflowFactor(celli, phi, rho[celli], mu[celli]);
        }

        Sp_[i] = darcySink(f, rho[celli], magU, invD[celli])*V[celli];
    }
}


// ************************************************************************* //
