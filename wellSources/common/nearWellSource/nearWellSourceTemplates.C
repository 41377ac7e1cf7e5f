/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "nearWellSource.H"
#include "fvMatrix.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

template<class Type>
void Foam::fv::nearWellSource::addValueSource
(
    fvMatrix<Type>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const Type& v
)
{
    Field<Type>& source = eqn.source();

    forAll(cells, i)
    {
        source[cells[i]] -= S[i]*v;
    }
}


// ************************************************************************* //
