/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvModels.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type, class... AlphaRhoFieldTypes>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::sourceTerm
(
    const GeometricField<Type, fvPatchField, volMesh>& field,
    const word& fieldName,
    const dimensionSet& ds,
    const AlphaRhoFieldTypes&... alphaRhos
) const
{
    tmp<fvMatrix<Type>> tmtx
    (
        new fvMatrix<Type>(field, ds*dimVolume/dimTime)
    );
    fvMatrix<Type>& mtx = tmtx.ref();

    for (const fvModel& model : *this)
    {
        if (model.addsSupToField(fieldName))
        {
            if (debug)
            {
                Info<< "Applying fvModel " << model.name()
                    << " to field " << fieldName << endl;
            }

            model.addSup(alphaRhos..., mtx, fieldName);
        }
    }

    return tmtx;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const GeometricField<Type, fvPatchField, volMesh>& field
) const
{
    return source(field, field.name());
}


template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const GeometricField<Type, fvPatchField, volMesh>& field,
    const word& fieldName
) const
{
    return sourceTerm(field, fieldName, field.dimensions());
}


template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const volScalarField& rho,
    const GeometricField<Type, fvPatchField, volMesh>& field
) const
{
    return source(rho, field, field.name());
}


template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const volScalarField& rho,
    const GeometricField<Type, fvPatchField, volMesh>& field,
    const word& fieldName
) const
{
    return sourceTerm
    (
        field,
        fieldName,
        rho.dimensions()*field.dimensions(),
        rho
    );
}


template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const volScalarField& alpha,
    const volScalarField& rho,
    const GeometricField<Type, fvPatchField, volMesh>& field
) const
{
    return source(alpha, rho, field, field.name());
}


template<class Type>
Foam::tmp<Foam::fvMatrix<Type>> Foam::fvModels::source
(
    const volScalarField& alpha,
    const volScalarField& rho,
    const GeometricField<Type, fvPatchField, volMesh>& field,
    const word& fieldName
) const
{
    return sourceTerm
    (
        field,
        fieldName,
        alpha.dimensions()*rho.dimensions()*field.dimensions(),
        alpha,
        rho
    );
}


// ************************************************************************* //
