/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::faceZoneSource

Description
    Prescribed pressure loss across a face zone, given as a curve "dp" of
    the pressure drop (Pa) against the face speed (m/s).

    For every zone face the curve is linearised through its values at
    0.999 U and U, with U = max(|phi|/|Sf|, 1e-4) the face speed, and
    applied on the master cell over the device length L: the slope as an
    implicit coefficient and the value of the line at zero speed as an
    explicit force against the face normal, both times V/L. At the face
    speed the two together give the force dp(U) V/L along -n, the pressure
    drop times the face area for a cell as thick as twice its distance to
    the face.

    L is taken over the whole zone on all processors.

Usage
    \verbatim
    screen1
    {
        type        faceZoneSource;
        dp          table ((0 0) (1 500) (2 2000));
        rho         rho;
        mu          mu;
        phi         phi;
        UNames      (U);        // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    faceZoneSource.C

\*---------------------------------------------------------------------------*/

#ifndef faceZoneSource_H
#define faceZoneSource_H

#include "faceZoneDevice.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class faceZoneSource Declaration
\*---------------------------------------------------------------------------*/

class faceZoneSource
:
    public faceZoneDevice
{
    // Private Data

        //- Density field (read, not used by the law)
        word rhoName_;

        //- Viscosity field (read, not used by the law)
        word muName_;

        //- Face-flux field
        word phiName_;

        //- Pressure drop against the face speed
        autoPtr<Function1<scalar>> dpCurve_;

        //- Explicit part per master cell, along the face normal, times V/L
        vectorField Su_;

        //- Device length
        scalar L_;


    // Private Member Functions

        //- Stop when the curve gives a pressure gain at the face speed
        void checkDrop(const scalar dp, const scalar speed) const;

        //- Add the explicit part
        virtual void addDeviceTerms
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("faceZoneSource");


    // Constructors

        //- Construct from components
        faceZoneSource
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~faceZoneSource() = default;


    // Member Functions

        //- Explicit parts of the last correct
        const vectorField& Su() const
        {
            return Su_;
        }

        //- Recompute the linearised loss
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
