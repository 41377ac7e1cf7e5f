/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "wellRegion.H"
#include "localEulerDdtScheme.H"
#include "extrapolatedCalculatedFvPatchFields.H"
#include "calculatedFvPatchFields.H"
#include "fieldRange.H"
#include "OSspecific.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::IOobject Foam::wellRegion::meshIO
(
    const word& name,
    const fvMesh& reservoir,
    const dictionary& dict
)
{
    const Time& runTime = reservoir.time();
    const fileName dir(runTime.path()/runTime.constant()/name);

    if (!isDir(dir))
    {
        FatalIOErrorInFunction(dict)
            << "region " << name << ": there is no directory " << dir
            << " of the well region's mesh and properties"
            << exit(FatalIOError);
    }

    return IOobject
    (
        name,
        runTime.timeName(),
        runTime,
        IOobject::MUST_READ,
        IOobject::NO_WRITE
    );
}


Foam::IOobject Foam::wellRegion::fieldIO
(
    const word& name,
    const IOobject::readOption r,
    const IOobject::writeOption w
) const
{
    return IOobject(name, mesh_.time().timeName(), mesh_, r, w);
}


Foam::volScalarField& Foam::wellRegion::p()
{
    return fluid_->phases()[0].thermoRef().p();
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::wellRegion::wellRegion
(
    const dictionary& dict,
    const fvMesh& reservoir,
    const outerIteration::wellRegionSteps& steps
)
:
    mesh_(meshIO(dict.get<word>("region"), reservoir, dict)),
    g_
    (
        IOobject
        (
            "g",
            mesh_.time().constant(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        reservoir.lookupObject<uniformDimensionedVectorField>("g")
    ),
    hRef_
    (
        IOobject
        (
            "hRef",
            mesh_.time().constant(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE
        ),
        reservoir.lookupObject<uniformDimensionedScalarField>("hRef")
    ),
    wellGeom_
    (
        fieldIO("wellGeom", IOobject::MUST_READ, IOobject::AUTO_WRITE),
        mesh_
    ),
    skin_
    (
        fieldIO("Skin", IOobject::READ_IF_PRESENT, IOobject::AUTO_WRITE),
        mesh_,
        dimensionedScalar("Skin", dimless, 0),
        calculatedFvPatchScalarField::typeName
    ),
    LTS_(fv::localEulerDdt::enabled(mesh_)),
    rDeltaT_
    (
        fieldIO
        (
            fv::localEulerDdt::rDeltaTName,
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        mesh_,
        dimensionedScalar("one", dimless/dimTime, 1),
        extrapolatedCalculatedFvPatchScalarField::typeName
    ),
    rDeltaTf_
    (
        fieldIO
        (
            fv::localEulerDdt::rDeltaTfName,
            IOobject::READ_IF_PRESENT,
            IOobject::AUTO_WRITE
        ),
        mesh_,
        dimensionedScalar("one", dimless/dimTime, 1)
    ),
    fluid_(phaseSystem::New(mesh_)),
    p_rgh_
    (
        fieldIO("p_rgh", IOobject::MUST_READ, IOobject::AUTO_WRITE),
        mesh_
    ),
    p_rghRef_
    (
        fieldIO("p_rghRef"),
        mesh_,
        dimensionedScalar("p_rghRef", dimPressure, 0),
        calculatedFvPatchScalarField::typeName
    ),
    dp_rgh_
    (
        fieldIO("dp_rgh"),
        mesh_,
        dimensionedScalar("dp_rgh", dimPressure, -1000),
        calculatedFvPatchScalarField::typeName
    ),
    buoyancy_
    (
        fieldIO("buoyancy", IOobject::MUST_READ, IOobject::AUTO_WRITE),
        mesh_
    ),
    mu_
    (
        fieldIO("mu"),
        fluid_->mu()
    ),
    rho_
    (
        fieldIO("rho"),
        fluid_->rho()
    ),
    U_
    (
        fieldIO("U"),
        fluid_->U()
    ),
    pimple_(mesh_),
    pressureReference_
    (
        p(),
        p_rgh_,
        pimple_.dict(),
        fluid_->incompressible()
    ),
    ghRef_(-mag(g_)*hRef_),
    gh_
    (
        fieldIO("gh"),
        (g_ & mesh_.C()) - ghRef_
    ),
    ghf_
    (
        fieldIO("ghf"),
        (g_ & mesh_.Cf()) - ghRef_
    ),
    fvModels_(fvModels::New(mesh_)),
    fvConstraints_(fvConstraints::New(mesh_)),
    outer_
    (
        mesh_,
        fluid_(),
        pimple_,
        fvModels_,
        fvConstraints_,
        outerIteration::fields
        {
            p(),
            p_rgh_,
            buoyancy_,
            g_,
            gh_,
            ghf_,
            ghRef_,
            rho_,
            mu_,
            U_
        },
        pressureReference_,
        LTS_,
        steps
    ),
    movesFractions_
    (
        steps.phaseFractions && fluid_->movingPhases().size() > 1
    )
{
    // Before anything computes with them: the well description places the
    // well cells by wellGeom and takes their Skin
    checkFieldRange(p_rgh_, inputRange::finite());
    checkFieldRange(buoyancy_, inputRange::nonNegative());
    checkFieldRange(wellGeom_, inputRange::finite());
    checkFieldRange(skin_, inputRange::finite());

    mesh_.setFluxRequired(p_rgh_.name());

    p() = p_rgh_ + rho_*gh_;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::wellRegion::writePressure()
{
    p().write();
}


void Foam::wellRegion::solve(const word& wellName)
{
    // A transport of the step (the reservoir's, or the region's in an
    // earlier coupling of this step) has failed: the step is to be cut or
    // the run stopped, and the region's fields, as the failure left them,
    // are not solved again
    if (!fluid_->transportConverged())
    {
        return;
    }

    Info<< "solving well: " << wellName << endl;

    if (LTS_)
    {
        // The local steps of the momentum, on the faces
        outer_.setLocalTimeStep();

        // The masses on the reservoir's step: the cells' step is that of
        // the fractions' transport and of the pressure equation's mass
        // and volume terms
        rDeltaT_ == dimensionedScalar
        (
            "rDeltaT",
            dimless/dimTime,
            1/mesh_.time().deltaTValue()
        );
    }

    // Once its transport fails, the loop's remaining iterations solve
    // nothing
    bool failed = false;
    while (pimple_.loop())
    {
        if (!failed)
        {
            outer_.solveOuterIteration();
            failed = !fluid_->transportConverged();
        }
    }

    if (!movesFractions_)
    {
        fillPipe();
    }

    outer_.correctMixture();
}


void Foam::wellRegion::fillPipe()
{
    phaseSystem::phaseModelPartialList& phases = fluid_->movingPhases();

    if (phases.size() < 2)
    {
        return;
    }

    // The pressure step keeps each phase's mass as its density changes,
    // which moves the fractions of a region that does not transport them
    // off the pipe's volume: they are given back their sum of 1, each in
    // [0, 1], in the ratio the step left them
    scalarField sum(mesh_.nCells(), Zero);
    for (phaseModel& phase : phases)
    {
        scalarField& alpha = phase.primitiveFieldRef();
        alpha = max(alpha, scalar(0));
        sum += alpha;
    }

    for (phaseModel& phase : phases)
    {
        scalarField& alpha = phase.primitiveFieldRef();
        forAll(alpha, celli)
        {
            alpha[celli] = sum[celli] > 0 ? min(alpha[celli]/sum[celli], 1) : 0;
        }
        phase.correctBoundaryConditions();
    }
}


// ************************************************************************* //
