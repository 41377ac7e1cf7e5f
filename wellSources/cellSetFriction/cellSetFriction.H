/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::cellSetFriction

Description
    Base of the pipe-friction models that act on a set of cells: an implicit
    momentum sink -Sp*U per selected cell, with Sp (cell volume included,
    kg/s) recomputed by each model's correct() from fields registered on
    the mesh: the inverse hydraulic diameter "invD" (read from the start
    time directory when the model is constructed) and the density,
    viscosity and velocity fields named in the coefficients.

    The sink goes to the momentum equations named by "UNames" (default: the
    field named by "U"); the phase form of addSup weights it by the phase
    fraction of each cell.

Usage
    \table
        Property | Description                               | Required
        rho      | density field (volScalarField)            | yes
        mu       | dynamic-viscosity field (volScalarField)  | yes
        U        | velocity field (volVectorField)           | yes
        UNames   | momentum fields that receive the sink     | no (U)
    \endtable
    and the cell selection of fvCellSet.

SourceFiles
    cellSetFriction.C
    cellSetFrictionTemplates.C

\*---------------------------------------------------------------------------*/

#ifndef cellSetFriction_H
#define cellSetFriction_H

#include "momentumSink.H"
#include "fvCellSet.H"
#include "volFields.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class cellSetFriction Declaration
\*---------------------------------------------------------------------------*/

class cellSetFriction
:
    public momentumSink
{
protected:

    // Protected Data

        //- The selected cells
        fvCellSet set_;

        //- Name of the density field
        word rhoName_;

        //- Name of the dynamic-viscosity field
        word muName_;

        //- Name of the velocity field
        word UName_;

        //- Sink coefficient per selected cell, cell volume included
        scalarField Sp_;


    // Protected Member Functions

        //- Read the coefficients: "rho", "mu", "U", the model's own
        //  keywords, then the target fields
        void readCoeffs();

        //- Read the keywords of a model beyond the common ones
        virtual void readModelCoeffs();

        //- Follow a change of the cell selection: oldPositions holds, per
        //  selected cell, its position in the previous selection or -1
        virtual void mapCells(const labelList& oldPositions);

        //- Reorder a per-cell list after a change of the selection:
        //  cells kept keep their value, new cells start at zero
        template<class Type>
        static void mapList
        (
            Field<Type>& values,
            const labelList& oldPositions
        );

        //- Add the sink of every selected cell to eqn, weighted by the
        //  cell values of alpha when given
        virtual void addSink
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;

        //- Registered fields read by the models
        const volScalarField& invD() const;
        const volScalarField& rho() const;
        const volScalarField& mu() const;
        const volVectorField& U() const;

        //- Factor on the friction factor of a cell for the flow entering
        //  through the pipe wall: the net flux out of the cell through
        //  the first two faces it shares with other cells; 1 when it has
        //  fewer. Never negative: the correction can remove the friction
        //  but not turn it into a driving force
        scalar wallInflowFactor
        (
            const label celli,
            const surfaceScalarField& phi,
            const scalar rho,
            const scalar mu
        ) const;

        //- Darcy-Weisbach sink coefficient per unit volume,
        //  f*rho*|U|/(2D): times |U| the pressure gradient of the friction
        static scalar darcySink
        (
            const scalar f,
            const scalar rho,
            const scalar magU,
            const scalar invD
        )
        {
            return 0.5*f*rho*magU*invD;
        }

        //- Set Sp_ from the Darcy-Weisbach law with the friction factor
        //  law(Re, invD) of each cell, corrected for wall inflow when
        //  wallInflow is set
        template<class FrictionLaw>
        void correctDarcy(const FrictionLaw& law, const bool wallInflow);


public:

    //- Runtime type information
    TypeName("cellSetFriction");


    // Constructors

        //- Construct from components: the cell selection and zero
        //  coefficients; the derived model reads its coefficients
        cellSetFriction
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~cellSetFriction() = default;


    // Member Functions

        // Access

            //- The selected cells
            const fvCellSet& set() const
            {
                return set_;
            }

            //- Sink coefficient per selected cell (kg/s)
            const scalarField& Sp() const
            {
                return Sp_;
            }


        // Checks



        // Sources





        // Mesh changes

            //- Select the cells of the changed mesh again
            virtual void updateMesh(const mapPolyMesh& map);


        // Evaluation

            //- Recompute the coefficients from the current fields
            virtual void correct() = 0;


        // IO

            //- Read the selection and the coefficients again
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "cellSetFrictionTemplates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
