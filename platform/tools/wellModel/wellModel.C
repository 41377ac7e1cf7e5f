/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellModel.H"
#include "fvCellSet.H"
#include "volFields.H"
#include "boundBox.H"
#include "DynamicList.H"
#include "Map.H"
#include "mathematicalConstants.H"
#include "inputRange.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(wellModel, 0);
}

const Foam::Enum<Foam::wellModel::axisType>
Foam::wellModel::axisTypeNames_
({
    { axisType::x, "x" },
    { axisType::y, "y" },
    { axisType::z, "z" },
});


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace
{

//- Components of v reordered as (across 1, across 2, along the axis)
Foam::vector alongAxis(const Foam::vector& v, const Foam::wellModel::axisType axis)
{
    using Foam::vector;

    switch (axis)
    {
        case Foam::wellModel::axisType::x:
            return vector(v.y(), v.z(), v.x());
        case Foam::wellModel::axisType::y:
            return vector(v.z(), v.x(), v.y());
        default:
            return v;
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * Static Member Functions * * * * * * * * * * * * //

Foam::scalar Foam::wellModel::equivalentRadius
(
    const scalar d1,
    const scalar d2,
    const scalar k1,
    const scalar k2
)
{
    const scalar r21 = sqrt(k2/k1);
    const scalar r12 = sqrt(k1/k2);

    return
        0.28*sqrt(r21*sqr(d1) + r12*sqr(d2))
       /(sqrt(r21) + sqrt(r12));
}


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::vector Foam::wellModel::cellSizes(const label celli) const
{
    const boundBox bb(mesh_.points(), mesh_.cellPoints()[celli], false);

    return alongAxis(bb.span(), axis_);
}


void Foam::wellModel::checkUnplaced
(
    const fvMesh& wellMesh,
    const volVectorField& wellGeom,
    const labelUList& unplaced
) const
{
    // Every processor takes part: the points of all processors are looked
    // for on every processor, which names the one that holds each
    List<pointField> points(Pstream::nProcs());
    points[Pstream::myProcNo()] = pointField(wellGeom, unplaced);
    Pstream::gatherList(points);
    Pstream::scatterList(points);

    List<labelList> cells(Pstream::nProcs());
    cells[Pstream::myProcNo()] = unplaced;
    Pstream::gatherList(cells);
    Pstream::scatterList(cells);

    label nUnplaced = 0;
    forAll(points, proci)
    {
        nUnplaced += points[proci].size();
    }

    if (nUnplaced == 0)
    {
        return;
    }

    // Processor of the reservoir cell of each point, -1 outside the mesh
    labelList holder(nUnplaced, -1);
    {
        label k = 0;
        forAll(points, proci)
        {
            for (const point& pt : points[proci])
            {
                if (mesh_.findCell(pt) >= 0)
                {
                    holder[k] = Pstream::myProcNo();
                }
                ++k;
            }
        }
    }
    Pstream::listCombineGather(holder, maxEqOp<label>());
    Pstream::listCombineScatter(holder);

    // The first point of the list names the fault
    label proci = 0;
    while (points[proci].empty())
    {
        ++proci;
    }
    const point& pt = points[proci][0];

    const string where
    (
        "cell " + Foam::name(cells[proci][0])
      + (Pstream::parRun() ? " of processor " + Foam::name(proci) : "")
    );

    if (holder[0] < 0)
    {
        FatalErrorInFunction
            << "The point " << pt << " of wellGeom in " << where.c_str()
            << " of the well region " << wellMesh.name()
            << " lies outside the reservoir mesh " << mesh_.name()
            << " (" << nUnplaced << " well cell(s) without a reservoir cell)"
            << exit(FatalError);
    }

    FatalErrorInFunction
        << "The point " << pt << " of wellGeom in " << where.c_str()
        << " of the well region " << wellMesh.name()
        << " lies in a reservoir cell of processor " << holder[0]
        << ": every well cell must be on the processor of the reservoir"
        << " cell it feeds (" << nUnplaced << " well cell(s) are not)."
        << nl << "Decompose the well region with decomposeWellRegion"
        << " after the reservoir (see the README)."
        << exit(FatalError);
}


void Foam::wellModel::connectWellRegion
(
    const dictionary& dict,
    const fvMesh& wellMesh,
    const scalar skin
)
{
    const volVectorField& wellGeom =
        wellMesh.lookupObject<volVectorField>("wellGeom");

    const volScalarField* skinFieldPtr =
        wellMesh.findObject<volScalarField>("Skin");

    const dictionary* wellCellsDict = dict.findDict("wellCells");

    wellCells_ =
        wellCellsDict
      ? fvCellSet(wellMesh, *wellCellsDict).cells()
      : labelList(identity(wellMesh.nCells()));

    const scalarField& V = wellMesh.V();

    DynamicList<label> cells;
    Map<label> connectionOfCell;
    DynamicList<DynamicList<label>> wellCells;
    DynamicList<DynamicList<label>> indices;
    DynamicList<DynamicList<scalar>> weights;
    DynamicList<scalar> skinVolume;
    DynamicList<scalar> volume;

    // Well cells whose point is not in this processor's part of the
    // reservoir
    DynamicList<label> unplaced;

    // The first search of a mesh decomposes its cells into tetrahedra
    // with all processors: every one takes part, with or without points
    (void)mesh_.tetBasePtIs();

    forAll(wellCells_, j)
    {
        const label wellCelli = wellCells_[j];
        const label celli = mesh_.findCell(wellGeom[wellCelli]);

        if (celli < 0)
        {
            unplaced.append(wellCelli);
            continue;
        }

        label conni = connectionOfCell.lookup(celli, -1);

        if (conni < 0)
        {
            conni = cells.size();
            connectionOfCell.insert(celli, conni);
            cells.append(celli);
            wellCells.append(DynamicList<label>());
            indices.append(DynamicList<label>());
            weights.append(DynamicList<scalar>());
            skinVolume.append(0);
            volume.append(0);
        }

        wellCells[conni].append(wellCelli);
        indices[conni].append(j);
        weights[conni].append(V[wellCelli]);
        volume[conni] += V[wellCelli];

        if (skinFieldPtr)
        {
            skinVolume[conni] += (*skinFieldPtr)[wellCelli]*V[wellCelli];
        }
    }

    checkUnplaced(wellMesh, wellGeom, unplaced);

    connectionCells_.transfer(cells);

    const label n = connectionCells_.size();
    connectionWellCells_.setSize(n);
    connectionSourceIndices_.setSize(n);
    connectionWeights_.setSize(n);
    skin_.setSize(n);

    forAll(connectionCells_, conni)
    {
        connectionWellCells_[conni].transfer(wellCells[conni]);
        connectionSourceIndices_[conni].transfer(indices[conni]);
        connectionWeights_[conni].transfer(weights[conni]);
        skin_[conni] = skin + skinVolume[conni]/volume[conni];
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::wellModel::wellModel
(
    const dictionary& dict,
    const fvMesh& mesh,
    const fvMesh& wellMesh
)
:
    mesh_(mesh),
    rw_(readInRange<scalar>(dict, "wellRadius", inputRange::positive())),
    axis_(axisTypeNames_.getOrDefault("wellAxis", dict, axisType::z))
{
    const scalar skin =
        readInRangeOrDefault<scalar>(dict, "skin", 0, inputRange::finite());

    if (&wellMesh == &mesh)
    {
        connectionCells_ = fvCellSet(mesh, dict).cells();
        wellCells_ = connectionCells_;

        const label n = connectionCells_.size();
        connectionWellCells_.setSize(n);
        connectionSourceIndices_.setSize(n);
        connectionWeights_.setSize(n);

        forAll(connectionCells_, conni)
        {
            connectionWellCells_[conni] = labelList(1, connectionCells_[conni]);
            connectionSourceIndices_[conni] = labelList(1, conni);
            connectionWeights_[conni] = scalarList(1, 1.0);
        }

        skin_ = scalarField(n, skin);
    }
    else
    {
        connectWellRegion(dict, wellMesh, skin);
    }

    if (returnReduce(connectionCells_.empty(), andOp<bool>()))
    {
        FatalIOErrorInFunction(dict)
            << "The well has no connection cell in the mesh " << mesh.name()
            << ": its cell selection is empty"
            << exit(FatalIOError);
    }

    cellSizes_.setSize(connectionCells_.size());

    forAll(connectionCells_, conni)
    {
        cellSizes_[conni] = cellSizes(connectionCells_[conni]);
    }
}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::wellModel> Foam::wellModel::New
(
    const dictionary& dict,
    const fvMesh& mesh,
    const fvMesh& wellMesh
)
{
    return autoPtr<wellModel>(new wellModel(dict, mesh, wellMesh));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::scalarField> Foam::wellModel::wellIndex
(
    const UList<vector>& invKw
) const
{
    if (invKw.size() != connectionCells_.size())
    {
        FatalErrorInFunction
            << "Got " << invKw.size() << " inverse permeabilities for "
            << connectionCells_.size() << " connections"
            << exit(FatalError);
    }

    tmp<scalarField> tWI(new scalarField(invKw.size(), 0));
    scalarField& WI = tWI.ref();

    forAll(WI, conni)
    {
        const vector a(alongAxis(invKw[conni], axis_));

        // No rock of this phase in the cell: no flow through it
        if (!(a.x() > 0 && a.y() > 0 && std::isfinite(a.x()) && std::isfinite(a.y())))
        {
            continue;
        }

        const scalar k1 = 1/a.x();
        const scalar k2 = 1/a.y();
        const vector& d = cellSizes_[conni];

        const scalar re = equivalentRadius(d.x(), d.y(), k1, k2);
        const scalar denom = log(re/rw_) + skin_[conni];

        if (!(denom > 0))
        {
            FatalErrorInFunction
                << "The well index of connection cell "
                << connectionCells_[conni] << " of mesh " << mesh_.name()
                << " is not positive: ln(re/rw) + skin = " << denom
                << " with the equivalent radius re = " << re
                << " m, the wellbore radius rw = " << rw_
                << " m and the skin " << skin_[conni] << nl
                << "The wellbore radius must be well below the cell size."
                << exit(FatalError);
        }

        WI[conni] =
            constant::mathematical::twoPi*sqrt(k1*k2)*d.z()/denom;
    }

    return tWI;
}


// ************************************************************************* //
