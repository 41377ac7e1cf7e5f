/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: a core of nx cells along x (1 m2 section) holding an
    acid-carrying phase "acid" (species HCl, CaCO3, H2O; 1000 kg/m3, 1e-3 Pa s,
    300 K) in a rock phase "rock" (species CaCO3, SiO2; 2650 kg/m3) whose
    inverse permeability follows the acid front (PVBTf with the pore-volume
    factor Ui). The acid also carries dissolved CaCO3 (none at the start).
    Every field is uniform unless a test writes its own file before the
    phase system is built.

\*---------------------------------------------------------------------------*/

#ifndef acidCoreCase_H
#define acidCoreCase_H

#include "phaseSystemFixture.H"
#include "IOdictionary.H"
#include "phasePair.H"

#include <functional>

namespace Foam
{
namespace test
{

//- What differs between the cores of the tests
struct coreSpec
{
    int nx = 4;
    double Lx = 4;

    //- Rock (solid) fraction and acid fraction
    double rock = 0.8;
    double acid = 0.2;

    //- Acid velocity along x, m/s
    double Ux = 1e-4;

    //- Inverse permeability (isotropic), 1/m2
    double invK = 1e12;

    //- Mass fractions of HCl in the acid and CaCO3 in the rock
    double YHCl = 0.15;
    double YCaCO3 = 0.9;

    //- Initial porosity
    double porosityIni = 0.2;

    //- PVBTfCoeffs entries
    std::string pvbtfCoeffs =
        "pvbtPhaseName acid; kFactor 100; transitionRange 0.1;"
        " transitionValue 0.5; interfaceCompression off; cAlpha 1;";

    //- Extra entries of phaseProperties (e.g. massTransfer)
    std::string phaseProperties;

    //- The pore-volume factor model's entries in the invK dictionary
    std::string pvbtModel =
        "pvbtModel Ui; PVBTCoeffs { pvbtPhaseName acid; }"
        " UiCoeffs { pvbtOpt 2; vOpt 1e-4; vExp 2; }";
};


class acidCoreCase
:
    public waterOilRockCase
{
    std::unique_ptr<IOdictionary> transport_;

    std::unique_ptr<phasePair> pair_;

public:

    explicit acidCoreCase(const coreSpec& spec = coreSpec());

    ~acidCoreCase();

    //- Write a uniform scalar field file of the start time
    void scalarField
    (
        const std::string& name,
        const std::string& dims,
        double value
    ) const;

    //- Write a scalar field file of the start time from cell values
    void scalarField
    (
        const std::string& name,
        const std::string& dims,
        const std::vector<double>& values
    ) const;

    //- Write U.acid with the given cell speeds along x and a boundary
    //  speed
    void speeds(const std::vector<double>& Ux, double boundaryUx) const;

    //- Register "thermophysicalTransport.acid" (molecular diffusivity of
    //  HCl 2e-9 m2/s, unless the phase system read it) and the gravity "g"
    //  on the mesh
    void registerTransportAndGravity();

    //- The pair (acid, rock) of the phase system, with the transport
    //  dictionary and the gravity registered
    const phasePair& acidRockPair();
};


//- Expect f to stop with a fatal error whose message holds the text
void expectFatal
(
    const std::function<void()>& f,
    const std::string& text,
    const std::string& what
);

} // End namespace test
} // End namespace Foam

#endif
