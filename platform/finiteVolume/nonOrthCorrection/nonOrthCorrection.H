/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::nonOrthCorrection

Description
    Whether the non-orthogonal correction of a face-normal gradient is
    negligible on a mesh: whether every face's correction vector (the
    mesh's nonOrthCorrectionVectors, the coupled patches' included; the
    tangent of the angle between the face normal and the line joining the
    cell centres) is at most tolerance (1e-12) on every processor. On a box
    of blockMesh they are the round-off of its cell centres (up to 4e-14 on
    the benchmarks' boxes). Kept with the mesh, found again after its
    points move.

    OpenFOAM's "corrected" scheme adds to the difference of the two cells
    the gradient of the field interpolated to the faces and dotted with
    those vectors, which on such a mesh costs more than the rest of the
    term and changes it by round-off: snGrad here evaluates the scheme
    without it, and corrected(scheme) tells a Laplacian the same.

SourceFiles
    nonOrthCorrection.C

\*---------------------------------------------------------------------------*/

#ifndef nonOrthCorrection_H
#define nonOrthCorrection_H

#include "MeshObject.H"
#include "fvMesh.H"
#include "surfaceFields.H"
#include "snGradScheme.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class nonOrthCorrection Declaration
\*---------------------------------------------------------------------------*/

class nonOrthCorrection
:
    public MeshObject<fvMesh, MoveableMeshObject, nonOrthCorrection>
{
    // Private Data

        //- Whether negligible_ holds for the mesh's current points
        mutable bool known_;

        //- Whether every correction vector is within tolerance
        mutable bool negligible_;


public:

    //- Runtime type information
    TypeName("nonOrthCorrection");

    //- The largest correction vector, and the largest angle of a
    //  diffusivity's flux off the face normal (tangent), taken as round-off
    static const scalar tolerance;


    // Constructors

        //- Construct for a mesh
        explicit nonOrthCorrection(const fvMesh& mesh);


    //- Destructor
    virtual ~nonOrthCorrection() = default;


    // Member Functions

        //- Whether every correction vector of the mesh is within tolerance
        //  (collective: every processor asks at the same point)
        bool negligible() const;

        //- Whether a scheme adds a correction that is not negligible on
        //  its mesh
        template<class Type>
        static bool corrected(const fv::snGradScheme<Type>& scheme);

        //- The face-normal gradient of vf by its scheme, as fvc::snGrad
        template<class Type>
        static tmp<GeometricField<Type, fvsPatchField, surfaceMesh>> snGrad
        (
            const GeometricField<Type, fvPatchField, volMesh>& vf
        );

        //- The points moved: find out again when asked
        virtual bool movePoints();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "nonOrthCorrectionTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
