/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Checks shared by the device model tests.

\*---------------------------------------------------------------------------*/

#ifndef deviceTests_H
#define deviceTests_H

#include "pipeCase.H"

#include <gtest/gtest.h>
#include <functional>
#include <string>

namespace Foam
{
namespace test
{

//- The message of the fatal error that f raises; empty when none
inline std::string fatalMessage(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const Foam::error& err)
    {
        return err.message();
    }
    return "";
}


//- The pressure drop of a model at a uniform velocity along the pipe: the
//  drag of its source (density form) on the fluid over the cross-section,
//  the steady momentum balance of the pipe. Checks that the drag opposes
//  the flow.
inline double pressureDrop
(
    const pipeCase& c,
    fvModel& model,
    flowFields& f,
    const vector& U
)
{
    f.setU(U);
    model.correct();
    tmp<fvMatrix<vector>> S(momentumSource(*f.U));
    model.addSup(*f.rho, S.ref(), "U");
    const vector D = drag(S(), *f.U);

    // Every positive coefficient slows the flow: the drag opposes it
    EXPECT_GT(D & U, 0) << model.name();

    return mag(D)/c.area();
}

} // End namespace test
} // End namespace Foam

#endif
