/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "fvOptionSet.H"
#include "fvMatrices.H"
#include "volFields.H"
#include "Constant.H"
#include "Tuple2.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
Type Foam::fvOptionSet::constantValue
(
    const dictionary& dict,
    const word& keyword
)
{
    const autoPtr<Function1<Type>> f(Function1<Type>::New(keyword, dict));

    if (!isA<Function1Types::Constant<Type>>(f()))
    {
        FatalIOErrorInFunction(dict)
            << keyword << " is a " << f->type() << " function: the"
            << " finite-volume options of OpenFOAM v1912 take constant"
            << " values only" << exit(FatalIOError);
    }

    return f->value(0);
}


template<class Type>
void Foam::fvOptionSet::splitByType
(
    const dictionary& dict,
    const word& name,
    const word& v1912Name,
    const word& optionType,
    const fvMesh& mesh,
    DynamicList<dictionary>& dicts
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;

    const dictionary& fields = dict.subDict(name);

    dictionary values;

    for (const entry& e : fields)
    {
        if (!mesh.foundObject<fieldType>(e.keyword()))
        {
            continue;
        }

        // The explicit and implicit parts of a source, or a fixed value
        if (e.isDict())
        {
            values.add
            (
                e.keyword(),
                Tuple2<Type, scalar>
                (
                    constantValue<Type>(e.dict(), "explicit"),
                    constantValue<scalar>(e.dict(), "implicit")
                )
            );
        }
        else
        {
            values.add(e.keyword(), constantValue<Type>(fields, e.keyword()));
        }
    }

    if (values.size())
    {
        dictionary optionDict(dict);
        optionDict.remove(name);
        optionDict.set("type", word(pTraits<Type>::typeName + optionType));
        optionDict.set(v1912Name, values);
        dicts.append(optionDict);
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type, class... AlphaRhos>
void Foam::fvOptionSet::addSup
(
    fvMatrix<Type>& eqn,
    const word& fieldName,
    const AlphaRhos&... alphaRhos
)
{
    for (fv::option& option : options_)
    {
        const label fieldi = option.applyToField(fieldName);

        if (fieldi >= 0 && option.isActive())
        {
            option.addSup(alphaRhos..., eqn, fieldi);
        }
    }
}


template<class Type>
bool Foam::fvOptionSet::constrain
(
    fvMatrix<Type>& eqn,
    const word& fieldName
)
{
    bool constrained = false;

    for (fv::option& option : options_)
    {
        const label fieldi = option.applyToField(fieldName);

        if (fieldi >= 0 && option.isActive())
        {
            // A force that keeps a mean velocity: its source stands on the
            // right-hand side of the equation that it constrains
            if (constraintSources_)
            {
                fvMatrix<Type> source(eqn.psi(), eqn.dimensions());
                option.addSup(source, fieldi);
                eqn -= source;
            }

            option.constrain(eqn, fieldi);
            constrained = true;
        }
    }

    return constrained;
}


template<class Type>
bool Foam::fvOptionSet::correct
(
    GeometricField<Type, fvPatchField, volMesh>& field
)
{
    bool corrected = false;

    for (fv::option& option : options_)
    {
        if (option.applyToField(field.name()) >= 0 && option.isActive())
        {
            option.correct(field);
            corrected = true;
        }
    }

    return corrected;
}


// ************************************************************************* //
