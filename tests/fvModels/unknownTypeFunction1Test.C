/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    Function1 entries whose value type is fixed at the first evaluation.

\*---------------------------------------------------------------------------*/

#include "unknownTypeFunction1.H"
#include "IStringStream.H"

#include <gtest/gtest.h>

using namespace Foam;

namespace
{

dictionary values()
{
    IStringStream is
    (
        "T constant 300;\n"
        "U constant (1 2 3);\n"
        "Y table ((0 0) (10 1));\n"
        "name fieldValues;\n"
    );
    dictionary d(is);
    return d;
}

TEST(unknownTypeFunction1, evaluatesAsTheTypeOfItsFirstUse)
{
    const dictionary d(values());

    unknownTypeFunction1 T("T", d);
    EXPECT_FALSE(T.typed());
    EXPECT_EQ(T.value<scalar>(5), 300);
    EXPECT_TRUE(T.isType<scalar>());
    EXPECT_FALSE(T.isType<vector>());

    unknownTypeFunction1 U("U", d);
    EXPECT_EQ(U.value<vector>(0), vector(1, 2, 3));

    unknownTypeFunction1 Y("Y", d);
    EXPECT_NEAR(Y.value<scalar>(2.5), 0.25, 1e-15);
    const tmp<scalarField> ys = Y.value<scalar>(scalarField({0, 5, 10}));
    EXPECT_NEAR(ys()[1], 0.5, 1e-15);
}

TEST(unknownTypeFunction1, anotherTypeAfterTheFirstUseIsAnError)
{
    const dictionary d(values());
    unknownTypeFunction1 T("T", d);
    T.value<scalar>(0);

    try
    {
        T.value<vector>(0);
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("scalar"), std::string::npos) << msg;
        EXPECT_NE(msg.find("vector"), std::string::npos) << msg;
        EXPECT_NE(msg.find("T"), std::string::npos) << msg;
    }
}

TEST(unknownTypeFunction1, anEntryThatDoesNotFitTheTypeIsAnError)
{
    const dictionary d(values());
    unknownTypeFunction1 T("T", d);

    try
    {
        T.value<vector>(0);
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("cannot be read as a vector"), std::string::npos)
            << msg;
    }
    EXPECT_FALSE(T.typed());
}

TEST(unknownTypeFunction1, aMissingEntryIsAnError)
{
    const dictionary d(values());
    EXPECT_THROW(unknownTypeFunction1("p", d), Foam::error);
}

} // End anonymous namespace
