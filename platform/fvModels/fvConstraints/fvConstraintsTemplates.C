/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvConstraints.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
bool Foam::fvConstraints::constrain(fvMatrix<Type>& eqn) const
{
    const word& fieldName = eqn.psi().name();

    bool constrained = false;

    for (const fvConstraint& constraint : *this)
    {
        if (constraint.constrainsField(fieldName))
        {
            constrained = constraint.constrain(eqn, fieldName) || constrained;
        }
    }

    return constrained;
}


template<class Type>
bool Foam::fvConstraints::constrain
(
    GeometricField<Type, fvPatchField, volMesh>& field
) const
{
    bool constrained = false;

    for (const fvConstraint& constraint : *this)
    {
        if (constraint.constrainsField(field.name()))
        {
            constrained = constraint.constrain(field) || constrained;
        }
    }

    return constrained;
}


// ************************************************************************* //
