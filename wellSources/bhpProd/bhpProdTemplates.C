/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "bhpProd.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
void Foam::fv::bhpProd::addGeneralSupType
(
    fvMatrix<Type>& eqn,
    const word& fieldName
) const
{
    const Type v =
        fieldValues_[fieldName]->value<Type>(mesh().time().value());

    nearWellSource::addValueSource
    (
        eqn,
        well_->connectionCells(),
        connectionRates(IOobject::group(fieldName))(),
        v
    );
}


// ************************************************************************* //
