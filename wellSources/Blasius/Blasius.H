/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::Blasius

Description
    Pipe friction on a set of cells with the laminar law 64/Re up to the
    Reynolds number 1187.38, where it meets the Blasius law
    0.3164 Re^-0.25 used above; at Re <= 10 the factor is held at 6.4.
    With "Ouyang" the friction factor is corrected for the flow entering
    through the pipe wall.

Usage
    Example of an fvModels entry:
    \verbatim
    pipeFriction
    {
        type            Blasius;
        selectionMode   all;
        rho             rho;
        mu              mu;
        U               U;
        Ouyang          no;     // wall-inflow correction
    }
    \endverbatim

SourceFiles
    Blasius.C

\*---------------------------------------------------------------------------*/

#ifndef Blasius_H
#define Blasius_H

#include "cellSetFriction.H"
#include "Switch.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                           Class Blasius Declaration
\*---------------------------------------------------------------------------*/

class Blasius
:
    public cellSetFriction
{
    // Private Data

        //- Wall-inflow correction on
        Switch Ouyang_;


    // Private Member Functions

        //- Read "Ouyang"
        virtual void readModelCoeffs();


public:

    //- Runtime type information
    TypeName("Blasius");


    // Static Member Functions

        //- Darcy friction factor at the Reynolds number Re
        static scalar frictionFactor(const scalar Re);


    // Constructors

        //- Construct from components
        Blasius
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~Blasius() = default;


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
