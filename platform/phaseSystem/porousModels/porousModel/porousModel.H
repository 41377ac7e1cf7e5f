/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::porousModel

Description
    Porous mobility of a moving phase in a rock (stationary) phase: the
    relative permeability kr of the phase at its saturation S (its fraction
    divided by the porosity) and its mobility kr/mu in 1/(Pa s), mu being
    the dynamic viscosity of the phase's thermophysical model.

    The phase system builds one model per (moving phase, rock phase) pair
    from the "relativePermeability" list of phaseProperties and registers
    it on the mesh under the group name of "porousModel" and the ordered
    pair's name ("porousModel.waterInRock"), where
    phaseSystem::lookupSubModel<porousModel>(pair) finds it.

SourceFiles
    porousModel.C

\*---------------------------------------------------------------------------*/

#ifndef porousModel_H
#define porousModel_H

#include "regIOobject.H"
#include "orderedPhasePair.H"
#include "relativePermeabilityModel.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

/*---------------------------------------------------------------------------*\
                          Class porousModel Declaration
\*---------------------------------------------------------------------------*/

class porousModel
:
    public regIOobject
{
    // Private Data

        //- The (moving phase, rock phase) pair
        const orderedPhasePair pair_;

        //- Relative permeability law
        autoPtr<relativePermeabilityModel> relativePermeability_;


    // Private Member Functions

        //- Stop when a viscosity value is not positive
        void checkViscosity(const scalarField& mu) const;


public:

    //- Runtime type information
    TypeName("porousModel");


    // Constructors

        //- Construct from the pair's dictionary, the moving phase and the
        //  rock phase; registers itself on the phases' mesh
        porousModel
        (
            const dictionary& dict,
            const phaseModel& phase,
            const phaseModel& rock
        );

        //- No copy construct
        porousModel(const porousModel&) = delete;

        //- No copy assignment
        void operator=(const porousModel&) = delete;


    //- Destructor
    virtual ~porousModel() = default;


    // Member Functions

        //- The pair
        const orderedPhasePair& pair() const
        {
            return pair_;
        }

        //- The relative permeability law
        const relativePermeabilityModel& relativePermeability() const
        {
            return relativePermeability_();
        }

        //- Saturation of the moving phase: fraction / porosity
        tmp<volScalarField> saturation() const;

        //- Relative permeability of the moving phase
        tmp<volScalarField> kr() const;

        //- Mobility kr/mu, 1/(Pa s)
        tmp<volScalarField> mobility() const;

        //- Mobility kr/mu at the listed cells, at the cells' saturation
        //  shifted by dS, one value per listed cell in list order
        tmp<scalarField> mobility
        (
            const labelList& cells,
            const scalar dS
        ) const;

        //- Nothing is written
        virtual bool writeData(Ostream&) const
        {
            return true;
        }
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
