/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pressureReference.H"
#include "findRefCell.H"

// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pressureReference::pressureReference
(
    const volScalarField& p,
    const volScalarField& p_rgh,
    const dictionary& dict,
    const bool pRefRequired
)
:
    refCell_(-1),
    refValue_(0)
{
    if (pRefRequired)
    {
        setRefCell(p, p_rgh, dict, refCell_, refValue_);
    }
}


Foam::pressureReference::pressureReference
(
    const volScalarField& p,
    const dictionary& dict,
    const bool pRefRequired
)
:
    refCell_(-1),
    refValue_(0)
{
    if (pRefRequired)
    {
        setRefCell(p, dict, refCell_, refValue_);
    }
}


// ************************************************************************* //
