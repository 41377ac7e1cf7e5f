/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Reads the porosity of the initial state: always from directory 0,
    whatever the start time.

\*---------------------------------------------------------------------------*/

Info<< "\nReading field: " << "Porosity from 0/" << endl;

volScalarField porosity
(
    IOobject
    (
        "porosity",
        "0",
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE
    ),
    mesh
);

interpolateSplitCyclicFaces(porosity);


// ************************************************************************* //
