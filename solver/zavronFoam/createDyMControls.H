// PIMPLE control and time-step controls. The PIMPLE control reads
// "moveMeshOuterCorrectors" itself; the outer iteration reads "correctPhi"
// (default: whether the mesh can move) and "checkMeshCourantNo".

pimpleFlowControl pimple(mesh);

bool adjustTimeStep = false;
scalar maxCo = 1;
scalar maxDeltaT = timeStepLimits::great;

#include "readTimeControls.H"
