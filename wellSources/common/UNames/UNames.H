/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Function
    Foam::fv::readUNames

Description
    The momentum fields that a model acts on: the list "UNames" of its
    coefficients when given, otherwise the one field named by "U".

SourceFiles
    UNames.C

\*---------------------------------------------------------------------------*/

#ifndef UNames_H
#define UNames_H

#include "dictionary.H"
#include "wordList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

//- "UNames" of the coefficients, or the value of "U" (default "U")
wordList readUNames(const dictionary& coeffs);

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
