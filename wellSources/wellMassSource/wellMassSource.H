/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::wellMassSource

Description
    Near-well source model of a well region. It turns its sources table,
    one scalar field per key with one entry per cell of its cell set, into
    sources of the region's equations:

    - the density field of every moving phase takes the phase's mass rate
      (kg/s, positive into the region) semi-implicitly,
          S (pw rho/rho0 - pwRef)/dp,
      which is S at the assembly density while dp = pw - pwRef;
    - a species field of a moving phase that "fieldValues" lists moves
      with the phase's mass source: in at the mass fraction of its own
      table entry, out at the cell's own fraction;
    - any other field of a moving phase that "fieldValues" lists takes the
      phase rate times the prescribed value at the current time.

    The table has, in order of creation, the keys "pwRef", "pw", "dp", then
    each moving phase followed by the species fields of a phase that is not
    pure, all zero at construction. The model computes no rates: its well
    solver finds it in the registry under "wellMassSource.<entry name>" and
    writes the rates and pressures through sourcesRef(). The model's own
    correct() only sets "pw" to the region's p_rgh at each cell.

    An entry whose "dp" is zero (as right after construction) gives no
    density source. The cell set must keep its number of cells: the table
    is sized by it.

Usage
    Example of an fvModels entry of a well region:
    \verbatim
    nearWell
    {
        type            wellMassSource;
        selectionMode   cellZone;
        cellZone        nearWell;

        fieldValues
        {
            U.oil       (0 0 0);
            T.oil       350;
        }
    }
    \endverbatim

SourceFiles
    wellMassSource.C
    wellMassSourceTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef wellMassSource_H
#define wellMassSource_H

#include "fvModel.H"
#include "regIOobject.H"
#include "fvCellSet.H"
#include "nearWellSource.H"
#include "phaseSystem.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class wellMassSource Declaration
\*---------------------------------------------------------------------------*/

class wellMassSource
:
    public fvModel,
    public regIOobject
{
public:

    // Public Typedefs

        //- The sources table: per-cell fields by key
        typedef HashPtrTable<scalarField> sourcesTable;


protected:

    // Protected Data

        //- The near-well cells
        fvCellSet set_;

        //- The phase system of the mesh
        const phaseSystem& fluid_;

        //- Prescribed values of fields by field name
        nearWellSource::fieldValueTable fieldValues_;

        //- Density field of each moving phase, by phase name
        HashPtrTable<word> sourceFieldNames_;

        //- The sources table
        sourcesTable sources_;


    // Protected Member Functions

        //- Read the coefficients
        void readCoeffs();

        //- Stop when the cell set no longer matches the table's length
        void checkCells() const;

        //- Warn that a field of a moving phase gets no source
        void warnNoValue(const word& fieldName) const;

        //- Source of a scalar equation
        virtual void addSupType
        (
            fvMatrix<scalar>& eqn,
            const word& fieldName
        ) const;

        //- Source of a species field, whose species mass rates into the
        //  region are Sy: it moves with its phase (see
        //  nearWellSource::addSpeciesSource)
        void addSpeciesSource
        (
            fvMatrix<scalar>& eqn,
            const word& fieldName,
            const UList<scalar>& Sy
        ) const;

        //- Phase rate times the field's prescribed value
        template<class Type>
        void addGeneralSupType
        (
            fvMatrix<Type>& eqn,
            const word& fieldName
        ) const;


        //- Construct registered under the group name of the given type
        //  name and the model's name
        wellMassSource
        (
            const word& registeredType,
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


public:

    //- Runtime type information
    TypeName("wellMassSource");


    // Constructors

        //- Construct from components
        wellMassSource
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        wellMassSource(const wellMassSource&) = delete;

        //- No copy assignment
        void operator=(const wellMassSource&) = delete;


    //- Destructor
    virtual ~wellMassSource() = default;


    // Member Functions

        //- Name of the model (its fvModels entry)
        using fvModel::name;

        // Access

            //- The sources table
            const sourcesTable& sources() const
            {
                return sources_;
            }

            //- The sources table, for its writers
            sourcesTable& sourcesRef()
            {
                return sources_;
            }

            //- The cells: entry i of every table field belongs to cell i
            const labelList& cells() const
            {
                return set_.cells();
            }

        // Checks

            //- The fields listed in "fieldValues"
            virtual wordList addSupFields() const;

            //- Whether the model adds a source to the field
            virtual bool addsSupToField(const word& fieldName) const;


        // Sources

            declareFvModelAddSup(scalar)
            declareFvModelAddSup(vector)
            declareFvModelAddSup(sphericalTensor)
            declareFvModelAddSup(symmTensor)
            declareFvModelAddSup(tensor)


        // Mesh changes

            //- Update the cell set for a change of the mesh topology
            virtual void updateMesh(const mapPolyMesh&);


        // Evaluation

            //- Set "pw" to p_rgh at the cells
            virtual void correct();


        // IO

            //- Read a new dictionary entry
            virtual bool read(const dictionary& dict);

            //- Nothing is written
            virtual bool writeData(Ostream& os) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "wellMassSourceTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
