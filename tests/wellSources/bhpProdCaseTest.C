/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Case tests of the bottom-hole-pressure producer with the solver
    program: steady radial inflow against the analytic radial solution and
    Peaceman's equivalent radius, the mass balance of a closed reservoir,
    and the phase rates of a water-oil reservoir against the mobility
    ratio. The rate fields are written by a writeObjects function object.

\*---------------------------------------------------------------------------*/

#include "solverCase.H"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace Foam::test;

namespace
{

const double pi = 3.14159265358979323846;

//- Permeability of the fixture's rock across the z axis (invK 1e12)
const double k = 1e-12;

//- Viscosity of the fixture's phases
const double mu = 1e-3;


//- A square reservoir of n x n cells of size dx, one cell of 2 m high,
//  with a producer in the centre cell
class producerCase
:
    public solverCase
{
public:

    const int n;
    const double dx;
    const double h = 2;

    producerCase
    (
        const int n,
        const double dx,
        const std::vector<phaseSpec>& phases
    )
    :
        solverCase(square(n, dx), phases, 1e7, 0),
        n(n),
        dx(dx)
    {
        writeSolution("nOuterCorrectors 1;");
    }

    static boxSpec square(const int n, const double dx)
    {
        boxSpec b;
        b.nx = n;
        b.ny = n;
        b.Lx = n*dx;
        b.Ly = n*dx;
        b.Lz = 2;
        return b;
    }

    //- Linear solvers with tight tolerances, and the PIMPLE entries
    void writeSolution(const std::string& pimple = "") const
    {
        write
        (
            "system/fvSolution",
            header("dictionary", "fvSolution", "system")
          + "solvers\n{\n"
            "    \".*\" { solver PBiCGStab; preconditioner none;"
            " tolerance 1e-14; relTol 0; maxIter 10000; }\n"
            "    \"alpha.*\" { solver PBiCGStab; preconditioner DILU;"
            " tolerance 1e-14; relTol 0; }\n"
            "    \"p_rgh.*\" { solver PCG; preconditioner DIC;"
            " tolerance 1e-14; relTol 0; maxIter 10000; }\n}\n"
            "PIMPLE\n{\n    nCorrectors 1;\n"
            "    nNonOrthogonalCorrectors 0;\n"
            "    fluidStaticInitialisation yes;\n    " + pimple + "\n}\n"
        );
    }

    //- The cell of the producer
    int wellCell() const
    {
        return (n/2)*n + n/2;
    }

    //- The producer's entry: the centre cell, and more points if given
    void writeProducer
    (
        const std::string& Pbh,
        const std::string& fieldValues,
        const std::string& morePoints = ""
    ) const
    {
        std::ostringstream os;
        os.precision(17);
        os  << header("dictionary", "fvModels", "constant")
            << "producer\n{\n    type bhpProd;\n    selectionMode points;\n"
            << "    points ((" << n*dx/2 << ' ' << n*dx/2 << " 1)"
            << morePoints << ");\n"
            << "    wellRadius 0.1;\n    Pbh " << Pbh << ";\n"
            << "    fieldValues { " << fieldValues << " }\n}\n";
        write("constant/fvModels", os.str());
    }

    //- Distance of the centre of a cell from the well, in cells
    double cellsFromWell(const int celli) const
    {
        const int di = celli%n - n/2;
        const int dj = celli/n - n/2;
        return std::sqrt(double(di*di + dj*dj));
    }
};


} // End anonymous namespace


