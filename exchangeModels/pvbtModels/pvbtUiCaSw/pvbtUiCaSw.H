/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pvbtModels::pvbtUiCaSw

Description
    Pore volumes to breakthrough from the speed of an acid-carrying phase,
    scaled by the acid's molar concentration and by the saturation of that
    phase together with a residual phase, and capped at the pore volumes of
    acid whose dissolving capacity equals the rock of the cell:

        pvbt = min
        (
            (1 - e^-4)^2 Sw^eps1 pvbtOpt Cr^psi1 (ue + small)^(Sw^eps3/3)
           /((1 - exp(-4 ue^(vExp Sw^eps4)))^2 + small),
            PVmax
        )

    with Cr = CaRef/(Ca + small), Ca = max(Ya, 0) rho/Ma the acid
    concentration (a fraction below zero, a transport's undershoot, is no
    acid), Sw = (alpha_acid + alpha_residual)/porosity + small,
    ue = Cr^psi2 Sw^-eps2 |U|/vOpt and
    PVmax = rho_rock (1 - porosityIni)/(alpha CaRef porosityIni).

    The acid molar mass Ma is that of the species whose mass fraction field
    is named by "acid" in the carrying phase's thermophysical model, or,
    for "acid" Ya, the mixture molar mass of that phase.

Usage
    \verbatim
    pvbtModel   UiCaSw;

    PVBTCoeffs
    {
        pvbtPhaseName   acid;
        alpha           0.05;       // kg of rock per mol of acid
        acid            HCl.acid;   // mass fraction field of the acid
    }

    UiCaSwCoeffs
    {
        residualPhaseName   oil;
        pvbtOpt     0.5;
        vOpt        1e-4;           // m/s
        vExp        2;
        CaRef       4000;           // mol/m3
        psi1        1;
        psi2        0.5;
        eps1        0;
        eps2        0;
        eps3        0;
        eps4        0;
    }
    \endverbatim

SourceFiles
    pvbtUiCaSw.C

\*---------------------------------------------------------------------------*/

#ifndef pvbtUiCaSw_H
#define pvbtUiCaSw_H

#include "pvbtModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace pvbtModels
{

/*---------------------------------------------------------------------------*\
                         Class pvbtUiCaSw Declaration
\*---------------------------------------------------------------------------*/

class pvbtUiCaSw
:
    public pvbtModel
{
    // Private Data

        //- The rock phase the model is built for
        const phaseModel& phase_;

        //- Phase that carries the acid
        word pvbtPhaseName_;

        //- Second phase counted in the saturation
        word residualPhaseName_;

        //- Pore volumes to breakthrough at the optimal speed
        scalar pvbtOpt_;

        //- Optimal speed
        dimensionedScalar vOpt_;

        //- Exponent of the speed ratio in the cut-off
        scalar vExp_;

        //- Reference molar concentration of the acid
        dimensionedScalar CaRef_;

        //- Exponents of the concentration ratio
        scalar psi1_;
        scalar psi2_;

        //- Exponents of the saturation
        scalar eps1_;
        scalar eps2_;
        scalar eps3_;
        scalar eps4_;

        //- Dissolving power: mass of rock per mole of acid
        dimensionedScalar alpha_;

        //- Name of the acid's mass fraction field
        word acid_;

        //- Template of the acid molar mass (uniform 0)
        volScalarField PVBTMWa_;


    // Private Member Functions

        //- Acid molar mass, kg/mol
        tmp<volScalarField> acidMolarMass(const phaseModel& P) const;


public:

    //- Runtime type information
    TypeName("UiCaSw");


    // Constructors

        //- Construct from a dictionary and a phase
        pvbtUiCaSw(const dictionary& dict, const phaseModel& phase);


    //- Destructor
    virtual ~pvbtUiCaSw() = default;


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
