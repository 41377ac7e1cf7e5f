/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::fv::invDField

Description
    The field "invD" of a mesh: the inverse hydraulic diameter (1/m) of the
    pipe cells, which the pipe-friction and tubing models read. It is taken
    from the mesh's registry, or read from the current time directory of the
    mesh and registered there (written with the other fields). A missing
    file stops the run with an error that names the model that needs it;
    so does a value in the model's cells that is not positive.

SourceFiles
    invDField.C

\*---------------------------------------------------------------------------*/

#ifndef invDField_H
#define invDField_H

#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

//- The registered "invD" of the mesh, read on first use; modelName is
//  named in the error when the file is missing
const volScalarField& invDField(const fvMesh& mesh, const word& modelName);

//- The same, checked to be positive in the model's cells
const volScalarField& invDField
(
    const fvMesh& mesh,
    const word& modelName,
    const labelUList& cells
);

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
