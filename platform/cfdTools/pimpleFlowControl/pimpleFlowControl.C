/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "pimpleFlowControl.H"
#include "inputRange.H"
#include "Time.H"
#include "volFields.H"
#include "surfaceFields.H"
#include "polyMesh.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(pimpleFlowControl, 0);
}

const Foam::scalar Foam::pimpleFlowControl::defaultFluxTolerance = 1e-2;


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{

//- The initial residuals (largest component) of the solutions of a field
//  of the given type listed in a solver performance entry; false when the
//  mesh has no such field
template<class Type>
static bool typeInitialResiduals
(
    const fvMesh& mesh,
    const entry& solverPerformance,
    scalarList& residuals
)
{
    typedef GeometricField<Type, fvPatchField, volMesh> fieldType;

    if (!mesh.foundObject<fieldType>(solverPerformance.keyword()))
    {
        return false;
    }

    const List<SolverPerformance<Type>> sp(solverPerformance.stream());

    residuals.setSize(sp.size());
    forAll(sp, i)
    {
        residuals[i] = cmptMax(sp[i].initialResidual());
    }

    return true;
}

} // End namespace Foam


// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::List<Foam::solutionControl::fieldData>
Foam::pimpleFlowControl::readResidualControl
(
    const dictionary& dict,
    const word& name,
    const bool corrector
) const
{
    const dictionary controlDict(dict.subOrEmptyDict(name));

    List<fieldData> controls(controlDict.size());

    label i = 0;
    for (const entry& e : controlDict)
    {
        fieldData& fd = controls[i++];
        fd.name = wordRe(e.keyword());
        fd.initialResidual = 0;

        if (corrector && e.isDict())
        {
            fd.absTol = readInRange<scalar>
            (
                e.dict(), "tolerance", inputRange::nonNegative()
            );
            fd.relTol = readInRange<scalar>
            (
                e.dict(), "relTol", inputRange::nonNegative()
            );
        }
        else if (!corrector && !e.isDict())
        {
            fd.absTol = readInRange<scalar>
            (
                controlDict, e.keyword(), inputRange::nonNegative()
            );
            fd.relTol = 0;
        }
        else
        {
            FatalIOErrorInFunction(controlDict)
                << "Entry " << e.keyword() << " of " << name << ": "
                << dictName_ << ".outerCorrectorResidualControl takes a"
                << " dictionary with \"tolerance\" and \"relTol\" per field,"
                << " " << dictName_ << ".residualControl a single tolerance"
                << " per field" << exit(FatalIOError);
        }
    }

    return controls;
}


const Foam::solutionControl::fieldData* Foam::pimpleFlowControl::findControl
(
    const List<fieldData>& controls,
    const word& fieldName
)
{
    for (const fieldData& fd : controls)
    {
        if (fd.name.match(fieldName))
        {
            return &fd;
        }
    }

    return nullptr;
}


bool Foam::pimpleFlowControl::initialResiduals
(
    const entry& solverPerformance,
    const label solvei,
    scalar& first,
    scalar& ith,
    label& nSolves
) const
{
    scalarList residuals;

    const bool found =
        typeInitialResiduals<scalar>(mesh_, solverPerformance, residuals)
     || typeInitialResiduals<vector>(mesh_, solverPerformance, residuals)
     || typeInitialResiduals<sphericalTensor>
        (
            mesh_, solverPerformance, residuals
        )
     || typeInitialResiduals<symmTensor>(mesh_, solverPerformance, residuals)
     || typeInitialResiduals<tensor>(mesh_, solverPerformance, residuals);

    if (!found || residuals.empty())
    {
        return false;
    }

    nSolves = residuals.size();
    first = residuals.first();
    ith = residuals[min(solvei, nSolves - 1)];

    return true;
}


