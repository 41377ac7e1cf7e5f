/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "connectionCoefficients.H"
#include "phaseSystem.H"
#include "wellModel.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::PtrList<Foam::scalarField> Foam::fv::connectionCoefficients
(
    const phaseSystem& fluid,
    const wellModel& well,
    List<scalarField>* rockIndices,
    const bool fluidSaturations
)
{
    const labelList& cells = well.connectionCells();
    const phaseSystem::phaseModelPartialList& movingPhases =
        fluid.movingPhases();

    PtrList<scalarField> coeffs(movingPhases.size());
    forAll(movingPhases, movingi)
    {
        coeffs.set(movingi, new scalarField(cells.size(), Zero));
    }

    const scalarField porosity(fluid.porosity(cells));
    const scalarField solid(1 - porosity);

    // Per phase and connection the shift from the saturation of the
    // porosity to that of the fluids' fractions
    List<scalarField> dS(movingPhases.size(), scalarField(cells.size(), Zero));
    if (fluidSaturations)
    {
        scalarField sum(cells.size(), Zero);
        forAll(movingPhases, movingi)
        {
            sum += scalarField(movingPhases[movingi], cells);
        }
        forAll(movingPhases, movingi)
        {
            const volScalarField& alpha = movingPhases[movingi];
            forAll(cells, i)
            {
                if (sum[i] > 0)
                {
                    const scalar a = alpha[cells[i]];
                    dS[movingi][i] = a/sum[i] - a/porosity[i];
                }
            }
        }
    }

    if (rockIndices)
    {
        rockIndices->setSize(fluid.stationaryPhases().size());
    }

    forAll(fluid.stationaryPhases(), rocki)
    {
        const phaseModel& rock = fluid.stationaryPhases()[rocki];

        const tmp<volVectorField> tinvK(rock.invK());
        const volVectorField& invK = tinvK();

        // The rock's inverse permeability over its share of the solid; a
        // cell without this rock keeps zero, which has no index
        vectorField invKShare(cells.size(), Zero);
        forAll(cells, i)
        {
            const label celli = cells[i];

            if (rock[celli] > 0)
            {
                invKShare[i] = invK[celli]*solid[i]/rock[celli];
            }
        }

        const tmp<scalarField> tWI(well.wellIndex(invKShare));

        if (rockIndices)
        {
            (*rockIndices)[rocki] = tWI();
        }

        forAll(movingPhases, movingi)
        {
            const porousModel& porous =
                fluid.lookupSubModel<porousModel>
                (
                    orderedPhasePair(movingPhases[movingi], rock)
                );

            if (!fluidSaturations)
            {
                coeffs[movingi] += tWI()*porous.mobility(cells, 0);
                continue;
            }

            forAll(cells, i)
            {
                coeffs[movingi][i] +=
                    tWI()[i]
                   *porous.mobility(labelList(1, cells[i]), dS[movingi][i])()[0];
            }
        }
    }

    return coeffs;
}


// ************************************************************************* //
