/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "outerIteration.H"
#include "surfaceInterpolate.H"
#include "fvcSnGrad.H"
#include "fvcReconstruct.H"
#include "fvcSurfaceIntegrate.H"
#include "extrapolatedCalculatedFvPatchFields.H"
#include "byDt.H"
#include "zeroGradientFvPatchFields.H"
#include "syncTools.H"
#include "nonOrthCorrection.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::PtrList<Foam::surfaceScalarField>
Foam::outerIteration::faceFractions() const
{
    const phaseSystem::phaseModelList& phases = fluid_.phases();

    PtrList<surfaceScalarField> alphafs(phases.size());

    forAll(phases, phasei)
    {
        const volScalarField& alpha = phases[phasei];

        alphafs.set(phasei, fvc::interpolate(alpha).ptr());
        alphafs[phasei].rename("pEqn" + alphafs[phasei].name());
    }

    return alphafs;
}


void Foam::outerIteration::phaseCoefficients
(
    PtrList<surfaceScalarField>& AUfs,
    const PtrList<surfaceScalarField>& alphafs,
    PtrList<surfaceScalarField>& alpharAUfs,
    PtrList<surfaceScalarField>& rAUfs
)
{
    const label nPhases = fluid_.phases().size();

    fluid_.setAUfs(AUfs, alphafs);
    const PtrList<surfaceScalarField>& Cs = fluid_.rAUfs();

    alpharAUfs.setSize(nPhases);
    rAUfs.setSize(faceMomentum_ ? nPhases : 0);

    // alpharAUf = C/mf and, which only the face form takes, rAUf = C/mf^2,
    // mf = max(alphaf, residualAlpha), on the moving phases' faces in one
    // pass: the rock's slots are never read
    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const label i = phase.index();
        const scalar residualAlpha = phase.residualAlpha().value();

        alpharAUfs.set
        (
            i,
            surfaceScalarField::New
            (
                IOobject::groupName("alpharAUf", phase.name()),
                mesh_,
                dimensionedScalar("zero", Cs[i].dimensions(), Zero)
            ).ptr()
        );
        if (faceMomentum_)
        {
            rAUfs.set
            (
                i,
                surfaceScalarField::New
                (
                    IOobject::groupName("rAUf", phase.name()),
                    mesh_,
                    dimensionedScalar("zero", Cs[i].dimensions(), Zero)
                ).ptr()
            );
        }

        const auto divide = [residualAlpha]
        (
            const scalarField& C,
            const scalarField& alphaf,
            scalarField& alpharAUf,
            scalarField* rAUf
        )
        {
            forAll(C, facei)
            {
                const scalar mf = max(alphaf[facei], residualAlpha);

                alpharAUf[facei] = C[facei]/mf;
                if (rAUf)
                {
                    (*rAUf)[facei] = alpharAUf[facei]/mf;
                }
            }
        };

        divide
        (
            Cs[i],
            alphafs[i],
            alpharAUfs[i].primitiveFieldRef(),
            faceMomentum_ ? &rAUfs[i].primitiveFieldRef() : nullptr
        );
        forAll(mesh_.boundary(), patchi)
        {
            divide
            (
                Cs[i].boundaryField()[patchi],
                alphafs[i].boundaryField()[patchi],
                alpharAUfs[i].boundaryFieldRef()[patchi],
                faceMomentum_ ? &rAUfs[i].boundaryFieldRef()[patchi] : nullptr
            );
        }
    }
}


void Foam::outerIteration::completePhaseFluxes
(
    PtrList<surfaceScalarField>& phiHbyAs
)
{
    fluid_.fillFields("phiHbyA", dimVolume/dimTime, phiHbyAs);

    forAll(phiHbyAs, phasei)
    {
        phiHbyAs[phasei].setOriented();
    }
}


