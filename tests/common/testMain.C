/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    GoogleTest entry point of the in-process OpenFOAM tests: OpenFOAM's
    fatal errors throw instead of ending the process.

\*---------------------------------------------------------------------------*/

#include "error.H"
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char** argv)
{
    ::setenv("WM_PROJECT_DIR", "/usr/share/openfoam", 0);
    ::testing::InitGoogleTest(&argc, argv);

    Foam::FatalError.throwExceptions();
    Foam::FatalIOError.throwExceptions();

    return RUN_ALL_TESTS();
}
