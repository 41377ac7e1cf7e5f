/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "byDt.H"
#include "localEulerDdtScheme.H"

// * * * * * * * * * * * * * * * Global Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::byDt(const volScalarField& vf)
{
    const fvMesh& mesh = vf.mesh();

    if (fv::localEulerDdt::enabled(mesh))
    {
        return fv::localEulerDdt::localRDeltaT(mesh)*vf;
    }

    return vf/mesh.time().deltaT();
}


Foam::tmp<Foam::volScalarField> Foam::byDt(const tmp<volScalarField>& tvf)
{
    tmp<volScalarField> tres(byDt(tvf()));
    tvf.clear();
    return tres;
}


Foam::tmp<Foam::surfaceScalarField> Foam::byDt(const surfaceScalarField& sf)
{
    const fvMesh& mesh = sf.mesh();

    if (fv::localEulerDdt::enabled(mesh))
    {
        return fv::localEulerDdt::localRDeltaTf(mesh)*sf;
    }

    return sf/mesh.time().deltaT();
}


Foam::tmp<Foam::surfaceScalarField> Foam::byDt
(
    const tmp<surfaceScalarField>& tsf
)
{
    tmp<surfaceScalarField> tres(byDt(tsf()));
    tsf.clear();
    return tres;
}


// ************************************************************************* //
