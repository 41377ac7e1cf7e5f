/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvOptionSet

Description
    OpenFOAM v1912's finite-volume options (fv::option) of one fvModels or
    fvConstraints entry written with an OpenFOAM 9 type name and keywords.

    The entry is translated into the option or options of v1912 that do
    the same, which are then built from v1912's own selection table:

    \table
        OpenFOAM 9 type        | v1912 option             | translation
        semiImplicitSource     | <type>SemiImplicitSource | "sources" into "injectionRateSuSp" (below)
        buoyancyForce          | buoyancyForce            | "U" into "fields"
        buoyancyEnergy         | buoyancyEnergy           | "field" into "fields"
        limitTemperature       | limitTemperature         | none
        limitVelocity          | limitVelocity            | none
        fixedValueConstraint   | <type>FixedValueConstraint | "fieldValues", one option per field type
        meanVelocityForce      | meanVelocityForce        | "U" into "fields"
        patchMeanVelocityForce | patchMeanVelocityForce   | "U" into "fields"
    \endtable

    A source of semiImplicitSource, "sources { <field> { explicit <value>;
    implicit <value>; } }", becomes "injectionRateSuSp { <field> (<explicit>
    <implicit>); }" of the option of the field's type; "fieldValues" of
    fixedValueConstraint likewise. The keywords of a "<type>Coeffs"
    sub-dictionary count as the entry's own. The values of the sources and of the fixed values are constants:
    v1912 has no time-varying form of them, and one that is not constant
    is an error. A field named by a source must be registered on the mesh
    when the entry is read; its type selects the option.

SourceFiles
    fvOptionSet.C
    fvOptionSetTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef fvOptionSet_H
#define fvOptionSet_H

#include "fvOption.H"
#include "PtrList.H"
#include "fvMatricesFwd.H"
#include "DynamicList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class fvOptionSet Declaration
\*---------------------------------------------------------------------------*/

class fvOptionSet
{
    // Private Data

        //- Name of the entry
        const word name_;

        //- The options of the entry
        PtrList<fv::option> options_;

        //- The options add a source to the equation that they constrain
        bool constraintSources_;


    // Private Member Functions

        //- The dictionaries of the v1912 options of an entry
        static List<dictionary> translate
        (
            const word& type,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- The v1912 options <type>optionType of the fields of each type
        //  listed in the sub-dictionary name, with their values (the
        //  explicit and implicit parts of a source, or a fixed value) in
        //  the sub-dictionary v1912Name
        static void splitAllTypes
        (
            const dictionary& dict,
            const word& name,
            const word& v1912Name,
            const word& optionType,
            const fvMesh& mesh,
            DynamicList<dictionary>& dicts
        );

        //- The option of the fields of one type, when there are any
        template<class Type>
        static void splitByType
        (
            const dictionary& dict,
            const word& name,
            const word& v1912Name,
            const word& optionType,
            const fvMesh& mesh,
            DynamicList<dictionary>& dicts
        );

        //- The constant value of a Function1 entry; a value that varies is
        //  an error
        template<class Type>
        static Type constantValue(const dictionary& dict, const word& keyword);


public:

    // Constructors

        //- Construct from the entry of the OpenFOAM 9 type
        fvOptionSet
        (
            const word& name,
            const word& type,
            const dictionary& dict,
            const fvMesh& mesh
        );


    // Member Functions

        //- Names of the fields the options act on
        wordList fieldNames() const;

        //- Whether an option acts on the field
        bool appliesTo(const word& fieldName) const;

        //- Add the sources of the options that act on the equation's
        //  field; the alphaRhos are none, a density, or a fraction and a
        //  density
        template<class Type, class... AlphaRhos>
        void addSup
        (
            fvMatrix<Type>& eqn,
            const word& fieldName,
            const AlphaRhos&... alphaRhos
        );

        //- Constrain the equation; true when an option acted on it
        template<class Type>
        bool constrain(fvMatrix<Type>& eqn, const word& fieldName);

        //- Correct the field after its solution; true when an option acted
        //  on it
        template<class Type>
        bool correct(GeometricField<Type, fvPatchField, volMesh>& field);

        //- Re-read the entry: the options are built again
        bool read
        (
            const word& type,
            const dictionary& dict,
            const fvMesh& mesh
        );
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "fvOptionSetTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
