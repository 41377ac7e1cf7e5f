/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test helpers of the device models: a straight pipe along x (a box mesh
    with wall sides) whose face zone "valve" is the cross-section at
    x = zoneX and whose cell zone "valve" holds every cell, made with
    topoSet; uniform flow fields registered on the mesh; and the drag that
    a source matrix exerts on the flow.

\*---------------------------------------------------------------------------*/

#ifndef pipeCase_H
#define pipeCase_H

#include "foamTestCase.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "fvMatrices.H"
#include "fvModel.H"

#include <memory>
#include <string>

namespace Foam
{
namespace test
{

//- Geometry of the pipe
struct pipeSpec
{
    int nx = 10, ny = 1, nz = 1;
    double Lx = 1, Ly = 0.1, Lz = 0.1;
    double zoneX = 0.5;

    //- Orient the zone against +x (master cells upstream)
    bool flipped = false;

    //- Height at x = Lx when positive (Ly at x = 0): a tapered pipe
    double LyEnd = -1;
};

//- The box of a pipe
boxSpec pipeBox(const pipeSpec& p);

//- Write system/topoSetDict for the zones "valve" of the pipe
void writePipeZones(const foamTestCase& c, const pipeSpec& p);

//- A pipe case with its zones
struct pipeCase
:
    public foamTestCase
{
    pipeSpec geometry;

    explicit pipeCase(const pipeSpec& p = pipeSpec());

    //- Cross-section of the pipe
    double area() const
    {
        return geometry.Ly*geometry.Lz;
    }
};

//- Uniform flow fields, registered on the mesh: "rho", "mu", "U", "phi"
//  (volumetric flux of U) and "rhoPhi"
struct flowFields
{
    std::unique_ptr<volScalarField> rho, mu;
    std::unique_ptr<volVectorField> U;
    std::unique_ptr<surfaceScalarField> phi, rhoPhi;

    flowFields
    (
        const fvMesh& mesh,
        const scalar rhoValue,
        const scalar muValue,
        const vector& UValue
    );

    //- Set a new uniform velocity and the fluxes that go with it
    void setU(const vector& UValue);
};

//- Model from the text of its entry
autoPtr<fvModel> newModel
(
    const fvMesh& mesh,
    const word& name,
    const std::string& entry
);

//- An empty source matrix of the velocity (force dimensions)
tmp<fvMatrix<vector>> momentumSource(const volVectorField& U);

//- Drag of a source matrix on the flow: the sum over the cells of
//  -(M U - source), with M U the product of the matrix coefficients and
//  the field; the force that the physical source takes from the fluid.
//  Reduced over processors.
vector drag(const fvMatrix<vector>& S, const volVectorField& U);

} // End namespace test
} // End namespace Foam

#endif
