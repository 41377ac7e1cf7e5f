/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::filterCoefficientModels::MessinaMarchisioSethi

Description
    Single-collector efficiency of the Messina-Marchisio-Sethi correlation,
    the quotient of two seven-term sums of the groups of
    filterCoefficientModel:

        eta = s^2 etaA/etaB,

    whose terms cover interception, sedimentation, diffusion and their
    interplay (see eta() for the terms).

Usage
    \verbatim
    type        MessinaMarchisioSethi;
    d           1e-6;       // particle diameter, m
    nameSolvent H2O;        // solvent species of the carrying phase
    \endverbatim

SourceFiles
    MessinaMarchisioSethi.C

\*---------------------------------------------------------------------------*/

#ifndef MessinaMarchisioSethi_H
#define MessinaMarchisioSethi_H

#include "filterCoefficientModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace filterCoefficientModels
{

/*---------------------------------------------------------------------------*\
                       Class MessinaMarchisioSethi Declaration
\*---------------------------------------------------------------------------*/

class MessinaMarchisioSethi
:
    public filterCoefficientModel
{
public:

    //- Runtime type information
    TypeName("MessinaMarchisioSethi");


    // Constructors

        //- Construct from the particle species, the dictionary and the pair
        MessinaMarchisioSethi
        (
            const word& speciesName,
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~MessinaMarchisioSethi() = default;


    // Member Functions

        //- Single-collector efficiency for collector diameters x
        virtual tmp<volScalarField> eta(const volScalarField& x) const;
};


// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

} // End namespace filterCoefficientModels
} // End namespace Foam

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

#endif

// ************************************************************************* //
