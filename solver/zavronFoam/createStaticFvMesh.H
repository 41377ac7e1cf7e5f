// The mesh of the default region at the current time, never moved
Info<< "Create mesh for time = " << runTime.timeName() << nl << endl;

fvMesh mesh
(
    IOobject
    (
        polyMesh::defaultRegion,
        runTime.timeName(),
        runTime,
        IOobject::MUST_READ
    )
);
