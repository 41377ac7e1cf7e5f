/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Case tests of the bottom-hole-pressure producer at the time steps of the
    implicit transport: a 3D heterogeneous waterflood with gravity at steps
    of 10 days, where the producer's phases share its total rate by their
    mobilities at the end of each step (masses conserved, saturations
    within their end points, the pores filled in the well cells as
    elsewhere), and a closed incompressible reservoir whose only outlet is
    the producer, which fixes its pressure level without a reference.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

const double pi = 3.14159265358979323846;
const double day = 86400;

//- Cell-selection text of a list of points
std::string points(const std::vector<std::array<double, 3>>& pts)
{
    std::ostringstream os;
    os.precision(17);
    os  << "selectionMode points; points (";
    for (const auto& p : pts)
    {
        os  << " (" << p[0] << ' ' << p[1] << ' ' << p[2] << ')';
    }
    os  << " );";
    return os.str();
}


//- Water and oil (five times as viscous) in a rock of porosity 0.2, in a
//  box of nx x ny x nz cells of 10 x 10 x 2 m with gravity
class waterOilCase
:
    public solverCase
{
public:

    const int nx, ny, nz;
    const double dx = 10, dz = 2;
    const double rhoW = 1000, rhoO = 800;

    static boxSpec box(const int nx, const int ny, const int nz)
    {
        boxSpec b;
        b.nx = nx;
        b.ny = ny;
        b.nz = nz;
        b.Lx = 10*nx;
        b.Ly = 10*ny;
        b.Lz = 2*nz;
        return b;
    }

    static std::vector<phaseSpec> phases(const double Swc)
    {
        phaseSpec water;
        water.name = "water";
        water.alpha = "uniform " + std::to_string(0.2*Swc);

        phaseSpec oil;
        oil.name = "oil";
        oil.rho0 = 800;
        oil.alpha = "uniform " + std::to_string(0.2*(1 - Swc));

        phaseSpec rock;
        rock.name = "rock";
        rock.stationary = true;
        rock.rho0 = 2650;
        rock.alpha = "uniform 0.8";

        return {water, oil, rock};
    }

    waterOilCase(const int nx, const int ny, const int nz, const double g)
    :
        solverCase(box(nx, ny, nz), phases(0.2), 2e7, g),
        nx(nx),
        ny(ny),
        nz(nz)
    {
        // Walls that let no fluid through, gravity included
        write
        (
            "0/p_rgh",
            fieldFile
            (
                "volScalarField", "p_rgh", "[1 -1 -2 0 0 0 0]",
                "uniform 2e7",
                "\".*\" { type fixedFluxPressure; value uniform 2e7; }"
            )
        );

        std::string thermo = read("constant/thermophysicalProperties.oil");
        thermo.replace(thermo.find("mu 1e-3"), 7, "mu 5e-3");
        write("constant/thermophysicalProperties.oil", thermo);

        // Corey, n = 2, Swc = Sor = 0.2
        std::string pp = read("constant/phaseProperties");
        for (std::size_t at; (at = pp.find("Smin 0; Smax 1;")) != pp.npos;)
        {
            pp.replace(at, 15, "Smin 0.2; Smax 0.8;");
        }
        write("constant/phaseProperties", pp);

        write
        (
            "system/fvSolution",
            header("dictionary", "fvSolution", "system")
          + "solvers\n{\n"
            "    \"(U|h|e).*\" { solver PBiCGStab; preconditioner DILU;"
            " tolerance 1e-12; relTol 0; }\n"
            "    \"alpha.*\" { solver PBiCGStab; preconditioner DILU;"
            " tolerance 1e-14; relTol 0; }\n"
            "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
            " tolerance 1e-12; relTol 0; maxIter 10000; }\n}\n"
            "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
            "    nNonOrthogonalCorrectors 0;\n"
            "    fluidStaticInitialisation yes;\n}\n"
        );
    }

    int cell(const int i, const int j, const int k) const
    {
        return (k*ny + j)*nx + i;
    }

    std::array<double, 3> centre(const int i, const int j, const int k) const
    {
        return {(i + 0.5)*dx, (j + 0.5)*dx, (k + 0.5)*dz};
    }

    //- A log-normal horizontal permeability (geometric mean 100 mD, sigma
    //  of ln k 1) from a fixed sequence, and kv/kh 0.1
    void writeHeterogeneousRock() const
    {
        std::ostringstream os;
        os.precision(17);
        os  << "nonuniform List<vector> " << nCells() << "\n(\n";
        unsigned long long x = 12345;
        for (int celli = 0; celli < nCells(); ++celli)
        {
            // Two uniform numbers (a linear congruential sequence), one
            // normal number (Box-Muller)
            x = x*6364136223846793005ULL + 1442695040888963407ULL;
            const double u1 = ((x >> 11) + 0.5)/9007199254740992.0;
            x = x*6364136223846793005ULL + 1442695040888963407ULL;
            const double u2 = ((x >> 11) + 0.5)/9007199254740992.0;
            const double z = std::sqrt(-2*std::log(u1))*std::cos(2*pi*u2);

            const double kh = 100*9.869233e-16*std::exp(z);
            os  << '(' << 1/kh << ' ' << 1/kh << ' ' << 1/(0.1*kh) << ")\n";
        }
        os  << ")";

        write
        (
            "0/invK.rock",
            fieldFile
            (
                "volVectorField", "invK.rock", "[0 -2 0 0 0 0 0]", os.str(),
                "\".*\" { type zeroGradient; }"
            )
        );
    }

    //- The mass of a phase of density rho in the written time directory
    double mass(const std::string& time, const std::string& phase) const
    {
        const double rho = phase == "water" ? rhoW : rhoO;
        double m = 0;
        for (const double a : readScalars(time + "/alpha." + phase))
        {
            m += a*rho*dx*dx*dz;
        }
        return m;
    }

    //- The producer's rate of a phase over its cells (kg/s)
    double rate(const std::string& time, const std::string& phase) const
    {
        double q = 0;
        for (const double r : readScalars(time + "/producer." + phase))
        {
            q += r;
        }
        return q;
    }
};

} // End anonymous namespace


