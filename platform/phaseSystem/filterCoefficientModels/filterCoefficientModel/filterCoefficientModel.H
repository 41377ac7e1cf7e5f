/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::filterCoefficientModel

Description
    Base of the run-time selectable deep-bed filtration models: for a
    particle species carried by the first phase of a pair through the rock,
    the single-collector efficiency eta (dimensionless) and the filter
    coefficient lambda (1/m) for a field of collector (grain) diameters x.

    The base reads what the correlations share: the particle diameter "d"
    and the solvent species "nameSolvent" from the model's dictionary, and
    the particle and solvent densities ("rho" of the "equationOfState" of
    the two species) from the thermophysical dictionary of the carrying
    phase. It forms the dimensionless groups of the correlations from the
    current fields, with the superficial speed |U porosity| floored at
    small m/s, and the filter coefficient
        lambda = 3 (1 - porosityIni)^(1/3) eta/(2 x),
    where "porosityIni" is the registered initial porosity and Happel's
    parameter As also follows it.

    The selector reads the model type from the keyword "type".

SourceFiles
    filterCoefficientModel.C

\*---------------------------------------------------------------------------*/

#ifndef filterCoefficientModel_H
#define filterCoefficientModel_H

#include "volFields.H"
#include "dictionary.H"
#include "runTimeSelectionTables.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseModel;
class phasePair;

/*---------------------------------------------------------------------------*\
                   Class filterCoefficientModel Declaration
\*---------------------------------------------------------------------------*/

class filterCoefficientModel
{
protected:

    // Protected Data

        //- Particle species
        const word speciesName_;

        //- The pair: particles carried by phase1 through phase2
        const phasePair& pair_;

        //- Mesh of the pair's phases
        const fvMesh& mesh_;

        //- The carrying phase
        const phaseModel& phase_;

        //- Particle diameter
        dimensionedScalar d_;

        //- Particle radius
        dimensionedScalar r_;

        //- Solvent species
        word nameSolvent_;

        //- Particle density
        dimensionedScalar rhoParticle_;

        //- Solvent density
        dimensionedScalar rhoSolvent_;


    // Protected Classes

        //- Dimensionless groups of the correlations for collector
        //  diameters x, from the current fields
        class collectorGroups
        {
            //- Dynamic viscosity of the carrying phase
            const volScalarField mu_;

        public:

            //- Superficial speed, floored
            const volScalarField U;

            //- Attraction number
            const volScalarField NA;

            //- Aspect ratio d/x
            const volScalarField NR;

            //- Gravity number
            const volScalarField NG;

            //- Bulk diffusivity of the particle (Stokes-Einstein)
            const volScalarField DInf;

            //- Peclet number
            const volScalarField Pe;

            //- Cube root of the initial solid fraction
            const volScalarField s;

            //- Happel's porosity parameter
            const volScalarField As;

            collectorGroups
            (
                const filterCoefficientModel& model,
                const volScalarField& x
            );
        };


    // Protected Member Functions

        //- Cube root of the initial solid fraction
        tmp<volScalarField> solidRoot() const;


public:

    //- Runtime type information
    TypeName("filterCoefficientModel");


    // Declare runtime construction

        declareRunTimeSelectionTable
        (
            autoPtr,
            filterCoefficientModel,
            dictionary,
            (
                const word& speciesName,
                const dictionary& dict,
                const phasePair& pair
            ),
            (speciesName, dict, pair)
        );


    // Constructors

        //- Construct from the particle species, the dictionary and the pair
        filterCoefficientModel
        (
            const word& speciesName,
            const dictionary& dict,
            const phasePair& pair
        );

        //- No copy construct
        filterCoefficientModel(const filterCoefficientModel&) = delete;

        //- No copy assignment
        void operator=(const filterCoefficientModel&) = delete;


    // Selectors

        //- Select by the keyword "type" of the dictionary
        static autoPtr<filterCoefficientModel> New
        (
            const word& speciesName,
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~filterCoefficientModel() = default;


    // Member Functions

        //- Single-collector efficiency for collector diameters x
        virtual tmp<volScalarField> eta(const volScalarField& x) const = 0;

        //- Filter coefficient for collector diameters x, 1/m
        virtual tmp<volScalarField> lambda(const volScalarField& x) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
