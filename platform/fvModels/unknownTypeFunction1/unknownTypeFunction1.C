/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "unknownTypeFunction1.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::unknownTypeFunction1::unknownTypeFunction1
(
    const word& name,
    const dictionary& dict
)
:
    name_(name),
    dict_(dict),
    function_()
{
    if (!dict_.found(name_, keyType::LITERAL))
    {
        FatalIOErrorInFunction(dict)
            << "Entry " << name_ << " is not found in dictionary "
            << dict.name() << exit(FatalIOError);
    }
}


// ************************************************************************* //
