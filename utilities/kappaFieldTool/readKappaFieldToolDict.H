/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Reads system/kappaFieldToolDict: the scale factor (default: 1/m2 to
    millidarcy) and the names of the fields to convert (default invK.rock).

\*---------------------------------------------------------------------------*/

Info<< "Reading kappaFieldToolDict\n" << endl;

const IOdictionary kappaFieldToolDict
(
    IOobject
    (
        "kappaFieldToolDict",
        runTime.system(),
        mesh,
        IOobject::MUST_READ,
        IOobject::NO_WRITE
    )
);

// The reciprocal of one millidarcy in m2 (9.869233e-16 m2)
const scalar scaleFactor
(
    readInRangeOrDefault<scalar>
    (
        kappaFieldToolDict,
        "scaleFactor",
        1.01324997e15,
        inputRange::positive()
    )
);

const wordList fieldsToConvert
(
    kappaFieldToolDict.lookupOrDefault<wordList>
    (
        "fieldsToConvert",
        wordList(1, word("invK.rock"))
    )
);

Info<< "Fields to convert: " << fieldsToConvert << nl
    << "Scale factor: " << scaleFactor << nl;


// ************************************************************************* //
