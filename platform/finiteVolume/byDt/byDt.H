/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::byDt

Description
    Divides a cell or face field by the time step: by the global time step,
    or by the local one (multiplication by the reciprocal local time-step
    field) when local time stepping is on. The result has the dimensions of
    the field divided by time.

SourceFiles
    byDt.C

\*---------------------------------------------------------------------------*/

#ifndef byDt_H
#define byDt_H

#include "volFields.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

//- Cell field divided by the (local) time step
tmp<volScalarField> byDt(const volScalarField& vf);

//- Cell field divided by the (local) time step
tmp<volScalarField> byDt(const tmp<volScalarField>& tvf);

//- Face field divided by the (local) time step
tmp<surfaceScalarField> byDt(const surfaceScalarField& sf);

//- Face field divided by the (local) time step
tmp<surfaceScalarField> byDt(const tmp<surfaceScalarField>& tsf);

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
