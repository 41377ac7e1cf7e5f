/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "cellSetFriction.H"
#include "invDField.H"
#include "UNames.H"
#include "fvMatrices.H"
#include "mapPolyMesh.H"
#include "Map.H"
#include "mathematicalConstants.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{
    defineTypeNameAndDebug(cellSetFriction, 0);
}
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- Per cell of newCells, its position in oldCells or -1; oldCellOf maps a
//  cell label of the current mesh to its label in the numbering of
//  oldCells (-1 for a cell that did not exist)
template<class OldCellOf>
static labelList oldPositions
(
    const labelList& oldCells,
    const labelList& newCells,
    const OldCellOf& oldCellOf
)
{
    Map<label> positionOf(2*oldCells.size());
    forAll(oldCells, i)
    {
        positionOf.insert(oldCells[i], i);
    }

    labelList result(newCells.size(), -1);
    forAll(newCells, i)
    {
        const label oldCelli = oldCellOf(newCells[i]);
        if (oldCelli >= 0)
        {
            result[i] = positionOf.lookup(oldCelli, -1);
        }
    }
    return result;
}

} // End namespace Foam


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

void Foam::fv::cellSetFriction::readCoeffs()
{
    const dictionary& dict = coeffs();

    rhoName_ = dict.get<word>("rho");
    muName_ = dict.get<word>("mu");
    UName_ = dict.get<word>("U");

    readModelCoeffs();

    UNames_ = fv::readUNames(dict);
}


void Foam::fv::cellSetFriction::readModelCoeffs()
{}


void Foam::fv::cellSetFriction::mapCells(const labelList& oldPositions)
{
    mapList(Sp_, oldPositions);
}


void Foam::fv::cellSetFriction::addSink
(
    const volScalarField* alpha,
    fvMatrix<vector>& eqn,
    const word&,
    const sourceForm
) const
{
    const labelList& cells = set_.cells();
    scalarField& diag = eqn.diag();

    forAll(cells, i)
    {
        const label celli = cells[i];
        diag[celli] -= (alpha ? (*alpha)[celli] : 1)*Sp_[i];
    }
}


const Foam::volScalarField& Foam::fv::cellSetFriction::invD() const
{
    return invDField(mesh(), name());
}


const Foam::volScalarField& Foam::fv::cellSetFriction::rho() const
{
    return mesh().lookupObject<volScalarField>(rhoName_);
}


const Foam::volScalarField& Foam::fv::cellSetFriction::mu() const
{
    return mesh().lookupObject<volScalarField>(muName_);
}


const Foam::volVectorField& Foam::fv::cellSetFriction::U() const
{
    return mesh().lookupObject<volVectorField>(UName_);
}


Foam::scalar Foam::fv::cellSetFriction::wallInflowFactor
(
    const label celli,
    const surfaceScalarField& phi,
    const scalar rho,
    const scalar mu
) const
{
    const fvMesh& mesh = this->mesh();
    const label nInternalFaces = mesh.nInternalFaces();
    const polyBoundaryMesh& patches = mesh.boundaryMesh();

    // The first two faces of the cell shared with another cell: internal
    // faces, and faces of coupled (processor, cyclic) patches so that a
    // decomposed case sees the faces of the whole mesh. With their flux
    // out of the cell, whatever the owner of the face
    label f[2] = {-1, -1};
    scalar phiOut[2] = {0, 0};
    label n = 0;

    for (const label facei : mesh.cells()[celli])
    {
        if (facei < nInternalFaces)
        {
            phiOut[n] =
                mesh.faceOwner()[facei] == celli ? phi[facei] : -phi[facei];
        }
        else
        {
            const label patchi = patches.whichPatch(facei);
            if (!patches[patchi].coupled())
            {
                continue;
            }
            phiOut[n] =
                phi.boundaryField()[patchi]
                [
                    facei - patches[patchi].start()
                ];
        }

        f[n++] = facei;
        if (n == 2) break;
    }

    if (n < 2)
    {
        return 1;
    }

    const vectorField& Cf = mesh.faceCentres();

    // What the two faces do not carry through enters or leaves by the wall
    const scalar dPhi = mag(phiOut[0] + phiOut[1]);
    const scalar L = mag(Cf[f[0]] - Cf[f[1]]);
    const scalar Rew = dPhi*rho/(constant::mathematical::pi*mu*L);

    // The correlation reaches zero at Re_w of about 3.7e4; beyond it the
    // friction stays removed instead of driving the flow
    const scalar factor = 1 - 0.0153*pow(Rew, 0.3978);

    return factor > 0 ? factor : 0;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fv::cellSetFriction::cellSetFriction
(
    const word& name,
    const word& modelType,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    momentumSink(name, modelType, dict, mesh),
    set_(mesh, coeffs()),
    rhoName_(),
    muName_(),
    UName_(),
    Sp_(set_.cells().size(), 0)
{
    // The case provides invD in its start time directory: read it now,
    // before the time loop moves on
    invDField(mesh, name, set_.cells());
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::fv::cellSetFriction::updateMesh(const mapPolyMesh& map)
{
    const labelList oldCells(set_.cells());

    set_.updateMesh(map);

    const labelList& cellMap = map.cellMap();

    mapCells
    (
        oldPositions
        (
            oldCells,
            set_.cells(),
            [&cellMap](const label celli) { return cellMap[celli]; }
        )
    );
}


bool Foam::fv::cellSetFriction::read(const dictionary& dict)
{
    if (!fvModel::read(dict))
    {
        return false;
    }

    const labelList oldCells(set_.cells());

    set_.read(coeffs());
    invDField(mesh(), name(), set_.cells());
    readCoeffs();

    mapCells
    (
        oldPositions
        (
            oldCells,
            set_.cells(),
            [](const label celli) { return celli; }
        )
    );

    return true;
}


// ************************************************************************* //
