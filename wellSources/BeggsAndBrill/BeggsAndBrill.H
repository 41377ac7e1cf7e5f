/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::BeggsAndBrill

Description
    Friction of gas-liquid flow in a pipe on a set of cells, after the
    Beggs and Brill correlation.

    Per selected cell, from the superficial velocities of the liquid and the
    gas phase, the cell is placed on the flow-regime map of the no-slip
    liquid holdup lambda and the mixture Froude number NFr = U^2/(g D)
    (1 segregated, 2 intermittent, 3 distributed, 4 transition), the liquid
    holdup of the regime is computed with the correction for the inclination
    of the flow (angle of the velocity to the x-y plane, z up), and the
    Swamee friction factor (see SwameeJain) is multiplied by the two-phase
    factor exp(S) of the holdup. The liquid velocity number is the
    dimensionless v_sL (rho_L/(g sigma))^(1/4), and the inclination factor
    is 1 + C (sin(1.8 theta) - sin^3(1.8 theta)/3) as published.

    The regime number and the holdup of the selected cells are kept in the
    fields "FlowMap" and "holdup" of the mesh, written with the other
    fields; several models on one mesh share them.

Usage
    Example of an fvModels entry:
    \verbatim
    pipeFriction
    {
        type            BeggsAndBrill;
        selectionMode   all;
        rho             rho;
        mu              mu;
        U               U;
        roughness       4.5e-5; // absolute wall roughness [m]
        liqPhase        oil;
        gasPhase        gas;
        sigma           0.02;   // surface tension [N/m]
    }
    \endverbatim

SourceFiles
    BeggsAndBrill.C

\*---------------------------------------------------------------------------*/

#ifndef BeggsAndBrill_H
#define BeggsAndBrill_H

#include "cellSetFriction.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                        Class BeggsAndBrill Declaration
\*---------------------------------------------------------------------------*/

class BeggsAndBrill
:
    public cellSetFriction
{
public:

    //- Flow regimes, numbered as in "FlowMap"
    enum class flowRegime
    {
        none = 0,
        segregated = 1,
        intermittent = 2,
        distributed = 3,
        transition = 4
    };


private:

    // Private Data

        //- Absolute wall roughness [m]
        const scalar roughness_;

        //- Name of the liquid phase
        const word liqPhaseName_;

        //- Name of the gas phase
        const word gasPhaseName_;

        //- Gas-liquid surface tension [N/m]
        const scalar sigma_;

        //- Regime number per cell
        volScalarField& FlowMap_;

        //- Liquid holdup per cell
        volScalarField& holdup_;


public:

    //- Runtime type information
    TypeName("BeggsAndBrill");


    // Static Member Functions

        //- The regime at the no-slip holdup lambda and the Froude number
        static flowRegime regime(const scalar lambda, const scalar NFr);

        //- Liquid holdup of a regime, before clamping, at the no-slip
        //  holdup, the Froude and the liquid velocity numbers and the
        //  sine x of the angle of the flow to the horizontal
        static scalar liquidHoldup
        (
            const flowRegime regime,
            const scalar lambda,
            const scalar NFr,
            const scalar NLv,
            const scalar x
        );

        //- Exponent S of the two-phase friction factor exp(S) at the
        //  no-slip and the actual holdup
        static scalar twoPhaseExponent
        (
            const scalar lambda,
            const scalar holdup
        );


    // Constructors

        //- Construct from components
        BeggsAndBrill
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~BeggsAndBrill() = default;


    // Member Functions

        // Access

            //- Regime number per cell
            const volScalarField& FlowMap() const
            {
                return FlowMap_;
            }

            //- Liquid holdup per cell
            const volScalarField& holdup() const
            {
                return holdup_;
            }


        // Evaluation

            //- Recompute the regimes, holdups and sink coefficients
            virtual void correct();
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