// * * * * * * * * * * * * * * * * * * Tests * * * * * * * * * * * * * * * //

TEST(bhpProdImplicitSplit, gravityWaterfloodAtTenDayStepsKeepsMassBoundsAndFill)
{
    // Water injected into the bottom two layers of one corner column, the
    // producer in the top two layers of the opposite corner, 1 MPa below
    // the start pressure: steps of 10 days pass several pore volumes of
    // the producer's cells
    waterOilCase c(6, 6, 4, 9.81);
    c.writeHeterogeneousRock();

    const double injection = 20*1000/day;     // kg/s, 20 m3/day of water
    {
        std::ostringstream os;
        os.precision(17);
        os  << foamTestCase::header("dictionary", "fvModels", "constant")
            << "injector\n{\n    type semiImplicitSource;\n"
            << "    " << points({c.centre(0, 0, 0), c.centre(0, 0, 1)})
            << "\n    volumeMode absolute;\n"
            << "    sources { thermo:rho.water { explicit " << injection
            << "; implicit 0; } }\n}\n"
            << "producer\n{\n    type bhpProd;\n"
            << "    " << points({c.centre(5, 5, 3), c.centre(5, 5, 2)})
            << "\n    wellRadius 0.1;\n    Pbh 1.9e7;\n"
            << "    fieldValues { U.water (0 0 0); U.oil (0 0 0); }\n}\n";
        c.write("constant/fvModels", os.str());
    }

    const int nSteps = 40;
    c.writeProducerControl(10*day, nSteps, {"water", "oil"});

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(linesWith(r.output, "Step cut").size(), 0u);

    double totalWater = 0;
    std::string previous = "0";
    double mw = c.mass("0", "water");
    double mo = c.mass("0", "oil");
    const double mo0 = mo;
    for (int step = 1; step <= nSteps; ++step)
    {
        const std::string time = solverCase::timeName(step*10*day);
        const double dt = 10*day;

        // Each phase's mass changes by its injection and its production
        // over the step, the production being what the transport shared
        const double mwNew = c.mass(time, "water");
        const double moNew = c.mass(time, "oil");
        const double qw = c.rate(time, "water");
        const double qo = c.rate(time, "oil");
        EXPECT_NEAR(mwNew - mw, (injection + qw)*dt, 1e-9*injection*dt)
            << time;
        EXPECT_NEAR(moNew - mo, qo*dt, 1e-9*injection*dt) << time;
        EXPECT_LE(qw, 0) << time;
        EXPECT_LT(qo, 0) << time;
        totalWater += qw*dt;
        mw = mwNew;
        mo = moNew;

        // Saturations within their end points, and the fluids fill the
        // pores in every cell
        const std::vector<double> aw = c.readScalars(time + "/alpha.water");
        const std::vector<double> ao = c.readScalars(time + "/alpha.oil");
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            const double Sw = aw[celli]/0.2;
            EXPECT_GE(Sw, 0.2 - 1e-6) << time << " cell " << celli;
            EXPECT_LE(Sw, 0.8 + 1e-6) << time << " cell " << celli;
            EXPECT_NEAR((aw[celli] + ao[celli])/0.2, 1, 1e-8)
                << time << " cell " << celli;
        }
        previous = time;
    }

    // The flood reached the producer, and oil was produced
    EXPECT_LT(totalWater, 0);
    EXPECT_LT(mo, 0.9*mo0);
}


