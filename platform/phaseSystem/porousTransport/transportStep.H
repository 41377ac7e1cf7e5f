/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::transportStep

Description
    The work of one step of porousTransport: the fixed inputs and, per
    evaluation of the saturations, the mobilities, pressure offsets, face
    fluxes, fractions and the Newton matrix of a turn's unknowns, with the
    limited Newton correction and the wells' shares of their rates.

SourceFiles
    transportStep.C
    transportStepWells.C
    transportStepTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef transportStep_H
#define transportStep_H

#include "phaseSystem.H"
#include "wellConnections.H"
#include "fvMatricesFwd.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                       Class transportStep Declaration
\*---------------------------------------------------------------------------*/

class transportStep
{
public:

    //- Relative departure from a well's rate cap at which the step's
    //  solutions stop
    static constexpr scalar capSolutionTolerance = 1e-7;

    //- A dimensionless zero cell field, not registered, whose coupled
    //  patches carry the values across
    static tmp<volScalarField> workField
    (
        const fvMesh& mesh,
        const word& name
    );

    const phaseSystem& fluid;
    const fvMesh& mesh;
    const label n;
    const label nRocks;
    const List<UPtrList<const relativePermeabilityModel>>& kr;
    const List<UPtrList<const capillaryPressureModel>>& pcChain;
    const List<labelList>& pcWetting;

    //- Per moving phase, the saturations at which the slope of a
    //  capillary law of which it is the wetting phase jumps
    const List<scalarList>& pcKinks;

    //- Each cell's time step (of the sub-step being solved)
    scalarField deltaT;

    List<scalarField>& Sm;

    //- The wells' connections, and per set the phase rates of its
    //  connections that the transport shares [kg/s]
    const UPtrList<wellConnections>& wells;
    List<List<scalarField>>& wellRates;

    // Fixed over the step

        //- Density of each phase in the cells and on the faces
        List<tmp<volScalarField>> rho;
        PtrList<surfaceScalarField> rhof;

        //- Viscosity of each phase
        List<tmp<volScalarField>> mu;

        //- Mass sources of the phases as given, before any limiting, less
        //  the density sources of the wells whose rates the transport
        //  shares
        const List<scalarField> Sm0;

        //- Mass of each phase per volume at the start of the step
        List<scalarField> m0;

        //- Gravity drive (b rho_i)_f (g & Sf) of each phase
        PtrList<surfaceScalarField> Hg;

        //- Face permeability normal to the faces times the rock's share
        //  of the solid, per rock
        List<tmp<surfaceScalarField>> wK;

        //- Coefficient of the face difference of the pressure offsets
        const surfaceScalarField& dcS;

        //- Per pair of phases (u, r), the saturations of u (r holding the
        //  rest) at which the fractional flow of u against r turns its
        //  curvature: its inflection points and the kinks of its laws. A
        //  Newton correction stops at the first it would cross
        List<List<scalarList>> bends;

        //- Whether the velocity of a phase is fixed on a patch, and the
        //  phase flux it gives there
        List<boolList> fixesFlux;
        List<List<scalarField>> fixedFlux;

    // Per evaluation

        //- Saturations
        PtrList<volScalarField> s;

        //- Mobility of each phase in each rock, and its derivative along
        //  the unknown
        List<List<scalarField>> lambda;
        List<List<scalarField>> dlambda;

        //- Pressure offset of each phase and its derivative
        List<scalarField> off;
        List<scalarField> doff;

        //- Net mass outflow of each phase from each cell
        List<scalarField> div;

        //- Mass source of each phase from the wells' shares (kg/m3/s),
        //  and the derivative of the fraction it gives along the unknown
        List<scalarField> wellSm;
        List<scalarField> dWellAlpha;

        //- Per well, the factor of each phase's mobility at its
        //  connections that holds the phase at its cap; fixed in a solution
        //  of the Newton iterations
        List<scalarList> capFactors;

        //- What a solution at a cap factor took of the phase, and the
        //  bracket of the factor that the solutions set
        struct capHistory
        {
            scalar G = 1;
            scalar P = 0;
            scalar lo = 0;
            scalar hi = 1 + SMALL;
            label solutions = 0;
        };

        //- Per well and phase, the cap factors' history in this step
        List<List<capHistory>> capHistories;

        //- Fractions and face fluxes of the phases
        List<scalarField> alpha;
        List<scalarField> F;
        List<FieldField<Field, scalar>> Fb;

        //- Per cell, the reference phase (the one that holds the most at
        //  the start of the sweep) and the phase whose saturation is the
        //  unknown of the turn, against the reference
        labelList reference;
        labelList unknown;

        //- Per phase, the weight of the derivatives of its fraction in
        //  the residual of each cell's unknown phase u, (delta_ku - s_u),
        //  times -deltaT/V of the cell
        List<scalarField> jacobianWeight;

        //- Direction of the unknown per phase and cell: +1 for the phase
        //  solved, -1 for the reference, 0 for the others
        PtrList<volScalarField> e;

