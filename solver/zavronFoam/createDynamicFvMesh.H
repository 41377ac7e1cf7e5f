// The reservoir mesh of the default region, of the run-time selected type
Info<< "Create mesh for time = " << runTime.timeName() << nl << endl;

autoPtr<dynamicFvMesh> meshPtr
(
    dynamicFvMesh::New
    (
        IOobject
        (
            polyMesh::defaultRegion,
            runTime.timeName(),
            runTime,
            IOobject::MUST_READ
        )
    )
);

dynamicFvMesh& mesh = meshPtr();
