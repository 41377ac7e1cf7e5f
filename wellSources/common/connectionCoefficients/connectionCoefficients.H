/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::fv::connectionCoefficients

Description
    The coefficient of every moving phase at every connection of a well,
    shared by the bottom-hole-pressure producer and the well solvers:

        C_p = sum over the rock phases s of WI_s lambda_ps

    with WI_s the well index (wellModel) of rock s at its share w_s of the
    solid, w_s K_s, and lambda_ps = kr/mu the porous mobility of the pair
    (p in s) in the connection cell. The share weights the rocks as the
    phase system's Darcy conductance does, so that two identical halves of
    one rock give the index of the whole. C_p is in m3/(Pa s): times a
    density and a pressure difference it is a mass rate.

    The mobility is that of the phase's saturation, its fraction over the
    porosity, or, on request, over the sum of the moving phases' fractions:
    the saturation that the transport of the fractions takes, also where
    the fractions (of an outer iteration that is not the last of its time
    step) miss their pores.

    Only the connection cells are visited.

SourceFiles
    connectionCoefficients.C

\*---------------------------------------------------------------------------*/

#ifndef connectionCoefficients_H
#define connectionCoefficients_H

#include "scalarField.H"
#include "PtrList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseSystem;
class wellModel;

namespace fv
{

//- The coefficients C_p of the moving phases, in the order of the phase
//  system's moving phases, one per connection of the well; with
//  rockIndices, also the well index of each rock phase at its share of the
//  solid, per connection; with fluidSaturations, the mobilities at the
//  saturations of the fractions over their sum
PtrList<scalarField> connectionCoefficients
(
    const phaseSystem& fluid,
    const wellModel& well,
    List<scalarField>* rockIndices = nullptr,
    const bool fluidSaturations = false
);

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
