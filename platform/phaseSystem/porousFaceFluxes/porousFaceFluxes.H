/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::porousFaceFluxes

Description
    The face fluxes of the moving phases of a porous medium on one face,
    with their derivatives, for the implicit transport (porousTransport),
    by phase-potential upwinding at a fixed total flux.

    Phase k's flux from owner to neighbour is L_k (G_k - P): L_k its
    mobility times the face permeability, taken from the side its own
    potential drives it out of, G_k its gravity drive less the face
    difference of its pressure offset (capillarity), P the face difference
    of the common pressure. P is the one value at which the phase fluxes
    sum to the total flux q. The sum falls as P grows, so phase k flows
    from the owner exactly when the sum at P = G_k (where k itself stands)
    is below q; that fixes every phase's upstream side, and then P.

    Where no phase has mobility on its upstream side and the total flux is
    not zero, every phase takes its mobility from its other side, so that
    the phases that can move there carry the total flux (a cell whose
    phases cannot move gives its volume to the flow of the phases that
    can). With mobility on neither side nothing flows: the pressure
    equation gives such a face no more than its floor of mobility.

SourceFiles
    porousFaceFluxes.C
    porousFaceFluxesTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef porousFaceFluxes_H
#define porousFaceFluxes_H

#include "boolList.H"
#include "scalarList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                      Class porousFaceFluxes Declaration
\*---------------------------------------------------------------------------*/

class porousFaceFluxes
{
    // Private Data

        //- Number of moving phases
        const label n_;

        //- Drive of each phase beyond the common pressure difference
        scalarList G_;

        //- Whether each phase flows from the owner
        boolList fromOwner_;


public:

    // Constructors

        //- Construct for the given number of moving phases
        explicit porousFaceFluxes(const label n);


    // Member Functions

        //- The fluxes of operator() for N phases (N = 0: for nPhases),
        //  with the caller's room for the drives G and the upstream sides
        //  up; inline, so that the loops of a fixed number of phases unroll
        //  in the caller's loop over the faces
        template<label N>
        static inline void fluxes
        (
            const label nPhases,
            const scalar q,
            const scalar dcS,
            const scalar* Hg,
            const scalar* Lo,
            const scalar* Ln,
            const scalar* dLo,
            const scalar* dLn,
            const scalar* offo,
            const scalar* offn,
            const scalar* doffo,
            const scalar* doffn,
            scalar* F,
            scalar* dFo,
            scalar* dFn,
            scalar* G,
            bool* up
        );

        //- Face fluxes of the phases from the two sides of a face: the
        //  mobilities times the face permeability (L) and their derivatives
        //  along the unknown (dL), the pressure offsets and their
        //  derivatives, the total flux q, the gravity drives Hg and the face
        //  coefficient of the offsets' difference dcS; gives the fluxes F
        //  and their derivatives to each side's unknown
        void operator()
        (
            const scalar q,
            const scalar dcS,
            const scalar* Hg,
            const scalar* Lo,
            const scalar* Ln,
            const scalar* dLo,
            const scalar* dLn,
            const scalar* offo,
            const scalar* offn,
            const scalar* doffo,
            const scalar* doffn,
            scalar* F,
            scalar* dFo,
            scalar* dFn
        );

        //- Whether phase k flowed from the owner on the last face
        bool fromOwner(const label k) const
        {
            return fromOwner_[k];
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "porousFaceFluxesTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
