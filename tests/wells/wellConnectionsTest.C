/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The share of a connection's total rate among the phases, which the
    transport's Newton iterations take with its derivative: the fractions
    sum to 1 and their derivatives are those of the fractions, by central
    differences, where the phases move and where none can.

\*---------------------------------------------------------------------------*/

#include "wellConnections.H"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace
{

using Foam::scalar;

//- Quadratic relative permeability above a residual saturation r, and its
//  derivative
scalar kr(const scalar s, const scalar r)
{
    return s > r ? (s - r)*(s - r)/((1 - r)*(1 - r)) : 0;
}

scalar dkr(const scalar s, const scalar r)
{
    return s > r ? 2*(s - r)/((1 - r)*(1 - r)) : 0;
}

//- The saturations of a connection cell as functions of the unknown x,
//  with their derivatives
struct shareCase
{
    const char* name;
    std::function<std::vector<scalar>(scalar)> s;
    std::vector<scalar> ds;
    std::vector<scalar> residual;
    std::vector<scalar> mu;
    scalar x;
};

//- The share at x, with the derivative of each phase's fraction
void shareAt
(
    const shareCase& c,
    const scalar x,
    std::vector<scalar>& f,
    std::vector<scalar>& df
)
{
    const std::vector<scalar> s(c.s(x));
    const Foam::label n = s.size();
    std::vector<scalar> L(n), dL(n);
    for (Foam::label k = 0; k < n; ++k)
    {
        L[k] = kr(s[k], c.residual[k])/c.mu[k];
        dL[k] = c.ds[k]*dkr(s[k], c.residual[k])/c.mu[k];
    }
    f.assign(n, 0);
    df.assign(n, 0);
    Foam::wellConnections::share
    (
        n, L.data(), dL.data(), s.data(), f.data(), df.data(), c.ds.data()
    );
}

} // End anonymous namespace


TEST(wellConnections, shareHasTheDerivativeOfItsFractions)
{
    const std::vector<shareCase> cases
    {
        // Both phases move
        {
            "water and oil",
            [](scalar x){ return std::vector<scalar>{x, 1 - x}; },
            {1, -1}, {0.2, 0.2}, {1e-3, 5e-3}, 0.55
        },
        // Neither moves: both below their residual saturations, the share
        // is the saturations'
        {
            "both at residual",
            [](scalar x){ return std::vector<scalar>{x, 1 - x}; },
            {1, -1}, {0.4, 0.4}, {1e-3, 5e-3}, 0.5
        },
        // Three phases, the unknown against gas, none moving
        {
            "three at residual",
            [](scalar x)
            {
                return std::vector<scalar>{x, 0.3, 0.7 - x};
            },
            {1, 0, -1}, {0.35, 0.35, 0.45}, {1e-3, 5e-3, 2e-5}, 0.3
        },
        // Three phases, two moving
        {
            "three phases",
            [](scalar x)
            {
                return std::vector<scalar>{x, 0.3, 0.7 - x};
            },
            {1, 0, -1}, {0.1, 0.2, 0.05}, {1e-3, 5e-3, 2e-5}, 0.35
        }
    };

    const scalar h = 1e-6;
    for (const shareCase& c : cases)
    {
        std::vector<scalar> f, df, fp, dfp, fm, dfm;
        shareAt(c, c.x, f, df);
        shareAt(c, c.x + h, fp, dfp);
        shareAt(c, c.x - h, fm, dfm);

        scalar sum = 0;
        for (std::size_t k = 0; k < f.size(); ++k)
        {
            sum += f[k];
            EXPECT_NEAR(df[k], (fp[k] - fm[k])/(2*h), 1e-6)
                << c.name << ", phase " << k;
        }
        EXPECT_NEAR(sum, 1, 1e-14) << c.name;
    }
}


// ************************************************************************* //
