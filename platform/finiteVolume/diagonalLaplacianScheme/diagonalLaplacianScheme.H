/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::diagonalLaplacianScheme

Description
    Gauss Laplacian scheme for a diffusivity that is a diagonal tensor held
    as a vector (its x, y and z entries): laplacian(gamma, vf) with gamma a
    surfaceVectorField or volVectorField.

    Per face the diffusivity acts as the tensor diag(gamma): the face-normal
    part (Sf & diag(gamma) & Sf)/|Sf| is implicit, the tangential part and
    the non-orthogonal correction of the snGrad scheme are explicit, as in
    OpenFOAM's Gauss scheme for a tensor diffusivity. An explicit part that
    is round-off on every face (off the normal by at most
    nonOrthCorrection::tolerance, as on a box with its axes along the
    permeability's) is left out, gradient and all. With fluxRequired on the
    field the matrix carries its face-flux correction, if any, so that
    flux() is the face flux of the whole term.

    It is selected under the name "Gauss" (the scalar, symmTensor and tensor
    diffusivities keep OpenFOAM's own schemes):
    \verbatim
    laplacianSchemes
    {
        default             Gauss linear corrected;
        laplacian(rAUVf,p_rgh) Gauss linear corrected;
    }
    \endverbatim

SourceFiles
    diagonalLaplacianScheme.C

\*---------------------------------------------------------------------------*/

#ifndef diagonalLaplacianScheme_H
#define diagonalLaplacianScheme_H

#include "laplacianScheme.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                  Class diagonalLaplacianScheme Declaration
\*---------------------------------------------------------------------------*/

template<class Type>
class diagonalLaplacianScheme
:
    public laplacianScheme<Type, vector>
{
    // Private Member Functions

        //- Face-normal and tangential parts of Sf & diag(gamma); whether
        //  the tangential part is anywhere more than round-off (off the
        //  normal by more than nonOrthCorrection::tolerance)
        bool split
        (
            const surfaceVectorField& gamma,
            tmp<surfaceScalarField>& SfGammaSn,
            tmp<surfaceVectorField>& SfGammaCorr
        ) const;

        //- Explicit face flux of the tangential part
        tmp<GeometricField<Type, fvsPatchField, surfaceMesh>> gammaSnGradCorr
        (
            const surfaceVectorField& SfGammaCorr,
            const GeometricField<Type, fvPatchField, volMesh>& vf
        ) const;


public:

    //- Runtime type information
    TypeName("Gauss");


    // Constructors

        //- Construct from mesh and scheme data
        diagonalLaplacianScheme(const fvMesh& mesh, Istream& is)
        :
            laplacianScheme<Type, vector>(mesh, is)
        {}

        //- No copy construct
        diagonalLaplacianScheme(const diagonalLaplacianScheme&) = delete;

        //- No copy assignment
        void operator=(const diagonalLaplacianScheme&) = delete;


    //- Destructor
    virtual ~diagonalLaplacianScheme() = default;


    // Member Functions

        virtual tmp<fvMatrix<Type>> fvmLaplacian
        (
            const GeometricField<vector, fvsPatchField, surfaceMesh>& gamma,
            const GeometricField<Type, fvPatchField, volMesh>& vf
        );

        using laplacianScheme<Type, vector>::fvmLaplacian;

        virtual tmp<GeometricField<Type, fvPatchField, volMesh>> fvcLaplacian
        (
            const GeometricField<Type, fvPatchField, volMesh>& vf
        );

        virtual tmp<GeometricField<Type, fvPatchField, volMesh>> fvcLaplacian
        (
            const GeometricField<vector, fvsPatchField, surfaceMesh>& gamma,
            const GeometricField<Type, fvPatchField, volMesh>& vf
        );

        using laplacianScheme<Type, vector>::fvcLaplacian;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
