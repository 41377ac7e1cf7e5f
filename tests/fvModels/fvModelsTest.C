/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
-------------------------------------------------------------------------------
Description
    The fvModel and fvConstraint framework: selection by type name,
    coefficients, dictionary order, which models a source consults, the
    dimensions and sign convention of the source matrix, constraints and
    re-reading of the dictionary.

\*---------------------------------------------------------------------------*/

#include "foamTestCase.H"
#include "fvModels.H"
#include "fvConstraints.H"
#include "fvCellSet.H"
#include "fvmSup.H"
#include "addToRunTimeSelectionTable.H"

#include <gtest/gtest.h>
#include <vector>

using namespace Foam;

namespace
{
    //- Calls seen by the test models, in order
    std::vector<std::string> callLog;
}

namespace Foam
{
namespace fv
{

//- Adds, per cell of its set, "explicit" to the source and "implicit" to
//  the diagonal of every field in "fields", times the cell volume
class testSource
:
    public fvModel
{
    fvCellSet set_;
    wordList fields_;
    scalar explicit_;
    scalar implicit_;

    template<class Type>
    void add(fvMatrix<Type>& eqn, const word& form) const
    {
        callLog.push_back(name() + ":" + form + ":" + eqn.psi().name());
        const scalarField& V = mesh().V();
        for (const label celli : set_.cells())
        {
            eqn.source()[celli] += explicit_*V[celli]*pTraits<Type>::one;
            eqn.diag()[celli] += implicit_*V[celli];
        }
    }

public:

    TypeName("testSource");

    testSource
    (
        const word& name,
        const word& modelType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvModel(name, modelType, dict, mesh),
        set_(mesh, coeffs()),
        fields_(coeffs().get<wordList>("fields")),
        explicit_(coeffs().getOrDefault<scalar>("explicit", 0)),
        implicit_(coeffs().getOrDefault<scalar>("implicit", 0))
    {
        callLog.push_back(name + ":construct");
    }

    virtual wordList addSupFields() const
    {
        return fields_;
    }

    virtual void addSup(fvMatrix<scalar>& eqn, const word&) const
    {
        add(eqn, "plain");
    }

    virtual void addSup(fvMatrix<vector>& eqn, const word&) const
    {
        add(eqn, "plain");
    }

    virtual void addSup
    (
        const volScalarField&,
        fvMatrix<scalar>& eqn,
        const word&
    ) const
    {
        add(eqn, "rho");
    }

    virtual void addSup
    (
        const volScalarField&,
        const volScalarField&,
        fvMatrix<scalar>& eqn,
        const word&
    ) const
    {
        add(eqn, "alphaRho");
    }

    virtual void correct()
    {
        callLog.push_back(name() + ":correct");
    }

    virtual bool read(const dictionary& dict)
    {
        fvModel::read(dict);
        explicit_ = coeffs().getOrDefault<scalar>("explicit", 0);
        callLog.push_back(name() + ":read");
        return true;
    }
};

defineTypeNameAndDebug(testSource, 0);
addToRunTimeSelectionTable(fvModel, testSource, dictionary);


//- Fixes the listed fields to "value" in every cell
class testFix
:
    public fvConstraint
{
    wordList fields_;
    scalar value_;

public:

    TypeName("testFix");

    testFix
    (
        const word& name,
        const word& constraintType,
        const dictionary& dict,
        const fvMesh& mesh
    )
    :
        fvConstraint(name, constraintType, dict, mesh),
        fields_(coeffs().get<wordList>("fields")),
        value_(coeffs().get<scalar>("value"))
    {}

    virtual wordList constrainedFields() const
    {
        return fields_;
    }

    virtual bool constrain(fvMatrix<scalar>& eqn, const word&) const
    {
        eqn.setValues
        (
            identity(mesh().nCells()),
            scalarField(mesh().nCells(), value_)
        );
        return true;
    }

    virtual bool constrain(volScalarField& field) const
    {
        field.primitiveFieldRef() = value_;
        return true;
    }
};

defineTypeNameAndDebug(testFix, 0);
addToRunTimeSelectionTable(fvConstraint, testFix, dictionary);

} // End namespace fv
} // End namespace Foam


namespace
{

using Foam::test::foamTestCase;
using Foam::test::boxSpec;

boxSpec fourCells()
{
    boxSpec b;
    b.nx = 4;
    b.Lx = 2;
    b.Ly = 0.5;
    b.Lz = 0.25;
    return b;
}

volScalarField makeField
(
    const fvMesh& mesh,
    const word& name,
    const dimensionSet& dims,
    const scalar value
)
{
    return volScalarField
    (
        IOobject(name, mesh.time().timeName(), mesh),
        mesh,
        dimensionedScalar("v", dims, value)
    );
}

const char* twoModels =
    "second\n{\n    type testSource;\n    selectionMode all;\n"
    "    fields (T);\n    explicit 2;\n}\n"
    "notAModel 3;\n"
    "first\n{\n    type testSource;\n    testSourceCoeffs\n    {\n"
    "        selectionMode points;\n        points ((0.1 0.1 0.1));\n"
    "        fields (T rho.water);\n        explicit 5;\n    }\n}\n";


TEST(fvModels, selectsByTypeInDictionaryOrderAndReadsCoeffs)
{
    foamTestCase c(fourCells());
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + twoModels
    );

