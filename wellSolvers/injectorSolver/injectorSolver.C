/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "injectorSolver.H"
#include "connectionCoefficients.H"
#include "addToRunTimeSelectionTable.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(injectorSolver, 0);
    addToRunTimeSelectionTable(fvModel, injectorSolver, dictionary);
}
}


// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

void Foam::fv::injectorSolver::couple()
{
    // Injection at a pressure difference of at least 100 Pa
    const auto limit = [](const scalar dp)
    {
        return min(dp, scalar(-100));
    };

    const bool limited = setConnectionPressures(limit);

    const scalarField I
    (
        -totalCoefficient(connectionCoefficients(reservoirFluid_, well()))
       *sources_.dp()
    );

    // The reservoir's density source with a difference of at least 10 Pa
    injectRegionFluid
    (
        sectorFraction_*I,
        limit,
        [](const scalar dp)
        {
            return min(dp, scalar(-10));
        },
        limited
    );
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::injectorSolver::injectorSolver
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    // Its region solves neither its phase fractions nor its species
    wellSolverBase
    (
        name,
        modelType,
        dict,
        mesh,
        wellMassSource::typeName,
        {false, false}
    )
{
    region_.writePressure();
}


// ************************************************************************* //
