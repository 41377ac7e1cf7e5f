/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pvbtfModel.H"
#include "surfaceInterpolate.H"
#include "linear.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(pvbtfModel, 0);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pvbtfModel::pvbtfModel(const dictionary& dict, const phaseModel& phase)
:
    pvbtModel_(pvbtModel::New(dict, phase))
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::pvbtfModel> Foam::pvbtfModel::New
(
    const dictionary& dict,
    const phaseModel& phase
)
{
    return autoPtr<pvbtfModel>(new pvbtfModel(dict, phase));
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField> Foam::pvbtfModel::pvbtf() const
{
    return linearInterpolate(pvbtModel_->pvbt());
}


Foam::tmp<Foam::volScalarField> Foam::pvbtfModel::pvbt() const
{
    return pvbtModel_->pvbt();
}


// ************************************************************************* //
