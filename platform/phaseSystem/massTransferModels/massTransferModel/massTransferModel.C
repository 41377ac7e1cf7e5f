/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "massTransferModel.H"
#include "phasePair.H"
#include "phaseModel.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(massTransferModel, 0);
    defineRunTimeSelectionTable(massTransferModel, dictionary);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * * //

namespace Foam
{

//- A zero rate-like field on the mesh of a pair
static tmp<volScalarField> zeroRate
(
    const phasePair& pair,
    const word& name,
    const dimensionSet& dims
)
{
    return volScalarField::New
    (
        IOobject::groupName(name, pair.name()),
        pair.phase1().mesh(),
        dimensionedScalar("zero", dims, Zero)
    );
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::massTransferModel::massTransferModel
(
    const dictionary& dict,
    const phasePair& pair
)
:
    regIOobject
    (
        IOobject
        (
            IOobject::groupName(typeName, pair.name()),
            pair.phase1().mesh().time().timeName(),
            pair.phase1().mesh(),
            IOobject::NO_READ,
            IOobject::NO_WRITE
        )
    ),
    pair_(pair)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::massTransferModel> Foam::massTransferModel::New
(
    const dictionary& dict,
    const phasePair& pair
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting mass transfer model " << modelType
        << " for " << pair.name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(dict)
            << "Unknown massTransferModel type " << modelType << nl << nl
            << "Valid massTransferModel types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(dict, pair);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

bool Foam::massTransferModel::writeData(Ostream& os) const
{
    return os.good();
}


bool Foam::massTransferModel::implicit() const
{
    return false;
}


bool Foam::massTransferModel::p0Implicit() const
{
    return false;
}


Foam::tmp<Foam::volScalarField> Foam::massTransferModel::dmdtf()
{
    tmp<volScalarField> tdmdt
    (
        zeroRate(pair_, "dmdt", dimDensity/dimTime)
    );

    const HashPtrTable<volScalarField> dmidt(dmidtf());
    forAllConstIters(dmidt, iter)
    {
        tdmdt.ref() += *iter();
    }

    return tdmdt;
}


Foam::HashPtrTable<Foam::volScalarField>
Foam::massTransferModel::consumedf() const
{
    return HashPtrTable<volScalarField>();
}


Foam::tmp<Foam::volScalarField> Foam::massTransferModel::d2mdtdpf() const
{
    return zeroRate(pair_, "d2mdtdp", dimDensity/dimTime/dimPressure);
}


Foam::tmp<Foam::volScalarField> Foam::massTransferModel::dmdtp0f() const
{
    return zeroRate(pair_, "dmdtp0", dimDensity/dimTime);
}


// ************************************************************************* //
