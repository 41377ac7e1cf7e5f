/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::Statoil

Description
    Autonomous inflow-control device on a face zone: the pressure drop

        dp = A (rhoMean^2/rhoRef) (muRef/muMean)^y Q^x

    with Q the volumetric rate through the zone and rhoMean, muMean the
    zone averages of the density and viscosity at the master cells, applied
    as an implicit sink over the device length L on the master cells:

        Sp = max(k, 1e4) V,   k = dp/(L Q/zoneArea)

    k is formed with Q^(x - 1). At zero rate with x < 1 the mean speed
    Q/zoneArea is floored at 1e-4 m/s to keep k finite.

    Q, the averages, L and the zone area are taken over the whole zone on
    all processors.

Usage
    \verbatim
    valve1
    {
        type        Statoil;
        rho         rho;
        mu          mu;
        phi         phi;
        rhoRef      1000;
        muRef       1e-3;
        A           2e-4;
        x           2.1;
        y           0.8;
        UNames      (U);        // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    Statoil.C

\*---------------------------------------------------------------------------*/

#ifndef Statoil_H
#define Statoil_H

#include "faceZoneDevice.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                           Class Statoil Declaration
\*---------------------------------------------------------------------------*/

class Statoil
:
    public faceZoneDevice
{
    // Private Data

        //- Density field
        word rhoName_;

        //- Dynamic viscosity field
        word muName_;

        //- Face-flux field
        word phiName_;

        //- Reference density
        scalar rhoRef_;

        //- Reference viscosity
        scalar muRef_;

        //- Device constant
        scalar A_;

        //- Rate exponent
        scalar x_;

        //- Viscosity exponent
        scalar y_;

        //- Device length
        scalar L_;

        //- Area of the zone over all processors
        scalar zoneArea_;


public:

    //- Runtime type information
    TypeName("Statoil");


    // Constructors

        //- Construct from components
        Statoil
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~Statoil() = default;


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