    callLog.clear();
    fvModels& models = fvModels::New(c.mesh());

    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0].name(), "second");
    EXPECT_EQ(models[1].name(), "first");
    EXPECT_EQ(models[0].type(), "testSource");
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:construct", "first:construct"}));

    // Coefficients: the <type>Coeffs sub-dictionary when given
    EXPECT_EQ(models[1].coeffs().get<scalar>("explicit"), 5);
    EXPECT_EQ(models[0].coeffs().get<scalar>("explicit"), 2);

    // One object per mesh
    EXPECT_EQ(&fvModels::New(c.mesh()), &models);

    callLog.clear();
    models.correct();
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:correct", "first:correct"}));

    EXPECT_TRUE(models.addsSupToField("T"));
    EXPECT_TRUE(models.addsSupToField("rho.water"));
    EXPECT_FALSE(models.addsSupToField("U"));
}


TEST(fvModels, absentDictionaryGivesNoModels)
{
    foamTestCase c(fourCells());
    fvModels& models = fvModels::New(c.mesh());
    EXPECT_EQ(models.size(), 0);

    const volScalarField T(makeField(c.mesh(), "T", dimTemperature, 300));
    tmp<fvMatrix<scalar>> S = models.source(T);
    EXPECT_EQ(gMax(mag(S->source())), 0);
}


TEST(fvModels, unknownTypeListsTheValidTypes)
{
    foamTestCase c(fourCells());
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "bad { type noSuchModel; }\n"
    );

    try
    {
        fvModels::New(c.mesh());
        FAIL() << "expected a fatal error";
    }
    catch (const Foam::error& err)
    {
        const std::string msg = err.message();
        EXPECT_NE(msg.find("noSuchModel"), std::string::npos) << msg;
        EXPECT_NE(msg.find("testSource"), std::string::npos) << msg;
    }
}


TEST(fvModels, sourceConsultsOnlyAcceptingModelsWithTheMatchingForm)
{
    foamTestCase c(fourCells());
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + twoModels
    );
    const fvMesh& mesh = c.mesh();
    fvModels& models = fvModels::New(mesh);

    const volScalarField T(makeField(mesh, "T", dimTemperature, 300));
    const volScalarField rho(makeField(mesh, "rho.water", dimDensity, 1000));
    const volScalarField alpha(makeField(mesh, "alpha.water", dimless, 0.5));
    const volScalarField other(makeField(mesh, "other", dimless, 1));

    callLog.clear();
    tmp<fvMatrix<scalar>> ST = models.source(T);
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:plain:T", "first:plain:T"}));
    EXPECT_EQ(ST->dimensions(), dimTemperature*dimVolume/dimTime);

    callLog.clear();
    tmp<fvMatrix<scalar>> Srho = models.source(rho, T);
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:rho:T", "first:rho:T"}));
    EXPECT_EQ(Srho->dimensions(), dimDensity*dimTemperature*dimVolume/dimTime);

    // The phase-compressibility form: the fraction in the density position
    // and the density as the field gives a matrix of mass per time
    callLog.clear();
    tmp<fvMatrix<scalar>> Smass = models.source(alpha, rho);
    EXPECT_EQ(callLog, (std::vector<std::string>{"first:rho:rho.water"}));
    EXPECT_EQ(Smass->dimensions(), dimMass/dimTime);

    callLog.clear();
    tmp<fvMatrix<scalar>> Sphase = models.source(alpha, rho, T);
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:alphaRho:T", "first:alphaRho:T"}));

    callLog.clear();
    tmp<fvMatrix<scalar>> Snone = models.source(other);
    EXPECT_TRUE(callLog.empty());

    // Asked under another name
    callLog.clear();
    tmp<fvMatrix<scalar>> Snamed = models.source(other, word("T"));
    EXPECT_EQ(callLog.size(), 2u);
}


