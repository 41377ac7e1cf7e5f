/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Class
    Foam::filterCoefficientModels::NelsonGinn

Description
    Single-collector efficiency of the Nelson-Ginn correlation, a sum of a
    diffusion term N1, an interception term N2 and a sedimentation term N3:

        eta = s^2 (N1 + N2 + N3),
        N1 = 2.4 Pe^-0.68 As^(1/3) x1^0.8 NA^0.015 (Pe/(Pe + 16))^0.75,
        N2 = As NR^1.875 NA^0.125,
        N3 = 0.7 NG NR^-0.05 x1/(x1 + 0.9),

    with x1 = NG/(NG + 1) and the groups of filterCoefficientModel.

Usage
    \verbatim
    type        NelsonGinn;
    d           1e-6;       // particle diameter, m
    nameSolvent H2O;        // solvent species of the carrying phase
    \endverbatim

SourceFiles
    NelsonGinn.C

\*---------------------------------------------------------------------------*/

#ifndef NelsonGinn_H
#define NelsonGinn_H

#include "filterCoefficientModel.H"

// * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * //

namespace Foam
{
namespace filterCoefficientModels
{

/*---------------------------------------------------------------------------*\
                            Class NelsonGinn Declaration
\*---------------------------------------------------------------------------*/

class NelsonGinn
:
    public filterCoefficientModel
{
public:

    //- Runtime type information
    TypeName("NelsonGinn");


    // Constructors

        //- Construct from the particle species, the dictionary and the pair
        NelsonGinn
        (
            const word& speciesName,
            const dictionary& dict,
            const phasePair& pair
        );


    //- Destructor
    virtual ~NelsonGinn() = default;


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
