/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "connectionSources.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
void Foam::fv::connectionSources::addSup
(
    fvMatrix<Type>& eqn,
    const word& fieldName
) const
{
    const Type v =
        fieldValues_[fieldName]->value<Type>
        (
            model_.mesh().time().value()
        );

    nearWellSource::addValueSource
    (
        eqn,
        well_.connectionCells(),
        rates(IOobject::group(fieldName))(),
        v
    );
}


// ************************************************************************* //