TEST(fvModels, sourceMatrixStandsForDiagTimesPsiMinusSource)
{
    // One cell: V psi * a == S, with a model adding X/V to the source and
    // D/V to the diagonal of S: a V psi = D psi - X
    boxSpec b;
    b.Lx = 2;
    b.Ly = 3;
    b.Lz = 0.5;
    foamTestCase c(b);
    const scalar V = 3;
    const scalar X = 1.5;   // per unit volume
    const scalar D = -0.5;  // per unit volume
    const scalar a = 2;

    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + "sink { type testSource; selectionMode all; fields (psi);"
        " explicit 1.5; implicit -0.5; }\n"
    );
    const fvMesh& mesh = c.mesh();
    ASSERT_NEAR(mesh.V()[0], V, 1e-12);

    volScalarField psi(makeField(mesh, "psi", dimless, 0));
    fvModels& models = fvModels::New(mesh);

    fvScalarMatrix eqn
    (
        fvm::Sp(dimensionedScalar("v", dimless/dimTime, a), psi)
     == models.source(psi)
    );
    eqn.solve();

    // a psi = D psi - X  =>  psi = -X/(a - D)
    EXPECT_NEAR(psi[0], -X/(a - D), 1e-12);
}


TEST(fvModels, rereadHandsEveryModelItsNewEntry)
{
    foamTestCase c(fourCells());
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant")
      + twoModels
    );
    fvModels& models = fvModels::New(c.mesh());

    std::string changed(twoModels);
    changed.replace(changed.find("explicit 2"), 10, "explicit 7");
    c.write
    (
        "constant/fvModels",
        foamTestCase::header("dictionary", "fvModels", "constant") + changed
    );

    callLog.clear();
    ASSERT_TRUE(models.read());
    EXPECT_EQ(callLog, (std::vector<std::string>{"second:read", "first:read"}));
    EXPECT_EQ(models[0].coeffs().get<scalar>("explicit"), 7);
}


TEST(fvModels, selectionTableListsRegisteredTypes)
{
    const wordList types(fvModel::dictionaryConstructorTablePtr_->sortedToc());
    EXPECT_TRUE(types.found("testSource"));

    const wordList constraints
    (
        fvConstraint::dictionaryConstructorTablePtr_->sortedToc()
    );
    EXPECT_TRUE(constraints.found("testFix"));
}


TEST(fvConstraints, constrainOnlyTheNamedFieldsAndSayWhetherDone)
{
    foamTestCase c(fourCells());
    c.write
    (
        "system/fvConstraints",
        foamTestCase::header("dictionary", "fvConstraints", "system")
      + "fixT { type testFix; fields (T); value 42; }\n"
    );
    const fvMesh& mesh = c.mesh();
    fvConstraints& constraints = fvConstraints::New(mesh);
    ASSERT_EQ(constraints.size(), 1);
    EXPECT_TRUE(constraints.constrainsField("T"));
    EXPECT_FALSE(constraints.constrainsField("p"));

    volScalarField T(makeField(mesh, "T", dimTemperature, 300));
    volScalarField p(makeField(mesh, "p", dimPressure, 1e5));

    EXPECT_TRUE(constraints.constrain(T));
    EXPECT_EQ(gMin(T.primitiveField()), 42);
    EXPECT_FALSE(constraints.constrain(p));
    EXPECT_EQ(gMin(p.primitiveField()), 1e5);

    // A constrained matrix gives the fixed value whatever the equation
    T.primitiveFieldRef() = 0;
    fvScalarMatrix eqn(fvm::Sp(dimensionedScalar("v", dimless/dimTime, 1), T));
    eqn.source() = 1;
    EXPECT_TRUE(constraints.constrain(eqn));
    eqn.solve();
    EXPECT_NEAR(gMin(T.primitiveField()), 42, 1e-10);
    EXPECT_NEAR(gMax(T.primitiveField()), 42, 1e-10);

    fvScalarMatrix peqn(fvm::Sp(dimensionedScalar("v", dimless/dimTime, 1), p));
    EXPECT_FALSE(constraints.constrain(peqn));
}

} // End anonymous namespace
