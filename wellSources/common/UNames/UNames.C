/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "UNames.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fv::readUNames(const dictionary& coeffs)
{
    if (coeffs.found("UNames"))
    {
        return coeffs.get<wordList>("UNames");
    }

    return wordList(1, coeffs.getOrDefault<word>("U", "U"));
}


// ************************************************************************* //
