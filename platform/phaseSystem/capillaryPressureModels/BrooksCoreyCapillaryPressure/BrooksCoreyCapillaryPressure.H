/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::capillaryPressureModels::BrooksCorey

Description
    Brooks-Corey capillary pressure
        pc = pd Se^(-1/lambda), at most pcMax,
    with the entry pressure pd, the pore-size distribution index lambda and
    the normalised wetting saturation Se = (Sw - Smin)/(Smax - Smin)
    limited to [0, 1]. pcMax (default 100 pd) bounds the law where Se
    tends to zero: pc is pcMax at and below the saturation
    Smin + (Smax - Smin)(pd/pcMax)^lambda, where its slope jumps from
    -pd/(lambda (Smax - Smin)) (pcMax/pd)^(1 + lambda) to zero.

Usage
    \verbatim
    capillaryPressure
    (
        (water in oil)
        {
            type    BrooksCorey;
            pd      5000;   // entry pressure, Pa
            lambda  2;
            Smin    0.2;    // residual wetting saturation
            Smax    1;
            pcMax   1e5;    // optional, Pa
        }
    );
    \endverbatim

SourceFiles
    BrooksCoreyCapillaryPressure.C

\*---------------------------------------------------------------------------*/

#ifndef BrooksCoreyCapillaryPressure_H
#define BrooksCoreyCapillaryPressure_H

#include "capillaryPressureModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace capillaryPressureModels
{

/*---------------------------------------------------------------------------*\
                          Class BrooksCorey Declaration
\*---------------------------------------------------------------------------*/

class BrooksCorey
:
    public capillaryPressureModel
{
    // Private Data

        //- Entry pressure
        scalar pd_;

        //- Pore-size distribution index
        scalar lambda_;

        //- Residual wetting saturation
        scalar Smin_;

        //- Wetting saturation at which pc = pd
        scalar Smax_;

        //- Upper bound of pc
        scalar pcMax_;

        //- Normalised and wetting saturation at and below which
        //  pc = pcMax
        scalar SeCap_;
        scalar Scap_;

        //- 2/lambda where it is a whole number up to 8 (lambda 2, 1,
        //  2/3, ...), else 0: the law then needs no pow
        label halfPowers_;


    // Private Member Functions

        //- The uncapped law pd Se^(-1/lambda) at the normalised saturation
        inline scalar curve(const scalar Se) const
        {
            if (halfPowers_)
            {
                // Se^(halfPowers/2) from a square root and products
                scalar r = halfPowers_ % 2 ? sqrt(Se) : 1;
                for (label i = 1; i < halfPowers_; i += 2)
                {
                    r *= Se;
                }
                return pd_/r;
            }
            return pd_*pow(Se, -1/lambda_);
        }


public:

    //- Runtime type information
    TypeName("BrooksCorey");


    // Constructors

        //- Construct from the pair's dictionary and the two phases
        BrooksCorey
        (
            const dictionary& dict,
            const phaseModel& wetting,
            const phaseModel& nonWetting
        );


    //- Destructor
    virtual ~BrooksCorey() = default;


    // Member Functions

        //- Capillary pressure at the wetting saturation Sw, Pa
        virtual scalar pc(const scalar Sw) const;

        using capillaryPressureModel::pc;

        //- Derivative of pc with Sw: zero where pc is capped or Se is 1;
        //  at the cap and at Smax that of the curve between them
        virtual scalar dpcdS(const scalar Sw) const;

        //- pc and its derivative at Sw, the law evaluated once
        virtual void pc(const scalar Sw, scalar& pc, scalar& dpcdS) const;

        //- The saturation at which pc reaches pcMax, and Smax when below 1
        virtual scalarList kinks() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace capillaryPressureModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
