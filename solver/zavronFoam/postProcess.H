// Post-processing mode: build the fields of every selected time as the
// start-up does and execute the configured function objects on them,
// instead of running the time loop.

argList::addBoolOption
(
    argList::postProcessOptionName,
    "Execute functionObjects only"
);

if (argList::postProcess(argc, argv))
{
    timeSelector::addOptions(true, false);

    argList::addOption
    (
        "region",
        "name",
        "specify alternative mesh region"
    );
    argList::addOption
    (
        "dict",
        "file",
        "read control dictionary from specified location"
    );
    argList::addOption
    (
        "field",
        "name",
        "Specify the name of the field to be processed, e.g. U"
    );
    argList::addOption
    (
        "fields",
        "list",
        "Specify a list of fields to be processed, e.g. '(U T p)' - "
        "regular expressions not currently supported"
    );
    argList::addOption
    (
        "func",
        "name",
        "Specify the name of the functionObject to execute, e.g. Q"
    );
    argList::addOption
    (
        "funcs",
        "list",
        "Specify the names of the functionObjects to execute, e.g. "
        "'(Q div(U))'"
    );
    argList::addBoolOption
    (
        "list",
        "List the available configured functionObjects"
    );

    functionObject::postProcess = true;

    #include "setRootCase.H"

    if (args.found("list"))
    {
        functionObjectList::list();
        return 0;
    }

    checkControlDict(args);
    #include "createTime.H"

    instantList timeDirs = timeSelector::select0(runTime, args);

    #include "createStaticFvMesh.H"

    pimpleFlowControl pimple(mesh);

    forAll(timeDirs, timei)
    {
        runTime.setTime(timeDirs[timei], timei);

        Info<< "Time = " << runTime.timeName() << endl;

        // A time whose files cannot be read is reported and skipped
        FatalIOError.throwExceptions();

        // OpenFOAM raises a missing file as a plain fatal error: it is an
        // input-output error of this time like the others
        const bool fatalErrorThrows = FatalError.throwExceptions();

        try
        {
            #include "createFields.H"

            dictionary functionsControlDict("controlDict");
            HashSet<wordRe> requiredFields;

            autoPtr<functionObjectList> functionsPtr
            (
                functionObjectList::New
                (
                    args,
                    runTime,
                    functionsControlDict,
                    requiredFields
                )
            );

            functionsPtr->execute();
        }
        catch (const IOerror& err)
        {
            Warning<< err << endl;
        }
        catch (const error& err)
        {
            if (err.message().find("cannot find file") != 0)
            {
                // Any other fatal error stops the program as usual
                FatalError.throwExceptions(fatalErrorThrows);
                FatalError
                (
                    err.functionName().c_str(),
                    err.sourceFileName().c_str(),
                    err.sourceFileLineNumber()
                )   << err.message().c_str() << exit(FatalError);
            }

            Warning<< err << endl;
        }

        FatalError.throwExceptions(fatalErrorThrows);

        // The next time reads every field afresh
        mesh.objectRegistry::clear();

        Info<< endl;
    }

    Info<< "End\n" << endl;

    return 0;
}
