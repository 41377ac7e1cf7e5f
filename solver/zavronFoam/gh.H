// Gravity potential in the cells and on the faces, relative to the
// reference height hRef; registered for the models that look them up

Info<< "Calculating field g.h\n" << endl;

dimensionedScalar ghRef(-mag(g)*hRef);

volScalarField gh
(
    IOobject
    (
        "gh",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    ),
    (g & mesh.C()) - ghRef
);

surfaceScalarField ghf
(
    IOobject
    (
        "ghf",
        runTime.timeName(),
        mesh,
        IOobject::NO_READ,
        IOobject::NO_WRITE
    ),
    (g & mesh.Cf()) - ghRef
);
