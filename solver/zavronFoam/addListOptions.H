// Options of normal mode that list the run-time selectable types

argList::addBoolOption
(
    "listSwitches",
    "List all available debug, info and optimisation switches"
);

argList::addBoolOption
(
    "listScalarBCs",
    "List scalar field boundary conditions (fvPatchField<scalar>)"
);

argList::addBoolOption
(
    "listVectorBCs",
    "List vector field boundary conditions (fvPatchField<vector>)"
);

argList::addBoolOption
(
    "listFunctionObjects",
    "List functionObjects"
);

argList::addBoolOption
(
    "listFvModels",
    "List fvModels"
);

argList::addBoolOption
(
    "listFvConstraints",
    "List fvConstraints"
);
