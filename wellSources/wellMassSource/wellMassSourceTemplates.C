/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellMassSource.H"

// * * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * //

template<class Type>
void Foam::fv::wellMassSource::addGeneralSupType
(
    fvMatrix<Type>& eqn,
    const word& fieldName
) const
{
    const scalarField& S = *sources_[IOobject::group(fieldName)];

    const Type v =
        fieldValues_[fieldName]->value<Type>(mesh().time().value());

    nearWellSource::addValueSource(eqn, cells(), S, v);
}


// ************************************************************************* //
