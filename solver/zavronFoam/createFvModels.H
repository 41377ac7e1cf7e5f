// Models and constraints of the reservoir mesh, registered on it; built
// after the phase system and the registered fields that they look up

fvModels::New(mesh);

fvConstraints::New(mesh);
