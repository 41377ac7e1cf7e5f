/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvCellSet.H"
#include "cellSet.H"
#include "DynamicList.H"
#include "HashSet.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

const Foam::Enum<Foam::fvCellSet::selectionModeType>
Foam::fvCellSet::selectionModeTypeNames_
({
    { selectionModeType::all, "all" },
    { selectionModeType::cellZone, "cellZone" },
    { selectionModeType::cellSet, "cellSet" },
    { selectionModeType::points, "points" },
});


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fvCellSet::setCells()
{
    Info<< incrIndent;

    switch (selectionMode_)
    {
        case selectionModeType::all:
        {
            Info<< indent << "- selecting all cells" << endl;

            cells_ = identity(mesh_.nCells());
            break;
        }

        case selectionModeType::cellZone:
        {
            Info<< indent << "- selecting cells using cellZone "
                << cellSetName_ << endl;

            const label zoneID = mesh_.cellZones().findZoneID(cellSetName_);

            if (zoneID == -1)
            {
                FatalErrorInFunction
                    << "Cannot find cellZone " << cellSetName_ << nl
                    << "Valid cellZones are " << mesh_.cellZones().names()
                    << exit(FatalError);
            }

            cells_ = mesh_.cellZones()[zoneID];
            break;
        }

        case selectionModeType::cellSet:
        {
            Info<< indent << "- selecting cells using cellSet "
                << cellSetName_ << endl;

            cells_ = cellSet(mesh_, cellSetName_).sortedToc();
            break;
        }

        case selectionModeType::points:
        {
            Info<< indent << "- selecting cells using points" << endl;

            DynamicList<label> selected(points_.size());
            labelHashSet found(points_.size());

            for (const point& pt : points_)
            {
                const label celli = mesh_.findCell(pt);

                if (celli >= 0 && found.insert(celli))
                {
                    selected.append(celli);
                }

                if (returnReduce(celli, maxOp<label>()) < 0)
                {
                    FatalErrorInFunction
                        << "No cell of mesh " << mesh_.name()
                        << " contains the point " << pt
                        << exit(FatalError);
                }
            }

            cells_.transfer(selected);
            break;
        }
    }

    Info<< decrIndent;
}


void Foam::fvCellSet::setV()
{
    V_ = 0;

    for (const label celli : cells_)
    {
        V_ += mesh_.V()[celli];
    }

    reduce(V_, sumOp<scalar>());

    Info<< incrIndent << indent
        << "- selected " << returnReduce(cells_.size(), sumOp<label>())
        << " cell(s) with volume " << V_ << decrIndent << endl;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvCellSet::fvCellSet(const fvMesh& mesh, const dictionary& dict)
:
    mesh_(mesh),
    selectionMode_(selectionModeType::all),
    cellSetName_(word::null),
    V_(0)
{
    read(dict);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fvCellSet::movePoints()
{
    setV();
}


void Foam::fvCellSet::updateMesh(const mapPolyMesh&)
{
    setCells();
    setV();
}


bool Foam::fvCellSet::read(const dictionary& dict)
{
    selectionMode_ = selectionModeTypeNames_.get("selectionMode", dict);

    switch (selectionMode_)
    {
        case selectionModeType::all:
        {
            cellSetName_ = word::null;
            break;
        }

        case selectionModeType::cellZone:
        {
            dict.readEntry("cellZone", cellSetName_);
            break;
        }

        case selectionModeType::cellSet:
        {
            dict.readEntry("cellSet", cellSetName_);
            break;
        }

        case selectionModeType::points:
        {
            dict.readEntry("points", points_);
            break;
        }
    }

    setCells();
    setV();

    return true;
}


// ************************************************************************* //