TEST(bhpProdCase, steadyRadialInflowFollowsTheRadialSolutionAndPeaceman)
{
    struct gridCase
    {
        int n;
        double dx;
    };

    for (const gridCase& gc : {gridCase{41, 10}, gridCase{61, 4}})
    {
        producerCase c(gc.n, gc.dx, waterInRock(0));

        // Fixed pressure on the outer boundary
        c.write("0/p_rgh", foamTestCase::fieldFile("volScalarField",
            "p_rgh", "[1 -1 -2 0 0 0 0]", "uniform 1e7",
            "\"(x|y).*\" { type fixedValue; value uniform 1e7; }\n"
            "    \"z.*\" { type zeroGradient; }"));
        c.write("0/U.water", foamTestCase::fieldFile("volVectorField",
            "U.water", "[0 1 -1 0 0 0 0]", "uniform (0 0 0)",
            "\"(x|y).*\" { type zeroGradient; }\n"
            "    \"z.*\" { type noSlip; }"));

        const double Pbh = 9e6;
        c.writeProducer("9e6", "U.water (0 0 0);");

        // Steps of a tenth of the well cell's drainage time, with outer
        // iterations that converge its fraction and the rate
        c.writeProducerControl(1e3, 3, {"water"});
        c.writeSolution("nOuterCorrectors 20;");

        const runResult r = c.runSolver();
        ASSERT_EQ(r.status, 0) << r.output;

        const std::string t = c.timeName(3e3);
        const std::vector<double> p = c.readScalars(t + "/p_rgh");
        const std::vector<double> rate =
            c.readScalars(t + "/producer.water");

        const int w = c.wellCell();
        const double q = -rate[w];
        ASSERT_GT(q, 0);

        const double rho = 1000;
        const double C = q*mu/(2*pi*k*c.h*rho);
        const double rw = 0.1;

        // Cells 3 to 10 cells from the well on the radial solution
        int nChecked = 0;
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            const double d = c.cellsFromWell(celli);
            if (d < 3 || d > 10)
            {
                continue;
            }
            const double radial = C*std::log(d*gc.dx/rw);
            EXPECT_NEAR(p[celli] - Pbh, radial, 0.02*radial)
                << "grid " << gc.n << " cell " << celli << " at " << d;
            ++nChecked;
        }
        EXPECT_GT(nChecked, 100);

        // The well cell at Peaceman's equivalent radius 0.28 sqrt(2) dx/2
        const double re = 0.28*std::sqrt(2.0)*gc.dx/2;
        EXPECT_NEAR(p[w] - Pbh, C*std::log(re/rw), 1e-6*C*std::log(re/rw))
            << "grid " << gc.n;

        // Only the well cell produces
        double total = 0;
        for (const double qi : rate)
        {
            total += qi;
        }
        EXPECT_EQ(total, rate[w]);
    }
}


TEST(bhpProdCase, closedReservoirLosesTheProducedMass)
{
    // A compressible liquid, rho = 1000 + p/(R T), drained in about 90 s
    // by the well; Pbh falls, so that the drive stays above 1 Pa and the
    // mass source is the rate
    const std::vector<phaseSpec> phases(waterInRock(7.4e3));
    const phaseSpec& water = phases[0];

    producerCase c(5, 10, phases);
    c.writeProducer("table ((0 9e6) (400 5e6))", "U.water (0 0 0);");

    // Walls: no flux
    c.write("0/p_rgh", foamTestCase::fieldFile("volScalarField",
        "p_rgh", "[1 -1 -2 0 0 0 0]", "uniform 1e7",
        "\".*\" { type fixedFluxPressure; value uniform 1e7; }"));

    const double deltaT = 20;
    const int nSteps = 20;
    c.writeProducerControl(deltaT, nSteps, {"water"});
    c.writeSolution
    (
        "nOuterCorrectors 20;\n"
        "    outerCorrectorResidualControl"
        " { \".*\" { tolerance 1e-13; relTol 0; } }"
    );

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const double V = 10*10*2;

    const auto mass = [&](const std::string& t)
    {
        const std::vector<double> alpha = c.readScalars(t + "/alpha.water");
        const std::vector<double> p = c.readScalars(t + "/p");
        double m = 0;
        for (int celli = 0; celli < c.nCells(); ++celli)
        {
            m += alpha[celli]*water.rho(p[celli])*V;
        }
        return m;
    };

    double produced = 0;
    for (int step = 1; step <= nSteps; ++step)
    {
        for
        (
            const double q
          : c.readScalars(c.timeName(step*deltaT) + "/producer.water")
        )
        {
            produced += q*deltaT;
        }
    }
    ASSERT_LT(produced, 0);

    const double change = mass(c.timeName(nSteps*deltaT)) - mass("0");
    EXPECT_NEAR(change, produced, 1e-8*std::abs(produced));
}


