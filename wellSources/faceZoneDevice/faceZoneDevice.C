/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "faceZoneDevice.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "processorPolyPatch.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(faceZoneDevice, 0);
}
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

const Foam::faceZone& Foam::fv::faceZoneDevice::lookupFaceZone
(
    const fvMesh& mesh,
    const word& modelName
)
{
    const faceZone& zone =
        lookupZone(mesh.faceZones(), "face zone", modelName);
    const polyBoundaryMesh& patches = mesh.boundaryMesh();

    for (const label facei : zone)
    {
        if (mesh.isInternalFace(facei))
        {
            continue;
        }

        const polyPatch& pp = patches[patches.whichPatch(facei)];

        if (isA<processorPolyPatch>(pp))
        {
            FatalErrorInFunction
                << "Face zone " << modelName << " is cut by the processor"
                << " boundary " << pp.name() << " (face " << facei << ")."
                << nl << "Decompose the case so that the owner and neighbour"
                << " of every face of a device zone lie on one processor"
                << " (decomposePar's preserveFaceZones constraint)"
                << exit(FatalError);
        }

        FatalErrorInFunction
            << "The face zone of model " << modelName
            << " holds the boundary face " << facei << " of patch "
            << pp.name() << "; a device zone must consist of internal faces"
            << exit(FatalError);
    }

    return zone;
}


Foam::scalar Foam::fv::faceZoneDevice::deviceLength() const
{
    const vectorField& C = mesh().cellCentres();
    const vectorField& Cf = mesh().faceCentres();
    const labelList& masterCells = faceZone_.masterCells();

    scalar sumDist = 0;
    forAll(faceZone_, i)
    {
        sumDist += mag(C[masterCells[i]] - Cf[faceZone_[i]]);
    }

    const label nFaces = returnReduce(faceZone_.size(), sumOp<label>());
    reduce(sumDist, sumOp<scalar>());

    return nFaces ? 2*sumDist/nFaces : 0;
}


Foam::scalar Foam::fv::faceZoneDevice::localZoneArea() const
{
    const vectorField& Sf = mesh().faceAreas();

    scalar area = 0;
    for (const label facei : faceZone_)
    {
        area += mag(Sf[facei]);
    }
    return area;
}


Foam::scalarField Foam::fv::faceZoneDevice::zoneFaceValues
(
    const surfaceScalarField& sf
) const
{
    return scalarField(sf.primitiveField(), faceZone_);
}


Foam::scalarField Foam::fv::faceZoneDevice::cellValues
(
    const volScalarField& vf
) const
{
    return scalarField(vf.primitiveField(), cells_);
}


Foam::scalarField Foam::fv::faceZoneDevice::cellSpeeds
(
    const volVectorField& vf
) const
{
    return mag(vectorField(vf.primitiveField(), cells_));
}


void Foam::fv::faceZoneDevice::checkZoneOnOneProcessor
(
    const word& reason
) const
{
    const label nProcs =
        returnReduce(label(faceZone_.size() > 0), sumOp<label>());

    if (nProcs > 1)
    {
        FatalErrorInFunction
            << "Model " << name() << " (" << modelType() << "): its face zone "
            << faceZone_.name() << " is split over " << nProcs
            << " processors, but " << reason << '.' << nl
            << "Keep the zone and two layers of cells around it on one"
            << " processor: decomposePar's singleProcessorFaceSets constraint"
            << exit(FatalError);
    }
}


void Foam::fv::faceZoneDevice::addDeviceTerms
(
    const volScalarField*,
    fvMatrix<vector>&,
    const word&,
    const sourceForm
) const
{}


void Foam::fv::faceZoneDevice::addSink
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word& fieldName,
    const sourceForm form
) const
{
    scalarField& diag = eqn.diag();

    if (alpha)
    {
        forAll(cells_, i)
        {
            diag[cells_[i]] -= (*alpha)[cells_[i]]*Sp_[i];
        }
    }
    else
    {
        forAll(cells_, i)
        {
            diag[cells_[i]] -= Sp_[i];
        }
    }

    addDeviceTerms(alpha, eqn, fieldName, form);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::faceZoneDevice::faceZoneDevice
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    faceZoneDevice
    (
        name,
        modelType,
        dict,
        mesh,
        lookupFaceZone(mesh, name).masterCells()
    )
{}


Foam::fv::faceZoneDevice::faceZoneDevice
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh,
    const labelUList& cells
)
:
    momentumSink(name, modelType, dict, mesh),
    faceZone_(lookupFaceZone(mesh, name)),
    cells_(cells),
    Sp_(cells.size(), Zero)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::faceZoneDevice::updateMesh(const mapPolyMesh&)
{}


bool Foam::fv::faceZoneDevice::read(const dictionary& dict)
{
    if (fvModel::read(dict))
    {
        readCoeffs();
        return true;
    }

    return false;
}


// ************************************************************************* //
