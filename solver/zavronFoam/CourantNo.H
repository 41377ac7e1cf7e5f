// Courant number of the total flux and of every phase flux, the larger in
// each cell

scalar CoNum = 0;
scalar meanCoNum = 0;

// Every processor takes part in the reductions, also one without internal
// faces of its own
if (returnReduce(mesh.nInternalFaces(), sumOp<label>()))
{
    scalarField sumPhi
    (
        fvc::surfaceSum(mag(phi))().primitiveField()
    );

    forAll(fluid.phases(), phasei)
    {
        sumPhi = max
        (
            sumPhi,
            fvc::surfaceSum(mag(fluid.phases()[phasei].phi()))()
           .primitiveField()
        );
    }

    CoNum = 0.5*gMax(sumPhi/mesh.V().field())*runTime.deltaTValue();

    meanCoNum =
        0.5*(gSum(sumPhi)/gSum(mesh.V().field()))*runTime.deltaTValue();
}

Info<< "Courant Number mean: " << meanCoNum
    << " max: " << CoNum << endl;
