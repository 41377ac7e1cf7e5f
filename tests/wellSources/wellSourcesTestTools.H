/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Helpers of the well-source model tests: the reference friction
    factor, a chain of cells, registered
    fields on a test mesh, models built from dictionary text, and the
    physical source per unit volume that a source matrix stands for.

\*---------------------------------------------------------------------------*/

#ifndef wellSourcesTestTools_H
#define wellSourcesTestTools_H

#include "foamTestCase.H"
#include "fvModel.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "IStringStream.H"

#include <cmath>
#include <memory>
#include <string>

namespace Foam
{
namespace test
{

//- Swamee's full-range Darcy friction factor (1993), the reference of the
//  friction tests
inline double swameeFactor(const double Re, const double relRoughness)
{
    const double laminar = std::pow(64/Re, 8);
    const double turbulent =
        std::log(relRoughness/3.7 + 5.74/std::pow(Re, 0.9))
      - std::pow(2500/Re, 6);
    return std::pow(laminar + 9.5*std::pow(turbulent, -16), 1.0/8);
}


//- A box of n cells along x
inline boxSpec chainBox
(
    const int n,
    const double Lx,
    const double Ly,
    const double Lz
)
{
    boxSpec b;
    b.nx = n;
    b.Lx = Lx;
    b.Ly = Ly;
    b.Lz = Lz;
    return b;
}


//- A registered scalar field, uniform, calculated boundaries
inline std::unique_ptr<volScalarField> makeScalarField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims,
    const scalar value
)
{
    return std::unique_ptr<volScalarField>
    (
        new volScalarField
        (
            IOobject(name, mesh.time().timeName(), mesh),
            mesh,
            dimensionedScalar(name, dims, value)
        )
    );
}


//- A registered vector field, uniform, with the given patch types
//  (calculated when empty)
inline std::unique_ptr<volVectorField> makeVectorField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims,
    const vector& value,
    const wordList& patchTypes = wordList()
)
{
    const wordList types
    (
        patchTypes.empty()
      ? wordList(mesh.boundary().size(), "calculated")
      : patchTypes
    );

    return std::unique_ptr<volVectorField>
    (
        new volVectorField
        (
            IOobject(name, mesh.time().timeName(), mesh),
            mesh,
            dimensionedVector(name, dims, value),
            types
        )
    );
}


//- A model selected from the text of its entry
inline autoPtr<fvModel> model
(
    const fvMesh& mesh,
    const word& name,
    const std::string& entry
)
{
    IStringStream is(entry);
    const dictionary dict(is);
    return fvModel::New(name, dict, mesh);
}


//- The physical source per unit volume of a matrix at its field:
//  (A psi - b)/V, the force that the model applies
inline tmp<volVectorField> force(const fvMatrix<vector>& eqn)
{
    return eqn & eqn.psi();
}

} // End namespace test
} // End namespace Foam

#endif