        //- The turn of the current unknowns
        label turn;

        //- Per turn, each cell's last correction of its unknown, whether
        //  that turned back the one before, and the largest correction the
        //  cell may take next (its trust radius)
        List<scalarField> lastCorrection;
        List<boolList> cycling;
        List<scalarField> radius;

        //- The Newton sweep of the correction, from 0 at the start of a
        //  solution
        label sweep;


    transportStep
    (
        const phaseSystem& fluid,
        const List<UPtrList<const relativePermeabilityModel>>& kr,
        const List<UPtrList<const capillaryPressureModel>>& pcChain,
        const List<labelList>& pcWetting,
        const List<scalarList>& pcKinks,
        const surfaceScalarField& dcS,
        List<scalarField>& Sm,
        const scalarField& deltaT,
        const UPtrList<wellConnections>& wells,
        List<List<scalarField>>& wellRates
    );

    //- The mass sources less the density sources of the wells whose
    //  rates the transport shares
    static List<scalarField> unsharedSources
    (
        const fvMesh& mesh,
        const List<scalarField>& Sm,
        const UPtrList<wellConnections>& wells
    );

    //- The phases' mobilities at a well's connections (with the well's
    //  factors), and their derivatives along the unknowns
    void wellMobilities
    (
        const wellConnections& w,
        List<scalarField>& L,
        List<scalarField>& dL
    ) const;

    //- Whether a well caps the rates of its phases
    bool capsRates() const;

    //- Set the factor of each capped phase's mobility at a well's
    //  connections (capFactors) for the next solution, from what the
    //  solutions so far took of it, so that the well takes its cap
    //  (wellConnections::maxRates); leak: what the current solution takes
    //  beyond a cap, relative to it. Whether a factor changed
    bool holdCaps(scalar& leak);

    //- The wells' shares of their rates at the current saturations
    void shareWellRates();

    //- Start the Newton iterations from the saturations of these
    //  fractions (per moving phase), the trust radii and the wells' cap
    //  factors afresh
    void startFrom(const List<scalarField>& fractions);

    //- Make the phase that holds the most the reference of each cell
    void chooseReference();

    //- Set the unknown of turn t (of n - 1) in each cell: the t-th phase
    //  but the reference, in list order
    void setTurn(const label t);

    //- Apply a Newton correction ds of the unknowns, limited: within each
    //  cell's trust radius, stopped at the first bend of the fractional
    //  flow or kink of a capillary law it would cross
    void correct(const volScalarField& ds);

    //- Mobilities and offsets at the saturations s, on the cells and on
    //  the far side of the coupled patches
    void mobilities
    (
        const label celli,
        const scalarList& sc,
        const scalarList& muc,
        const scalarList& ec,
        scalarList& L,
        scalarList& dL,
        scalarList& offc,
        scalarList& doffc,
        const label facei,
        const label patchi
    ) const
    {
        // Face permeabilities of the rocks on the face
        for (label k = 0; k < n; ++k)
        {
            L[k] = 0;
            dL[k] = 0;
            for (label r = 0; r < nRocks; ++r)
            {
                const scalar wKf =
                    patchi < 0
                  ? wK[r]()[facei]
                  : wK[r]().boundaryField()[patchi][facei];

                if (celli >= 0)
                {
                    L[k] += wKf*lambda[k][r][celli];
                    dL[k] += wKf*dlambda[k][r][celli];
                }
                else
                {
                    L[k] += wKf*kr[k][r].kr(sc[k])/muc[k];
                    dL[k] += wKf*ec[k]*kr[k][r].dkrdS(sc[k])/muc[k];
                }
            }

            if (celli >= 0)
            {
                offc[k] = off[k][celli];
                doffc[k] = doff[k][celli];
            }
            else
            {
                offc[k] = 0;
                doffc[k] = 0;
                forAll(pcChain[k], pci)
                {
                    const label w = pcWetting[k][pci];
                    offc[k] -= pcChain[k][pci].pc(sc[w]);
                    doffc[k] -= ec[w]*pcChain[k][pci].dpcdS(sc[w]);
                }
            }
        }
    }

    //- Mobilities and pressure offsets in the cells, with their
    //  derivatives along the unknowns
    void cellMobilities();

    //- The weights of the fractions' derivatives (jacobianWeight)
    void jacobianWeights();

    //- The fluxes and net outflows of the inner faces for N phases (N = 0:
    //  any number), with a matrix also its coefficients
    template<label N>
    void innerFaces(fvScalarMatrix* eqnPtr);

    //- The fluxes and net outflows of the boundary faces, with a matrix
    //  also its coefficients
    void boundaryFaces(fvScalarMatrix* eqnPtr);

    //- The fractions and mass sources from the mass balances
    void fractions();

    //- Fluxes and fractions at the current saturations; with a matrix,
    //  also the Newton matrix and the residual of the turn's unknowns
    void evaluate(fvScalarMatrix* eqnPtr);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "transportStepTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
