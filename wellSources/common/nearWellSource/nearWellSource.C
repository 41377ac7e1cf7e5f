/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "nearWellSource.H"
#include "fvMatrices.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

void Foam::fv::nearWellSource::readFieldValues
(
    const dictionary& dict,
    fieldValueTable& fieldValues
)
{
    fieldValues.clear();

    const dictionary& valuesDict = dict.subDict("fieldValues");

    for (const entry& e : valuesDict)
    {
        fieldValues.insert
        (
            e.keyword(),
            autoPtr<unknownTypeFunction1>
            (
                new unknownTypeFunction1(e.keyword(), valuesDict)
            )
        );
    }
}


void Foam::fv::nearWellSource::addDensitySource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& pw,
    const UList<scalar>& pwRef,
    const UList<scalar>& dp
)
{
    const scalarField& rho0 = eqn.psi().primitiveField();
    scalarField& source = eqn.source();
    scalarField& diag = eqn.diag();

    forAll(cells, i)
    {
        // No pressure difference given yet: no source from this entry
        if (dp[i] == 0)
        {
            continue;
        }

        const label celli = cells[i];
        const scalar Sbydp = S[i]/dp[i];

        source[celli] += pwRef[i]*Sbydp;
        diag[celli] += pw[i]*Sbydp/rho0[celli];
    }
}


void Foam::fv::nearWellSource::addFactorSource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& E
)
{
    scalarField& source = eqn.source();

    forAll(cells, i)
    {
        source[cells[i]] -= S[i]*E[i];
    }
}


// ************************************************************************* //
