// Models and constraints of the reservoir mesh; built after the phase
// system and the registered fields that they look up

fvModels& fvModels(fvModels::New(mesh));

fvConstraints& fvConstraints(fvConstraints::New(mesh));