void Foam::pimpleFlowControl::updatePhiChange()
{
    if (!mesh_.foundObject<surfaceScalarField>("phi"))
    {
        phiStart_.clear();
        return;
    }
    const surfaceScalarField& phi =
        mesh_.lookupObject<surfaceScalarField>("phi");

    if (corr_ > 0 && phiStart_.valid())
    {
        const scalar change =
            max(gMax(mag(phi - phiStart_())()), scalar(0))
           /max(gMax(mag(phi)()), VSMALL);

        phiChange_ = change;
        if (corr_ == 1)
        {
            firstPhiChange_ = change;
        }
    }

    // Not registered: no other code is to find it
    phiStart_.reset
    (
        new surfaceScalarField
        (
            IOobject
            (
                "phiStart",
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            phi
        )
    );
}


void Foam::pimpleFlowControl::checkPhiChange()
{
    const fieldData* fd = findControl(corrResidualControl_, "phi");

    // Not in the run's first step, whose first corrector starts from the
    // flux of the start fields
    const Time& time = mesh_.time();
    if
    (
        warnedPhiChange_
     || !checkHeldFlux_
     || phiChange_ < 0
     || time.timeIndex() <= time.startTimeIndex() + 1
     || (!fd && mesh_.name() != polyMesh::defaultRegion)
    )
    {
        return;
    }

    const scalar tolerance = fluxTolerance();

    if (phiChange_ > tolerance)
    {
        warnedPhiChange_ = true;

        WarningInFunction
            << "The last outer corrector of the time step to "
            << mesh_.time().timeName() << " moved the total flux of "
            << mesh_.name() << " by " << phiChange_
            << " of its largest value, more than " << tolerance
            << ": the phases moved with a flux that did not hold. More outer"
            << " correctors with an entry phi { tolerance ...; relTol 0; } in"
            << " " << dictName_ << ".outerCorrectorResidualControl iterate"
            << " until it holds (warned once per run)" << endl;
    }
}


bool Foam::pimpleFlowControl::corrCriteriaSatisfied(bool& checked) const
{
    checked = false;
    bool achieved = true;

    // The total flux, measured over the last corrector
    const fieldData* phiControl = findControl(corrResidualControl_, "phi");
    if (phiControl && phiChange_ >= 0)
    {
        checked = true;
        achieved =
            phiChange_ < phiControl->absTol
         || phiChange_/(firstPhiChange_ + ROOTVSMALL) < phiControl->relTol;
    }

    for (const entry& e : mesh_.solverPerformanceDict())
    {
        const fieldData* fd = findControl(corrResidualControl_, e.keyword());

        scalar first = 0, residual = 0;
        label nSolves = 0;

        if
        (
            fd
         && initialResiduals
            (
                e,
                solveIndex_.lookup(e.keyword(), 0),
                first,
                residual,
                nSolves
            )
        )
        {
            checked = true;
            achieved = achieved
             && (
                    residual < fd->absTol
                 || residual/(first + ROOTVSMALL) < fd->relTol
                );
        }
    }

    return checked && achieved;
}


void Foam::pimpleFlowControl::updateCorrSolution()
{
    for (const entry& e : mesh_.solverPerformanceDict())
    {
        scalar first = 0, residual = 0;
        label nSolves = 0;

        if
        (
            findControl(corrResidualControl_, e.keyword())
         && initialResiduals(e, 0, first, residual, nSolves)
        )
        {
            solveIndex_.set(e.keyword(), nSolves);
        }
    }
}


bool Foam::pimpleFlowControl::runConverged() const
{
    bool checked = false;
    bool achieved = true;

    for (const entry& e : mesh_.solverPerformanceDict())
    {
        const fieldData* fd = findControl(runResidualControl_, e.keyword());

        scalar first = 0, residual = 0;
        label nSolves = 0;

        if (fd && initialResiduals(e, 0, first, residual, nSolves))
        {
            checked = true;
            achieved = achieved && first < fd->absTol;
        }
    }

    return checked && achieved;
}


// * * * * * * * * * * * * Protected Member Functions  * * * * * * * * * * * //

bool Foam::pimpleFlowControl::read()
{
    const dictionary pimpleDict(dict());

    nNonOrthCorr_ = readInRangeOrDefault<label>
    (
        pimpleDict, "nNonOrthogonalCorrectors", 0, inputRange::nonNegative()
    );
    momentumPredictor_ =
        pimpleDict.lookupOrDefault<bool>("momentumPredictor", true);
    transonic_ = pimpleDict.lookupOrDefault<bool>("transonic", false);
    consistent_ = pimpleDict.lookupOrDefault<bool>("consistent", false);
    frozenFlow_ = pimpleDict.lookupOrDefault<bool>("frozenFlow", false);

    solveFlow_ = pimpleDict.lookupOrDefault<bool>("solveFlow", true);
    nCorrPIMPLE_ = readInRangeOrDefault<label>
    (
        pimpleDict, "nOuterCorrectors", 1, inputRange::atLeast(1)
    );
    nCorrPISO_ = readInRangeOrDefault<label>
    (
        pimpleDict, "nCorrectors", 1, inputRange::atLeast(1)
    );
    SIMPLErho_ = pimpleDict.lookupOrDefault<bool>("SIMPLErho", false);
    turbOnFinalIterOnly_ =
        pimpleDict.lookupOrDefault<bool>("turbOnFinalIterOnly", true);

    corrResidualControl_ = readResidualControl
    (
        pimpleDict, "outerCorrectorResidualControl", true
    );
    runResidualControl_ = readResidualControl
    (
        pimpleDict, "residualControl", false
    );

    flow_ = pimpleDict.lookupOrDefault<bool>("flow", true);
    models_ = pimpleDict.lookupOrDefault<bool>("models", true);
    thermophysics_ = pimpleDict.lookupOrDefault<bool>("thermophysics", true);
    moveMeshOuterCorrectors_ =
        pimpleDict.lookupOrDefault<bool>("moveMeshOuterCorrectors", false);

    return true;
}


bool Foam::pimpleFlowControl::criteriaSatisfied()
{
    return false;
}


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::pimpleFlowControl::pimpleFlowControl
(
    fvMesh& mesh,
    const word& dictName
)
:
    pimpleControl(mesh, dictName + ":base", false),
    dictName_(dictName),
    flow_(true),
    models_(true),
    thermophysics_(true),
    moveMeshOuterCorrectors_(false),
    firstPhiChange_(-1),
    phiChange_(-1),
    warnedPhiChange_(false),
    checkHeldFlux_(true),
    unconverged_(false)
{
    read();

    Info<< nl << dictName_ << ": ";

    if (nCorrPIMPLE_ == 1)
    {
        Info<< "one outer corrector per time step";
    }
    else if (corrResidualControl_.empty())
    {
        Info<< nCorrPIMPLE_ << " outer correctors per time step";
    }
    else
    {
        Info<< "at most " << nCorrPIMPLE_
            << " outer correctors per time step, until";
        for (const fieldData& fd : corrResidualControl_)
        {
            Info<< nl << "    field " << fd.name << token::TAB
                << ": tolerance " << fd.absTol << ", relTol " << fd.relTol;
        }
    }

    if (runResidualControl_.size())
    {
        Info<< nl << "The run ends when the first residual of a time step"
            << " falls below";
        for (const fieldData& fd : runResidualControl_)
        {
            Info<< nl << "    field " << fd.name << token::TAB
                << ": tolerance " << fd.absTol;
        }
    }

    Info<< nl << endl;
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

const Foam::dictionary Foam::pimpleFlowControl::dict() const
{
    return mesh_.solutionDict().subOrEmptyDict(dictName_);
}


Foam::scalar Foam::pimpleFlowControl::fluxTolerance() const
{
    const fieldData* fd = findControl(corrResidualControl_, "phi");
    return fd ? fd->absTol : defaultFluxTolerance;
}


bool Foam::pimpleFlowControl::loop()
{
    read();

    // The change of the total flux over the corrector that has just run
    if (flow_)
    {
        updatePhiChange();
    }

    // The corrector that converged or the last one has run: end the loop
    if (converged_ || corr_ >= nCorrPIMPLE_)
    {
        if (flow_ && !converged_)
        {
            checkPhiChange();
        }

        // The last corrector measured a field of the control without the
        // loop having converged
        bool checked = false;
        if (!converged_ && correctorsControlled())
        {
            corrCriteriaSatisfied(checked);
        }
        unconverged_ = checked;

        if (converged_)
        {
            Info<< dictName_ << ": converged in " << corr_
                << " outer correctors" << endl;
        }
        else if (corrResidualControl_.size() && nCorrPIMPLE_ > 1)
        {
            Info<< dictName_ << ": not converged within " << nCorrPIMPLE_
                << " outer correctors" << endl;
        }

        corr_ = 0;
        converged_ = false;
        solveIndex_.clear();
        phiStart_.clear();
        firstPhiChange_ = -1;
        phiChange_ = -1;
        mesh_.data::remove("finalIteration");

        return false;
    }

    ++corr_;

    bool checked = false;
    if (corr_ > 1 && corrCriteriaSatisfied(checked))
    {
        Info<< dictName_ << ": converged; doing the final outer corrector"
            << endl;
        converged_ = true;
    }

    updateCorrSolution();

    if (nCorrPIMPLE_ > 1)
    {
        Info<< dictName_ << ": outer corrector " << corr_;
        if (phiChange_ >= 0 && findControl(corrResidualControl_, "phi"))
        {
            Info<< ", the last moved the total flux by " << phiChange_;
        }
        Info<< endl;
    }

    storePrevIterFields();
    setFirstIterFlag();

    if (finalIter())
    {
        mesh_.data::add("finalIteration", true);
    }
    else
    {
        mesh_.data::remove("finalIteration");
    }

    return true;
}


bool Foam::pimpleFlowControl::run(Time& time)
{
    read();

    if (runConverged())
    {
        Info<< nl << dictName_ << " solution converged in "
            << time.timeName() << " iterations" << nl << endl;

        // Write the converged fields, unless this step has written them
        if (time.writeTime())
        {
            time.stopAt(Time::stopAtControls::saNoWriteNow);
            time.setEndTime(time.value());
        }
        else
        {
            time.writeAndEnd();
        }
    }

    return time.run();
}


// ************************************************************************* //
