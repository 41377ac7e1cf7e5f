/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: the water-oil-rock sample case (tests/phaseSystem/
    waterOilRock) on a box mesh, with helpers to edit its files and build
    its phase system in-process.

\*---------------------------------------------------------------------------*/

#ifndef phaseSystemFixture_H
#define phaseSystemFixture_H

#include "foamTestCase.H"
#include "phaseSystem.H"

#include <memory>
#include <string>

namespace Foam
{
namespace test
{

class waterOilRockCase
:
    public foamTestCase
{
    std::unique_ptr<phaseSystem> fluid_;

public:

    //- Copy the sample case onto a box mesh
    explicit waterOilRockCase(const boxSpec& box = boxSpec());

    ~waterOilRockCase();

    //- Replace the text "from" by "to" in a file of the case
    void edit
    (
        const std::string& relPath,
        const std::string& from,
        const std::string& to
    ) const;

    //- The phase system (built on first use)
    phaseSystem& fluid();

    //- Drop the phase system, time and mesh
    void reset();
};

} // End namespace test
} // End namespace Foam

#endif
