/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::CvTabulated

Description
    Valve with a flow coefficient Cv(t) on a face zone: the pressure drop

        dp = (rho/rhoRef) (Q/Cv)^2,

    with Q the signed volumetric flow through the zone, applied over the
    valve length and corrected for the shape of the first master cell
    (Foam::fv::valveDevice) as an implicit sink on the master cells:

        Sp = rho/(max(|U|, 1e-12) L rhoRef corrFactor) (Q/Cv)^2 V

    with the density and speed of each master cell. Around the valve the
    convection of the momentum equation is cancelled. A Cv that is not
    positive (a closed valve) stops the run.

Usage
    \verbatim
    valve1
    {
        type        CvTabulated;
        Cv          table ((0 1e-3) (100 2e-3));
        rho         rho;
        phi         phi;
        rhoRef      1000;
        U           U;
        UNames      (U);        // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    CvTabulated.C

\*---------------------------------------------------------------------------*/

#ifndef CvTabulated_H
#define CvTabulated_H

#include "valveDevice.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                         Class CvTabulated Declaration
\*---------------------------------------------------------------------------*/

class CvTabulated
:
    public valveDevice
{
    // Private Data

        //- Density field
        word rhoName_;

        //- Face-flux field
        word phiName_;

        //- Velocity field
        word UName_;

        //- Flow coefficient as a function of time
        autoPtr<Function1<scalar>> Cv_;

        //- Reference density
        scalar rhoRef_;

        //- L rhoRef corrFactor, fixed at construction
        scalar valveScale_;


    // Private Member Functions

        //- Cancel the convection around the valve
        virtual void addDeviceTerms
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("CvTabulated");


    // Constructors

        //- Construct from components
        CvTabulated
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~CvTabulated() = default;


    // Member Functions

        //- Recompute the sink coefficients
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
