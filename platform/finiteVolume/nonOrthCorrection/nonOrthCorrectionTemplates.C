/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "correctedSnGrad.H"

// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
bool Foam::nonOrthCorrection::corrected(const fv::snGradScheme<Type>& scheme)
{
    // Only the plain corrected scheme is known to scale with the vectors
    return
        scheme.corrected()
     && !(
            scheme.type() == fv::correctedSnGrad<Type>::typeName
         && New(scheme.mesh()).negligible()
        );
}


template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvsPatchField, Foam::surfaceMesh>>
Foam::nonOrthCorrection::snGrad
(
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    const fvMesh& mesh = vf.mesh();

    const tmp<fv::snGradScheme<Type>> tscheme
    (
        fv::snGradScheme<Type>::New
        (
            mesh,
            mesh.snGradScheme("snGrad(" + vf.name() + ')')
        )
    );

    if (corrected(tscheme()))
    {
        return tscheme().snGrad(vf);
    }

    return fv::snGradScheme<Type>::snGrad(vf, tscheme().deltaCoeffs(vf));
}


// ************************************************************************* //
