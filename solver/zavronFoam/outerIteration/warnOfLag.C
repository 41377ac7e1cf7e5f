/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "OStringStream.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::outerIteration::warnOfLag()
{
    if (warnedLag_ || pimple_.converged())
    {
        return;
    }

    // The conductances and the wells' mobilities of the end of the step,
    // and of the fractions the last pressure took, with the same upwind
    // directions
    const UPtrList<wellConnections> wells(fluid_.wellConnectionSets());

    const tmp<surfaceScalarField> tLambda(fluid_.totalConductance());
    List<scalarField> L(wells.size());
    forAll(wells, welli)
    {
        L[welli] = fluid_.connectionMobility(wells[welli]);
    }

    List<scalarField> end(fluid_.movingPhases().size());
    forAll(fluid_.movingPhases(), movingi)
    {
        end[movingi] = fluid_.movingPhases()[movingi].primitiveField();
    }
    setFractions(iterateFractions_);

    const tmp<surfaceScalarField> tLambda0(fluid_.totalConductance());
    List<scalarField> L0(wells.size());
    forAll(wells, welli)
    {
        L0[welli] = fluid_.connectionMobility(wells[welli]);
    }

    setFractions(end);

    // The total flux at the new conductances, the pressure held
    const surfaceScalarField& phi = fluid_.phi();
    const scalar fluxLag =
        gMax(mag(phi*(tLambda() - tLambda0())/tLambda0())())
       /max(gMax(mag(phi)()), VSMALL);

    // Each well's rate, the drives held
    scalar wellLag = 0;
    word wellName;
    forAll(wells, welli)
    {
        const scalarField& Q = wells[welli].volumeRates();
        const scalar change = returnReduce
        (
            sum(mag(Q*(L[welli] - L0[welli]))/max(L0[welli], VSMALL)),
            sumOp<scalar>()
        );
        const scalar rate = returnReduce(sum(mag(Q)), sumOp<scalar>());
        if (rate > 0 && change/rate > wellLag)
        {
            wellLag = change/rate;
            wellName = wells[welli].group();
        }
    }

    const scalar tolerance = pimple_.fluxTolerance();
    if (fluxLag <= tolerance && wellLag <= tolerance)
    {
        return;
    }

    warnedLag_ = true;

    OStringStream os;
    os  << "The mobilities at the end of the time step to "
        << mesh_.time().timeName() << " would move the total flux by "
        << fluxLag << " of its largest value";
    if (wellName.size())
    {
        os  << " and the rate of the well " << wellName << " by " << wellLag;
    }
    WarningInFunction
        << os.str().c_str() << ", more than " << tolerance
        << ": the step's outer iterations lag the phases' mobilities. Outer"
        << " correctors iterated until the flux holds (nOuterCorrectors with"
        << " an entry phi { tolerance ...; relTol 0; } in"
        << " PIMPLE.outerCorrectorResidualControl) follow them (warned once"
        << " per run)" << endl;
}


// ************************************************************************* //
