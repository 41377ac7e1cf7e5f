/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Namespace
    Foam::fv::nearWellSource

Description
    The source scheme shared by the near-well source models and the
    bottom-hole-pressure producer: a phase mass rate S per cell becomes

    - on the phase's density field rho, the semi-implicit source
          S (pw rho/rho0 - pwRef)/dp
      with rho0 the density at assembly: S (pw - pwRef)/dp at rho0, which
      is S itself while dp = pw - pwRef;
    - on a species field of the phase, the species mass rate that moves
      with the phase's rate of the density source: in at the entry's
      composition, out at the cell's own;
    - on another field of the phase, S times a prescribed value v.

    The matrix is the fvModels source matrix of the field: per cell it
    stands for diag*psi - source, so adding X to the source removes X.

    A cell whose dp is zero gets no density source: its rate has not been
    given a pressure difference yet (a model right after construction).

    The helper defineNearWellAddSup defines the three addSup forms of one
    field type (declared by declareFvModelAddSup), all calling one member.

SourceFiles
    nearWellSource.C
    nearWellSourceTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef nearWellSource_H
#define nearWellSource_H

#include "fvMatricesFwd.H"
#include "volFieldsFwd.H"
#include "HashPtrTable.H"
#include "unknownTypeFunction1.H"
#include "scalarField.H"
#include "labelList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
    class phaseSystem;
}

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
namespace nearWellSource
{

//- Field values by field name
typedef HashPtrTable<unknownTypeFunction1> fieldValueTable;

//- What a model makes of a field, by its name
enum class fieldKind
{
    noPhase,    //!< not a field of a moving phase: no source, no message
    density,    //!< the density field of its phase
    listed,     //!< listed in "fieldValues"
    unlisted    //!< another field of a moving phase
};

//- The registry name of the density field of every moving phase, by
//  phase name
void densityFieldNames
(
    const phaseSystem& fluid,
    HashPtrTable<word>& names
);

//- What the field is, from its group (the phase) and the tables
fieldKind classify
(
    const word& fieldName,
    const HashPtrTable<word>& densityNames,
    const fieldValueTable& fieldValues
);

//- Replace the table by one function per entry of the sub-dictionary
//  "fieldValues" of dict (required)
void readFieldValues(const dictionary& dict, fieldValueTable& fieldValues);

//- The pressure p_rgh of the mesh of an equation
const volScalarField& pressure(const fvMatrix<scalar>& eqn);

//- Add the density source S (pw rho/rho0 - pwRef)/dp of the entries to
//  the cells, pw the cell's p_rgh as the equation is assembled: at the
//  pressure of the entries' rates it is S, and the pressure equation that
//  takes it finds the source linear in p_rgh about the p_rgh it is
//  assembled at (which its start recomputes with the mixture density);
//  entries with dp = 0 add nothing
void addDensitySource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& pwRef,
    const UList<scalar>& dp
);

//- Add the source of a species field of the phase whose density source
//  the entries give (addDensitySource): every species moves with the
//  phase's mass rate at the assembly density, m = S (pw - pwRef)/dp, pw
//  the cell's p_rgh. Where
//  m enters the cell, the species enters at the entry's species mass rate
//  Sy scaled as the phase's, Sy (pw - pwRef)/dp; where m leaves it, the
//  species leaves at the cell's own mass fraction, implicitly. Entries
//  with dp = 0 add nothing
void addSpeciesSource
(
    fvMatrix<scalar>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const UList<scalar>& pwRef,
    const UList<scalar>& dp,
    const UList<scalar>& Sy
);

//- Add the physical source S*v of every entry to its cell
template<class Type>
void addValueSource
(
    fvMatrix<Type>& eqn,
    const labelUList& cells,
    const UList<scalar>& S,
    const Type& v
);

} // End namespace nearWellSource
} // End namespace fv
} // End namespace Foam


// * * * * * * * * * * * * * * * * * Macros  * * * * * * * * * * * * * * * * //

//- Define the three addSup forms of a field type of Foam::fv::Model; all
//  call Member(eqn, fieldName) and ignore the fraction and the density
#define defineNearWellAddSup(Model, Type, Member)                              \
    void Foam::fv::Model::addSup                                               \
    (                                                                          \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        Member(eqn, fieldName);                                                \
    }                                                                          \
                                                                               \
    void Foam::fv::Model::addSup                                               \
    (                                                                          \
        const volScalarField&,                                                 \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        Member(eqn, fieldName);                                                \
    }                                                                          \
                                                                               \
    void Foam::fv::Model::addSup                                               \
    (                                                                          \
        const volScalarField&,                                                 \
        const volScalarField&,                                                 \
        fvMatrix<Type>& eqn,                                                   \
        const word& fieldName                                                  \
    ) const                                                                    \
    {                                                                          \
        Member(eqn, fieldName);                                                \
    }


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "nearWellSourceTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
