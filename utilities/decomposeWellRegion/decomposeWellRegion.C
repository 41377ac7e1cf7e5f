/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    decomposeWellRegion

Description
    Decomposes a well region as its reservoir is decomposed: every cell of
    the region goes to the processor of the reservoir cell that holds its
    "wellGeom" point, so that each processor holds the well cells of its
    own connections; a cell whose point lies outside the reservoir goes to
    the processor of the nearest such cell of the region (counted in cells
    of the region), and a part of the region without any such cell to
    processor 0.

    Run it on the undecomposed case after decomposePar has decomposed the
    reservoir: it reads the reservoir's decomposition from the processor
    directories and writes the list of processors of the region's cells,
    constant/<region>/cellDecomposition, for decomposePar's manual method.
    system/<region>/decomposeParDict must select it:

        numberOfSubdomains <as the reservoir's>;
        method          manual;
        manualCoeffs    { dataFile "cellDecomposition"; }

    then decomposePar -region <region> decomposes the region.

Usage
    \b decomposeWellRegion -region <region>

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "fvMesh.H"
#include "volFields.H"
#include "labelIOList.H"
#include "IOdictionary.H"
#include "OSspecific.H"

using namespace Foam;

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- The processor of every reservoir cell, from the processor directories
labelList reservoirDecomposition(const argList& args, const fvMesh& mesh)
{
    const fileName casePath(mesh.time().path());

    label nProcs = 0;
    while (isDir(casePath/("processor" + Foam::name(nProcs))))
    {
        ++nProcs;
    }

    if (nProcs == 0)
    {
        FatalErrorInFunction
            << "The reservoir of " << casePath << " is not decomposed: run"
            << " decomposePar first" << exit(FatalError);
    }

    labelList proc(mesh.nCells(), -1);

    for (label proci = 0; proci < nProcs; ++proci)
    {
        const fileName procCase
        (
            args.caseName()/("processor" + Foam::name(proci))
        );
        const Time procTime(Time::controlDictName, args.rootPath(), procCase);

        const labelIOList cellProcAddressing
        (
            IOobject
            (
                "cellProcAddressing",
                procTime.findInstance(polyMesh::meshSubDir, "faces"),
                polyMesh::meshSubDir,
                procTime,
                IOobject::MUST_READ,
                IOobject::NO_WRITE,
                false
            )
        );

        for (const label celli : cellProcAddressing)
        {
            proc[celli] = proci;
        }
    }

    if (findIndex(proc, -1) >= 0)
    {
        FatalErrorInFunction
            << "The " << nProcs << " processor directories of " << casePath
            << " do not hold every reservoir cell: decompose the reservoir"
            << " again with decomposePar" << exit(FatalError);
    }

    return proc;
}


//- Give the cells without a processor that of the nearest cell with one,
//  breadth first over the cells' neighbours
void spread(const fvMesh& mesh, labelList& proc)
{
    const labelListList& cellCells = mesh.cellCells();

    DynamicList<label> front;
    forAll(proc, celli)
    {
        if (proc[celli] >= 0)
        {
            front.append(celli);
        }
    }

    while (front.size())
    {
        DynamicList<label> next;

        for (const label celli : front)
        {
            for (const label nbr : cellCells[celli])
            {
                if (proc[nbr] < 0)
                {
                    proc[nbr] = proc[celli];
                    next.append(nbr);
                }
            }
        }

        front.transfer(next);
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Decompose a well region as its reservoir is decomposed: each cell"
        " on the processor of the reservoir cell of its wellGeom point"
    );
    argList::noParallel();
    argList::addOption("region", "name", "The well region");

    #include "setRootCase.H"
    #include "createTime.H"

    if (!args.found("region"))
    {
        FatalErrorInFunction
            << "Name the well region with -region <name>" << exit(FatalError);
    }
    const word regionName(args.get<word>("region"));

    Info<< "Reading the reservoir mesh" << endl;
    const fvMesh mesh
    (
        IOobject
        (
            polyMesh::defaultRegion,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    );

    Info<< "Reading the well region " << regionName << endl;
    const fvMesh wellMesh
    (
        IOobject
        (
            regionName,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    );

    const volVectorField wellGeom
    (
        IOobject
        (
            "wellGeom",
            runTime.timeName(),
            wellMesh,
            IOobject::MUST_READ,
            IOobject::NO_WRITE
        ),
        wellMesh
    );

    const labelList reservoirProc(reservoirDecomposition(args, mesh));
    const label nProcs = max(reservoirProc) + 1;

    // The region's own decomposition dictionary must take this list
    const IOdictionary decomposeDict
    (
        IOobject
        (
            "decomposeParDict",
            runTime.system(),
            regionName,
            runTime,
            IOobject::MUST_READ,
            IOobject::NO_WRITE,
            false
        )
    );
    const label nDomains = decomposeDict.get<label>("numberOfSubdomains");
    const word method(decomposeDict.get<word>("method"));
    if (nDomains != nProcs || method != "manual")
    {
        FatalIOErrorInFunction(decomposeDict)
            << "The well region must be decomposed into the reservoir's "
            << nProcs << " subdomains with the method manual and the data"
            << " file cellDecomposition, not into " << nDomains
            << " with the method " << method << exit(FatalIOError);
    }

    // Every cell on the processor of its point's reservoir cell
    labelList proc(wellMesh.nCells(), -1);
    label nPlaced = 0;
    forAll(proc, celli)
    {
        const label reservoirCell = mesh.findCell(wellGeom[celli]);

        if (reservoirCell >= 0)
        {
            proc[celli] = reservoirProc[reservoirCell];
            ++nPlaced;
        }
    }

    if (nPlaced == 0)
    {
        FatalErrorInFunction
            << "No wellGeom point of the well region " << regionName
            << " lies in the reservoir" << exit(FatalError);
    }

    spread(wellMesh, proc);

    // Parts of the region without a cell in the reservoir: processor 0
    forAll(proc, celli)
    {
        proc[celli] = max(proc[celli], 0);
    }

    labelIOList cellDecomposition
    (
        IOobject
        (
            "cellDecomposition",
            wellMesh.facesInstance(),
            wellMesh,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        proc
    );
    cellDecomposition.write();

    Info<< nl << nPlaced << " of the " << wellMesh.nCells() << " cells of "
        << regionName << " lie in the reservoir" << nl
        << "Cells per processor: ";
    labelList nCells(nProcs, Zero);
    for (const label proci : proc)
    {
        ++nCells[proci];
    }
    Info<< flatOutput(nCells) << nl
        << "Wrote " << cellDecomposition.objectPath() << nl << nl
        << "End\n" << endl;

    return 0;
}


// ************************************************************************* //
