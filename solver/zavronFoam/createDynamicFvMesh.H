// The reservoir mesh of the default region, of the run-time selected type:
// static, or one whose points move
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

checkMeshMotion(mesh);
