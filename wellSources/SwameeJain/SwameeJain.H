/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::SwameeJain

Description
    Pipe friction on a set of cells with Swamee's explicit friction factor,
    valid over laminar, transitional and rough turbulent flow:

        f = [(64/Re)^8 + 9.5 (ln(eps/(3.7 D) + 5.74/Re^0.9)
          - (2500/Re)^6)^-16]^(1/8)

    with the Reynolds number held at 10 or more. With "Ouyang" the friction
    factor is corrected for the flow entering through the pipe wall.

Usage
    Example of an fvModels entry:
    \verbatim
    pipeFriction
    {
        type            SwameeJain;
        selectionMode   all;
        rho             rho;
        mu              mu;
        U               U;
        roughness       4.5e-5; // absolute wall roughness [m]
        Ouyang          no;
    }
    \endverbatim

SourceFiles
    SwameeJain.C

\*---------------------------------------------------------------------------*/

#ifndef SwameeJain_H
#define SwameeJain_H

#include "cellSetFriction.H"
#include "Switch.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                          Class SwameeJain Declaration
\*---------------------------------------------------------------------------*/

class SwameeJain
:
    public cellSetFriction
{
    // Private Data

        //- Absolute wall roughness [m]
        const scalar roughness_;

        //- Wall-inflow correction on
        Switch Ouyang_;


    // Private Member Functions

        //- Read "Ouyang"
        virtual void readModelCoeffs();


public:

    //- Runtime type information
    TypeName("SwameeJain");


    // Static Member Functions

        //- Darcy friction factor at the Reynolds number Re and the
        //  relative roughness (roughness over diameter)
        static scalar frictionFactor
        (
            const scalar Re,
            const scalar relRoughness
        );


    // Constructors

        //- Construct from components
        SwameeJain
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~SwameeJain() = default;


    // Member Functions

        //- Recompute the sink coefficients from the current fields
        virtual void correct();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
