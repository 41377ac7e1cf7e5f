/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::wellConnections

Description
    The connections of a well to the phases of a mesh, whose phase split the
    transport of the fractions makes.

    Connection i is a cell c_i of the mesh with, per rock phase r, a well
    index WI_ri (m3), so that phase k's mobility at the connection is
        L_ki = F_ki sum_r WI_ri kr_kr(S_k)/mu_k,
    F_ki a factor of the well's (1 but where a rate cap scales a phase).
    The well's model gives each connection its total volumetric rate Q_i
    (m3/s, negative for production) and the mass rates its density sources
    add per phase (densityRates). A producing connection's phase rates are
    its total rate shared by the mobilities of the saturations at the end
    of the step,
        q_ki = rho_k Q_i L_ki/sum_k' L_k'i,
    which the transport solves together with the fractions: a phase
    whose mobility falls to zero stops leaving, and the well can overfill
    no cell, whatever the step. A well may cap the mass rate of a phase
    over all its connections (maxRates): where the end of the step would
    take more of a phase than its cap, the transport solves the step again
    with that phase's mobility at every connection scaled by one factor
    G_k in [0.5, 1], found by a secant over the solutions, until the well
    takes the cap, the other phases sharing the rest of the total. The
    total stays the one that the pressure made room for; where the other
    phases cannot take the rest (the pressure gave the well more than the
    caps allow), the solution that takes least beyond the caps stands and
    the next pressure solution corrects the rates. Where no phase has
    mobility at the end of the step (sum_k L_ki = 0) a rate that the pressure still gives takes
    the fluid as it stands, each phase by its saturation S_k (share gives
    its derivative for the Newton matrix from those of the saturations,
    when the caller passes them): no phase
    leaves ahead of the others, but the phases go below their residual
    saturations, and a rate beyond the cell's fluid empties the cell, which
    the transport reports as a failure of the step. Without a share by
    mobility (an injector) the density rates stand as they are.

    The connections are objects of their mesh's registry, under
    "wellConnections." and the well's name, where the phase system finds
    them. After every transport of the fractions the phase system sets the
    phase rates that the transport gave (rates) and calls transported().

SourceFiles
    wellConnections.C

\*---------------------------------------------------------------------------*/

#ifndef wellConnections_H
#define wellConnections_H

#include "regIOobject.H"
#include "scalarField.H"
#include "labelList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;

/*---------------------------------------------------------------------------*\
                       Class wellConnections Declaration
\*---------------------------------------------------------------------------*/

class wellConnections
:
    public regIOobject
{
    // Private Data

        //- Connection cells
        const labelList& cells_;

        //- Whether the transport shares the total rates by mobility
        bool shareByMobility_;

        //- Well index of each rock phase per connection [m3], in the
        //  order of the stationary phases
        List<scalarField> rockIndices_;

        //- Factor of each moving phase's mobility per connection (1
        //  unless the well scales a phase's rates, as a rate cap does)
        List<scalarField> phaseFactors_;

        //- Total volumetric rate of each connection [m3/s]
        scalarField volumeRates_;

        //- Mass rate of each moving phase per connection that the density
        //  sources give [kg/s]
        List<scalarField> densityRates_;

        //- Mass rate of each moving phase per connection that the last
        //  transport gave [kg/s]
        List<scalarField> rates_;

        //- Largest mass rate of each moving phase that the well takes
        //  over all its connections, on every processor [kg/s, a
        //  magnitude]; VGREAT where nothing caps it
        List<scalar> maxRates_;


public:

    //- Runtime type information
    TypeName("wellConnections");


    // Constructors

        //- Construct for a well of the given name and the connection cells
        //  of a mesh's phase system
        wellConnections
        (
            const word& wellName,
            const phaseSystem& fluid,
            const labelList& cells
        );

        //- No copy construct
        wellConnections(const wellConnections&) = delete;

        //- No copy assignment
        void operator=(const wellConnections&) = delete;


    //- Destructor
    virtual ~wellConnections() = default;


    // Member Functions

        // Access

            //- Connection cells
            const labelList& cells() const
            {
                return cells_;
            }

            //- Whether the transport shares the total rates by mobility
            bool shareByMobility() const
            {
                return shareByMobility_;
            }

            //- Set whether the transport shares the total rates by mobility
            void shareByMobility(const bool share)
            {
                shareByMobility_ = share;
            }

            //- Well index of each rock phase per connection [m3]
            const List<scalarField>& rockIndices() const
            {
                return rockIndices_;
            }

            //- Writable well indices
            List<scalarField>& rockIndices()
            {
                return rockIndices_;
            }

            //- Factor of a moving phase's mobility per connection
            const scalarField& phaseFactors(const label movingi) const
            {
                return phaseFactors_[movingi];
            }

            //- Writable factors
            scalarField& phaseFactors(const label movingi)
            {
                return phaseFactors_[movingi];
            }

            //- Total volumetric rate of each connection [m3/s]
            const scalarField& volumeRates() const
            {
                return volumeRates_;
            }

            //- Writable total volumetric rates
            scalarField& volumeRates()
            {
                return volumeRates_;
            }

            //- Mass rates of a moving phase that its density source gives
            //  per connection [kg/s]
            const scalarField& densityRates(const label movingi) const
            {
                return densityRates_[movingi];
            }

            //- Writable density rates
            scalarField& densityRates(const label movingi)
            {
                return densityRates_[movingi];
            }

            //- Mass rates of a moving phase per connection that the last
            //  transport gave [kg/s]
            const scalarField& rates(const label movingi) const
            {
                return rates_[movingi];
            }

            //- Largest mass rate of each moving phase over all the
            //  connections [kg/s, a magnitude], VGREAT where not capped
            const List<scalar>& maxRates() const
            {
                return maxRates_;
            }

            //- Writable largest mass rates; the same on every processor
            List<scalar>& maxRates()
            {
                return maxRates_;
            }


        // Evaluation

            //- Share a total rate by the mobilities L of the phases (and
            //  their derivatives dL): the phase fractions f and their
            //  derivatives df; by the saturations s (and their derivatives
            //  ds) where nothing moves. Without ds the derivative of that
            //  share is not known, and df is 0 there
            static void share
            (
                const label n,
                const scalar* L,
                const scalar* dL,
                const scalar* s,
                scalar* f,
                scalar* df,
                const scalar* ds = nullptr
            );

            //- Take the phase rates of a transport, per moving phase and
            //  connection, then call transported()
            void setTransportRates(const List<scalarField>& rates);

            //- Called once a transport has set the rates; does nothing
            virtual void transported();

            //- How far the rates that the transport set take a capped
            //  phase above its cap over all the connections, relative to
            //  the cap (0 when none is above it; the same on every
            //  processor)
            scalar capExcess() const;


        // IO

            //- Nothing is written
            virtual bool writeData(Ostream& os) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
