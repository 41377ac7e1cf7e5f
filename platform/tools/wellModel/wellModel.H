/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::wellModel

Description
    Description of a well: the reservoir cells it is connected to, the cells
    of its well region that feed each connection, and its well index.

    The connection cells are chosen with the cell-selection keywords of the
    coefficient dictionary (selectionMode points, cellZone, cellSet or all;
    with points, a list of points along the well path gives the cells in the
    order of the path).

    When the well has no region of its own (the well mesh is the reservoir
    mesh), each connection is fed by its own cell: well cell i, source index
    i and weight 1.

    With a well region, the well-side cells are the region's cells chosen by
    the sub-dictionary "wellCells" (cell-selection keywords; all cells of the
    region when absent), and the region's field "wellGeom" holds, for each
    region cell, the point of the reservoir where it lies. Well-side cell j
    feeds the reservoir cell that contains wellGeom[j], with source index j
    and its cell volume as raw weight; the connections are the reservoir
    cells so found, in the order of the well-side cells. A region field
    "Skin" adds the volume-weighted mean skin of a connection's well cells to
    the skin of the coefficients.

    In a decomposed run every well cell must lie on the processor of the
    reservoir cell that holds its point (the utility decomposeWellRegion
    decomposes a well region so); a well cell whose point lies outside the
    reservoir, or in another processor's part of it, stops the run with an
    error naming the cell. A well without any connection cell on any
    processor is an error too.

    The well index of a connection is Peaceman's for an anisotropic cell,
        WI = 2 pi sqrt(k1 k2) h/(ln(re/rw) + s)
    with k1, k2 the permeabilities across the well axis, h the cell's length
    along the axis and Peaceman's equivalent radius
        re = 0.28 sqrt(sqrt(k2/k1) d1^2 + sqrt(k1/k2) d2^2)
            /((k2/k1)^(1/4) + (k1/k2)^(1/4))
    for the cell's sizes d1, d2 across the axis. The permeabilities are the
    reciprocals of the fraction-weighted inverse permeability the caller
    gives; a connection where one of them is zero or not a number has no
    rock of that phase and gets the index 0.

Usage
    \table
        Property      | Description                          | Required | Default
        selectionMode | connection cells: all, cellZone, cellSet, points | yes |
        wellRadius    | wellbore radius rw [m]               | yes      |
        skin          | skin factor s                        | no       | 0
        wellAxis      | direction of the well: x, y or z     | no       | z
        wellCells     | well-side cells of a well region     | no       | all
    \endtable

SourceFiles
    wellModel.C

\*---------------------------------------------------------------------------*/

#ifndef wellModel_H
#define wellModel_H

#include "fvMesh.H"
#include "volFieldsFwd.H"
#include "Enum.H"
#include "scalarList.H"
#include "labelList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class wellModel Declaration
\*---------------------------------------------------------------------------*/

class wellModel
{
public:

    //- Direction of the well
    enum class axisType
    {
        x,
        y,
        z
    };

    //- Names of the directions
    static const Enum<axisType> axisTypeNames_;


private:

    // Private Data

        //- The reservoir mesh
        const fvMesh& mesh_;

        //- Wellbore radius [m]
        scalar rw_;

        //- Direction of the well
        axisType axis_;

        //- Connection cells (reservoir)
        labelList connectionCells_;

        //- Well-side cells (well region, or the reservoir without one)
        labelList wellCells_;

        //- Well-region cells of each connection
        labelListList connectionWellCells_;

        //- Sources-table indices of each connection
        labelListList connectionSourceIndices_;

        //- Raw weights of each connection
        List<scalarList> connectionWeights_;

        //- Total skin of each connection
        scalarField skin_;

        //- Cell sizes of each connection: across the axis (d1, d2) and
        //  along it (h)
        vectorField cellSizes_;


    // Private Member Functions

        //- Connections fed by the well region's cells
        void connectWellRegion
        (
            const dictionary& dict,
            const fvMesh& wellMesh,
            const scalar skin
        );

        //- Stop when a well cell's point lies in no reservoir cell of its
        //  processor: outside the reservoir, or in the part of another
        //  processor. Every processor must call it.
        void checkUnplaced
        (
            const fvMesh& wellMesh,
            const volVectorField& wellGeom,
            const labelUList& unplaced
        ) const;

        //- Sizes of the bounding box of a reservoir cell, as (d1, d2, h)
        vector cellSizes(const label celli) const;


public:

    //- Runtime type information
    TypeName("wellModel");


    // Static Member Functions

        //- Peaceman's equivalent radius of an anisotropic cell
        static scalar equivalentRadius
        (
            const scalar d1,
            const scalar d2,
            const scalar k1,
            const scalar k2
        );


    // Constructors

        //- Construct from the coefficients, the reservoir mesh and the
        //  well-region mesh (the reservoir mesh when the well has no
        //  region)
        wellModel
        (
            const dictionary& dict,
            const fvMesh& mesh,
            const fvMesh& wellMesh
        );

        //- No copy construct
        wellModel(const wellModel&) = delete;

        //- No copy assignment
        void operator=(const wellModel&) = delete;


    // Selectors

        static autoPtr<wellModel> New
        (
            const dictionary& dict,
            const fvMesh& mesh,
            const fvMesh& wellMesh
        );


    //- Destructor
    virtual ~wellModel() = default;


    // Member Functions

        //- Connection cells of the reservoir
        const labelList& connectionCells() const
        {
            return connectionCells_;
        }

        //- Well-side cells
        const labelList& wellCells() const
        {
            return wellCells_;
        }

        //- Well-region cells of each connection
        const labelListList& connectionWellCells() const
        {
            return connectionWellCells_;
        }

        //- Sources-table indices of each connection
        const labelListList& connectionSourceIndices() const
        {
            return connectionSourceIndices_;
        }

        //- Raw (not normalised) weights of each connection
        const List<scalarList>& connectionWeights() const
        {
            return connectionWeights_;
        }

        //- Wellbore radius [m]
        scalar wellRadius() const
        {
            return rw_;
        }

        //- Total skin of each connection
        const scalarField& skin() const
        {
            return skin_;
        }

        //- Well index [m3] of each connection from the fraction-weighted
        //  diagonal inverse permeability [1/m2] of one rock phase in the
        //  connection cells
        tmp<scalarField> wellIndex(const UList<vector>& invKw) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
