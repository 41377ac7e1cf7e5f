/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "phaseSystem.H"
#include "invKModel.H"
#include "surfaceInterpolate.H"
#include "linear.H"
#include "uniformDimensionedFields.H"

// * * * * * * * * * * * * * Private Member Functions  * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::upwindDirection
(
    const phaseModel& phase
) const
{
    // The phase's last flux, or the total flux where the phase did not
    // flow (a front entering a face), or, where nothing flowed yet, the
    // flux that gravity alone would drive by the density of the phase
    // against that of the pore fluid
    tmp<surfaceScalarField> tphi(new surfaceScalarField("phi", phase.phi()));
    surfaceScalarField& phi = tphi.ref();
    phi.setOriented();

    bool still = false;
    forAll(phi, facei)
    {
        if (phi[facei] == 0)
        {
            phi[facei] = phi_[facei];
            still = still || phi[facei] == 0;
        }
    }
    // A processor face as an internal face
    surfaceScalarField::Boundary& phiBf = phi.boundaryFieldRef();
    forAll(phiBf, patchi)
    {
        const bool coupled = phiBf[patchi].coupled();

        forAll(phiBf[patchi], facei)
        {
            if (phiBf[patchi][facei] == 0)
            {
                phiBf[patchi][facei] = phi_.boundaryField()[patchi][facei];
                still = still || (coupled && phiBf[patchi][facei] == 0);
            }
        }
    }

    const uniformDimensionedVectorField* gPtr =
        mesh_.findObject<uniformDimensionedVectorField>("g");
    if (still && gPtr && mag(gPtr->value()) > 0)
    {
        const surfaceScalarField buoyancyFlux
        (
            linearInterpolate(phase.rho() - rho())*(*gPtr & mesh_.Sf())
        );
        forAll(phi, facei)
        {
            if (phi[facei] == 0)
            {
                phi[facei] = buoyancyFlux[facei];
            }
        }
        forAll(phiBf, patchi)
        {
            if (phiBf[patchi].coupled())
            {
                forAll(phiBf[patchi], facei)
                {
                    if (phiBf[patchi][facei] == 0)
                    {
                        phiBf[patchi][facei] =
                            buoyancyFlux.boundaryField()[patchi][facei];
                    }
                }
            }
        }
    }

    return tphi;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::faceMobility
(
    const volScalarField& lambda,
    const surfaceScalarField& direction
) const
{
    // Mobility on the faces, upstream-weighted as OpenFOAM's upwind scheme
    // weights it (w (owner - neighbour) + neighbour, w = 1 or 0); the mean
    // of the two cells where nothing flows
    tmp<surfaceScalarField> tlambdaf
    (
        surfaceScalarField::New
        (
            "interpolate(" + lambda.name() + ')',
            mesh_,
            dimensioned<scalar>("0", lambda.dimensions(), Zero)
        )
    );
    surfaceScalarField& lambdaf = tlambdaf.ref();

    const labelUList& owner = mesh_.owner();
    const labelUList& neighbour = mesh_.neighbour();
    const scalarField& weights = mesh_.weights();
    forAll(lambdaf, facei)
    {
        const scalar lambdaO = lambda[owner[facei]];
        const scalar lambdaN = lambda[neighbour[facei]];

        if (direction[facei] == 0)
        {
            const scalar w = weights[facei];
            lambdaf[facei] = w*lambdaO + (1 - w)*lambdaN;
        }
        else
        {
            lambdaf[facei] = pos0(direction[facei])*(lambdaO - lambdaN) + lambdaN;
        }
    }

    surfaceScalarField::Boundary& lambdafBf = lambdaf.boundaryFieldRef();
    forAll(lambdafBf, patchi)
    {
        const fvsPatchScalarField& phip = direction.boundaryField()[patchi];
        const fvPatchScalarField& lambdap = lambda.boundaryField()[patchi];
        scalarField& lambdafp = lambdafBf[patchi];

        if (!lambdap.coupled())
        {
            lambdafp = lambdap;
            continue;
        }

        const scalarField lambdaIn(lambdap.patchInternalField());
        const scalarField lambdaNb(lambdap.patchNeighbourField());
        const scalarField& w = mesh_.weights().boundaryField()[patchi];
        forAll(phip, facei)
        {
            const scalar wf = phip[facei] == 0 ? w[facei] : pos0(phip[facei]);
            lambdafp[facei] =
                wf*lambdaIn[facei] + (1 - wf)*lambdaNb[facei];
        }
    }

    return tlambdaf;
}


Foam::PtrList<Foam::volScalarField> Foam::phaseSystem::cellMobilities
(
    const phaseModel& rock
) const
{
    PtrList<volScalarField> lambdas(movingPhaseModels_.size());
    forAll(movingPhaseModels_, movingi)
    {
        lambdas.set
        (
            movingi,
            lookupSubModel<porousModel>
            (
                orderedPhasePair(movingPhaseModels_[movingi], rock)
            ).mobility().ptr()
        );
    }
    return lambdas;
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::meanTotalMobility
(
    const PtrList<volScalarField>& lambdas
) const
{
    volScalarField lambdaT(lambdas[0]);
    for (label movingi = 1; movingi < lambdas.size(); ++movingi)
    {
        lambdaT += lambdas[movingi];
    }
    return linearInterpolate(lambdaT);
}


Foam::tmp<Foam::surfaceScalarField> Foam::phaseSystem::floorMobilities
(
    const PtrList<volScalarField>& lambdas,
    const surfaceScalarField& lambdaMin,
    PtrList<surfaceScalarField>& lambdafs,
    const bool total
) const
{
    // The mean of the cells' total mobility, kept where the floor applies
    tmp<surfaceScalarField> tlambdaT;
    if (total)
    {
        tlambdaT = meanTotalMobility(lambdas);
    }

    // On the internal faces (patchi < 0) or a coupled patch's
    const auto floor = [&lambdafs, &tlambdaT]
    (
        const scalarField& lambdaMin,
        const label patchi
    )
    {
        const label nMoving = lambdafs.size();
        scalarField sum
        (
            patchi < 0
          ? lambdafs[0].primitiveField()
          : lambdafs[0].boundaryField()[patchi]
        );
        for (label movingi = 1; movingi < nMoving; ++movingi)
        {
            sum +=
                patchi < 0
              ? lambdafs[movingi].primitiveField()
              : lambdafs[movingi].boundaryField()[patchi];
        }

        for (label movingi = 0; movingi < nMoving; ++movingi)
        {
            scalarField& lambdaf =
                patchi < 0
              ? lambdafs[movingi].primitiveFieldRef()
              : lambdafs[movingi].boundaryFieldRef()[patchi];

            forAll(lambdaf, facei)
            {
                if (sum[facei] < lambdaMin[facei])
                {
                    lambdaf[facei] = lambdaMin[facei];
                }
            }
        }

        if (tlambdaT.valid())
        {
            scalarField& lambdaT =
                patchi < 0
              ? tlambdaT.ref().primitiveFieldRef()
              : tlambdaT.ref().boundaryFieldRef()[patchi];

            forAll(lambdaT, facei)
            {
                if (!(sum[facei] < lambdaMin[facei]))
                {
                    lambdaT[facei] = 0;
                }
            }
        }
    };

    floor(lambdaMin, -1);
    forAll(lambdaMin.boundaryField(), patchi)
    {
        if (lambdafs[0].boundaryField()[patchi].coupled())
        {
            floor(lambdaMin.boundaryField()[patchi], patchi);
        }
        else if (tlambdaT.valid())
        {
            tlambdaT.ref().boundaryFieldRef()[patchi] = 0;
        }
    }

    return tlambdaT;
}


void Foam::phaseSystem::updateFacePermeability(const label stationaryi) const
{
    const tmp<surfaceVectorField> tinvKTf
    (
        stationaryPhaseModels_[stationaryi].invKModelRef().invKTf()
    );

    if
    (
        faceKs_.set(stationaryi)
     && faceKEvents_[stationaryi] == tinvKTf().eventNo()
    )
    {
        return;
    }
    faceKEvents_[stationaryi] = tinvKTf().eventNo();

    const surfaceVectorField& invKTf = tinvKTf();
    if (!faceKs_.set(stationaryi))
    {
        faceKs_.set
        (
            stationaryi,
            surfaceVectorField::New
            (
                "faceK",
                mesh_,
                dimensionedVector("zero", dimless/invKTf.dimensions(), Zero)
            ).ptr()
        );
        faceKns_.set
        (
            stationaryi,
            surfaceScalarField::New
            (
                "faceKn",
                mesh_,
                dimensionedScalar("zero", dimless/invKTf.dimensions(), Zero)
            ).ptr()
        );
        faceKs_[stationaryi].setOriented(false);
        faceKns_[stationaryi].setOriented(false);
    }

    // Per face: K = 1/invKTf component by component and its part normal to
    // the face, (n * K) & n with n = Sf/|Sf|
    const auto permeability = []
    (
        const vectorField& invKTf,
        const vectorField& Sf,
        const scalarField& magSf,
        vectorField& K,
        scalarField& Kn
    )
    {
        forAll(K, facei)
        {
            K[facei] = cmptDivide(vector::one, invKTf[facei]);

            const vector n(Sf[facei]/magSf[facei]);
            Kn[facei] = vector(cmptMultiply(n, K[facei])) & n;
        }
    };

    surfaceVectorField& K = faceKs_[stationaryi];
    surfaceScalarField& Kn = faceKns_[stationaryi];
    permeability
    (
        invKTf,
        mesh_.Sf(),
        mesh_.magSf(),
        K.primitiveFieldRef(),
        Kn.primitiveFieldRef()
    );
    forAll(mesh_.boundary(), patchi)
    {
        permeability
        (
            invKTf.boundaryField()[patchi],
            mesh_.Sf().boundaryField()[patchi],
            mesh_.magSf().boundaryField()[patchi],
            K.boundaryFieldRef()[patchi],
            Kn.boundaryFieldRef()[patchi]
        );
    }
}


void Foam::phaseSystem::addConductance
(
    const label stationaryi,
    const surfaceScalarField& lambdaf,
    surfaceScalarField* Lambda,
    surfaceVectorField* LambdaVec,
    const surfaceVectorField* faces
) const
{
    // Weighted by the rock's share of the solid (1 with one rock), times
    // its normal and diagonal face permeability
    const tmp<surfaceScalarField> tshare
    (
        stationaryPhaseModels_.size() > 1
      ? faceRockShare(stationaryi)
      : tmp<surfaceScalarField>()
    );
    const surfaceScalarField& Kn = faceNormalPermeability(stationaryi);
    const surfaceVectorField& K = facePermeability(stationaryi);

    const auto add = []
    (
        const scalarField* share,
        const scalarField& lambdaf,
        const scalarField& Kn,
        const vectorField& K,
        const vectorField* faces,
        scalarField* Lambda,
        vectorField* LambdaVec
    )
    {
        forAll(lambdaf, facei)
        {
            if (faces && mag((*faces)[facei]) == 0)
            {
                continue;
            }

            const scalar weightedLambda =
                share ? (*share)[facei]*lambdaf[facei] : lambdaf[facei];

            if (Lambda)
            {
                (*Lambda)[facei] += weightedLambda*Kn[facei];
            }
            if (LambdaVec)
            {
                (*LambdaVec)[facei] += weightedLambda*K[facei];
            }
        }
    };

    add
    (
        tshare.valid() ? &tshare().primitiveField() : nullptr,
        lambdaf,
        Kn,
        K,
        faces ? &faces->primitiveField() : nullptr,
        Lambda ? &Lambda->primitiveFieldRef() : nullptr,
        LambdaVec ? &LambdaVec->primitiveFieldRef() : nullptr
    );
    forAll(Kn.boundaryField(), patchi)
    {
        add
        (
            tshare.valid() ? &tshare().boundaryField()[patchi] : nullptr,
            lambdaf.boundaryField()[patchi],
            Kn.boundaryField()[patchi],
            K.boundaryField()[patchi],
            faces ? &faces->boundaryField()[patchi] : nullptr,
            Lambda ? &Lambda->boundaryFieldRef()[patchi] : nullptr,
            LambdaVec ? &LambdaVec->boundaryFieldRef()[patchi] : nullptr
        );
    }
}


void Foam::phaseSystem::conductances
(
    PtrList<surfaceScalarField>& Lambdas,
    PtrList<surfaceVectorField>& LambdaVecs,
    autoPtr<surfaceVectorField>* changeVf
) const
{
    const dimensionSet dimC(dimTime/dimDensity);

    for (const phaseModel& phase : movingPhaseModels_)
    {
        Lambdas.set
        (
            phase.index(),
            surfaceScalarField::New
            (
                IOobject::groupName("Lambda", phase.name()),
                mesh_,
                dimensionedScalar("zero", dimC, Zero)
            ).ptr()
        );
        LambdaVecs.set
        (
            phase.index(),
            surfaceVectorField::New
            (
                IOobject::groupName("LambdaVec", phase.name()),
                mesh_,
                dimensionedVector("zero", dimC, Zero)
            ).ptr()
        );
    }

    // The direction each phase's mobility is taken upstream of
    PtrList<surfaceScalarField> directions(movingPhaseModels_.size());
    forAll(movingPhaseModels_, movingi)
    {
        directions.set
        (
            movingi,
            upwindDirection(movingPhaseModels_[movingi]).ptr()
        );
    }

    // Where (next to) no phase can move upstream (a stable water-oil
    // contact under gravity, each phase's upstream cell empty of it)
    // every phase gets 1e-8 of the pore fluid's mobility in the pressure
    // equation: the pressure stays coupled across the face, else the
    // matrix falls apart into blocks of which all but one have no pressure
    // level. The transport of the fractions takes its own mobilities: it
    // moves no phase that cannot move.
    // Before the first pressure solution no phase has a flux, and each is
    // taken upstream of its buoyancy alone: a contact's faces would pass
    // no pressure-driven flow in the first step, however the wells draw.
    // There the face takes, besides, the mean total mobility of its cells
    // for the change of the pressure alone (changeVf): a drawdown passes
    // the contact as it would pass its cells, and a contact at rest stays
    // at rest (a total mobility on the pressure itself would drive it to
    // the pressure at which the phases' mobility-weighted densities
    // balance, counter-current). The next pressure solutions take each
    // phase upstream of the flux that its own mobility gave it
    const surfaceScalarField lambdaMin(1e-8/linearInterpolate(mu()));
    const bool fresh = changeVf && !fluxesSolved_;

    if (fresh)
    {
        changeVf->reset
        (
            surfaceVectorField::New
            (
                "changeVf",
                mesh_,
                dimensionedVector("zero", dimC, Zero)
            ).ptr()
        );
    }
    bool changes = false;

    forAll(stationaryPhaseModels_, stationaryi)
    {
        const phaseModel& rock = stationaryPhaseModels_[stationaryi];

        // The cells' and the faces' mobility of every moving phase in the
        // rock
        const PtrList<volScalarField> lambdas(cellMobilities(rock));
        PtrList<surfaceScalarField> lambdafs(movingPhaseModels_.size());
        forAll(movingPhaseModels_, movingi)
        {
            lambdafs.set
            (
                movingi,
                faceMobility(lambdas[movingi], directions[movingi]).ptr()
            );
        }

        // The floor, and the total mobility of the faces it holds
        const tmp<surfaceScalarField> tlambdaT
        (
            floorMobilities(lambdas, lambdaMin, lambdafs, fresh)
        );

        forAll(movingPhaseModels_, movingi)
        {
            const label phasei = movingPhaseModels_[movingi].index();
            addConductance
            (
                stationaryi,
                lambdafs[movingi],
                &Lambdas[phasei],
                &LambdaVecs[phasei]
            );
        }

        if (tlambdaT.valid())
        {
            addConductance(stationaryi, tlambdaT(), nullptr, &(*changeVf)());
            changes = changes || max(tlambdaT().primitiveField()) > 0;
            forAll(tlambdaT().boundaryField(), patchi)
            {
                changes =
                    changes || max(tlambdaT().boundaryField()[patchi]) > 0;
            }
        }
    }

    // Keep the ratios finite where a phase cannot flow at all
    for (const phaseModel& phase : movingPhaseModels_)
    {
        Lambdas[phase.index()].max(dimensionedScalar("vSmall", dimC, VSMALL));
    }

    // The pressure equation takes a change coefficient only where some
    // face of the mesh has one
    if (fresh && !returnReduce(changes, orOp<bool>()))
    {
        changeVf->clear();
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

Foam::tmp<Foam::surfaceScalarField>
Foam::phaseSystem::totalConductance() const
{
    PtrList<surfaceScalarField> Lambdas(phaseModels_.size());
    PtrList<surfaceVectorField> LambdaVecs(phaseModels_.size());
    conductances(Lambdas, LambdaVecs);

    tmp<surfaceScalarField> tLambda
    (
        surfaceScalarField::New
        (
            "LambdaT",
            mesh_,
            dimensionedScalar("zero", dimTime/dimDensity, Zero)
        )
    );
    for (const phaseModel& phase : movingPhaseModels_)
    {
        tLambda.ref() += Lambdas[phase.index()];
    }

    // Where the last pressure solution took the change of the pressure
    // through the cells' total mobility (changeVf: a contact in the first
    // pressure solution), that mobility too, at the fractions as they are
    if (changeVf_.valid())
    {
        forAll(stationaryPhaseModels_, stationaryi)
        {
            addConductance
            (
                stationaryi,
                meanTotalMobility
                (
                    cellMobilities(stationaryPhaseModels_[stationaryi])
                )(),
                &tLambda.ref(),
                nullptr,
                &changeVf_()
            );
        }
    }

    return tLambda;
}


Foam::tmp<Foam::scalarField> Foam::phaseSystem::connectionMobility
(
    const wellConnections& connections
) const
{
    const labelList& cells = connections.cells();
    tmp<scalarField> tL(new scalarField(cells.size(), Zero));
    scalarField& L = tL.ref();

    forAll(movingPhaseModels_, movingi)
    {
        const phaseModel& phase = movingPhaseModels_[movingi];
        const scalarField& factors = connections.phaseFactors(movingi);

        forAll(stationaryPhaseModels_, stationaryi)
        {
            const porousModel& model = lookupSubModel<porousModel>
            (
                orderedPhasePair(phase, stationaryPhaseModels_[stationaryi])
            );

            L +=
                factors
               *connections.rockIndices()[stationaryi]
               *model.mobility(cells, 0);
        }
    }

    return tL;
}


// ************************************************************************* //
