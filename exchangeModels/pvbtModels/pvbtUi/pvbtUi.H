/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pvbtModels::pvbtUi

Description
    Pore volumes to breakthrough from the speed of one phase: a power law
    with an exponential cut-off in u = |U|/vOpt,

        pvbt = (1 - e^-4)^2 pvbtOpt u^(1/3)/((1 + small) - exp(-4 u^vExp))^2,

    so that pvbt = pvbtOpt at the optimal speed vOpt.

Usage
    \verbatim
    pvbtModel   Ui;

    PVBTCoeffs
    {
        pvbtPhaseName   acid;   // phase whose velocity drives the law
    }

    UiCoeffs
    {
        pvbtOpt     0.5;
        vOpt        1e-4;       // m/s
        vExp        2;
    }
    \endverbatim

SourceFiles
    pvbtUi.C

\*---------------------------------------------------------------------------*/

#ifndef pvbtUi_H
#define pvbtUi_H

#include "pvbtModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace pvbtModels
{

/*---------------------------------------------------------------------------*\
                           Class pvbtUi Declaration
\*---------------------------------------------------------------------------*/

class pvbtUi
:
    public pvbtModel
{
    // Private Data

        //- The phase the model is built for
        const phaseModel& phase_;

        //- Phase whose velocity drives the law
        word pvbtPhaseName_;

        //- Pore volumes to breakthrough at the optimal speed
        scalar pvbtOpt_;

        //- Optimal speed
        dimensionedScalar vOpt_;

        //- Exponent of the speed ratio in the cut-off
        scalar vExp_;


public:

    //- Runtime type information
    TypeName("Ui");


    // Constructors

        //- Construct from a dictionary and a phase
        pvbtUi(const dictionary& dict, const phaseModel& phase);


    //- Destructor
    virtual ~pvbtUi() = default;


    // Member Functions

        //- Pore volumes to breakthrough in the cells
        virtual tmp<volScalarField> pvbt() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace pvbtModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
