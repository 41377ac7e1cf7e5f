// PIMPLE control, time-step controls and dynamic-mesh controls. The PIMPLE
// control reads "moveMeshOuterCorrectors" itself.

pimpleFlowControl pimple(mesh);

bool adjustTimeStep = false;
scalar maxCo = 1;
scalar maxDeltaT = timeStepLimits::great;

#include "readTimeControls.H"

bool correctPhi = meshIsDynamic(mesh);
bool checkMeshCourantNo = false;

#include "readDyMControls.H"
