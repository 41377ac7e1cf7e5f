/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::fvOptionModel

Description
    An fvModel that is one of OpenFOAM v1912's own finite-volume sources,
    selected under its OpenFOAM 9 name (semiImplicitSource, buoyancyForce,
    buoyancyEnergy) and translated by fvOptionSet. Every form of addSup
    hands the equation to the v1912 options that act on its field.

    Example (constant/fvModels), a heat source of 1 kW/m3 in the water of a
    cell zone:
    \verbatim
    heater
    {
        type            semiImplicitSource;
        selectionMode   cellZone;
        cellZone        heater;
        volumeMode      specific;
        sources
        {
            h.water
            {
                explicit    1000;
                implicit    0;
            }
        }
    }
    \endverbatim

SourceFiles
    fvOptionModel.C

\*---------------------------------------------------------------------------*/

#ifndef fvOptionModel_H
#define fvOptionModel_H

#include "fvModel.H"
#include "fvOptionSet.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                        Class fvOptionModel Declaration
\*---------------------------------------------------------------------------*/

class fvOptionModel
:
    public fvModel
{
    // Private Data

        //- The v1912 options; they change as they are applied (cell sets
        //  follow the mesh, time windows open and close)
        mutable fvOptionSet options_;


public:

    //- Runtime type information
    TypeName("fvOptionModel");


    // Constructors

        //- Construct from the entry of an OpenFOAM 9 source type
        fvOptionModel
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~fvOptionModel() = default;


    // Member Functions

        //- Names of the fields to which the options add sources
        virtual wordList addSupFields() const;

        //- Whether an option adds a source to the field
        virtual bool addsSupToField(const word& fieldName) const;

        // Sources of the options that act on the equation's field

            declareFvModelAddSup(scalar)
            declareFvModelAddSup(vector)
            declareFvModelAddSup(sphericalTensor)
            declareFvModelAddSup(symmTensor)
            declareFvModelAddSup(tensor)

        //- Read the entry again
        virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
