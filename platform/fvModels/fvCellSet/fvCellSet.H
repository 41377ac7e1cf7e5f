/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fvCellSet

Description
    A selection of the cells of a mesh, read from a model's coefficients.

Usage
    \table
        Property      | Description                         | Required
        selectionMode | all, cellZone, cellSet or points    | yes
        cellZone      | name of the cell zone (cellZone)    | cellZone
        cellSet       | name of the cell set (cellSet)      | cellSet
        points        | list of points (points)             | points
    \endtable

    In points mode every point selects the cell that contains it, in the
    order of the list, each cell once; a point outside the mesh is an error.

SourceFiles
    fvCellSet.C

\*---------------------------------------------------------------------------*/

#ifndef fvCellSet_H
#define fvCellSet_H

#include "fvMesh.H"
#include "volMesh.H"
#include "Enum.H"
#include "pointField.H"
#include "labelList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class mapPolyMesh;

/*---------------------------------------------------------------------------*\
                          Class fvCellSet Declaration
\*---------------------------------------------------------------------------*/

class fvCellSet
{
public:

    //- Ways of selecting the cells
    enum class selectionModeType
    {
        all,
        cellZone,
        cellSet,
        points
    };

    //- Names of the selection modes
    static const Enum<selectionModeType> selectionModeTypeNames_;


private:

    // Private Data

        //- Reference to the mesh
        const fvMesh& mesh_;

        //- How the cells are selected
        selectionModeType selectionMode_;

        //- Name of the cell zone or cell set
        word cellSetName_;

        //- Points of the points mode
        pointField points_;

        //- The selected cells
        labelList cells_;

        //- Sum of the volumes of the selected cells over all processors
        scalar V_;


    // Private Member Functions

        //- Select the cells
        void setCells();

        //- Sum the volume of the selected cells
        void setV();


public:

    // Constructors

        //- Construct from the mesh and a coefficient dictionary
        fvCellSet(const fvMesh& mesh, const dictionary& dict);


    // Member Functions

        // Access

            const fvMesh& mesh() const
            {
                return mesh_;
            }

            selectionModeType selectionMode() const
            {
                return selectionMode_;
            }

            //- Name of the cell zone or cell set
            const word& cellSetName() const
            {
                return cellSetName_;
            }

            //- Total volume of the selected cells (all processors)
            scalar V() const
            {
                return V_;
            }

            //- The selected cells of this processor
            const labelList& cells() const
            {
                return cells_;
            }


        // Mesh changes

            //- Update the volume after mesh motion
            void movePoints();

            //- Select the cells of the changed mesh again
            void updateMesh(const mapPolyMesh&);


        // IO

            //- Read the selection and select the cells again
            bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
