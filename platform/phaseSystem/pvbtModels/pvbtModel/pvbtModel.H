/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pvbtModel

Description
    Base of the run-time selectable pore-volume factor models: pvbt, the
    number of pore volumes of a front-carrying phase to breakthrough, as a
    dimensionless cell field.

    A model is constructed from the dictionary of the model that uses it
    and a phase; the base keeps the mesh of that phase as the registry in
    which the models find the other fields and models they need.

    The selector reads the model type from the keyword "pvbtModel" of the
    dictionary.

SourceFiles
    pvbtModel.C

\*---------------------------------------------------------------------------*/

#ifndef pvbtModel_H
#define pvbtModel_H

#include "volFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseModel;

/*---------------------------------------------------------------------------*\
                          Class pvbtModel Declaration
\*---------------------------------------------------------------------------*/

class pvbtModel
{
protected:

    // Protected Data

        //- Registry of the fields and models of the phase's mesh
        const objectRegistry& registry_;


public:

    //- Runtime type information
    TypeName("pvbtModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            pvbtModel,
            dictionary,
            (
                const dictionary& dict,
                const phaseModel& phase
            ),
            (dict, phase)
        );


    // Constructors

        //- Construct from a dictionary and a phase
        pvbtModel(const dictionary& dict, const phaseModel& phase);

        //- No copy construct
        pvbtModel(const pvbtModel&) = delete;

        //- No copy assignment
        void operator=(const pvbtModel&) = delete;


    // Selectors

        //- Select by the keyword "pvbtModel" of the dictionary
        static autoPtr<pvbtModel> New
        (
            const dictionary& dict,
            const phaseModel& phase
        );


    //- Destructor
    virtual ~pvbtModel() = default;


    // Member Functions

        //- Registry of the phase's mesh
        const objectRegistry& registry() const
        {
            return registry_;
        }

        //- Pore volumes to breakthrough in the cells (a new field)
        virtual tmp<volScalarField> pvbt() const = 0;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