TEST(bhpProdImplicitSplit, closedIncompressibleReservoirTakesTheWellsPressure)
{
    // Water injected at one corner of a closed reservoir of incompressible
    // water leaves through the producer alone: the producer fixes the
    // pressure level, at Pbh + q/PI in its cell (Peaceman's index), with or
    // without a pressure reference in the PIMPLE dictionary (which it
    // overrides)
    for (const std::string reference : {"", "pRefCell 0; pRefValue 3e7;"})
    {
        phaseSpec water;
        water.name = "water";
        water.alpha = "uniform 0.2";
        phaseSpec rock;
        rock.name = "rock";
        rock.stationary = true;
        rock.rho0 = 2650;
        rock.alpha = "uniform 0.8";

        boxSpec b;
        b.nx = 5;
        b.ny = 5;
        b.Lx = 50;
        b.Ly = 50;
        b.Lz = 2;
        solverCase c(b, {water, rock}, 1e7, 0);
        c.write
        (
            "system/fvSolution",
            foamTestCase::header("dictionary", "fvSolution", "system")
          + "solvers\n{\n    \".*\" { solver PBiCGStab;"
            " preconditioner DILU; tolerance 1e-14; relTol 0; }\n"
            "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
            " tolerance 1e-14; relTol 0; maxIter 10000; }\n}\n"
            "PIMPLE\n{\n    nOuterCorrectors 1;\n    nCorrectors 1;\n"
            "    nNonOrthogonalCorrectors 0;\n"
            "    fluidStaticInitialisation no;\n    " + reference + "\n}\n"
        );

        const double q = 1;       // kg/s
        const double Pbh = 9e6;
        {
            std::ostringstream os;
            os.precision(17);
            os  << foamTestCase::header("dictionary", "fvModels", "constant")
                << "injector\n{\n    type semiImplicitSource;\n"
                << "    selectionMode points; points ((5 5 1));\n"
                << "    volumeMode absolute;\n"
                << "    sources { thermo:rho.water { explicit " << q
                << "; implicit 0; } }\n}\n"
                << "producer\n{\n    type bhpProd;\n"
                << "    selectionMode points; points ((25 25 1));\n"
                << "    wellRadius 0.1;\n    Pbh " << Pbh << ";\n"
                << "    fieldValues { U.water (0 0 0); }\n}\n";
            c.write("constant/fvModels", os.str());
        }
        c.writeProducerControl(1, 2, {"water"});

        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << reference << r.output;

        // Peaceman: re = 0.28 sqrt(dx^2 + dy^2)/2 for square cells; the
        // mobility of water (kr 1) over its viscosity
        const double k = 1e-12, h = 2, rw = 0.1, dx = 10, mu = 1e-3;
        const double re = 0.28*std::sqrt(2*dx*dx)/2;
        const double PI = 2*pi*k*h/std::log(re/rw)/mu;

        const std::vector<double> p = c.readScalars("2/p_rgh");
        const std::vector<double> rate = c.readScalars("2/producer.water");
        EXPECT_NEAR(rate[12], -q, 1e-9) << reference;
        EXPECT_NEAR(p[12], Pbh + q/1000/PI, 1e-5*(q/1000/PI)) << reference;
    }
}


// ************************************************************************* //
