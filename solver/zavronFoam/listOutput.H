// Print the requested lists, in a fixed order, and end the process when any
// was requested: nothing of the case is read.
{
    bool listed = false;

    // Type names of a selection table, which is absent while it is empty
    const auto list = [&listed](const char* title, const auto* tablePtr)
    {
        Info<< title
            << (tablePtr ? tablePtr->sortedToc() : wordList())
            << endl;
        listed = true;
    };

    if (args.found("listSwitches"))
    {
        debug::listSwitches();
        listed = true;
    }

    if (args.found("listScalarBCs"))
    {
        list
        (
            "scalarBCs",
            fvPatchField<scalar>::dictionaryConstructorTablePtr_
        );
    }

    if (args.found("listVectorBCs"))
    {
        list
        (
            "vectorBCs",
            fvPatchField<vector>::dictionaryConstructorTablePtr_
        );
    }

    if (args.found("listFunctionObjects"))
    {
        list
        (
            "functionObjects",
            functionObject::dictionaryConstructorTablePtr_
        );
    }

    if (args.found("listFvModels"))
    {
        list("fvModels", fvModel::dictionaryConstructorTablePtr_);
    }

    if (args.found("listFvConstraints"))
    {
        list("fvConstraints", fvConstraint::dictionaryConstructorTablePtr_);
    }

    if (listed)
    {
        ::exit(0);
    }
}
