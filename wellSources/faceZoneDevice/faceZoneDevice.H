/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::faceZoneDevice

Description
    Base of the downhole device models that act next to a face zone: an
    inflow device, a valve, a nozzle or a tubing string, represented by an
    implicit momentum sink.

    The model acts on the face zone whose name is the model's name. Its
    sink coefficients Sp_ (cell volume included, one per entry of cells_:
    by default the master cells of the zone's faces) are recomputed by
    correct(); the three vector forms of addSup lower the diagonal of the
    source matrix of every field in "UNames" by Sp_ (times the phase fraction
    of the cell in the phase form), so a positive coefficient always slows
    the flow. A model adds further terms through addDeviceTerms.

    Target fields: "UNames" of the coefficients when present, otherwise the
    single field named by "U" (default "U" unless the model requires "U").

    The zone's faces must be internal faces of the mesh: a zone with a
    boundary face, also a face on a processor boundary of a decomposed case,
    is rejected. Quantities summed or averaged over the zone are reduced over
    all processors, so a decomposed run gives the serial answer.

SourceFiles
    faceZoneDevice.C

\*---------------------------------------------------------------------------*/

#ifndef faceZoneDevice_H
#define faceZoneDevice_H

#include "momentumSink.H"
#include "faceZone.H"
#include "ZoneMesh.H"
#include "volFieldsFwd.H"
#include "surfaceFieldsFwd.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                       Class faceZoneDevice Declaration
\*---------------------------------------------------------------------------*/

class faceZoneDevice
:
    public momentumSink
{
protected:

    // Protected Data

        //- The face zone named like the model
        const faceZone& faceZone_;

        //- Cells that receive the sink, one per entry of Sp_
        labelList cells_;

        //- Sink coefficient per entry of cells_, cell volume included
        scalarField Sp_;


    // Protected Member Functions

        //- The zone named like the model; a missing one is fatal. kind
        //  names the zone type in the error ("face zone", "cell zone").
        template<class ZoneType, class MeshType>
        static const ZoneType& lookupZone
        (
            const ZoneMesh<ZoneType, MeshType>& zones,
            const word& kind,
            const word& modelName
        )
        {
            const label zonei = zones.findZoneID(modelName);

            if (zonei < 0)
            {
                FatalErrorInFunction
                    << "Model " << modelName << " acts on the " << kind
                    << " of its name, but mesh " << zones.mesh().name()
                    << " has no " << kind << ' ' << modelName << "; its "
                    << kind << "s are " << zones.names() << exit(FatalError);
            }

            return zones[zonei];
        }

        //- The face zone of the model, checked: it must exist and hold
        //  internal faces only
        static const faceZone& lookupFaceZone
        (
            const fvMesh& mesh,
            const word& modelName
        );

        //- Twice the mean distance from master-cell centre to zone-face
        //  centre over the whole zone (all processors); 0 for an empty zone
        scalar deviceLength() const;

        //- Area of the zone's faces held by this processor
        scalar localZoneArea() const;

        //- Values of a face field on the zone's faces of this processor
        scalarField zoneFaceValues(const surfaceScalarField& sf) const;

        //- Values of a cell field at cells_
        scalarField cellValues(const volScalarField& vf) const;

        //- Speeds |U| of a velocity field at cells_
        scalarField cellSpeeds(const volVectorField& vf) const;

        //- Stop with a fatal error when the zone's faces lie on more than
        //  one processor (collective: every processor must call it)
        void checkZoneOnOneProcessor(const word& reason) const;

        //- Terms a model adds besides the implicit sink; alpha is null
        //  unless form is phase. The default adds nothing.
        virtual void addDeviceTerms
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;

        //- Implicit sink and the model's terms
        virtual void addSink
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("faceZoneDevice");


    // Constructors

        //- Construct with the master cells of the zone as sink cells
        faceZoneDevice
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );

        //- Construct with the given sink cells
        faceZoneDevice
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh,
            const labelUList& cells
        );


    //- Destructor
    virtual ~faceZoneDevice() = default;


    // Member Functions

        // Access

            //- The face zone
            const faceZone& zone() const
            {
                return faceZone_;
            }

            //- Cells that receive the sink
            const labelList& cells() const
            {
                return cells_;
            }

            //- Sink coefficients of the last correct
            const scalarField& Sp() const
            {
                return Sp_;
            }


        // Checks



        // Sources





        // Mesh changes

            //- The zone and geometry are fixed for the run
            virtual void updateMesh(const mapPolyMesh&);


        // IO

            //- Read the model's coefficients
            virtual void readCoeffs() = 0;

            //- Re-read the coefficients (not the zone or the geometry)
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
