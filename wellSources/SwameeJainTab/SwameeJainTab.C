/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "SwameeJainTab.H"
#include "SwameeJain.H"
#include "fvMatrices.H"
#include "inputRange.H"
#include "addToRunTimeSelectionTable.H"

#include <cmath>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(SwameeJainTab, 0);
    addToRunTimeSelectionTable(fvModel, SwameeJainTab, dictionary);
}
}

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fv::SwameeJainTab::mapCells(const labelList& oldPositions)
{
    mapList(Sp_, oldPositions);
    mapList(Su_, oldPositions);
    mapList(magURelaxed_, oldPositions);
}


void Foam::fv::SwameeJainTab::addSink
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm
) const
{
    const labelList& cells = set_.cells();
    scalarField& diag = eqn.diag();
    vectorField& source = eqn.source();

    forAll(cells, i)
    {
        const label celli = cells[i];
        const scalar w = alpha ? (*alpha)[celli] : 1;

        diag[celli] -= w*Sp_[i];
        source[celli] += w*Su_[i];
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::SwameeJainTab::SwameeJainTab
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
    Su_(set_.cells().size(), Zero),
    magURelaxed_(set_.cells().size(), 0)
{
    readCoeffs();
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::SwameeJainTab::correct()
{
    const volScalarField& invD = this->invD();
    const volScalarField& rho = this->rho();
    const volScalarField& mu = this->mu();
    const volVectorField& U = this->U();

    const labelList& cells = set_.cells();
    const scalarField& V = mesh().V();

    forAll(cells, i)
    {
        const label celli = cells[i];
        const scalar rhoc = rho[celli];
        const scalar muc = mu[celli];
        const scalar invDc = invD[celli];

        // Friction force per unit volume at the speed u
        auto F = [&](const scalar u)
        {
            const scalar f =
                SwameeJain::frictionFactor
                (
                    rhoc*u/(muc*invDc),
                    roughness_*invDc
                );
            return darcySink(f, rhoc, u, invDc)*u;
        };

        const scalar magU = mag(U[celli]);
        scalar& e = magURelaxed_[i];
        e = 0.5*e + (magU > 1e-4 ? 0.5*magU : 5e-5);

        // The grid points that bracket e; e on a grid point is the upper
        const scalar uHi = std::ceil(10*e)/10;
        const scalar uLo = uHi - 0.1;

        const scalar k1 = (F(uHi) - F(uLo))/0.1;
        const scalar k0 = F(uLo) - uLo*k1;

        Sp_[i] = k1*V[celli];
        Su_[i] = k0*V[celli]*U[celli]/e;
    }
}


// ************************************************************************* //
