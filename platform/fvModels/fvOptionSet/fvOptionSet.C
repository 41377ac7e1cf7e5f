/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvOptionSet.H"
#include "fvMesh.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

void Foam::fvOptionSet::splitAllTypes
(
    const dictionary& dict,
    const word& name,
    const word& v1912Name,
    const word& optionType,
    const fvMesh& mesh,
    DynamicList<dictionary>& dicts
)
{
    const label n0 = dicts.size();

    splitByType<scalar>(dict, name, v1912Name, optionType, mesh, dicts);
    splitByType<vector>(dict, name, v1912Name, optionType, mesh, dicts);
    splitByType<sphericalTensor>
    (
        dict, name, v1912Name, optionType, mesh, dicts
    );
    splitByType<symmTensor>(dict, name, v1912Name, optionType, mesh, dicts);
    splitByType<tensor>(dict, name, v1912Name, optionType, mesh, dicts);

    if (dicts.size() == n0)
    {
        FatalIOErrorInFunction(dict)
            << "None of the fields of " << name << ", "
            << dict.subDict(name).toc() << ", is a field of the mesh"
            << exit(FatalIOError);
    }
}


Foam::List<Foam::dictionary> Foam::fvOptionSet::translate
(
    const word& type,
    const dictionary& entryDict,
    const fvMesh& mesh
)
{
    // The coefficients of either place
    dictionary dict(entryDict);
    dict.merge(entryDict.optionalSubDict(type + "Coeffs"));
    dict.remove(type + "Coeffs");

    DynamicList<dictionary> dicts;

    if (type == "semiImplicitSource")
    {
        splitAllTypes
        (
            dict, "sources", "injectionRateSuSp", "SemiImplicitSource", mesh,
            dicts
        );
    }
    else if (type == "fixedValueConstraint")
    {
        splitAllTypes
        (
            dict, "fieldValues", "fieldValues", "FixedValueConstraint", mesh,
            dicts
        );
    }
    else
    {
        // The single field of the OpenFOAM 9 entry is v1912's "fields"
        if (type == "buoyancyEnergy" && !dict.found("fields"))
        {
            dict.set
            (
                "fields",
                wordList(1, dict.lookupOrDefault<word>("field", "h"))
            );
        }
        else if
        (
            type != "limitTemperature"
         && type != "limitVelocity"
         && !dict.found("fields")
        )
        {
            dict.set
            (
                "fields",
                wordList(1, dict.lookupOrDefault<word>("U", "U"))
            );
        }

        dicts.append(dict);
    }

    return List<dictionary>(dicts);
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::fvOptionSet::fvOptionSet
(
    const word& name,
    const word& type,
    const dictionary& dict,
    const fvMesh& mesh
)
:
    name_(name),
    options_(),
    constraintSources_
    (
        type == "meanVelocityForce" || type == "patchMeanVelocityForce"
    )
{
    read(type, dict, mesh);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::wordList Foam::fvOptionSet::fieldNames() const
{
    // v1912 keeps the field names of an option to itself
    struct fieldNamesOf
    :
        public fv::option
    {
        static wordList fv::option::* member()
        {
            return &fieldNamesOf::fieldNames_;
        }
    };

    DynamicList<word> names;

    for (const fv::option& option : options_)
    {
        names.append(option.*fieldNamesOf::member());
    }

    return wordList(names);
}


bool Foam::fvOptionSet::appliesTo(const word& fieldName) const
{
    for (const fv::option& option : options_)
    {
        if (option.applyToField(fieldName) >= 0)
        {
            return true;
        }
    }

    return false;
}


bool Foam::fvOptionSet::read
(
    const word& type,
    const dictionary& dict,
    const fvMesh& mesh
)
{
    const List<dictionary> dicts(translate(type, dict, mesh));

    options_.setSize(dicts.size());

    forAll(dicts, i)
    {
        options_.set(i, fv::option::New(name_, dicts[i], mesh));
    }

    return true;
}


// ************************************************************************* //
