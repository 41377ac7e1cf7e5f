/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Application
    kappaFieldTool

Description
    Converts inverse-permeability fields into permeability fields.

    Every field named in system/kappaFieldToolDict is read from the start
    time as a volVectorField holding the diagonal of an inverse permeability
    (1/m2). Component by component, in the cells and on the boundary faces,
    the converted value is scaleFactor*(1/value); the default factor gives
    millidarcy. A single field is written as "permeability", several as
    "permeability0", "permeability1", ... in list order, into the start
    time directory.

    A component that is not positive, or so small that its permeability
    would overflow, stops the program, naming the field and the cell or the
    patch face; so does a scale factor that is not positive.

Usage
    \b kappaFieldTool [OPTION]

    system/kappaFieldToolDict:
    \table
        Property        | Description                   | Required | Default
        scaleFactor     | multiplies each reciprocal    | no  | 1.01324997e15
        fieldsToConvert | names of the fields           | no  | (invK.rock)
    \endtable

    A decomposed case is converted processor by processor with -parallel.

\*---------------------------------------------------------------------------*/

#include "argList.H"
#include "Time.H"
#include "fvMesh.H"
#include "columnFvMesh.H"
#include "volFields.H"
#include "calculatedFvPatchFields.H"
#include "IOdictionary.H"
#include "timeControls.H"
#include "inputRange.H"
#include <limits>

using namespace Foam;

// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace
{

//- Set kappa to scaleFactor*(1/invK) component by component. A component
//  that is not positive, or so small that the permeability would overflow,
//  is fatal; the message names the field and the cell (patch name empty)
//  or the face of the named patch.
void invertComponents
(
    const vectorField& invK,
    const scalar scaleFactor,
    const word& fieldName,
    const word& patchName,
    vectorField& kappa
)
{
    // The smallest component whose permeability is a finite number
    const scalar minInvK = scaleFactor/std::numeric_limits<scalar>::max();

    forAll(invK, i)
    {
        for (direction d = 0; d < vector::nComponents; ++d)
        {
            const scalar c = invK[i][d];

            if (!(c > minInvK))
            {
                FatalErrorInFunction
                    << "Field " << fieldName;

                if (c == 0)
                {
                    FatalError
                        << " has a zero " << vector::componentNames[d]
                        << " component ";
                }
                else
                {
                    FatalError
                        << " has the " << vector::componentNames[d]
                        << " component " << c << ' ';
                }

                if (patchName.empty())
                {
                    FatalError<< "in cell " << i;
                }
                else
                {
                    FatalError<< "on face " << i << " of patch " << patchName;
                }

                FatalError
                    << nl << "An inverse permeability must be positive, and"
                    << " above " << minInvK << " for the scale factor "
                    << scaleFactor << ", to be converted into a permeability"
                    << exit(FatalError);
            }

            kappa[i][d] = scaleFactor*(1/c);
        }
    }
}

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

int main(int argc, char *argv[])
{
    argList::addNote
    (
        "Convert permeability values for multiple fields via a dictionary."
    );

    #include "setRootCase.H"
    checkControlDict(args);
    #include "createTime.H"
    #include "createMesh.H"
    #include "readKappaFieldToolDict.H"

    forAll(fieldsToConvert, fieldi)
    {
        const word& fieldName = fieldsToConvert[fieldi];

        Info<< "\nReading field: " << fieldName << nl;

        const volVectorField invK
        (
            IOobject
            (
                fieldName,
                runTime.timeName(),
                mesh,
                IOobject::MUST_READ,
                IOobject::NO_WRITE
            ),
            mesh
        );

        const word kappaName
        (
            fieldsToConvert.size() == 1
          ? word("permeability")
          : word("permeability" + Foam::name(fieldi))
        );

        // Constraint patches (empty, processor, cyclic...) keep their type
        volVectorField kappa
        (
            IOobject
            (
                kappaName,
                runTime.timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh,
            dimensionedVector(kappaName, dimless/dimArea, Zero),
            calculatedFvPatchVectorField::typeName
        );

        invertComponents
        (
            invK.primitiveField(),
            scaleFactor,
            fieldName,
            word::null,
            kappa.primitiveFieldRef()
        );

        volVectorField::Boundary& kappaBf = kappa.boundaryFieldRef();

        forAll(kappaBf, patchi)
        {
            invertComponents
            (
                invK.boundaryField()[patchi],
                scaleFactor,
                fieldName,
                mesh.boundary()[patchi].name(),
                kappaBf[patchi]
            );
        }

        kappa.write();

        Info<< "Writing new field: " << kappaName << nl;
    }

    Info<< "\nEnd\n" << endl;

    return 0;
}


// ************************************************************************* //
