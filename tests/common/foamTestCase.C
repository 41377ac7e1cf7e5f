/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Foam
{
namespace test
{

namespace
{

void makeDirs(const std::string& path)
{
    std::string partial;
    std::stringstream ss(path);
    std::string item;
    if (!path.empty() && path[0] == '/') partial = "/";
    while (std::getline(ss, item, '/'))
    {
        if (item.empty()) continue;
        partial += item + "/";
        ::mkdir(partial.c_str(), 0755);
    }
}

} // End anonymous namespace


std::string foamTestCase::header
(
    const std::string& className,
    const std::string& object,
    const std::string& location
)
{
    std::ostringstream os;
    os  << "FoamFile\n{\n    version 2.0;\n    format ascii;\n"
        << "    class " << className << ";\n";
    if (!location.empty())
    {
        os << "    location \"" << location << "\";\n";
    }
    os  << "    object " << object << ";\n}\n";
    return os.str();
}


std::string foamTestCase::report(const std::string& output)
{
    const std::string first = "Create time\n";
    const std::string last = "\nEnd\n\n";

    const auto begin = output.find(first);
    const auto end = output.find(last, begin);
    if (begin == std::string::npos || end == std::string::npos)
    {
        return std::string();
    }
    return output.substr(begin, end + last.size() - begin);
}


std::string foamTestCase::fieldFile
(
    const std::string& className,
    const std::string& name,
    const std::string& dims,
    const std::string& internal,
    const std::string& boundary
)
{
    return header(className, name)
      + "dimensions " + dims + ";\n"
      + "internalField " + internal + ";\n"
      + "boundaryField\n{\n    " + boundary + "\n}\n";
}


std::string foamTestCase::uniformScalarField
(
    const std::string& name,
    const std::string& dims,
    double value,
    const std::string& boundary
)
{
    std::ostringstream os;
    os  << "uniform " << value;
    return fieldFile("volScalarField", name, dims, os.str(), boundary);
}


foamTestCase::foamTestCase(const boxSpec& b)
{
    char tmpl[] = "/tmp/zavronTest.XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    if (!d)
    {
        throw std::runtime_error("cannot make a temporary directory");
    }
    dir_ = d;

    write
    (
        "system/controlDict",
        header("dictionary", "controlDict", "system")
      + "application zavronFoam;\nstartFrom startTime;\nstartTime 0;\n"
        "stopAt endTime;\nendTime 1;\ndeltaT 1;\nwriteControl timeStep;\n"
        "writeInterval 1;\npurgeWrite 0;\nwriteFormat ascii;\n"
        "writePrecision 17;\nwriteCompression off;\ntimeFormat general;\n"
        "timePrecision 8;\nrunTimeModifiable false;\n"
    );

    write
    (
        "system/fvSchemes",
        header("dictionary", "fvSchemes", "system")
      + "ddtSchemes { default Euler; }\n"
        "gradSchemes { default Gauss linear; }\n"
        "divSchemes { default Gauss upwind; }\n"
        "laplacianSchemes { default Gauss linear corrected; }\n"
        "interpolationSchemes { default linear; }\n"
        "snGradSchemes { default corrected; }\n"
    );

    write
    (
        "system/fvSolution",
        header("dictionary", "fvSolution", "system")
      + "solvers\n{\n    \".*\"\n    {\n        solver PBiCGStab;\n"
        "        preconditioner DIC;\n        tolerance 1e-12;\n"
        "        relTol 0;\n    }\n}\n"
        "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
        "    nNonOrthogonalCorrectors 0;\n}\n"
    );

    std::ostringstream bm;
    bm  << header("dictionary", "blockMeshDict", "system")
        << "scale 1;\nvertices\n(\n"
        << "    (0 0 0) (" << b.Lx << " 0 0) (" << b.Lx << ' ' << b.Ly
        << " 0) (0 " << b.Ly << " 0)\n"
        << "    (0 0 " << b.Lz << ") (" << b.Lx << " 0 " << b.Lz << ") ("
        << b.Lx << ' ' << b.Ly << ' ' << b.Lz << ") (0 " << b.Ly << ' '
        << b.Lz << ")\n);\n"
        << "blocks\n(\n    hex (0 1 2 3 4 5 6 7) (" << b.nx << ' ' << b.ny
        << ' ' << b.nz << ") simpleGrading (1 1 1)\n);\n"
        << "boundary\n(\n"
        << "    xmin { type " << b.sideType << "; faces ((0 4 7 3)); }\n"
        << "    xmax { type " << b.sideType << "; faces ((1 2 6 5)); }\n"
        << "    ymin { type " << b.sideType << "; faces ((0 1 5 4)); }\n"
        << "    ymax { type " << b.sideType << "; faces ((3 7 6 2)); }\n"
        << "    zmin { type " << b.zPatchType << "; faces ((0 3 2 1)); }\n"
        << "    zmax { type " << b.zPatchType << "; faces ((4 5 6 7)); }\n"
        << ");\n" << b.extra << '\n';
    write("system/blockMeshDict", bm.str());

    const runResult r = run("blockMesh");
    if (r.status != 0)
    {
        throw std::runtime_error("blockMesh failed:\n" + r.output);
    }
}


foamTestCase::~foamTestCase()
{
    unload();
    if (!std::getenv("ZAVRON_KEEP_TEST_CASES") && !dir_.empty())
    {
        const std::string cmd = "rm -rf '" + dir_ + "'";
        if (std::system(cmd.c_str()) != 0) {}
    }
}


void foamTestCase::write
(
    const std::string& relPath,
    const std::string& text
) const
{
    const std::string path = dir_ + "/" + relPath;
    makeDirs(path.substr(0, path.rfind('/')));
    std::ofstream os(path);
    os << text;
    if (!os)
    {
        throw std::runtime_error("cannot write " + path);
    }
}


std::string foamTestCase::read(const std::string& relPath) const
{
    std::ifstream is(dir_ + "/" + relPath);
    if (!is)
    {
        throw std::runtime_error("cannot read " + dir_ + "/" + relPath);
    }
    std::ostringstream os;
    os << is.rdbuf();
    return os.str();
}


bool foamTestCase::exists(const std::string& relPath) const
{
    struct stat st;
    return ::stat((dir_ + "/" + relPath).c_str(), &st) == 0;
}


runResult foamTestCase::run(const std::string& command) const
{
    runResult r;
    const std::string cmd =
        "cd '" + dir_ + "' && ( " + command + " ) 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
    {
        return r;
    }
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
    {
        r.output.append(buf, n);
    }
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}


runResult foamTestCase::decompose(int nx, int ny, int nz) const
{
    std::ostringstream dict;
    dict<< header("dictionary", "decomposeParDict", "system")
        << "numberOfSubdomains " << nx*ny*nz << ";\n"
        << "method simple;\n"
        << "coeffs\n{\n    n (" << nx << ' ' << ny << ' ' << nz
        << ");\n}\n";
    write("system/decomposeParDict", dict.str());

    // Every time from 0 on, not only the start time
    return run("decomposePar -force -time '0:'");
}


runResult foamTestCase::runParallel
(
    const std::string& command,
    int nProcs
) const
{
    return run
    (
        "mpirun --bind-to none -np " + std::to_string(nProcs) + ' '
      + command + " -parallel"
    );
}


Time& foamTestCase::time()
{
    if (!time_)
    {
        const std::string root = dir_.substr(0, dir_.rfind('/'));
        const std::string name = dir_.substr(dir_.rfind('/') + 1);
        time_.reset(new Time(Time::controlDictName, root, name));
    }
    return *time_;
}


fvMesh& foamTestCase::mesh()
{
    if (!mesh_)
    {
        mesh_.reset
        (
            new fvMesh
            (
                IOobject
                (
                    polyMesh::defaultRegion,
                    time().timeName(),
                    time(),
                    IOobject::MUST_READ
                )
            )
        );
    }
    return *mesh_;
}


void foamTestCase::unload()
{
    mesh_.reset();
    time_.reset();
}

} // End namespace test
} // End namespace Foam
