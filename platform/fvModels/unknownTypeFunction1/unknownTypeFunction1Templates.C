/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "unknownTypeFunction1.H"
#include "error.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

template<class Type>
const Foam::Function1<Type>& Foam::unknownTypeFunction1::function() const
{
    if (!function_.valid())
    {
        // Read the entry as Type; a reading failure is reported as a
        // mismatch of the entry and the type asked
        const bool throwing = FatalIOError.throwExceptions();
        const bool throwingErr = FatalError.throwExceptions();

        autoPtr<Function1<Type>> f;
        string failure;

        try
        {
            f = Function1<Type>::New(name_, dict_);
        }
        catch (const Foam::error& err)
        {
            failure = err.message();
        }

        FatalIOError.throwExceptions(throwing);
        FatalError.throwExceptions(throwingErr);

        if (!f.valid())
        {
            FatalIOErrorInFunction(dict_)
                << "Function1 entry " << name_ << " of " << dict_.name()
                << " cannot be read as a " << pTraits<Type>::typeName
                << " function:" << nl << "    " << failure.c_str()
                << exit(FatalIOError);
        }

        function_.reset(new typedHolder<Type>(std::move(f)));
    }

    const typedHolder<Type>* typedPtr =
        dynamic_cast<const typedHolder<Type>*>(function_.get());

    if (!typedPtr)
    {
        FatalErrorInFunction
            << "Function1 entry " << name_ << " of " << dict_.name()
            << " has the value type " << function_->valueType()
            << " and cannot be evaluated as a " << pTraits<Type>::typeName
            << exit(FatalError);
    }

    return *typedPtr->function_;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

template<class Type>
bool Foam::unknownTypeFunction1::isType() const
{
    return
        function_.valid()
     && dynamic_cast<const typedHolder<Type>*>(function_.get());
}


template<class Type>
Type Foam::unknownTypeFunction1::value(const scalar x) const
{
    return function<Type>().value(x);
}


template<class Type>
Foam::tmp<Foam::Field<Type>> Foam::unknownTypeFunction1::value
(
    const scalarField& x
) const
{
    return function<Type>().value(x);
}


// ************************************************************************* //
