/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::massTransferModels::twoScaleReaction

Description
    Dissolution of the rock species of the pair's second (rock) phase by the
    acid species of its first (fluid) phase, from a two-scale model:

    - the pore radius and the specific surface area follow the porosity and
      the inverse permeability:
          rp = rp0 sqrt(KIni_x porosityIni/(porosity (K_x + small))),
          av = E av0 porosity rp0/(porosityIni (rp + small)),
      with E the contact efficiency;
    - the mass transfer coefficient of each acid comes from a Sherwood
      correlation on the characteristic length l:
          Sh = Shinf + 0.7 Re^(1/2) Sc^(1/3), Re = 2 |porosity U| l/nu,
          Sc = nu/Dm, kc = Dm Sh/(2 l);
    - mass transfer and the surface reaction (ks) act in series:
          dmidt_r = sum over acids a of
              Y_r av kc ks/(kc + ks) C_a alpha_(r.a),
      C_a = rho Y_a/W_a the molar concentration of the acid and alpha the
      mass of rock dissolved per mole of acid.

    Each acid is consumed at the rate of its contributions times its molar
    mass over alpha (consumedf). The model writes "rp0", "rp", "charLen",
    "av0", "av" and "kc" (that of the last acid). It needs the molecular diffusivities "Dm" of the acids
    in the "laminar" sub-dictionary of "thermophysicalTransport.<fluid>",
    the fields "porosityIni" and "invKIni.<rock>" of the front-following
    inverse permeability model, an isotropic inverse permeability and the
    rock species listed in "stationarySpecies" of the fluid's
    thermophysical properties.

Usage
    \verbatim
    type    twoScaleReaction;

    twoScaleReactionCoeffs
    {
        rockSpecies     (CaCO3);
        acidSpecies     (HCl);
        Shinf           3.66;
        ks              2e-3;           // m/s
        alpha
        {
            CaCO3.HCl   0.05;           // kg of rock per mol of acid
        }
        contactEfficiency { type constant; value 1; }
        characteristicLength { type etaSw; }
    }
    \endverbatim

SourceFiles
    twoScaleReaction.C

\*---------------------------------------------------------------------------*/

#ifndef twoScaleReaction_H
#define twoScaleReaction_H

#include "massTransferModel.H"
#include "contactEfficiency.H"
#include "characteristicLength.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{

class phaseModel;

namespace massTransferModels
{

/*---------------------------------------------------------------------------*\
                      Class twoScaleReaction Declaration
\*---------------------------------------------------------------------------*/

class twoScaleReaction
:
    public massTransferModel
{
    // Private Data

        //- Mesh of the first phase
        const fvMesh& mesh_;

        //- Contact efficiency
        autoPtr<contactEfficiency> contactEfficiency_;

        //- Characteristic length
        autoPtr<characteristicLength> characteristicLength_;

        //- Fluid phase (acids)
        const phaseModel& phase1_;

        //- Rock phase
        const phaseModel& phase2_;

        //- Rock species that dissolve
        hashedWordList rockSpecies_;

        //- Acid species
        hashedWordList acidSpecies_;

        //- Initial pore radius
        volScalarField rp0_;

        //- Pore radius
        volScalarField rp_;

        //- Characteristic length
        volScalarField charLen_;

        //- Initial specific surface area
        volScalarField av0_;

        //- Specific surface area
        volScalarField av_;

        //- Molecular diffusivities of the acids, m2/s
        const dictionary Dm_;

        //- Asymptotic Sherwood number
        const scalar Shinf_;

        //- Mass of rock dissolved per mole of acid, kg/mol
        const dictionary alpha_;

        //- Surface reaction rate constant
        const dimensionedScalar ks_;

        //- Mass transfer coefficient of the last acid
        volScalarField kc_;

        //- Consumption rate of each acid at the last dmidtf call
        HashTable<scalarField> consumed_;


    // Private Member Functions

        //- Stop unless the rock's inverse permeability is isotropic
        void checkIsotropic() const;

        //- Stop at a species that its phase does not hold, or at a
        //  coefficient or initial field out of its range
        void checkCoeffs(const dictionary& coeffs) const;

        //- Stop unless the fluid lists the rock species as stationary
        void checkStationarySpecies() const;


public:

    //- Runtime type information
    TypeName("twoScaleReaction");


    // Constructors

        //- Construct from the model's dictionary and the pair
        twoScaleReaction(const dictionary& dict, const phasePair& pair);


    //- Destructor
    virtual ~twoScaleReaction() = default;


    // Member Functions

        //- Transfer of species, not of the mixture
        virtual bool mixture() const;

        //- The rock species
        virtual const hashedWordList& species() const;

        //- Dissolution rate of each rock species, kg/m3/s
        virtual HashPtrTable<volScalarField> dmidtf();

        //- Consumption rate of each acid, kg/m3/s
        virtual HashPtrTable<volScalarField> consumedf() const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace massTransferModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
