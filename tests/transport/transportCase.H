/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture of the transport tests: the water-oil-rock sample case
    with a third moving phase, gas, added where asked, gravity or
    capillarity taken out, and the x patches made a cyclic pair.

\*---------------------------------------------------------------------------*/

#ifndef transportCase_H
#define transportCase_H

#include "phaseSystemFixture.H"

#include <string>

namespace Foam
{
namespace test
{

//- What the case holds
struct transportSpec
{
    //- Phases in list order, the rock last: water, oil and gas in any
    //  order, gas left out when absent from the list
    std::string phases = "water oil rock";

    //- Gravity (0 0 -9.81) or none
    bool gravity = true;

    //- Brooks-Corey capillarity of water in oil (and of oil in gas when
    //  gas is a phase), or none
    bool capillarity = true;

    //- The x patches a cyclic pair
    bool cyclicX = false;
};

//- Write the case's files for these settings (before the phase system is
//  built)
void setUpTransportCase(waterOilRockCase& c, const transportSpec& spec);

} // End namespace test
} // End namespace Foam

#endif
