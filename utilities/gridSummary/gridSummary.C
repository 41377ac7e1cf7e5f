/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    gridSummary

Description
    Reports the porous volume of a case (cell volume times "porosity" of
    directory 0), its oil volume at every time (cell volume times
    "alpha.oil") and, for every boundary patch, the face area weighted by
    the porosity on the patch faces. Writes nothing.

    All fields are read on the mesh of the start time. In a decomposed run
    the volumes and areas are totals over all processors and the processor
    patches, being internal faces of the whole case, are not listed: the
    report is that of the undecomposed case.

Usage
    \b gridSummary [OPTION]

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "fvMesh.H"
#include "columnFvMesh.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "processorCyclicPolyPatch.H"
#include "processorCyclicFvPatch.H"
#include "timeControls.H"

using namespace Foam;

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- Give the faces of a cyclic split by the decomposition, which lie on
//  processor patches, the value that the cyclic gives them in the
//  undecomposed case: interpolated between the cells on both sides. (A
//  processor patch field holds the values of the neighbour cells.)
void interpolateSplitCyclicFaces(volScalarField& vf)
{
    volScalarField::Boundary& bf = vf.boundaryFieldRef();

    const label nReq = Pstream::nRequests();

    for (fvPatchScalarField& pf : bf)
    {
        if (isA<processorCyclicFvPatch>(pf.patch()))
        {
            pf.initEvaluate(Pstream::commsTypes::nonBlocking);
        }
    }

    Pstream::waitRequests(nReq);

    for (fvPatchScalarField& pf : bf)
    {
        if (isA<processorCyclicFvPatch>(pf.patch()))
        {
            pf.evaluate(Pstream::commsTypes::nonBlocking);

            const scalarField& w = pf.patch().weights();
            pf = w*pf.patchInternalField() + (1 - w)*pf.patchNeighbourField();
        }
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Calculate porous volume, oil volume, and effective boundary areas."
    );

    #include "setRootCase.H"
    checkControlDict(args);
    #include "createTime.H"
    #include "createMesh.H"
    #include "createFields.H"

    const scalarField& V = mesh.V();

    Info<< "Total porous volume: " << gSum(V*porosity.primitiveField())
        << " m³\n" << endl;


    // Oil volume of every time, on the cell volumes of the start time

    for (const instant& t : runTime.times())
    {
        if (t.name() == runTime.constant())
        {
            continue;
        }

        Info<< "Reading field: " << "alpha.oil from " << t.name() << "/"
            << endl;

        const volScalarField alphaOil
        (
            IOobject
            (
                "alpha.oil",
                t.name(),
                mesh,
                IOobject::MUST_READ,
                IOobject::NO_WRITE
            ),
            mesh
        );

        Info<< "Total oil volume: " << gSum(V*alphaOil.primitiveField())
            << " m³\n" << endl;
    }


    // Porosity-weighted area of every patch of the undecomposed case.
    // Processor patches are skipped, except that the faces of a cyclic
    // split by the decomposition count with their cyclic patch.

    const polyBoundaryMesh& patches = mesh.boundaryMesh();
    const volScalarField::Boundary& porosityBf = porosity.boundaryField();

    scalarField areas(patches.size(), Zero);

    forAll(patches, patchi)
    {
        label areai = patchi;

        if (isA<processorCyclicPolyPatch>(patches[patchi]))
        {
            areai =
                refCast<const processorCyclicPolyPatch>(patches[patchi])
               .referPatchID();
        }
        else if (isA<processorPolyPatch>(patches[patchi]))
        {
            continue;
        }

        areas[areai] +=
            sum(porosityBf[patchi]*mesh.magSf().boundaryField()[patchi]);
    }

    Info<< "Effective area considering porosity:" << endl;

    // The non-processor patches are the same, in the same order, on every
    // processor
    for (label patchi = 0; patchi < patches.nNonProcessor(); ++patchi)
    {
        Info<< patches[patchi].name() << ": "
            << returnReduce(areas[patchi], sumOp<scalar>()) << " m²"
            << endl;
    }

    Info<< "\nEnd\n" << endl;

    return 0;
}


// ************************************************************************* //
