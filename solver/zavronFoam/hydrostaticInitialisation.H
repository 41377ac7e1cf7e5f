// Hydrostatic initialisation: passes in which the pressure follows the
// mixture density, the phases follow the pressure, the rock fractions are
// clipped and the fluid fractions are scaled to fill the pore space. The
// phase fractions are written at the end.
{
    const label nCorr
    (
        readInRangeOrDefault<label>
        (
            pimple.dict(),
            "nFluidStaticCorrectors",
            5,
            inputRange::nonNegative()
        )
    );

    for (label i = 0; i < nCorr; ++i)
    {
        p = p_rgh + fluid.rho()*gh;

        volScalarField porosity
        (
            IOobject
            (
                "porosity",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedScalar("one", dimless, 1)
        );

        volScalarField sumNonPorous
        (
            IOobject
            (
                "sumNonPorous",
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE
            ),
            mesh,
            dimensionedScalar("zero", dimless, 0)
        );

        forAll(fluid.phases(), phasei)
        {
            fluid.phases()[phasei].correctThermo();
        }

        forAll(fluid.stationaryPhases(), stationaryPhasei)
        {
            phaseModel& phase = fluid.stationaryPhases()[stationaryPhasei];

            // Rock that leaves a cell no pore space becomes 0.99 of it:
            // said once, since the later passes find nothing to clip
            label nClipped = 0;
            for (const scalar alpha : phase.primitiveField())
            {
                nClipped += (alpha > 0.99);
            }
            reduce(nClipped, sumOp<label>());
            if (nClipped)
            {
                WarningInFunction
                    << "Rock phase " << phase.name() << ": the fraction of "
                    << nClipped << " cell(s) is above 0.99, at most "
                    << gMax(phase.primitiveField())
                    << "; it is clipped to 0.99, and the fluids fill the"
                    << " pore space left" << endl;
            }

            maxMin(phase, scalar(0), scalar(0.99));
            phase.correctSpecies();

            porosity -= phase;
        }

        forAll(fluid.phases(), phasei)
        {
            if (!fluid.phases()[phasei].stationary())
            {
                sumNonPorous += fluid.phases()[phasei];
            }
        }

        // A cell with pore space but no fluid cannot be filled by scaling
        forAll(sumNonPorous, celli)
        {
            if (sumNonPorous[celli] <= 0 && porosity[celli] > 0)
            {
                FatalErrorInFunction
                    << "The fluid phase fractions of cell " << celli
                    << " sum to " << sumNonPorous[celli]
                    << ": they cannot fill its pore space ("
                    << porosity[celli] << ")" << exit(FatalError);
            }
        }

        const volScalarField fill
        (
            porosity
           /max(sumNonPorous, dimensionedScalar("vSmall", dimless, VSMALL))
        );

        forAll(fluid.phases(), phasei)
        {
            phaseModel& phase = fluid.phases()[phasei];

            if (!phase.stationary())
            {
                phase *= fill;
            }
        }

        Info<< "Fluid pressure min, max = " << ' '
            << gMin(p.primitiveField()) << ' '
            << gMax(p.primitiveField()) << endl;
    }

    forAll(fluid.phases(), phasei)
    {
        fluid.phases()[phasei].write();
    }
}
