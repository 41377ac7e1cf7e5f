/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::ptube1

Description
    Pressure drop of a production tubing string from a tubing-performance
    table (Foam::ptube1Table), applied as a momentum sink on the cells of
    the cell zone named like the model.

    The total rate is the flux through the face zone of the same name (over
    all processors) divided by the sector fraction "angTotal"/360. The rate
    carried from call to call moves by at most 10 % per call towards the
    measured rate and counts as settled within 4 %. Unsettled, the table's
    pressure drop at the carried rate is applied as a secant coefficient;
    settled, it is linearised between 0.99 and 1.01 times the rate (with an
    explicit part in the phase form of addSup). The pressure drop is shared
    equally by the cells of the whole cell zone (over all processors).

    The tubing cross-section of a cell is pi/4 D^2 with D = 1/invD, the
    field "invD" read from the start time (Foam::fv::invDField).

Usage
    \verbatim
    tubing
    {
        type        ptube1;
        phi         phi;
        U           U;
        UNames      (U);        // optional; default the field of "U"
        Bo          1.0;        // optional, > 0
        LIQ0        0.0552;     // optional initial rate, m3/s, > 0
        WCUT0       0;          // optional
        GOR0        100;
        LFG0        0;
        WHP0        1e6;
        angTotal    360;        // sector angle of the mesh, degrees
        tubingTable { ... }     // or a file name, see ptube1Table
    }
    \endverbatim

SourceFiles
    ptube1.C

\*---------------------------------------------------------------------------*/

#ifndef ptube1_H
#define ptube1_H

#include "faceZoneDevice.H"
#include "cellZone.H"
#include "ptube1Table.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                            Class ptube1 Declaration
\*---------------------------------------------------------------------------*/

class ptube1
:
    public faceZoneDevice
{
    // Private Data

        //- The tubing cells
        const cellZone& cellZone_;

        //- Face-flux field
        word phiName_;

        //- Velocity field of the settled laws
        word UName_;

        //- Formation volume factor
        scalar Bo_;

        //- Limited total rate, carried from call to call
        scalar rate_;

        //- Water cut for the table
        scalar WCUT0_;

        //- Gas-oil ratio for the table
        scalar GOR0_;

        //- Lift gas for the table
        scalar LFG0_;

        //- Wellhead pressure for the table
        scalar WHP0_;

        //- Fraction of the full well that the mesh holds
        scalar sectorFraction_;

        //- Explicit coefficient per tubing cell
        scalarField SpExplicit_;

        //- Inverse tubing cross-section per tubing cell
        scalarField invPipeArea_;

        //- Tubing length per tubing cell
        scalarField cellLength_;

        //- Number of tubing cells over all processors
        label nCellsTotal_;

        //- Whether the last rate was unsettled
        bool unsettled_;

        //- The tubing table
        ptube1Table table_;


    // Private Member Functions

        //- Add the explicit part in the phase form
        virtual void addDeviceTerms
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("ptube1");


    // Constructors

        //- Construct from components
        ptube1
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~ptube1() = default;


    // Member Functions

        //- The carried rate
        scalar rate() const
        {
            return rate_;
        }

        //- Whether the last correct found the rate unsettled
        bool unsettled() const
        {
            return unsettled_;
        }

        //- Explicit coefficients of the last correct
        const scalarField& SpExplicit() const
        {
            return SpExplicit_;
        }

        //- Recompute the rate and the coefficients
        virtual void correct();

        //- Read the coefficients
        virtual void readCoeffs();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
