/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::fiv

Description
    Flow device with a quadratic loss on a face zone,

        dp = 0.5 Cexp rhoMean |U|^2,

    applied as an implicit sink over the device length L on the master cells
    of the zone:

        Sp = |U| 0.5 Cexp rhoMean/L V

    with rhoMean the zone average of the density at the master cells, |U|
    the speed of the field named by "U" in each master cell, and the loss
    coefficient Cexp a function of time. rhoMean and L are taken over the
    whole zone on all processors.

Usage
    \verbatim
    device1
    {
        type        fiv;
        Cexp        constant 1.5;
        rho         rho;
        U           U;
        UNames      (U);        // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    fiv.C

\*---------------------------------------------------------------------------*/

#ifndef fiv_H
#define fiv_H

#include "faceZoneDevice.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                             Class fiv Declaration
\*---------------------------------------------------------------------------*/

class fiv
:
    public faceZoneDevice
{
    // Private Data

        //- Density field
        word rhoName_;

        //- Velocity field whose speed enters the law
        word UName_;

        //- Loss coefficient as a function of time
        autoPtr<Function1<scalar>> Cexp_;

        //- Device length
        scalar L_;


public:

    //- Runtime type information
    TypeName("fiv");


    // Constructors

        //- Construct from components
        fiv
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~fiv() = default;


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
