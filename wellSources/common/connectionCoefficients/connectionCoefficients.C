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
    List<scalarField>* rockIndices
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

    const scalarField solid(1 - fluid.porosity(cells));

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

            coeffs[movingi] += tWI()*porous.mobility(cells, 0);
        }
    }

    return coeffs;
}


// ************************************************************************* //
