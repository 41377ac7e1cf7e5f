/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::bhpProd

Description
    Producing well at an imposed bottom-hole pressure Pbh(t), on the mesh of
    its own fvModels entry (the reservoir), without a well region.

    Once per outer iteration, for every connection cell c of the well
    description (wellModel) and every moving phase k, the mass rate is

        q_k = -max(p_rgh - Pbh, 1 Pa) rho_k sum_s WI_s lambda_ks

    over the rock (stationary) phases s, with WI_s the well index of the
    rock's permeability at its share of the solid and lambda_ks = kr/mu the
    porous mobility of the pair (k in s) (connectionCoefficients). A connection where Pbh exceeds p_rgh
    still produces at a drive of 1 Pa: the well never injects.

    The rate enters the equation of the phase's density field
    semi-implicitly, S (pw rho/rho0 - Pbh)/dp with pw = p_rgh at the start
    of the outer iteration and dp = max(pw - Pbh, 1 Pa), which follows the
    cell pressure in the pressure equation; every other field of the phase
    listed in "fieldValues" loses the rate times its prescribed value.

    The phases' split is implicit in the transport of the fractions: the
    total volumetric rate that the pressure gives, -sum_k sum_s WI_s
    lambda_ks (p_rgh - Pbh), is shared among the phases by their
    mobilities at the end of the step (wellConnections), so that a cell
    can neither be emptied nor overfilled by the well at any step. The
    rate fields then hold the shared rates; after the transport the
    density sources take the rates at the new saturations for the pressure
    equation.

    The transport moves the phases with the fluxes of the last pressure
    solution, and the well takes the volume that the same solution gave
    it: its total rate is taken at the Pbh with which that pressure was
    solved, the step's start's in the first outer iteration of a step.
    Taken at the Pbh of the new time, a falling Pbh would take more than
    the pressure made room for, and the well cells would fall short of
    their pores by that difference over the step.

    The rates are registered (not written) as "<model name>.<phase>" in
    kg/s, negative for production.

Usage
    Example of an fvModels entry:
    \verbatim
    producer
    {
        type            bhpProd;

        // Well description: connection cells and well index
        selectionMode   points;
        points          ((50 50 5));
        wellRadius      0.1;
        skin            0;
        wellAxis        z;

        Pbh             table ((0 9e6) (86400 8e6));

        fieldValues
        {
            T.water     350;
        }
    }
    \endverbatim

    \table
        Property    | Description                           | Required | Default
        Pbh         | bottom-hole pressure [Pa], Function1 of time | yes |
        fieldValues | values carried out by the produced mass | yes     |
    \endtable
    and the keywords of the well description (wellModel).

SourceFiles
    bhpProd.C

\*---------------------------------------------------------------------------*/

#ifndef bhpProd_H
#define bhpProd_H

#include "fvModel.H"
#include "connectionSources.H"
#include "phaseSystem.H"
#include "wellModel.H"
#include "Function1.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                           Class bhpProd Declaration
\*---------------------------------------------------------------------------*/

class bhpProd
:
    public fvModel
{
    // Private Data

        //- The phase system of the mesh
        const phaseSystem& fluid_;

        //- Bottom-hole pressure [Pa] in time
        autoPtr<Function1<scalar>> Pbh_;

        //- The well description
        autoPtr<wellModel> well_;

        //- The rates and their sources in the connection cells: pw the
        //  cell's p_rgh, pwRef the bottom-hole pressure, dp the drive
        connectionSources sources_;

        //- The bottom-hole pressure that the pressure equation took in
        //  the last outer iteration, and the one that it took at the end
        //  of the last step (that of the p_rgh at the start of this step)
        scalar solvedPbh_;
        scalar stepStartPbh_;

        //- The time index and time of the last correction: a new time
        //  index starts a step, a new time at the same index repeats a
        //  step that was cut from its start
        label correctedTimeIndex_;
        scalar correctedTime_;


    // Private Member Functions

        //- Read the bottom-hole pressure
        void readPbh();

        //- The phase rates at the current drives and saturations: of the
        //  density sources only (for the pressure equation), or also of
        //  the rate fields
        void setPhaseRates(const bool pressureOnly);

        //- Set the drives of the connections for a bottom-hole pressure
        void setDrives(const scalar P);

        //- The bottom-hole pressure with which the present p_rgh was
        //  solved
        scalar solvedPbh();


public:

    //- Runtime type information
    TypeName("bhpProd");


    // Constructors

        //- Construct from components
        bhpProd
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- No copy construct
        bhpProd(const bhpProd&) = delete;

        //- No copy assignment
        void operator=(const bhpProd&) = delete;


    //- Destructor
    virtual ~bhpProd() = default;


    // Member Functions

        // Access

            //- The well description
            const wellModel& well() const
            {
                return well_();
            }

            //- Mass rate field of a moving phase [kg/s]
            const volScalarField& massRate(const word& phaseName) const
            {
                return sources_.rate(phaseName);
            }


        // Sources

            declareConnectionSourcesOperations


        // Mesh changes

            //- Nothing to update: the connections are fixed for the run
            virtual void updateMesh(const mapPolyMesh&);


        // Evaluation

            //- Compute the pressure differences and the rates
            virtual void correct();


        // IO

            //- Read a new dictionary entry: Pbh and fieldValues
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
