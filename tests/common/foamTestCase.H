/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Test fixture: a tiny OpenFOAM case in a temporary directory, with a box
    mesh made by blockMesh, the time and mesh objects loaded in-process, and
    helpers to write case files and run programs on the case.

    Fatal errors throw (Foam::error) in tests, so that a test can check
    both the error and its message.

\*---------------------------------------------------------------------------*/

#ifndef foamTestCase_H
#define foamTestCase_H

#include "fvMesh.H"
#include "Time.H"

#include <memory>
#include <string>

namespace Foam
{
namespace test
{

//- The cells and size of a box mesh
struct boxSpec
{
    int nx = 1, ny = 1, nz = 1;
    double Lx = 1, Ly = 1, Lz = 1;

    //- Type of the two z patches ("patch" or "empty" for a 2D case)
    std::string zPatchType = "patch";

    //- Type of the other four patches
    std::string sideType = "patch";

    //- Extra text inside the blockMeshDict (e.g. edges, mergePatchPairs)
    std::string extra;
};

//- Result of running a program on a case
struct runResult
{
    int status = -1;
    std::string output;
};


class foamTestCase
{
    std::string dir_;

    std::unique_ptr<Time> time_;
    std::unique_ptr<fvMesh> mesh_;

public:

    //- Make a case with a box mesh; the directory is removed afterwards
    //  unless ZAVRON_KEEP_TEST_CASES is set
    explicit foamTestCase(const boxSpec& box = boxSpec());

    ~foamTestCase();

    //- The case directory
    const std::string& dir() const
    {
        return dir_;
    }

    //- Write a file below the case directory
    void write(const std::string& relPath, const std::string& text) const;

    //- Read a file below the case directory
    std::string read(const std::string& relPath) const;

    //- Whether a file below the case directory exists
    bool exists(const std::string& relPath) const;

    //- Run a shell command in the case directory, output and errors
    //  captured; programs of the build are on the PATH
    runResult run(const std::string& command) const;

    //- Decompose the mesh and every time directory into nx*ny*nz
    //  subdomains (method simple) for a parallel run
    runResult decompose(int nx, int ny = 1, int nz = 1) const;

    //- Run a program of the build in parallel on the decomposed case
    runResult runParallel(const std::string& command, int nProcs) const;

    //- The time object (created on first use)
    Time& time();

    //- The mesh of the default region (created on first use)
    fvMesh& mesh();

    //- Drop the in-process time and mesh (e.g. before running a program
    //  that changes the case)
    void unload();

    //- Standard OpenFOAM header of a dictionary file
    static std::string header
    (
        const std::string& className,
        const std::string& object,
        const std::string& location = ""
    );

    //- The report of a program: its output from "Create time" to its
    //  final "End" and the empty line after it, without the banner before
    //  and what a parallel run prints on exit; empty when either is missing
    static std::string report(const std::string& output);

    //- A field file of the given class (volScalarField, volVectorField,
    //  ...) from the texts of its internal field (e.g. "uniform 0" or
    //  "nonuniform List<scalar> 2(1 2)") and of its boundary field entries
    static std::string fieldFile
    (
        const std::string& className,
        const std::string& name,
        const std::string& dims,
        const std::string& internal,
        const std::string& boundary
    );

    //- A volScalarField file with a uniform internal value and the given
    //  boundary field text (default: zeroGradient on every patch)
    static std::string uniformScalarField
    (
        const std::string& name,
        const std::string& dims,
        double value,
        const std::string& boundary = "\".*\" { type zeroGradient; }"
    );
};

} // End namespace test
} // End namespace Foam

#endif
