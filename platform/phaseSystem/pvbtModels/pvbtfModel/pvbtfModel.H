/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::pvbtfModel

Description
    Pore volumes to breakthrough in the cells and on the faces, for a model
    that moves a front with a phase's flux: the cell field of a pvbtModel
    selected from the same dictionary (keyword "pvbtModel") and its linear
    interpolate on the faces.

SourceFiles
    pvbtfModel.C

\*---------------------------------------------------------------------------*/

#ifndef pvbtfModel_H
#define pvbtfModel_H

#include "pvbtModel.H"
#include "surfaceFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                         Class pvbtfModel Declaration
\*---------------------------------------------------------------------------*/

class pvbtfModel
{
    // Private Data

        //- The cell model
        autoPtr<pvbtModel> pvbtModel_;


public:

    //- Runtime type information
    TypeName("pvbtfModel");


    // Constructors

        //- Construct from a dictionary and a phase
        pvbtfModel(const dictionary& dict, const phaseModel& phase);

        //- No copy construct
        pvbtfModel(const pvbtfModel&) = delete;

        //- No copy assignment
        void operator=(const pvbtfModel&) = delete;


    // Selectors

        //- Build the model of the dictionary
        static autoPtr<pvbtfModel> New
        (
            const dictionary& dict,
            const phaseModel& phase
        );


    //- Destructor
    virtual ~pvbtfModel() = default;


    // Member Functions

        //- Pore volumes to breakthrough on the faces (a new field)
        virtual tmp<surfaceScalarField> pvbtf() const;

        //- Pore volumes to breakthrough in the cells (a new field)
        virtual tmp<volScalarField> pvbt() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
