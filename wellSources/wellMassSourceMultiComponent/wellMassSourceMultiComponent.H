/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::wellMassSourceMultiComponent

Description
    Near-well source model of a well region whose well solver writes species
    mass rates: as wellMassSource, except that the table entry of a species
    field of a moving phase is the species mass rate into the region (kg/s)
    at the phase's entry rate, and that every species field gets its source,
    whether or not "fieldValues" lists it. The species moves with its
    phase's mass source: in at that rate, scaled as the phase's rate
    follows the region's pressure, out at the cell's own mass fraction.
    The model is registered as "wellMassSourceMultiComponent.<entry name>".

Usage
    As wellMassSource, with type wellMassSourceMultiComponent.

SourceFiles
    wellMassSourceMultiComponent.C

\*---------------------------------------------------------------------------*/

#ifndef wellMassSourceMultiComponent_H
#define wellMassSourceMultiComponent_H

#include "wellMassSource.H"
#include "hashedWordList.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                 Class wellMassSourceMultiComponent Declaration
\*---------------------------------------------------------------------------*/

class wellMassSourceMultiComponent
:
    public wellMassSource
{
    // Private Data

        //- Species fields of the moving phases that are not pure, in the
        //  order of their table fields
        hashedWordList species_;


protected:

    // Protected Member Functions

        //- Source of a scalar equation
        virtual void addSupType
        (
            fvMatrix<scalar>& eqn,
            const word& fieldName
        ) const;


public:

    //- Runtime type information
    TypeName("wellMassSourceMultiComponent");


    // Constructors

        //- Construct from components
        wellMassSourceMultiComponent
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~wellMassSourceMultiComponent() = default;


    // Member Functions

        //- Species fields, in the order of their table fields
        const hashedWordList& species() const
        {
            return species_;
        }

        //- Whether the model adds a source to the field
        virtual bool addsSupToField(const word& fieldName) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
