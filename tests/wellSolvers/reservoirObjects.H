/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: the objects of a reservoir case that its fvModels look up,
    built in-process as the solver program builds them (gravity, reference
    height, phase system, p_rgh, the mixture density rho, gh), and its
    fvModels.

\*---------------------------------------------------------------------------*/

#ifndef reservoirObjects_H
#define reservoirObjects_H

#include "foamTestCase.H"
#include "phaseSystem.H"
#include "fvModels.H"
#include "uniformDimensionedFields.H"

namespace Foam
{
namespace test
{

class reservoirObjects
{
    foamTestCase& case_;

    const uniformDimensionedVectorField g_;
    const uniformDimensionedScalarField hRef_;
    autoPtr<phaseSystem> fluid_;
    volScalarField p_rgh_;

    //- The mixture density, as the solver registers it
    volScalarField rho_;

    //- The gravity potential relative to hRef, as the solver registers it
    volScalarField gh_;

public:

    //- Build the objects of the case's mesh from its start time
    explicit reservoirObjects(foamTestCase& c);

    //- The phase system
    phaseSystem& fluid()
    {
        return fluid_();
    }

    //- The pressure without its hydrostatic part
    volScalarField& p_rgh()
    {
        return p_rgh_;
    }

    //- The fvModels of the mesh, built on first use
    fvModels& models();

    //- A mesh region of the run, by name
    const fvMesh& region(const word& name) const;
};

} // End namespace test
} // End namespace Foam

#endif
