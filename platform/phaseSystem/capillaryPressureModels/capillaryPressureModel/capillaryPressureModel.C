/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "capillaryPressureModel.H"
#include "phaseSystem.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(capillaryPressureModel, 0);
    defineRunTimeSelectionTable(capillaryPressureModel, dictionary);
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

Foam::scalar Foam::capillaryPressureModel::read
(
    const dictionary& dict,
    const word& keyword,
    const inputRange& range
) const
{
    return readInRange<scalar>
    (
        dict,
        keyword,
        range,
        "Capillary pressure of " + pair_.name()
    );
}


Foam::scalar Foam::capillaryPressureModel::readOrDefault
(
    const dictionary& dict,
    const word& keyword,
    const scalar deflt,
    const inputRange& range
) const
{
    return dict.found(keyword) ? read(dict, keyword, range) : deflt;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::capillaryPressureModel::capillaryPressureModel
(
    const dictionary& dict,
    const phaseModel& wetting,
    const phaseModel& nonWetting
)
:
    pair_(wetting, nonWetting)
{}


// * * * * * * * * * * * * * * * * * Selectors * * * * * * * * * * * * * * * //

Foam::autoPtr<Foam::capillaryPressureModel> Foam::capillaryPressureModel::New
(
    const dictionary& dict,
    const phaseModel& wetting,
    const phaseModel& nonWetting
)
{
    const word modelType(dict.get<word>("type"));

    Info<< "Selecting capillary pressure " << modelType << " for "
        << orderedPhasePair(wetting, nonWetting).name() << endl;

    auto cstrIter = dictionaryConstructorTablePtr_->cfind(modelType);

    if (!cstrIter.found())
    {
        FatalIOErrorInFunction(dict)
            << "Unknown capillary pressure type " << modelType << nl << nl
            << "Valid capillary pressure types :" << nl
            << dictionaryConstructorTablePtr_->sortedToc()
            << exit(FatalIOError);
    }

    return cstrIter()(dict, wetting, nonWetting);
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::volScalarField> Foam::capillaryPressureModel::pc() const
{
    const phaseModel& wetting = pair_.phase1();

    tmp<volScalarField> tpc
    (
        volScalarField::New
        (
            IOobject::groupName("pc", pair_.name()),
            wetting/wetting.fluid().porosity()
        )
    );
    volScalarField& pc = tpc.ref();

    forAll(pc, celli)
    {
        pc[celli] = this->pc(pc[celli]);
    }

    volScalarField::Boundary& pcBf = pc.boundaryFieldRef();
    forAll(pcBf, patchi)
    {
        scalarField pcp(pcBf[patchi]);
        forAll(pcp, facei)
        {
            pcp[facei] = this->pc(pcp[facei]);
        }
        pcBf[patchi] == pcp;
    }

    pc.dimensions().reset(dimPressure);

    return tpc;
}


Foam::scalar Foam::capillaryPressureModel::dpcdS(const scalar Sw) const
{
    const scalar h = 1e-7;
    const scalar Sa = max(Sw - h, scalar(0));
    const scalar Sb = min(Sw + h, scalar(1));

    return Sb > Sa ? (this->pc(Sb) - this->pc(Sa))/(Sb - Sa) : 0;
}


Foam::scalarList Foam::capillaryPressureModel::kinks() const
{
    return scalarList();
}


// ************************************************************************* //
