/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::fv::Difusivity

Description
    Viscous stress of a fluid with the effective viscosity alpha*mu on a
    momentum equation:

        div(alpha mu grad(U)) + div(alpha mu dev2(T(grad(U))))

    the first term implicit, the second explicit, both from the current
    fields at every call. The phase form of addSup takes alpha from the
    caller; the other forms read the field named by "alpha".

Usage
    Example of an fvModels entry:
    \verbatim
    viscousStress
    {
        type            Difusivity;
        mu              mu;
        alpha           alpha.water;
        U               U.water;
        UNames          (U.water);  // default: the field named by U
    }
    \endverbatim

SourceFiles
    Difusivity.C

\*---------------------------------------------------------------------------*/

#ifndef Difusivity_H
#define Difusivity_H

#include "momentumSink.H"
#include "volFields.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace fv
{

/*---------------------------------------------------------------------------*\
                          Class Difusivity Declaration
\*---------------------------------------------------------------------------*/

class Difusivity
:
    public momentumSink
{
    // Private Data

        //- Name of the dynamic-viscosity field
        word muName_;

        //- Name of the phase-fraction field
        word alphaName_;

        //- Name of the velocity field of the term
        word UName_;


    // Private Member Functions

        //- Read the coefficients
        void readCoeffs();

        //- Divergence of the explicit stress by the case's scheme; a
        //  scheme that cannot interpolate it is a fatal error naming the
        //  scheme entry the stress needs
        tmp<volVectorField> explicitStress(const volTensorField& stress) const;

        //- Add the term to eqn, with the phase fraction of the phase form
        //  or else the field named by "alpha"
        virtual void addSink
        (
            const volScalarField* alpha,
            fvMatrix<vector>& eqn,
            const word& fieldName,
            const sourceForm form
        ) const;


public:

    //- Runtime type information
    TypeName("Difusivity");


    // Constructors

        //- Construct from components
        Difusivity
        (
            const word& name,
            const word& modelType,
            const dictionary& dict,
            const fvMesh& mesh
        );


    //- Destructor
    virtual ~Difusivity() = default;


    // Member Functions

        // Checks



        // Sources





        // Mesh changes

            //- Nothing to update
            virtual void updateMesh(const mapPolyMesh&);


        // Evaluation

            //- Nothing to update: the term is built from the current fields
            virtual void correct();


        // IO

            //- Read the coefficients again
            virtual bool read(const dictionary& dict);
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace fv
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
