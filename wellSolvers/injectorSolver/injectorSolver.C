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

Foam::scalar Foam::fv::injectorSolver::limit(const scalar dp)
{
    // Injection at a pressure difference of at least 100 Pa
    return min(dp, scalar(-100));
}


Foam::tmp<Foam::scalarField> Foam::fv::injectorSolver::volumeRates()
{
    return
        -totalCoefficient
         (
             connectionCoefficients(reservoirFluid_, well(), nullptr, true)
         )
       *sources_.dp();
}


void Foam::fv::injectorSolver::couple()
{
    // The reservoir takes the region's fluid at the rates of the pressure
    // as it stands, which the last pressure solution made room for (held
    // at the minimum drive at every connection); the region gives it once
    // transported
    const bool limited = setConnectionPressures(limit);
    sources_.holdRates(limited);
    setInjectionRates(volumeRates(), false);
    warnMinimumDrive(limited);
}


void Foam::fv::injectorSolver::transported()
{
    // The region gives what the reservoir's transport took, for its
    // sector, as fixed rates
    const PtrList<scalarField> q(writeTransportedRates());

    region_.solve(name());

    reportTransported(q);

    // The reservoir's pressure takes the rates at the region's new
    // pressure; at the minimum drive at every connection, the rates held
    sources_.holdRates(setConnectionPressures(limit));
    setInjectionRates(volumeRates(), true);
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