TEST(bhpProdCase, phaseRatesFollowTheMobilityRatio)
{
    // Oil five times as viscous as water; saturations differ between the
    // two connection cells. The water is compressible, so that the closed
    // reservoir needs no pressure reference.
    phaseSpec water;
    water.name = "water";
    water.R = 7.4e6;
    water.alpha = "uniform 0.06";

    phaseSpec oil;
    oil.name = "oil";
    oil.rho0 = 800;
    oil.alpha = "uniform 0.14";

    phaseSpec rock;
    rock.name = "rock";
    rock.stationary = true;
    rock.rho0 = 2650;
    rock.alpha = "uniform 0.8";

    producerCase c(5, 10, {water, oil, rock});

    std::string thermo = c.read("constant/thermophysicalProperties.oil");
    thermo.replace(thermo.find("mu 1e-3"), 7, "mu 5e-3");
    c.write("constant/thermophysicalProperties.oil", thermo);

    // Cell 12 (the centre) and its neighbour 13
    std::vector<double> Sw(25, 0.3);
    Sw[13] = 0.6;
    std::vector<double> alphaW(25), alphaO(25);
    for (int i = 0; i < 25; ++i)
    {
        alphaW[i] = 0.2*Sw[i];
        alphaO[i] = 0.2*(1 - Sw[i]);
    }
    c.writeAlpha("0", "water", solverCase::nonuniform(alphaW));
    c.writeAlpha("0", "oil", solverCase::nonuniform(alphaO));

    c.writeProducer
    (
        "9e6", "U.water (0 0 0); U.oil (0 0 0);", " (35 25 1)"
    );
    c.writeProducerControl(1, 1, {"water", "oil"});

    const runResult r = c.runSolver();
    ASSERT_EQ(r.status, 0) << r.output;

    const std::vector<double> qw = c.readScalars("1/producer.water");
    const std::vector<double> qo = c.readScalars("1/producer.oil");

    // The phases share the total rate by their mobilities at the
    // saturations of the end of the step
    const std::vector<double> aw = c.readScalars("1/alpha.water");
    const std::vector<double> ao = c.readScalars("1/alpha.oil");

    for (const int celli : {12, 13})
    {
        // kr = S^2 (Corey, n = 2) over the viscosity
        const double S = aw[celli]/(aw[celli] + ao[celli]);
        const double ratio = (S*S/1e-3)/((1 - S)*(1 - S)/5e-3);

        // The start-up pressure solution, before the rates are taken,
        // compresses the water (and with it its saturation) by parts in 1e7
        ASSERT_LT(qo[celli], 0) << celli;
        EXPECT_NEAR
        (
            (qw[celli]/water.rho(1e7))/(qo[celli]/oil.rho0),
            ratio,
            1e-6*ratio
        )
            << celli;
    }
}


TEST(bhpProdCase, solverListsTheWellModels)
{
    foamTestCase c;
    const runResult r = c.run("zavronFoam -listFvModels");
    ASSERT_EQ(r.status, 0) << r.output;

    for
    (
        const std::string name :
        {
            "wellMassSource", "wellMassSourceMultiComponent", "bhpProd",
            "wellSolver", "wellSolverMultiComponent", "injectorSolver"
        }
    )
    {
        bool listed = false;
        std::istringstream is(r.output);
        std::string word;
        while (is >> word)
        {
            // Words of the list, separated by blanks and parentheses
            for (char& ch : word)
            {
                if (ch == '(' || ch == ')')
                {
                    ch = ' ';
                }
            }
            std::istringstream ws(word);
            std::string w;
            while (ws >> w)
            {
                listed = listed || w == name;
            }
        }
        EXPECT_TRUE(listed) << name << "\n" << r.output;
    }
}


// ************************************************************************* //
