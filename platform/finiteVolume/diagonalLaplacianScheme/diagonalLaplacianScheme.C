/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "diagonalLaplacianScheme.H"
#include "gaussLaplacianScheme.H"
#include "surfaceInterpolate.H"
#include "fvcDiv.H"
#include "fvcGrad.H"
#include "fvMatrices.H"
#include "nonOrthCorrection.H"

// * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * * //

template<class Type>
bool Foam::fv::diagonalLaplacianScheme<Type>::split
(
    const surfaceVectorField& gamma,
    tmp<surfaceScalarField>& SfGammaSn,
    tmp<surfaceVectorField>& SfGammaCorr
) const
{
    const fvMesh& mesh = this->mesh();
    const dimensionSet dims(mesh.Sf().dimensions()*gamma.dimensions());

    SfGammaSn = surfaceScalarField::New
    (
        "SfGammaSn",
        mesh,
        dimensioned<scalar>("0", dims, Zero)
    );
    SfGammaSn.ref().setOriented(false);

    SfGammaCorr = surfaceVectorField::New
    (
        "SfGammaCorr",
        mesh,
        dimensioned<vector>("0", dims, Zero)
    );
    SfGammaCorr.ref().setOriented();

    // Per face, with n = Sf/|Sf| and SfGamma = Sf & diag(gamma) (Sf scaled
    // component by component): the normal part SfGamma & n and the rest
    bool tangential = false;
    const auto splitFaces = [&tangential]
    (
        const vectorField& Sf,
        const scalarField& magSf,
        const vectorField& g,
        scalarField& sn,
        vectorField& corr
    )
    {
        forAll(Sf, facei)
        {
            const vector n(Sf[facei]/magSf[facei]);
            const vector SfGamma(cmptMultiply(Sf[facei], g[facei]));

            sn[facei] = SfGamma & n;
            corr[facei] = SfGamma - sn[facei]*n;

            tangential =
                tangential
             || mag(corr[facei]) > nonOrthCorrection::tolerance*mag(sn[facei]);
        }
    };

    splitFaces
    (
        mesh.Sf(),
        mesh.magSf(),
        gamma,
        SfGammaSn.ref().primitiveFieldRef(),
        SfGammaCorr.ref().primitiveFieldRef()
    );

    surfaceScalarField::Boundary& snBf = SfGammaSn.ref().boundaryFieldRef();
    surfaceVectorField::Boundary& corrBf =
        SfGammaCorr.ref().boundaryFieldRef();
    forAll(snBf, patchi)
    {
        splitFaces
        (
            mesh.Sf().boundaryField()[patchi],
            mesh.magSf().boundaryField()[patchi],
            gamma.boundaryField()[patchi],
            snBf[patchi],
            corrBf[patchi]
        );
    }

    return returnReduce(tangential, orOp<bool>());
}


