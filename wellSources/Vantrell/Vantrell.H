/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::Vantrell

Description
    Nozzle device on a face zone: nHoles(t) holes of diameter di(t), shared
    among the zone faces in proportion to their areas. Face f with n_f holes
    and flux phi_f has the pressure drop

        dp_f = 0.81 rho phi_f^2/(Cd n_f d^2)^2,
        Cd = (1 - exp(-86.6141738 d/(1000 mu)^0.1))^0.4,

    applied over the valve length, corrected for the shape of the first
    master cell (Foam::fv::valveDevice), as an implicit sink on its master
    cell with the floor 1e7 per unit volume:

        Sp = max(dp_f/(L corrFactor)/max(|U|, 1e-12), 1e7) V

    with the density, viscosity and speed (the first of "UNames") of the
    master cell. A number of holes, a diameter or a viscosity that is not
    positive stops the run.

Usage
    \verbatim
    nozzle1
    {
        type        Vantrell;
        nHoles      constant 4;
        di          constant 2.5e-3;
        rho         rho;
        mu          mu;
        phi         phi;
        UNames      (U);        // optional; default the field of "U"
    }
    \endverbatim

SourceFiles
    Vantrell.C

\*---------------------------------------------------------------------------*/

#ifndef Vantrell_H
#define Vantrell_H

#include "valveDevice.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                           Class Vantrell Declaration
\*---------------------------------------------------------------------------*/

class Vantrell
:
    public valveDevice
{
    // Private Data

        //- Density field
        word rhoName_;

        //- Dynamic viscosity field
        word muName_;

        //- Face-flux field
        word phiName_;

        //- Number of holes as a function of time
        autoPtr<Function1<scalar>> nHoles_;

        //- Hole diameter as a function of time
        autoPtr<Function1<scalar>> di_;

        //- Area of the zone
        scalar zoneArea_;


public:

    //- Runtime type information
    TypeName("Vantrell");


    //- Discharge factor of a hole of diameter d for viscosity mu
    static scalar Cd(const scalar d, const scalar mu)
    {
        return pow(1 - exp(-86.6141738*d/pow(1000*mu, 0.1)), 0.4);
    }


    // Constructors

        //- Construct from components
        Vantrell
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~Vantrell() = default;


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
