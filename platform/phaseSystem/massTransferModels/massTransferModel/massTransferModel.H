/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::massTransferModel

Description
    Base of the run-time selectable models of the mass transfer between the
    two phases of a pair. A model gives, per species of its list, the mass
    rate per unit volume (kg/m3/s) moved from the pair's second phase to its
    first phase (dmidtf); the total rate dmdtf is their sum. A transfer that
    reacts with species of the first phase (an acid dissolving rock) also
    gives the rates at which it consumes them (consumedf), whose mass turns
    into the first phase's other species.

    The model is registered on the mesh under the group name of
    "massTransferModel" and the pair's name. The selector reads the model
    type from the keyword "type" of the dictionary.

SourceFiles
    massTransferModel.C

\*---------------------------------------------------------------------------*/

#ifndef massTransferModel_H
#define massTransferModel_H

#include "regIOobject.H"
#include "volFields.H"
#include "HashPtrTable.H"
#include "hashedWordList.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phasePair;

/*---------------------------------------------------------------------------*\
                      Class massTransferModel Declaration
\*---------------------------------------------------------------------------*/

class massTransferModel
:
    public regIOobject
{
protected:

    // Protected Data

        //- The phase pair
        const phasePair& pair_;


public:

    //- Runtime type information
    TypeName("massTransferModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            massTransferModel,
            dictionary,
            (
                const dictionary& dict,
                const phasePair& pair
            ),
            (dict, pair)
        );


    // Constructors

        //- Construct from the model's dictionary and the pair
        massTransferModel(const dictionary& dict, const phasePair& pair);


    // Selectors

        //- Select by the keyword "type" of the dictionary
        static autoPtr<massTransferModel> New
        (
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~massTransferModel() = default;


    // Member Functions

        //- The pair
        const phasePair& pair() const
        {
            return pair_;
        }

        //- Nothing to write
        virtual bool writeData(Ostream& os) const;

        //- Whether the transfer is of the mixture as a whole (true) or of
        //  the species of species()
        virtual bool mixture() const = 0;

        //- Whether the rate has a part implicit in the pressure
        virtual bool implicit() const;

        //- Whether the rate has a part implicit in the old pressure
        virtual bool p0Implicit() const;

        //- Total mass rate: the sum of the species rates, kg/m3/s
        virtual tmp<volScalarField> dmdtf();

        //- Species that transfer
        virtual const hashedWordList& species() const = 0;

        //- Mass rate of each species, kg/m3/s; the caller owns the table
        virtual HashPtrTable<volScalarField> dmidtf() = 0;

        //- Mass rate at which each species of the first phase is consumed
        //  by the transfer, kg/m3/s, as of the last dmidtf: none
        virtual HashPtrTable<volScalarField> consumedf() const;

        //- Derivative of the rate in the pressure: none
        virtual tmp<volScalarField> d2mdtdpf() const;

        //- Rate part in the old pressure: none
        virtual tmp<volScalarField> dmdtp0f() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