void Foam::outerIteration::constrainBoundaryFluxes
(
    PtrList<surfaceScalarField>& phiHbyAs,
    const PtrList<surfaceScalarField>* alphafs
) const
{
    // Where a phase's velocity is fixed (a wall), its predicted flux is that
    // of the velocity, whatever the pressure's boundary condition: the
    // pressure then adds none there
    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const label i = phase.index();
        const volVectorField::Boundary& Ubf = phase.U()().boundaryField();
        surfaceScalarField::Boundary& phibf = phiHbyAs[i].boundaryFieldRef();

        forAll(Ubf, patchi)
        {
            if (Ubf[patchi].fixesValue() && !Ubf[patchi].coupled())
            {
                phibf[patchi] = Ubf[patchi] & mesh_.Sf().boundaryField()[patchi];
                if (alphafs)
                {
                    phibf[patchi] *= (*alphafs)[i].boundaryField()[patchi];
                }
            }
        }
    }
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::totalFlux
(
    const PtrList<surfaceScalarField>& phiHbyAs,
    const PtrList<surfaceScalarField>* alphafs
) const
{
    tmp<surfaceScalarField> tphiHbyA
    (
        new surfaceScalarField
        (
            IOobject
            (
                "phiHbyA",
                mesh_.time().timeName(),
                mesh_,
                IOobject::NO_READ,
                IOobject::AUTO_WRITE
            ),
            mesh_,
            dimensionedScalar("zero", dimVolume/dimTime, 0)
        )
    );
    surfaceScalarField& phiHbyA = tphiHbyA.ref();
    phiHbyA.setOriented();

    forAll(phiHbyAs, phasei)
    {
        if (alphafs)
        {
            phiHbyA += (*alphafs)[phasei]*phiHbyAs[phasei];
        }
        else
        {
            phiHbyA += phiHbyAs[phasei];
        }
    }

    // Relative to the rotating zones. The Darcy fluxes are relative to the
    // rock, which moves with the mesh: relative to the mesh already
    fluid_.MRF().makeRelative(phiHbyA);

    return tphiHbyA;
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::phaseFlux
(
    const surfaceScalarField& phiHbyA,
    const surfaceScalarField& C,
    const surfaceScalarField& mSfGradp,
    const surfaceScalarField& alphaf,
    const scalar residualAlpha
) const
{
    tmp<surfaceScalarField> tphi
    (
        surfaceScalarField::New
        (
            "phi",
            mesh_,
            dimensionedScalar("zero", phiHbyA.dimensions(), Zero)
        )
    );
    tphi.ref().setOriented();

    // (phiHbyA + C mSfGradp)/max(alphaf, residualAlpha), face by face
    const auto divide = [residualAlpha]
    (
        const scalarField& phiHbyA,
        const scalarField& C,
        const scalarField& mSfGradp,
        const scalarField& alphaf,
        scalarField& phi
    )
    {
        forAll(phi, facei)
        {
            phi[facei] =
                (phiHbyA[facei] + C[facei]*mSfGradp[facei])
               /max(alphaf[facei], residualAlpha);
        }
    };

    divide(phiHbyA, C, mSfGradp, alphaf, tphi.ref().primitiveFieldRef());
    forAll(mesh_.boundary(), patchi)
    {
        divide
        (
            phiHbyA.boundaryField()[patchi],
            C.boundaryField()[patchi],
            mSfGradp.boundaryField()[patchi],
            alphaf.boundaryField()[patchi],
            tphi.ref().boundaryFieldRef()[patchi]
        );
    }

    return tphi;
}


void Foam::outerIteration::setPhaseFluxes
(
    phaseModel& phase,
    const surfaceScalarField& alphaf
) const
{
    phase.alphaPhiRef() = alphaf*phase.phi();
    phase.alphaRhoPhiRef() = fvc::interpolate(phase.rho())*phase.alphaPhi();
}


Foam::tmp<Foam::volVectorField> Foam::outerIteration::reconstruct
(
    const surfaceScalarField& flux
) const
{
    // The face normals and the inverse of each cell's sum of Sf Sf/|Sf|
    // depend on the mesh alone (dropped when it moves)
    if (!reconstructionInverse_.valid())
    {
        faceNormals_.reset
        (
            new surfaceVectorField("SfHat", mesh_.Sf()/mesh_.magSf())
        );
        reconstructionInverse_.reset
        (
            new volTensorField
            (
                "invSfSf",
                inv(fvc::surfaceSum(faceNormals_()*mesh_.Sf()))
            )
        );
    }

    // Per cell: inv(sum Sf Sf/|Sf|) & sum n flux, the faces summed as by
    // fvc::surfaceSum (the internal faces in order, then the patches')
    vectorField sum(mesh_.nCells(), Zero);

    const labelUList& owner = mesh_.owner();
    const labelUList& neighbour = mesh_.neighbour();
    const vectorField& n = faceNormals_();
    forAll(owner, facei)
    {
        const vector nFlux(n[facei]*flux[facei]);
        sum[owner[facei]] += nFlux;
        sum[neighbour[facei]] += nFlux;
    }
    forAll(mesh_.boundary(), patchi)
    {
        const labelUList& faceCells = mesh_.boundary()[patchi].faceCells();
        const vectorField& np = faceNormals_().boundaryField()[patchi];
        const scalarField& fluxp = flux.boundaryField()[patchi];
        forAll(faceCells, facei)
        {
            sum[faceCells[facei]] += np[facei]*fluxp[facei];
        }
    }

    tmp<volVectorField> tU
    (
        volVectorField::New
        (
            "volIntegrate(" + flux.name() + ')',
            mesh_,
            dimensionedVector
            (
                "zero",
                reconstructionInverse_().dimensions()*flux.dimensions(),
                Zero
            ),
            extrapolatedCalculatedFvPatchVectorField::typeName
        )
    );
    volVectorField& U = tU.ref();

    const tensorField& inverse = reconstructionInverse_();
    forAll(U, celli)
    {
        U[celli] = inverse[celli] & sum[celli];
    }
    U.correctBoundaryConditions();

    return tU;
}


void Foam::outerIteration::reconstructVelocity(phaseModel& phase) const
{
    const volScalarField& alpha = phase;
    const scalar residualAlpha = phase.residualAlpha().value();

    // The velocity relative to the rock, which moves with the mesh:
    // reconstruct(alphaPhi)/max(alpha, residualAlpha), cells and patches,
    // in one pass
    const tmp<volVectorField> tUalpha
    (
        reconstruct(fluid_.MRF().absolute(phase.alphaPhi()))
    );
    const volVectorField& Ualpha = tUalpha();

    tmp<volVectorField> tU
    (
        volVectorField::New
        (
            IOobject::groupName("Ureconstructed", phase.name()),
            mesh_,
            dimensionedVector("zero", Ualpha.dimensions(), Zero)
        )
    );
    volVectorField& U = tU.ref();

    const auto divide = [residualAlpha]
    (
        const vectorField& Ualpha,
        const scalarField& alpha,
        vectorField& U
    )
    {
        forAll(U, i)
        {
            U[i] = Ualpha[i]/max(alpha[i], residualAlpha);
        }
    };

    divide(Ualpha, alpha, U.primitiveFieldRef());
    forAll(U.boundaryField(), patchi)
    {
        divide
        (
            Ualpha.boundaryField()[patchi],
            alpha.boundaryField()[patchi],
            U.boundaryFieldRef()[patchi]
        );
    }

    phase.URef() = tU;
}


void Foam::outerIteration::makeFluxRelative(phaseModel& phase) const
{
    fluid_.MRF().makeRelative(phase.phiRef());
}


void Foam::outerIteration::correctVelocity(phaseModel& phase) const
{
    phase.URef().correctBoundaryConditions();
    phase.correctFaceVelocity();
    fvConstraints_.constrain(phase.URef());
}


bool Foam::outerIteration::sourcesFixLevel
(
    const PtrList<fvScalarMatrix>& pEqnComps
) const
{
    bool fixes = false;
    forAll(pEqnComps, phasei)
    {
        if (pEqnComps.set(phasei) && pEqnComps[phasei].hasDiag())
        {
            const scalarField& diag = pEqnComps[phasei].diag();
            forAll(diag, celli)
            {
                if (diag[celli] != 0)
                {
                    fixes = true;
                    break;
                }
            }
        }
    }

    return returnReduce(fixes, orOp<bool>());
}


Foam::tmp<Foam::volScalarField> Foam::outerIteration::volumeBalance
(
    const bool freeLevel
) const
{
    if (fluid_.movingPhases().size() < 2)
    {
        return tmp<volScalarField>();
    }

    // The transport conserves each phase's mass; the fluxes of this
    // pressure are to give back the volume that its fractions leave over
    // or short of the pores. The transport that follows starts again from
    // the fractions of the old time: so does the step's own pressure. Only
    // after the transport of a step's only outer iteration that solved its
    // pressure last (a well region, a pipe) is the next transport the next
    // step's, from the fractions of now, less the density change of the
    // step that the compressibility matrices count
    const bool fromNow =
        pimple_.firstIter() && pimple_.finalIter() && !pressureFirst();

    tmp<volScalarField> tvolume(volScalarField::New("volume", fluid_.porosity()));
    volScalarField& volume = tvolume.ref();

    for (const phaseModel& phase : fluid_.movingPhases())
    {
        const volScalarField& alpha = phase;

        if (!fromNow)
        {
            volume -= alpha.oldTime();
            continue;
        }

        volume -= alpha;
        if (!phase.isochoric() || !phase.pure())
        {
            const volScalarField& rho = phase.thermo().rho();
            volume -= alpha.oldTime()*(rho - rho.oldTime())/rho;
        }
    }

    tmp<volScalarField> tbalance(byDt(tvolume));

    // A closed incompressible system cannot change its volume: the balance
    // moves volume within it only
    if (freeLevel)
    {
        tbalance.ref() -= tbalance().weightedAverage(mesh_.V());
    }

    return tbalance;
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::differenceFlux
(
    fvScalarMatrix& M,
    const volScalarField& psi,
    const bool homogeneous
) const
{
    tmp<surfaceScalarField> tflux
    (
        surfaceScalarField::New
        (
            "differenceFlux",
            mesh_,
            dimensionedScalar("zero", M.dimensions(), Zero)
        )
    );
    surfaceScalarField& flux = tflux.ref();
    flux.setOriented();

    const labelUList& owner = mesh_.owner();
    const labelUList& neighbour = mesh_.neighbour();
    const scalarField& upper = M.upper();
    forAll(owner, facei)
    {
        flux[facei] = upper[facei]*(psi[neighbour[facei]] - psi[owner[facei]]);
    }

    forAll(mesh_.boundary(), patchi)
    {
        const fvPatchScalarField& psip = psi.boundaryField()[patchi];
        const scalarField& ic = M.internalCoeffs()[patchi];
        const scalarField psiP(psip.patchInternalField());
        scalarField& fluxp = flux.boundaryFieldRef()[patchi];

        if (psip.coupled())
        {
            fluxp = ic*(psiP - psip.patchNeighbourField());
        }
        else if (homogeneous)
        {
            fluxp = ic*psiP;
        }
        else if (psip.fixesValue())
        {
            fluxp = ic*(psiP - psip);
        }
        else
        {
            fluxp = ic*psiP - M.boundaryCoeffs()[patchi];
        }
    }

    if (!homogeneous && M.faceFluxCorrectionPtr())
    {
        flux += *M.faceFluxCorrectionPtr();
    }

    return tflux;
}


void Foam::outerIteration::syncCoupledFlux(surfaceScalarField& flux) const
{
    const label nInternal = mesh_.nInternalFaces();
    scalarField other(mesh_.nFaces() - nInternal, Zero);
    forAll(mesh_.boundary(), patchi)
    {
        const fvPatch& patch = mesh_.boundary()[patchi];
        if (patch.coupled())
        {
            SubList<scalar>(other, patch.size(), patch.start() - nInternal) =
                flux.boundaryField()[patchi];
        }
    }
    syncTools::swapBoundaryFaceList(mesh_, other);

    forAll(mesh_.boundary(), patchi)
    {
        const fvPatch& patch = mesh_.boundary()[patchi];
        if (patch.coupled())
        {
            scalarField& fluxp = flux.boundaryFieldRef()[patchi];
            const SubList<scalar> otherp
            (
                other, patch.size(), patch.start() - nInternal
            );
            fluxp = (fluxp - otherp)/2;
        }
    }
}


Foam::tmp<Foam::surfaceScalarField> Foam::outerIteration::solvePipePressure
(
    const surfaceScalarField& phiHbyA,
    fvScalarMatrix& pEqnIncomp,
    const fvScalarMatrix& comp,
    const fvScalarMatrix& pEqn
)
{
    volScalarField& p_rgh = f_.p_rgh;
    const scalarField& V = mesh_.V();

    // The flux of the present p_rgh (its values across the coupled patches
    // those of now) and the residual of the equation: the net outflow of
    // the total flux and the compressibility
    p_rgh.correctBoundaryConditions();
    tmp<surfaceScalarField> tflux
    (
        phiHbyA + differenceFlux(pEqnIncomp, p_rgh, false)
    );
    syncCoupledFlux(tflux.ref());

    volScalarField dp
    (
        IOobject
        (
            p_rgh.name(),
            mesh_.time().timeName(),
            mesh_,
            IOobject::NO_READ,
            IOobject::NO_WRITE,
            false
        ),
        mesh_,
        dimensionedScalar("zero", p_rgh.dimensions(), Zero),
        zeroGradientFvPatchScalarField::typeName
    );

    // A closed pipe: the Laplacian alone moves volume within it, and the
    // level of p_rgh, which only its compressibility (comp, or the
    // reference of incompressible phases) sets, follows from the volume
    // balance of the whole pipe
    const bool closed = p_rgh.needReference();
    const fvScalarMatrix& M = closed ? pEqnIncomp : pEqn;

    fvScalarMatrix dpEqn(dp, pEqn.dimensions());
    dpEqn.diag() = M.diag();
    dpEqn.upper() = M.upper();
    if (M.hasLower())
    {
        dpEqn.lower() = M.lower();
    }
    forAll(mesh_.boundary(), patchi)
    {
        dpEqn.internalCoeffs()[patchi] = M.internalCoeffs()[patchi];
        dpEqn.boundaryCoeffs()[patchi] =
            mesh_.boundary()[patchi].coupled()
          ? M.boundaryCoeffs()[patchi]
          : scalarField(mesh_.boundary()[patchi].size(), Zero);
    }

    // Change of the compressibility's volume with the level of p_rgh in
    // each cell (its row sum)
    scalarField dcompdp(V.size(), Zero);
    if (comp.hasDiag())
    {
        dcompdp = comp.diag();
    }
    if (comp.hasUpper())
    {
        const labelUList& owner = mesh_.owner();
        const labelUList& neighbour = mesh_.neighbour();
        const scalarField& lower = comp.lower();
        const scalarField& upper = comp.upper();
        forAll(owner, facei)
        {
            dcompdp[owner[facei]] += upper[facei];
            dcompdp[neighbour[facei]] += lower[facei];
        }
    }

    // The increment held at zero in one cell of a closed pipe: the first
    // of the first processor that holds any
    if (closed)
    {
        const label anchorProc = returnReduce
        (
            V.size() ? Pstream::myProcNo() : Pstream::nProcs(),
            minOp<label>()
        );
        dpEqn.setReference
        (
            Pstream::myProcNo() == anchorProc ? 0 : -1,
            0
        );
    }

    // A second pass takes the residual from the total flux of the first,
    // of the size of the flow, where the first took it from the buoyancy
    // and the pressure gradient, each far larger: the volume of the step
    // to round-off of the flow
    for (label pass = 0; pass < 2; ++pass)
    {
        const scalarField residual
        (
            -V
           *(
               fvc::surfaceIntegrate(tflux())().primitiveField()
             + (comp & p_rgh)().primitiveField()
            )
        );

        scalar level = 0;
        if (closed)
        {
            const scalar sumdcompdp = gSum(dcompdp);
            if (sumdcompdp > 0)
            {
                level = gSum(residual)/sumdcompdp;
            }
            else
            {
                // No source fixes the level: the reference does
                const label refCelli = pressureReference_.refCell();
                level = returnReduce
                (
                    refCelli >= 0
                  ? pressureReference_.refValue() - p_rgh[refCelli]
                  : scalar(0),
                    sumOp<scalar>()
                );
            }
        }
        dpEqn.source() = residual - dcompdp*level;

        // Solved whenever there is any residual, round-off included: a
        // threshold on its sum would be crossed or not by the order of the
        // summation, so a decomposed run would take other passes than the
        // serial run
        dp.primitiveFieldRef() = 0;
        if (gMax(mag(dpEqn.source())) > 0)
        {
            dpEqn.solve
            (
                mesh_.solver(p_rgh.select(pimple_.finalInnerIter()))
            );
        }

        tflux.ref() += differenceFlux(pEqnIncomp, dp, true);
        syncCoupledFlux(tflux.ref());

        if (closed)
        {
            // The level with the compressibility of the increment within
            const scalar sumdcompdp = gSum(dcompdp);
            if (sumdcompdp > 0)
            {
                level =
                    gSum(residual - dcompdp*dp.primitiveField())/sumdcompdp;
            }
            dp.primitiveFieldRef() += level;
        }

        p_rgh.primitiveFieldRef() += dp.primitiveField();
        p_rgh.correctBoundaryConditions();
    }


    return tflux;
}


Foam::PtrList<Foam::surfaceScalarField> Foam::outerIteration::forceFluxes
(
    const PtrList<surfaceScalarField>& coeffs
)
{
    volScalarField& rho = f_.rho;

    rho = fluid_.rho();
    f_.p_rgh = f_.p - rho*f_.gh;

    fluid_.correctBoundaryFlux();

    PtrList<surfaceScalarField> phigFs(fluid_.phases().size());

    const surfaceScalarField ghSnGradRho
    (
        "ghSnGradRho",
        f_.ghf*nonOrthCorrection::snGrad(rho)*mesh_.magSf()
    );

    const surfaceScalarField gSf(f_.g & mesh_.Sf());

    // Only the moving phases flow: the rock's coefficients are zero
    for (const phaseModel& phase : fluid_.movingPhases())
    {
        // Capillarity is asked for before surface tension
        const tmp<surfaceScalarField> tcapillarity
        (
            fluid_.capillarity(phase)
        );
        const tmp<surfaceScalarField> tsurfaceTension
        (
            fluid_.surfaceTension(phase)
        );
        const tmp<surfaceScalarField> tbuoyancyf
        (
            fvc::interpolate(f_.buoyancy*(phase.rho() - rho))
        );

        phigFs.set
        (
            phase.index(),
            surfaceScalarField::New
            (
                IOobject::groupName("phigF", phase.name()),
                mesh_,
                dimensionedScalar
                (
                    "zero",
                    coeffs[phase.index()].dimensions()
                   *ghSnGradRho.dimensions(),
                    Zero
                )
            ).ptr()
        );
        surfaceScalarField& phigF = phigFs[phase.index()];
        phigF.setOriented();

        // Per face, in one pass:
        // C ((ghSnGradRho - buoyancyf gSf - sigma |Sf|) - capillarity |Sf|)
        const auto combine = []
        (
            const scalarField& C,
            const scalarField& gs,
            const scalarField& bf,
            const scalarField& gSf,
            const scalarField& sigma,
            const scalarField& cap,
            const scalarField& magSf,
            scalarField& phigF
        )
        {
            forAll(phigF, facei)
            {
                phigF[facei] =
                    C[facei]
                   *(
                       (
                           (gs[facei] - bf[facei]*gSf[facei])
                         - sigma[facei]*magSf[facei]
                       )
                     - cap[facei]*magSf[facei]
                    );
            }
        };

        combine
        (
            coeffs[phase.index()],
            ghSnGradRho,
            tbuoyancyf(),
            gSf,
            tsurfaceTension(),
            tcapillarity(),
            mesh_.magSf(),
            phigF.primitiveFieldRef()
        );
        forAll(phigF.boundaryField(), patchi)
        {
            combine
            (
                coeffs[phase.index()].boundaryField()[patchi],
                ghSnGradRho.boundaryField()[patchi],
                tbuoyancyf().boundaryField()[patchi],
                gSf.boundaryField()[patchi],
                tsurfaceTension().boundaryField()[patchi],
                tcapillarity().boundaryField()[patchi],
                mesh_.magSf().boundaryField()[patchi],
                phigF.boundaryFieldRef()[patchi]
            );
        }
    }

    return phigFs;
}


// ************************************************************************* //
