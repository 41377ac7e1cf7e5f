/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pressureReference.H"
#include "findRefCell.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::pressureReference::read() const
{
    if (!read_)
    {
        setRefCell(p_, pRef_, dict_, refCell_, refValue_);
        read_ = true;
    }
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pressureReference::pressureReference
(
    const volScalarField& p,
    const volScalarField& p_rgh,
    const dictionary& dict,
    const bool pRefRequired
)
:
    p_(p),
    pRef_(p_rgh),
    dict_(dict),
    read_(!pRefRequired),
    refCell_(-1),
    refValue_(0)
{
    // A reference that is given is checked at once
    if
    (
        pRefRequired
     && (
            dict.found(p.name() + "RefCell")
         || dict.found(p.name() + "RefPoint")
        )
    )
    {
        read();
    }
}


Foam::pressureReference::pressureReference
(
    const volScalarField& p,
    const dictionary& dict,
    const bool pRefRequired
)
:
    pressureReference(p, p, dict, pRefRequired)
{}


// ************************************************************************* //
