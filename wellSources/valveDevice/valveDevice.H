/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::valveDevice

Description
    Base of the valve models on a face zone: the aspect-ratio correction
    factor of the first master cell and the cancellation of the momentum
    convection in the cells around the valve.

    Correction factor: with m the first master cell of the zone and z the
    zone's first face, the parallel face is the last internal non-zone face
    of m whose normal lies within 60 degrees of z's (it gives the valve
    length L, the distance between the two face centres, and its area
    Apar); the side face is the first face of m on a patch other than
    "symm0" and "symm1" (W = twice its distance to the cell centre, Ab its
    area). With x = (Apar/W) L/Ab,

        corrFactor = 1/(1 - 1.1015946166691193 (x - 1)^1.7817365702055086),

    1 for a box-shaped cell. x must lie in [1, 1.947142): below 1 and
    beyond the pole the factor is undefined and the run stops.

    Convection discount: the discounted addSup forms add the rows of the
    convection matrix fvm::div(flux, U) of the slave cells, the cells
    beyond the last slave cell and the master cells to the source matrix,
    which cancels the convection of those rows in an equation that uses the
    same flux, field and scheme. Flux and field: "phi" and "U" of the model
    in the plain form, "rhoPhi" and "U" with a density, and the phase's
    "alphaRhoPhi" and the first of "UNames" in the phase form.

    The valve needs its first master cell and the cells around the zone on
    one processor: a decomposed case whose decomposition splits the zone or
    puts a processor boundary on those cells stops with an error.

SourceFiles
    valveDevice.C

\*---------------------------------------------------------------------------*/

#ifndef valveDevice_H
#define valveDevice_H

#include "faceZoneDevice.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                         Class valveDevice Declaration
\*---------------------------------------------------------------------------*/

class valveDevice
:
    public faceZoneDevice
{
protected:

    // Protected Data

        //- Valve length
        scalar L_;

        //- Aspect-ratio correction factor
        scalar corrFactor_;

        //- Cells whose convection is cancelled
        labelList discountCells_;


    // Protected Member Functions

        //- Whether this processor holds the valve
        bool holdsValve() const
        {
            return !cells_.empty();
        }

        //- Stop when a face of one of the cells lies on a processor
        //  boundary
        void checkNoProcessorFaces(const labelUList& cells) const;

        //- Stop when the zone is split over processors or a processor
        //  boundary touches the first master cell or the first or last
        //  slave cell (collective)
        void checkValveCells() const;

        //- Valve length and correction factor of the first master cell
        void calcCorrFactor();

        //- The cells whose convection is cancelled
        void getDiscountCellLabels();

        //- Add the convection rows of the discount cells to eqn
        void discountAdvective
        (
            fvMatrix<vector>& eqn,
            const fvMatrix<vector>& convection
        ) const;

        //- Assemble the convection of the form and cancel it
        void addDiscount
        (
            fvMatrix<vector>& eqn,
            const sourceForm form,
            const word& phiName,
            const word& UName
        ) const;


public:

    //- Runtime type information
    TypeName("valveDevice");


    // Constructors

        //- Construct from components
        valveDevice
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~valveDevice() = default;


    // Member Functions

        //- Valve length
        scalar L() const
        {
            return L_;
        }

        //- Correction factor
        scalar corrFactor() const
        {
            return corrFactor_;
        }

        //- Cells whose convection is cancelled
        const labelList& discountCells() const
        {
            return discountCells_;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
