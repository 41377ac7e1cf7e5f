/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::invKModels::pvbtf

Description
    Inverse permeability of a rock phase that follows a front: a marker
    gamma ("gamma.<front phase>", 0 ahead of the front, 1 behind it) moves
    with the front phase's flux divided by the pore volumes to breakthrough
    of a pvbtfModel (where "porosityIni" is below 0.99), and where gamma
    passes "transitionValue" the inverse permeability falls from its initial
    value "invKIni.<phase>" to that value divided by "kFactor":

        invK = s invKIni + (1 - s) invKIni/kFactor,
        s = (1 + tanh(4 (transitionValue - gamma)/transitionRange))/2.

    Gamma never falls in time. The cells of the zones listed in "cellZones"
    keep the initial inverse permeability. Where the inverse permeability
    falls more than tenfold in a time step, the factor on the front flux
    and the front phase's speed of that moment are kept in "pvbtFactor0"
    and "magUPVBT0". The initial porosity "porosityIni" (positive, clamped
    to [small, 0.9999]) is read and written for the other models of the
    rock. "kFactor" and "transitionRange" must be positive, "cAlpha" not
    negative and the inverse permeabilities read positive. A run continued
    from the fields an update wrote (its start time holds "pvbtFactor")
    gives the boundaries of invK the blend of the gamma it reads, as the
    run that wrote them had them, and measures the falls of its first step
    from the invK it reads.

    The gamma equation takes "residualAlpha" from the solver entry "Yi" of
    fvSolution, the divergence schemes "div(phiwh,gamma)" and
    "div(phiwhr,gamma)", and, with "interfaceCompression", the gradient
    scheme "nHat". With "pimpleGammaCorr" off the update runs once per time
    value.

Usage
    In the rock phase's entry of phaseProperties:
    \verbatim
    invK
    {
        type    PVBTf;

        PVBTfCoeffs
        {
            pvbtPhaseName       acid;
            kFactor             100;
            transitionRange     0.1;
            transitionValue     0.5;
            interfaceCompression off;
            cAlpha              1;
            pimpleGammaCorr     off;    // optional
            cellZones           ();     // optional
        }

        pvbtModel   Ui;                 // the pore-volume factor model
        PVBTCoeffs  { pvbtPhaseName acid; }
        UiCoeffs    { pvbtOpt 0.5; vOpt 1e-4; vExp 2; }
    }
    \endverbatim

SourceFiles
    pvbtf.C

\*---------------------------------------------------------------------------*/

#ifndef pvbtf_H
#define pvbtf_H

#include "invKModel.H"
#include "pvbtfModel.H"
#include "Switch.H"
#include "hashedWordList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace invKModels
{

/*---------------------------------------------------------------------------*\
                            Class pvbtf Declaration
\*---------------------------------------------------------------------------*/

class pvbtf
:
    public invKModel
{
    // Private Data

        //- Pore volumes to breakthrough
        autoPtr<pvbtfModel> pvbtModel_;

        //- Inverse permeability
        volVectorField invK_;

        //- Face inverse permeability
        surfaceVectorField invKTf_;

        //- Face-normal inverse permeability
        surfaceScalarField invKf_;

        //- Initial inverse permeability
        volVectorField invKIni_;

        //- Name of the front phase
        const word pvbtPhaseName_;

        //- Front marker
        volScalarField gamma_;

        //- Factor on the front phase's flux
        surfaceScalarField pvbtFactor_;

        //- Factor on the front's sources (not registered)
        volScalarField pvbtFactorCell_;

        //- Cell factor when the cell's inverse permeability fell
        volScalarField pvbtFactor0_;

        //- Front phase speed when the cell's inverse permeability fell
        volScalarField magUPVBT0_;

        //- Initial porosity
        volScalarField porosityIni_;

        //- Lower bound of the front phase fraction in the source scaling
        dimensionedScalar residualAlpha_;

        //- Ratio of the initial to the final inverse permeability
        scalar kFactor_;

        //- Width of the transition in gamma
        scalar transitionRange_;

        //- Gamma at the middle of the transition
        scalar transitionValue_;

        //- Whether to compress the front
        Switch interfaceCompression_;

        //- Compression coefficient
        scalar cAlpha_;

        //- Update on every call instead of once per time value
        Switch pimpleGammaCorr_;

        //- Small inverse length of the compression normal
        dimensionedScalar deltaN_;

        //- Zones that keep the initial inverse permeability
        hashedWordList cellZones_;

        //- Time value of the last update
        scalar lastUpdateTime_;


    // Private Member Functions

        //- Coefficient dictionary
        static const dictionary& coeffs(const dictionary& dict);

        //- Stop on values the update cannot use
        void checkCoeffs(const dictionary& dict) const;

        //- Transport the front marker
        void solveGamma(const phaseModel& front, const volScalarField& fp);

        //- Inverse permeability of the marker: the initial one ahead of
        //  the front, that over kFactor behind it (cells and boundaries)
        tmp<volVectorField> blend() const;

        //- Record the factor and the speed where invK fell tenfold
        void recordFall(const phaseModel& front);


public:

    //- Runtime type information
    TypeName("PVBTf");


    // Constructors

        //- Construct from the model's dictionary and the phase
        pvbtf(const dictionary& dict, const phaseModel& phase);


    //- Destructor
    virtual ~pvbtf() = default;


    // Member Functions

        //- Inverse permeability (refers to the field)
        virtual tmp<volVectorField> invK() const;

        //- Writable inverse permeability
        virtual volVectorField& invKRef();

        //- Face inverse permeability (refers to the field)
        virtual tmp<surfaceVectorField> invKTf() const;

        //- Face-normal inverse permeability (refers to the field)
        virtual tmp<surfaceScalarField> invKf() const;

        //- Move the front and update the inverse permeability
        virtual void correct();

        //- Face values from the cell values, on the faces as they are
        //  (after a motion of the mesh)
        virtual void movePoints();

        //- Switch: 1 well below b, 1/2 at b, 0 well above b, over a width a
        tmp<volScalarField> fHyp
        (
            const scalar a,
            const scalar b,
            const volScalarField& x
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace invKModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
