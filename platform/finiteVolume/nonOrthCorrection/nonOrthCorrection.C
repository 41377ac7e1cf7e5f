/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "nonOrthCorrection.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(nonOrthCorrection, 0);
}

const Foam::scalar Foam::nonOrthCorrection::tolerance = 1e-12;


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::nonOrthCorrection::nonOrthCorrection(const fvMesh& mesh)
:
    MeshObject<fvMesh, Foam::MoveableMeshObject, nonOrthCorrection>(mesh),
    known_(false),
    negligible_(false)
{}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::nonOrthCorrection::negligible() const
{
    if (!known_)
    {
        const surfaceVectorField& corrVecs = mesh_.nonOrthCorrectionVectors();

        bool small = true;
        for (const vector& v : corrVecs.primitiveField())
        {
            small = small && mag(v) <= tolerance;
        }
        for (const fvsPatchVectorField& pv : corrVecs.boundaryField())
        {
            for (const vector& v : pv)
            {
                small = small && mag(v) <= tolerance;
            }
        }

        negligible_ = returnReduce(small, andOp<bool>());
        known_ = true;
    }

    return negligible_;
}


bool Foam::nonOrthCorrection::movePoints()
{
    known_ = false;
    return true;
}


// ************************************************************************* //