template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvsPatchField, Foam::surfaceMesh>>
Foam::fv::diagonalLaplacianScheme<Type>::gammaSnGradCorr
(
    const surfaceVectorField& SfGammaCorr,
    const GeometricField<Type, fvPatchField, volMesh>& vf
) const
{
    const fvMesh& mesh = this->mesh();

    tmp<GeometricField<Type, fvsPatchField, surfaceMesh>> tcorr
    (
        new GeometricField<Type, fvsPatchField, surfaceMesh>
        (
            IOobject
            (
                "gammaSnGradCorr(" + vf.name() + ')',
                vf.instance(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh,
            SfGammaCorr.dimensions()
           *vf.dimensions()*mesh.deltaCoeffs().dimensions()
        )
    );
    tcorr.ref().oriented() = SfGammaCorr.oriented();

    for (direction cmpt = 0; cmpt < pTraits<Type>::nComponents; ++cmpt)
    {
        tcorr.ref().replace
        (
            cmpt,
            fvc::dotInterpolate(SfGammaCorr, fvc::grad(vf.component(cmpt)))
        );
    }

    return tcorr;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
Foam::tmp<Foam::fvMatrix<Type>>
Foam::fv::diagonalLaplacianScheme<Type>::fvmLaplacian
(
    const GeometricField<vector, fvsPatchField, surfaceMesh>& gamma,
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    const fvMesh& mesh = this->mesh();

    tmp<surfaceScalarField> SfGammaSn;
    tmp<surfaceVectorField> SfGammaCorr;
    const bool tangential = split(gamma, SfGammaSn, SfGammaCorr);

    tmp<fvMatrix<Type>> tfvm =
        gaussLaplacianScheme<Type, scalar>::fvmLaplacianUncorrected
        (
            SfGammaSn(),
            this->tsnGradScheme_().deltaCoeffs(vf),
            vf
        );
    fvMatrix<Type>& fvm = tfvm.ref();

    // The explicit parts, the tangential one and the non-orthogonal
    // correction, where they are more than round-off on some face (a box
    // with a diagonal permeability has neither)
    const bool corrected = nonOrthCorrection::corrected(this->tsnGradScheme_());
    if (!tangential && !corrected)
    {
        return tfvm;
    }

    tmp<GeometricField<Type, fvsPatchField, surfaceMesh>> tfaceFluxCorrection;

    if (tangential)
    {
        tfaceFluxCorrection = gammaSnGradCorr(SfGammaCorr(), vf);
    }

    if (corrected && tangential)
    {
        tfaceFluxCorrection.ref() +=
            SfGammaSn()*this->tsnGradScheme_().correction(vf);
    }
    else if (corrected)
    {
        tfaceFluxCorrection = SfGammaSn()*this->tsnGradScheme_().correction(vf);
    }

    fvm.source() -=
        mesh.V()*fvc::div(tfaceFluxCorrection())().primitiveField();

    if (mesh.fluxRequired(vf.name()))
    {
        fvm.faceFluxCorrectionPtr() = tfaceFluxCorrection.ptr();
    }

    return tfvm;
}


template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>
Foam::fv::diagonalLaplacianScheme<Type>::fvcLaplacian
(
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    const fvMesh& mesh = this->mesh();

    tmp<GeometricField<Type, fvPatchField, volMesh>> tLaplacian
    (
        fvc::div(this->tsnGradScheme_().snGrad(vf)*mesh.magSf())
    );
    tLaplacian.ref().rename("laplacian(" + vf.name() + ')');

    return tLaplacian;
}


template<class Type>
Foam::tmp<Foam::GeometricField<Type, Foam::fvPatchField, Foam::volMesh>>
Foam::fv::diagonalLaplacianScheme<Type>::fvcLaplacian
(
    const GeometricField<vector, fvsPatchField, surfaceMesh>& gamma,
    const GeometricField<Type, fvPatchField, volMesh>& vf
)
{
    tmp<surfaceScalarField> SfGammaSn;
    tmp<surfaceVectorField> SfGammaCorr;
    split(gamma, SfGammaSn, SfGammaCorr);

    tmp<GeometricField<Type, fvPatchField, volMesh>> tLaplacian
    (
        fvc::div
        (
            SfGammaSn()*this->tsnGradScheme_().snGrad(vf)
          + gammaSnGradCorr(SfGammaCorr(), vf)
        )
    );
    tLaplacian.ref().rename
    (
        "laplacian(" + gamma.name() + ',' + vf.name() + ')'
    );

    return tLaplacian;
}


// * * * * * * * * * * * * * * * Instantiation * * * * * * * * * * * * * * * //

typedef Foam::fv::diagonalLaplacianScheme<Foam::scalar>
    diagonalLaplacianSchemescalar;
defineNamedTemplateTypeNameAndDebug(diagonalLaplacianSchemescalar, 0);

namespace Foam
{
namespace fv
{
    // OpenFOAM has no selection table for a vector diffusivity: define it
    typedef laplacianScheme<scalar, vector> laplacianSchemescalarvector;
    defineTemplateRunTimeSelectionTable(laplacianSchemescalarvector, Istream);

    laplacianScheme<scalar, vector>::
        addIstreamConstructorToTable<diagonalLaplacianScheme<scalar>>
        addDiagonalLaplacianSchemescalarIstreamConstructorToTable_;
}
}


// ************************************************************************* //
