/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "nearWellSource.H"
#include "fvMatrices.H"
#include "phaseSystem.H"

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


void Foam::fv::nearWellSource::densityFieldNames
(
    const phaseSystem& fluid,
    HashPtrTable<word>& names
)
{
    for (const phaseModel& phase : fluid.movingPhases())
    {
        names.insert
        (
            phase.name(),
            autoPtr<word>(new word(phase.thermo().rho()().name()))
        );
    }
}


Foam::fv::nearWellSource::fieldKind Foam::fv::nearWellSource::classify
(
    const word& fieldName,
    const HashPtrTable<word>& densityNames,
    const fieldValueTable& fieldValues
)
{
    const auto iter = densityNames.cfind(IOobject::group(fieldName));

    if (!iter.found())
    {
        return fieldKind::noPhase;
    }

    if (fieldName == **iter)
    {
        return fieldKind::density;
    }

    return
        fieldValues.found(fieldName) ? fieldKind::listed : fieldKind::unlisted;
}


const Foam::volScalarField& Foam::fv::nearWellSource::pressure
(
    const fvMatrix<scalar>& eqn
)
{
    return eqn.psi().mesh().lookupObject<volScalarField>("p_rgh");
}


void Foam::fv::nearWellSource::addDensitySource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& pwRef,
    const UList<scalar>& dp
)
{
    const scalarField& rho0 = eqn.psi().primitiveField();
    const volScalarField& pw = pressure(eqn);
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
        diag[celli] += pw[celli]*Sbydp/rho0[celli];
    }
}


void Foam::fv::nearWellSource::addSpeciesSource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& pwRef,
    const UList<scalar>& dp,
    const UList<scalar>& Sy
)
{
    scalarField& source = eqn.source();
    scalarField& diag = eqn.diag();
    const volScalarField& pw = pressure(eqn);

    forAll(cells, i)
    {
        if (dp[i] == 0)
        {
            continue;
        }

        // The factor of the phase's rate in its continuity equation: the
        // species balance holds only if every species moves with it
        const scalar f = (pw[cells[i]] - pwRef[i])/dp[i];
        const scalar m = S[i]*f;

        if (m < 0)
        {
            diag[cells[i]] += m;
        }
        else
        {
            source[cells[i]] -= Sy[i]*f;
        }
    }
}


// ************************************************************************* //
