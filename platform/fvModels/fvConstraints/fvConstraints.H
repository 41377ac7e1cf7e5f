/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvConstraints

Description
    The finite-volume constraints of a mesh, read from the mesh's optional
    "system/fvConstraints" dictionary, one constraint per sub-dictionary
    entry, in dictionary order. One per mesh, found or created with
    fvConstraints::New(mesh).

SourceFiles
    fvConstraints.C
    fvConstraintsTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef fvConstraints_H
#define fvConstraints_H

#include "fvConstraint.H"
#include "modelDictionary.H"
#include "volFields.H"
#include "fvMatrix.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                        Class fvConstraints Declaration
\*---------------------------------------------------------------------------*/

class fvConstraints
:
    public modelDictionary<fvConstraint>
{
public:

    //- Runtime type information
    TypeName("fvConstraints");


    // Constructors

        //- Construct from the mesh, reading the dictionary if present
        explicit fvConstraints(const fvMesh& mesh);


    // Selectors

        //- The fvConstraints of the mesh, created and registered on first
        //  use
        static fvConstraints& New(const fvMesh& mesh);


    //- Destructor
    virtual ~fvConstraints() = default;


    // Member Functions

        //- Whether any constraint acts on the named field
        bool constrainsField(const word& fieldName) const;

        //- Apply every constraint that acts on the matrix's field; true
        //  when any changed it
        template<class Type>
        bool constrain(fvMatrix<Type>& eqn) const;

        //- Apply every constraint that acts on the field; true when any
        //  changed it
        template<class Type>
        bool constrain(GeometricField<Type, fvPatchField, volMesh>& field)
        const;

        //- Update for a change of the mesh topology
        void updateMesh(const mapPolyMesh& mpm);

        //- Update for mesh motion
        bool movePoints();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "fvConstraintsTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
