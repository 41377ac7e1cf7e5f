/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::unknownTypeFunction1

Description
    A Function1 entry whose value type (scalar, vector, sphericalTensor,
    symmTensor or tensor) is not known when it is read: the typed function
    is built the first time the entry is evaluated, and the type is fixed
    from then on. An entry that does not read as the type asked, or a later
    evaluation as another type, stops with a fatal error naming the entry.

SourceFiles
    unknownTypeFunction1.C
    unknownTypeFunction1Templates.C

\*---------------------------------------------------------------------------*/

#ifndef unknownTypeFunction1_H
#define unknownTypeFunction1_H

#include "Function1.H"
#include "dictionary.H"
#include "autoPtr.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                    Class unknownTypeFunction1 Declaration
\*---------------------------------------------------------------------------*/

class unknownTypeFunction1
{
    // Private Classes

        //- Type-erased owner of the typed function
        class holder
        {
        public:

            virtual ~holder() = default;

            //- Name of the value type
            virtual word valueType() const = 0;
        };

        //- Owner of a function of the given value type
        template<class Type>
        class typedHolder
        :
            public holder
        {
        public:

            autoPtr<Function1<Type>> function_;

            explicit typedHolder(autoPtr<Function1<Type>>&& function)
            :
                function_(std::move(function))
            {}

            virtual word valueType() const
            {
                return pTraits<Type>::typeName;
            }
        };


    // Private Data

        //- Name of the entry
        const word name_;

        //- Copy of the dictionary that holds the entry
        const dictionary dict_;

        //- The typed function, built on first evaluation
        mutable autoPtr<holder> function_;


    // Private Member Functions

        //- The function as the given type, built on first use
        template<class Type>
        const Function1<Type>& function() const;


public:

    // Constructors

        //- Construct from the entry name and the dictionary holding it
        unknownTypeFunction1(const word& name, const dictionary& dict);


    // Member Functions

        //- Name of the entry
        const word& name() const
        {
            return name_;
        }

        //- Whether the value type has been fixed
        bool typed() const
        {
            return function_.valid();
        }

        //- Whether the value type has been fixed to Type
        template<class Type>
        bool isType() const;

        //- Value at x
        template<class Type>
        Type value(const scalar x) const;

        //- Values at the given xs
        template<class Type>
        tmp<Field<Type>> value(const scalarField& x) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#ifdef NoRepository
    #include "unknownTypeFunction1Templates.C"
#endif

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
