/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "valveDevice.H"
#include "fvMesh.H"
#include "fvMatrices.H"
#include "fvmDiv.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "processorPolyPatch.H"
#include "DynamicList.H"

#include <limits>

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(valveDevice, 0);
}
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::fv::valveDevice::checkNoProcessorFaces
(
    const labelUList& cells
) const
{
    const polyBoundaryMesh& patches = mesh().boundaryMesh();

    for (const label celli : cells)
    {
        for (const label facei : mesh().cells()[celli])
        {
            if (mesh().isInternalFace(facei))
            {
                continue;
            }

            const polyPatch& pp = patches[patches.whichPatch(facei)];

            if (isA<processorPolyPatch>(pp))
            {
                FatalErrorInFunction
                    << "Model " << name() << " (" << modelType() << "):"
                    << " the valve cell " << celli << " next to face zone "
                    << faceZone_.name() << " touches the processor boundary "
                    << pp.name() << '.' << nl
                    << "Keep the zone and two layers of cells around it on"
                    << " one processor: decomposePar's"
                    << " singleProcessorFaceSets constraint" << exit(FatalError);
            }
        }
    }
}


void Foam::fv::valveDevice::checkValveCells() const
{
    checkZoneOnOneProcessor
    (
        "a valve takes its geometry from the first cells of its zone"
    );

    if (holdsValve())
    {
        checkNoProcessorFaces
        (
            labelList
            ({
                faceZone_.masterCells().first(),
                faceZone_.slaveCells().first(),
                faceZone_.slaveCells().last()
            })
        );
    }
}


void Foam::fv::valveDevice::calcCorrFactor()
{
    const vectorField& Sf = mesh().faceAreas();
    const vectorField& Cf = mesh().faceCentres();
    const vectorField& C = mesh().cellCentres();
    const polyBoundaryMesh& patches = mesh().boundaryMesh();

    const label m = faceZone_.masterCells().first();
    const label z = faceZone_.first();
    const cell& mFaces = mesh().cells()[m];

    // Parallel face: the last internal non-zone face within 60 degrees
    bool foundParallel = false;
    scalar Apar = 0;

    for (const label facei : mFaces)
    {
        if (mesh().isInternalFace(facei) && faceZone_.whichFace(facei) < 0)
        {
            const scalar ratio =
                mag(Sf[z] & Sf[facei])/(mag(Sf[facei])*mag(Sf[z]));

            if (ratio > 0.5)
            {
                L_ = mag(Cf[facei] - Cf[z]);
                Apar = mag(Sf[facei]);
                foundParallel = true;
            }
        }
    }

    // Side face: the first face on a patch other than the symmetry planes
    bool foundSide = false;
    scalar W = 0;
    scalar Ab = 0;

    for (const label facei : mFaces)
    {
        if (mesh().isInternalFace(facei))
        {
            continue;
        }

        const word& patchName = patches[patches.whichPatch(facei)].name();

        if (patchName != "symm0" && patchName != "symm1")
        {
            W = 2*mag(C[m] - Cf[facei]);
            Ab = mag(Sf[facei]);
            foundSide = true;
            break;
        }
    }

    if (!foundParallel || !foundSide)
    {
        FatalErrorInFunction
            << "Model " << name() << " (" << modelType() << "): the first"
            << " master cell " << m << " of face zone " << faceZone_.name()
            << " has no " << (foundParallel ? "side face on a patch other"
               " than symm0 and symm1" : "internal face parallel to the zone")
            << "; the valve length and correction factor need both"
            << exit(FatalError);
    }

    if (!(L_ > 0) || !(Apar > 0) || !(W > 0) || !(Ab > 0))
    {
        FatalErrorInFunction
            << "ERROR: One of the calculated aspect ratio variables is" << nl
            << "zero or negative in the correction factor calculation." << nl
            << exit(FatalError);
    }

    const scalar x = ((Apar/W)*L_)/Ab;

    // A box-shaped cell gives x = 1 up to round-off
    const scalar xm1 = (x < 1 && x > 1 - 1e-9) ? 0 : x - 1;
    const scalar denom =
        (xm1 >= 0)
      ? 1 - 1.1015946166691193*pow(xm1, 1.7817365702055086)
      : -1;

    if (!(denom > 0))
    {
        FatalErrorInFunction
            << "Model " << name() << " (" << modelType() << "): the aspect"
            << " ratio x = " << x << " of the first master cell " << m
            << " of face zone " << faceZone_.name() << " lies outside"
            << " [1, 1.947142), where the correction factor is defined"
            << exit(FatalError);
    }

    corrFactor_ = 1/denom;
}


void Foam::fv::valveDevice::getDiscountCellLabels()
{
    const labelList& masterCells = faceZone_.masterCells();
    const labelList& slaveCells = faceZone_.slaveCells();
    const labelList& nei = mesh().faceNeighbour();

    DynamicList<label> cells(discountCells_);
    cells.append(slaveCells);

    // The cells beyond the faces that the last slave cell owns
    for (const label facei : mesh().cells()[slaveCells.last()])
    {
        if (mesh().isInternalFace(facei) && faceZone_.whichFace(facei) < 0)
        {
            const label n = nei[facei];
            if (!slaveCells.found(n))
            {
                cells.append(n);
            }
        }
    }

    cells.append(masterCells);

    discountCells_.transfer(cells);
}


void Foam::fv::valveDevice::discountAdvective
(
    fvMatrix<vector>& eqn,
    const fvMatrix<vector>& convection
) const
{
    // Make both off-diagonals of eqn before adding to either: the accessor
    // of a missing one would copy the other, already changed, one
    eqn.lower();
    eqn.upper();

    scalarField& diag = eqn.diag();
    scalarField& upper = eqn.upper();
    scalarField& lower = eqn.lower();

    const scalarField& convDiag = convection.diag();
    const scalarField& convUpper = convection.upper();
    const scalarField& convLower = convection.lower();

    const labelUList& l = eqn.lduAddr().lowerAddr();
    const labelUList& u = eqn.lduAddr().upperAddr();

    for (const label celli : discountCells_)
    {
        diag[celli] += convDiag[celli];

        for (const label facei : mesh().cells()[celli])
        {
            if (!mesh().isInternalFace(facei))
            {
                continue;
            }

            if (u[facei] != celli)
            {
                upper[facei] += convUpper[facei];
            }
            if (l[facei] != celli)
            {
                lower[facei] += convLower[facei];
            }
        }
    }
}


void Foam::fv::valveDevice::addDiscount
(
    fvMatrix<vector>& eqn,
    const sourceForm form,
    const word& phiName,
    const word& UName
) const
{
    if (!holdsValve())
    {
        return;
    }

    word fluxName(phiName);
    word velocityName(UName);

    if (form == sourceForm::density)
    {
        fluxName = "rhoPhi";
    }
    else if (form == sourceForm::phase)
    {
        velocityName = UNames_.first();
        fluxName =
            IOobject::groupName("alphaRhoPhi", IOobject::group(velocityName));
    }

    const surfaceScalarField& flux =
        mesh().lookupObject<surfaceScalarField>(fluxName);
    const volVectorField& U =
        mesh().lookupObject<volVectorField>(velocityName);

    discountAdvective(eqn, fvm::div(flux, U)());
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::valveDevice::valveDevice
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    faceZoneDevice(name, modelType, dict, mesh),
    L_(std::numeric_limits<scalar>::quiet_NaN()),
    corrFactor_(std::numeric_limits<scalar>::quiet_NaN()),
    discountCells_()
{}


// ************************************************************************* //
