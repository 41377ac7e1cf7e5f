/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::momentumSink

Description
    Base of the models that act on momentum equations: the momentum fields
    they act on ("UNames", otherwise the one field named by "U") and the
    three vector addSup forms, which all hand the equation to addSink.

SourceFiles
    momentumSink.C

\*---------------------------------------------------------------------------*/

#ifndef momentumSink_H
#define momentumSink_H

#include "fvModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                        Class momentumSink Declaration
\*---------------------------------------------------------------------------*/

class momentumSink
:
    public fvModel
{
public:

    //- The addSup form that is being applied
    enum class sourceForm
    {
        plain,      //!< (eqn, fieldName)
        density,    //!< (rho, eqn, fieldName)
        phase       //!< (alpha, rho, eqn, fieldName)
    };


protected:

    // Protected Data

        //- Names of the momentum fields that receive the sink
        wordList UNames_;


    // Protected Member Functions

        //- Read the target fields: "UNames", otherwise the single field
        //  named by "U"
        void readUNames();

        //- Add the model's terms to the equation of fieldName; alpha is
        //  the phase fraction of the phase form, null otherwise
        virtual void addSink
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const = 0;


public:

    // Constructors

        //- Construct from components
        momentumSink
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~momentumSink() = default;


    // Member Functions

        //- The target momentum fields
        virtual wordList addSupFields() const;

        using fvModel::addSup;

        //- Sink of a vector equation
        virtual void addSup
        (
            fvMatrix<vector>& eqn,
            const word& fieldName
        ) const;

        //- Sink of a vector equation with a density
        virtual void addSup
        (
            const volScalarField& rho,
            fvMatrix<vector>& eqn,
            const word& fieldName
        ) const;

        //- Sink of a phase vector equation
        virtual void addSup
        (
            const volScalarField& alpha,
            const volScalarField& rho,
            fvMatrix<vector>& eqn,
            const word& fieldName
        ) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
