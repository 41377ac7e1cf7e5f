/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::SwameeJainTab

Description
    Pipe friction on a set of cells with the Swamee friction law (see
    SwameeJain), applied as a force linearised between the two points of a
    0.1 m/s speed grid that bracket a relaxed speed of each cell.

    The friction force per unit volume F(u) = f rho u^2/(2D) is replaced by
    the secant k0 + k1 u through F(u_lo) and F(u_hi): the slope k1 is the
    implicit sink coefficient, the intercept k0 an explicit source along the
    cell's velocity. The relaxed speed e <- e/2 + |U|/2 (at least 1e-4 m/s)
    is carried from one correct() to the next.

Usage
    Example of an fvModels entry:
    \verbatim
    pipeFriction
    {
        type            SwameeJainTab;
        selectionMode   all;
        rho             rho;
        mu              mu;
        U               U;
        roughness       4.5e-5;
    }
    \endverbatim

SourceFiles
    SwameeJainTab.C

\*---------------------------------------------------------------------------*/

#ifndef SwameeJainTab_H
#define SwameeJainTab_H

#include "cellSetFriction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                        Class SwameeJainTab Declaration
\*---------------------------------------------------------------------------*/

class SwameeJainTab
:
    public cellSetFriction
{
    // Private Data

        //- Absolute wall roughness [m]
        const scalar roughness_;

        //- Explicit source per selected cell, cell volume included [N]
        vectorField Su_;

        //- Relaxed speed per selected cell [m/s]
        scalarField magURelaxed_;


    // Private Member Functions

        //- Follow a change of the cell selection
        virtual void mapCells(const labelList& oldPositions);

        //- Add the implicit and the explicit parts
        virtual void addSink
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("SwameeJainTab");


    // Constructors

        //- Construct from components
        SwameeJainTab
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~SwameeJainTab() = default;


    // Member Functions

        // Access

            //- Explicit source per selected cell [N]
            const vectorField& Su() const
            {
                return Su_;
            }

            //- Relaxed speed per selected cell [m/s]
            const scalarField& magURelaxed() const
            {
                return magURelaxed_;
            }


        // Evaluation

            //- Relax the speeds and recompute the linearised force
            virtual void correct();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
