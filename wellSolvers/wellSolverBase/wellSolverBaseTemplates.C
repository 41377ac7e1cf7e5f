/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellSolverBase.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

template<class Limit>
void Foam::fv::wellSolverBase::setConnectionPressures(const Limit& limit)
{
    const volScalarField& p = mesh().lookupObject<volScalarField>("p_rgh");
    const labelList& cells = well_->connectionCells();
    const tmp<scalarField> tpw(connectionMean(region_.p_rgh()));

    scalarField& pReservoir = sources_.pw();
    scalarField& dpLimited = sources_.dp();
    scalarField& pWellEffective = sources_.pwRef();

    forAll(cells, i)
    {
        pReservoir[i] = p[cells[i]];
        dpLimited[i] = limit(pReservoir[i] - tpw()[i]);
        pWellEffective[i] = pReservoir[i] - dpLimited[i];
    }
}


template<class Limit>
void Foam::fv::wellSolverBase::writePressureEntries(const Limit& limit)
{
    wellMassSource::sourcesTable& table = nearWellSource_.sourcesRef();
    scalarField& dp = *table["dp"];
    scalarField& pw = *table["pw"];
    scalarField& pwRef = *table["pwRef"];

    const labelList& wellCells = well_->wellCells();
    const labelListList& indices = well_->connectionSourceIndices();
    const List<scalarList>& rawWeights = well_->connectionWeights();
    const volScalarField& p_rgh = region_.p_rgh();
    const scalarField& pReservoir = sources_.pw();

    // An entry that no connection reaches has no rate; its dp only keeps
    // the density source finite
    SubList<scalar>(dp, wellCells.size()) = 1000;
    SubList<scalar>(pw, wellCells.size()) = Zero;
    SubList<scalar>(pwRef, wellCells.size()) = Zero;

    forAll(indices, i)
    {
        forAll(indices[i], k)
        {
            pwRef[indices[i][k]] += rawWeights[i][k]*pReservoir[i];
        }
    }

    // Reached entries, whatever the sign of their pressure
    forAll(wellCells, s)
    {
        if (entryWeights_[s] > 0)
        {
            pw[s] = p_rgh[wellCells[s]];
            pwRef[s] /= entryWeights_[s];

            const scalar d = limit(pwRef[s] - pw[s]);
            dp[s] = -d;
            pwRef[s] = pw[s] + d;
        }
    }
}


// ************************************************************************* //
