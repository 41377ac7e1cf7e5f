/*---------------------------------------------------------------------------*\
  zavronFoam: reservoir simulation on OpenFOAM
  SPDX-License-Identifier: GPL-3.0-or-later
\*---------------------------------------------------------------------------*/

#include "porousTransport.H"
#include "porousFaceFluxes.H"
#include "phaseSystem.H"
#include "surfaceInterpolate.H"
#include "linear.H"
#include "uniformDimensionedFields.H"
#include "lduMatrix.H"
#include "IStringStream.H"
#include "OStringStream.H"
#include "dynamicMeshTools.H"
#include "vector2D.H"

// * * * * * * * * * * * * * * Static Data Members * * * * * * * * * * * * * //

namespace Foam
{
    defineTypeNameAndDebug(porousTransport, 0);
}


// * * * * * * * * * * * * * * * Local Functions * * * * * * * * * * * * * //

namespace Foam
{

//- Largest Newton iterations of one step
static const label maxNewtonIterations = 40;

//- Saturation change a Newton correction would make, below which the
//  iterations have converged
static const scalar saturationTolerance = 1e-12;

//- Largest saturation change of one Newton iteration
static const scalar maxSaturationChange = 0.2;

//- Relative departure from a well's rate cap to which a factor of a
//  phase's mobility is found at given saturations, and its iterations
static const scalar capTolerance = 1e-12;
static const label maxCapIterations = 60;

//- Relative departure from a well's rate cap at which the step's
//  solutions stop, and the most solutions of one step at new cap factors
static const scalar capSolutionTolerance = 1e-7;
static const label maxCapPasses = 12;

//- Least factor of a capped phase's mobility: a well whose other phases
//  cannot take the rest at it is left above its cap for the pressure to
//  correct
static const scalar minCapFactor = 0.5;

//- Linear solver of the Newton corrections
static dictionary newtonSolverControls()
{
    return dictionary
    (
        IStringStream
        (
            "solver PBiCGStab; preconditioner DILU; tolerance 1e-15;"
            " relTol 1e-6; maxIter 1000;"
        )()
    );
}


//- A dimensionless zero cell field, not registered, whose coupled patches
//  carry the values across
static tmp<volScalarField> workField(const fvMesh& mesh, const word& name)
{
    return tmp<volScalarField>
    (
        new volScalarField
        (
            IOobject
            (
                name,
                mesh.time().timeName(),
                mesh,
                IOobject::NO_READ,
                IOobject::NO_WRITE,
                false
            ),
            mesh,
            dimensionedScalar("zero", dimless, Zero),
            "zeroGradient"
        )
    );
}


//- The work of one transport step: the fixed inputs and, per evaluation,
//  the mobilities, offsets, fluxes, fractions and the Newton matrix
class transportStep
{
public:

    const phaseSystem& fluid;
    const fvMesh& mesh;
    const label n;
    const label nRocks;
    const List<UPtrList<const relativePermeabilityModel>>& kr;
    const List<UPtrList<const capillaryPressureModel>>& pcChain;
    const List<labelList>& pcWetting;
    const scalarField& deltaT;
    List<scalarField>& Sm;

    //- The wells' connections, and per set the phase rates of its
    //  connections that the transport shares [kg/s]
    const UPtrList<wellConnections>& wells;
    List<List<scalarField>>& wellRates;

    // Fixed over the step

        //- Density of each phase in the cells and on the faces
        List<tmp<volScalarField>> rho;
        PtrList<surfaceScalarField> rhof;

        //- Viscosity of each phase
        List<tmp<volScalarField>> mu;

        //- Mass sources of the phases as given, before any limiting, less
        //  the density sources of the wells whose rates the transport
        //  shares
        const List<scalarField> Sm0;

        //- Mass of each phase per volume at the start of the step
        List<scalarField> m0;

        //- Gravity drive (b rho_i)_f (g & Sf) of each phase
        PtrList<surfaceScalarField> Hg;

        //- Face permeability normal to the faces times the rock's share
        //  of the solid, per rock
        List<tmp<surfaceScalarField>> wK;

        //- Coefficient of the face difference of the pressure offsets
        const surfaceScalarField& dcS;

        //- Per pair of phases (u, r), the saturations of u (r holding the
        //  rest) at which the fractional flow of u against r turns its
        //  curvature: its inflection points and the kinks of its laws. A
        //  Newton correction stops at the first it would cross
        List<List<scalarList>> bends;

        //- Whether the velocity of a phase is fixed on a patch, and the
        //  phase flux it gives there
        List<boolList> fixesFlux;
        List<List<scalarField>> fixedFlux;

    // Per evaluation

        //- Saturations
        PtrList<volScalarField> s;

        //- Mobility of each phase in each rock, and its derivative along
        //  the unknown
        List<List<scalarField>> lambda;
        List<List<scalarField>> dlambda;

        //- Pressure offset of each phase and its derivative
        List<scalarField> off;
        List<scalarField> doff;

        //- Net mass outflow of each phase from each cell
        List<scalarField> div;

        //- Mass source of each phase from the wells' shares (kg/m3/s),
        //  and the derivative of the fraction it gives along the unknown
        List<scalarField> wellSm;
        List<scalarField> dWellAlpha;

        //- Per well, the factor of each phase's mobility at its
        //  connections that holds the phase at its cap; fixed in a solution
        //  of the Newton iterations
        List<scalarList> capFactors;

        //- What a solution at a cap factor took of the phase, and the
        //  bracket of the factor that the solutions set
        struct capHistory
        {
            scalar G = 1;
            scalar P = 0;
            scalar lo = 0;
            scalar hi = 1 + SMALL;
            label solutions = 0;
        };

        //- Per well and phase, the cap factors' history in this step
        List<List<capHistory>> capHistories;

        //- Fractions and face fluxes of the phases
        List<scalarField> alpha;
        List<scalarField> F;
        List<FieldField<Field, scalar>> Fb;

        //- Per cell, the reference phase (the one that holds the most at
        //  the start of the sweep) and the phase whose saturation is the
        //  unknown of the turn, against the reference
        labelList reference;
        labelList unknown;

        //- The saturation of each cell's unknown phase
        scalarField sUnknown;

        //- Direction of the unknown per phase and cell: +1 for the phase
        //  solved, -1 for the reference, 0 for the others
        PtrList<volScalarField> e;


    transportStep
    (
        const phaseSystem& fluid,
        const List<UPtrList<const relativePermeabilityModel>>& kr,
        const List<UPtrList<const capillaryPressureModel>>& pcChain,
        const List<labelList>& pcWetting,
        const surfaceScalarField& dcS,
        List<scalarField>& Sm,
        const scalarField& deltaT,
        const UPtrList<wellConnections>& wells,
        List<List<scalarField>>& wellRates
    );

    //- The mass sources less the density sources of the wells whose
    //  rates the transport shares
    static List<scalarField> unsharedSources
    (
        const fvMesh& mesh,
        const List<scalarField>& Sm,
        const UPtrList<wellConnections>& wells
    );

    //- The phases' mobilities at a well's connections (with the well's
    //  factors), and their derivatives along the unknowns
    void wellMobilities
    (
        const wellConnections& w,
        List<scalarField>& L,
        List<scalarField>& dL
    ) const;

    //- Whether a well caps the rates of its phases
    bool capsRates() const;

    //- Set the factor of each capped phase's mobility at a well's
    //  connections (capFactors) for the next solution, from what the
    //  solutions so far took of it, so that the well takes its cap
    //  (wellConnections::maxRates); leak: what the current solution takes
    //  beyond a cap, relative to it. Whether a factor changed
    bool holdCaps(scalar& leak);

    //- The wells' shares of their rates at the current saturations
    void shareWellRates();

    //- Make the phase that holds the most the reference of each cell
    void chooseReference();

    //- Set the unknown of turn t (of n - 1) in each cell: the t-th phase
    //  but the reference, in list order
    void setTurn(const label t);

    //- Apply a Newton correction ds of the unknowns, limited
    void correct(const volScalarField& ds);

    //- Mobilities and offsets at the saturations s, on the cells and on
    //  the far side of the coupled patches
    void mobilities
    (
        const label celli,
        const scalarList& sc,
        const scalarList& muc,
        const scalarList& ec,
        scalarList& L,
        scalarList& dL,
        scalarList& offc,
        scalarList& doffc,
        const label facei,
        const label patchi
    ) const
    {
        // Face permeabilities of the rocks on the face
        for (label k = 0; k < n; ++k)
        {
            L[k] = 0;
            dL[k] = 0;
            for (label r = 0; r < nRocks; ++r)
            {
                const scalar wKf =
                    patchi < 0
                  ? wK[r]()[facei]
                  : wK[r]().boundaryField()[patchi][facei];

                if (celli >= 0)
                {
                    L[k] += wKf*lambda[k][r][celli];
                    dL[k] += wKf*dlambda[k][r][celli];
                }
                else
                {
                    L[k] += wKf*kr[k][r].kr(sc[k])/muc[k];
                    dL[k] += wKf*ec[k]*kr[k][r].dkrdS(sc[k])/muc[k];
                }
            }

            if (celli >= 0)
            {
                offc[k] = off[k][celli];
                doffc[k] = doff[k][celli];
            }
            else
            {
                offc[k] = 0;
                doffc[k] = 0;
                forAll(pcChain[k], pci)
                {
                    const label w = pcWetting[k][pci];
                    offc[k] -= pcChain[k][pci].pc(sc[w]);
                    doffc[k] -= ec[w]*pcChain[k][pci].dpcdS(sc[w]);
                }
            }
        }
    }

    //- Fluxes and fractions at the current saturations; with a matrix,
    //  also the Newton matrix and the residual of the turn's unknowns
    void evaluate(fvScalarMatrix* eqnPtr);
};


transportStep::transportStep
(
    const phaseSystem& fluid,
    const List<UPtrList<const relativePermeabilityModel>>& kr,
    const List<UPtrList<const capillaryPressureModel>>& pcChain,
    const List<labelList>& pcWetting,
    const surfaceScalarField& dcS,
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates
)
:
    fluid(fluid),
    mesh(fluid.mesh()),
    n(fluid.movingPhases().size()),
    nRocks(fluid.stationaryPhases().size()),
    kr(kr),
    pcChain(pcChain),
    pcWetting(pcWetting),
    deltaT(deltaT),
    Sm(Sm),
    wells(wells),
    wellRates(wellRates),
    rho(n),
    rhof(n),
    mu(n),
    Sm0(unsharedSources(fluid.mesh(), Sm, wells)),
    m0(n),
    Hg(n),
    wK(nRocks),
    dcS(dcS),
    fixesFlux(n),
    fixedFlux(n),
    s(n),
    lambda(n),
    dlambda(n),
    off(n, scalarField(mesh.nCells(), Zero)),
    doff(n, scalarField(mesh.nCells(), Zero)),
    div(n, scalarField(mesh.nCells(), Zero)),
    wellSm(n, scalarField(mesh.nCells(), Zero)),
    dWellAlpha(n, scalarField(mesh.nCells(), Zero)),
    capFactors(wells.size(), scalarList(n, scalar(1))),
    capHistories(wells.size(), List<capHistory>(n)),
    alpha(n, scalarField(mesh.nCells(), Zero)),
    F(n, scalarField(mesh.nInternalFaces(), Zero)),
    Fb(n),
    reference(mesh.nCells(), 0),
    unknown(mesh.nCells(), 0),
    sUnknown(mesh.nCells(), Zero),
    e(n)
{
    const UPtrList<phaseModel>& phases = fluid.movingPhases();
    const label nPatches = mesh.boundary().size();

    const bool gravity =
        mesh.foundObject<uniformDimensionedVectorField>("g");
    const volScalarField* buoyancyPtr =
        mesh.findObject<volScalarField>("buoyancy");

    tmp<surfaceScalarField> tgSf;
    if (gravity)
    {
        tgSf =
            mesh.lookupObject<uniformDimensionedVectorField>("g")
          & mesh.Sf();
    }

    forAll(phases, k)
    {
        const phaseModel& phase = phases[k];

        rho[k] = phase.thermo().rho();
        rhof.set(k, linearInterpolate(rho[k]()).ptr());
        mu[k] = phase.mu();

        // per volume of the cell now: a cell that the mesh motion changed
        // holds the mass of its old volume
        m0[k] =
            max(phase.oldTime().primitiveField(), scalar(0))
           *phase.thermo().rho()().oldTime().primitiveField()
           *oldVolumes(mesh)/mesh.V().field();

        if (gravity)
        {
            Hg.set
            (
                k,
                (
                    buoyancyPtr
                  ? linearInterpolate(*buoyancyPtr*rho[k]())*tgSf()
                  : rhof[k]*tgSf()
                ).ptr()
            );
        }
        else
        {
            Hg.set(k, new surfaceScalarField("Hg", 0*rhof[k]));
        }

        // The phase fluxes of the patches that fix the phase's velocity
        const volVectorField::Boundary& UBf = phase.U()().boundaryField();
        fixesFlux[k].setSize(nPatches, false);
        fixedFlux[k].setSize(nPatches);
        Fb[k].setSize(nPatches);
        forAll(mesh.boundary(), patchi)
        {
            const fvPatch& patch = mesh.boundary()[patchi];
            Fb[k].set(patchi, new scalarField(patch.size(), Zero));

            if (!UBf[patchi].coupled() && UBf[patchi].fixesValue())
            {
                fixesFlux[k][patchi] = true;
                fixedFlux[k][patchi] =
                    phase.boundaryField()[patchi]
                   *(patch.Sf() & UBf[patchi]);
            }
        }

        s.set
        (
            k,
            workField
            (
                mesh,
                IOobject::groupName("transportS", phase.name())
            ).ptr()
        );

        e.set
        (
            k,
            workField
            (
                mesh,
                IOobject::groupName("transportE", phase.name())
            ).ptr()
        );

        lambda[k].setSize(nRocks, scalarField(mesh.nCells()));
        dlambda[k].setSize(nRocks, scalarField(mesh.nCells()));
    }

    // The bends of the fractional flows, on a grid of saturations, with
    // the first rock's laws and the mean viscosities
    {
        const label N = 1000;
        scalarList muMean(n), f(N + 1);
        forAll(mu, k)
        {
            muMean[k] = gAverage(mu[k]().primitiveField());
        }
        bends.setSize(n, List<scalarList>(n));
        for (label u = 0; u < n && nRocks; ++u)
        {
            for (label r = 0; r < n; ++r)
            {
                if (r == u)
                {
                    continue;
                }
                forAll(f, j)
                {
                    const scalar S = scalar(j)/N;
                    const scalar lu = kr[u][0].kr(S)/muMean[u];
                    const scalar lr = kr[r][0].kr(1 - S)/muMean[r];
                    f[j] = lu + lr > 0 ? lu/(lu + lr) : 0;
                }
                DynamicList<scalar> b;
                scalar sign = 0;
                for (label j = 1; j < N; ++j)
                {
                    const scalar d2 = f[j + 1] - 2*f[j] + f[j - 1];
                    if (mag(d2) < 1e-12)
                    {
                        continue;
                    }
                    if (sign*d2 < 0)
                    {
                        b.append(scalar(j)/N);
                    }
                    sign = d2;
                }
                bends[u][r].transfer(b);
            }
        }
    }

    // The rates of the wells that do not share theirs are those of their
    // density sources
    forAll(wells, seti)
    {
        wellRates[seti].setSize(n);
        forAll(wellRates[seti], k)
        {
            wellRates[seti][k] = wells[seti].densityRates(k);
        }
    }

    // The rocks' face permeability normal to the faces, by their share of
    // the solid
    forAll(fluid.stationaryPhases(), rocki)
    {
        if (nRocks == 1)
        {
            wK[rocki] = fluid.faceNormalPermeability(rocki);
        }
        else
        {
            wK[rocki] =
                fluid.faceRockShare(rocki)*fluid.faceNormalPermeability(rocki);
        }
    }

    // Start from the current fractions
    const volScalarField& porosity = fluid.porosity();
    forAll(mesh.C(), celli)
    {
        scalar sum = 0;
        forAll(phases, k)
        {
            sum += max(phases[k][celli], scalar(0));
        }
        forAll(phases, k)
        {
            s[k][celli] =
                sum > SMALL*porosity[celli]
              ? max(phases[k][celli], scalar(0))/sum
              : scalar(1)/n;
        }
    }
    forAll(s, k)
    {
        s[k].correctBoundaryConditions();
    }
}


List<scalarField> transportStep::unsharedSources
(
    const fvMesh& mesh,
    const List<scalarField>& Sm,
    const UPtrList<wellConnections>& wells
)
{
    List<scalarField> S(Sm);
    const scalarField& V = mesh.V();

    for (const wellConnections& w : wells)
    {
        if (!w.shareByMobility())
        {
            continue;
        }

        forAll(w.cells(), i)
        {
            const label celli = w.cells()[i];
            forAll(S, k)
            {
                S[k][celli] -= w.densityRates(k)[i]/V[celli];
            }
        }
    }

    return S;
}


void transportStep::chooseReference()
{
    forAll(reference, celli)
    {
        label r = 0;
        for (label k = 1; k < n; ++k)
        {
            if (s[k][celli] > s[r][celli])
            {
                r = k;
            }
        }
        reference[celli] = r;
    }
}


void transportStep::setTurn(const label t)
{
    forAll(e, k)
    {
        e[k].primitiveFieldRef() = 0;
    }
    forAll(unknown, celli)
    {
        const label r = reference[celli];
        const label u = t < r ? t : t + 1;
        unknown[celli] = u;
        e[u][celli] = 1;
        e[r][celli] = -1;
    }
    forAll(e, k)
    {
        e[k].correctBoundaryConditions();
    }
}


void transportStep::correct(const volScalarField& ds)
{
    // Limited to the largest change of one iteration, to the saturations
    // of the unknown and the reference within [0, 1], and to the first
    // bend of their fractional flow on the way
    forAll(ds, celli)
    {
        const label u = unknown[celli], r = reference[celli];
        scalar& su = s[u][celli];
        scalar& sr = s[r][celli];
        const scalar dl =
            min(max(ds[celli], -maxSaturationChange), maxSaturationChange);
        scalar dc = min(max(dl, -su), sr);
        for (const scalar b : bends[u][r])
        {
            if ((su - b)*(su + dc - b) < 0)
            {
                dc = b - su;
            }
        }
        su += dc;
        sr -= dc;
    }
    forAll(s, k)
    {
        s[k].correctBoundaryConditions();
    }
}


void transportStep::wellMobilities
(
    const wellConnections& w,
    List<scalarField>& L,
    List<scalarField>& dL
) const
{
    const labelList& cells = w.cells();
    const List<scalarField>& WI = w.rockIndices();

    L.setSize(n);
    dL.setSize(n);
    for (label k = 0; k < n; ++k)
    {
        L[k].setSize(cells.size());
        dL[k].setSize(cells.size());
        forAll(cells, i)
        {
            const label celli = cells[i];
            scalar Lki = 0, dLki = 0;
            for (label r = 0; r < nRocks; ++r)
            {
                Lki += WI[r][i]*lambda[k][r][celli];
                dLki += WI[r][i]*dlambda[k][r][celli];
            }
            const scalar F = w.phaseFactors(k)[i];
            L[k][i] = F*Lki;
            dL[k][i] = F*dLki;
        }
    }
}


bool transportStep::capsRates() const
{
    for (const wellConnections& w : wells)
    {
        if (w.shareByMobility() && min(w.maxRates()) < VGREAT)
        {
            return true;
        }
    }
    return false;
}


bool transportStep::holdCaps(scalar& leak)
{
    bool changed = false;
    leak = 0;
    List<scalarField> L, dL;

    forAll(wells, seti)
    {
        const wellConnections& w = wells[seti];
        const List<scalar>& maxRates = w.maxRates();
        if (!w.shareByMobility() || min(maxRates) >= VGREAT)
        {
            continue;
        }

        const labelList& cells = w.cells();
        const scalarField& Q = w.volumeRates();
        scalarList& G = capFactors[seti];
        wellMobilities(w, L, dL);

        // What the well takes of phase j with its factor at Gj and the
        // others' at G, with the derivative in Gj; a connection where
        // nothing moves takes the fluid as it stands, whatever the factors
        const auto taken = [&]
        (
            const scalarList& G,
            const label j,
            const scalar Gj,
            scalar& dP
        )
        {
            vector2D P(Zero);
            forAll(cells, i)
            {
                const label celli = cells[i];
                const scalar q = -rho[j]()[celli]*Q[i];
                const scalar a = Gj*L[j][i];
                scalar b = 0;
                for (label k = 0; k < n; ++k)
                {
                    b += k != j ? G[k]*L[k][i] : scalar(0);
                }
                if (a + b > 0)
                {
                    P.x() += q*a/(a + b);
                    P.y() += q*L[j][i]*b/sqr(a + b);
                }
                else
                {
                    P.x() += q*(L[j][i] > 0 ? scalar(1) : s[j][celli]);
                }
            }
            reduce(P, sumOp<vector2D>());
            dP = P.y();
            return P.x();
        };

        // The factors of the current solution
        const scalarList G0(G);

        // Each capped phase's factor: at the current saturations, the
        // one that takes the cap; over the solutions that follow, a secant
        // on what the solutions took at their factors, within the bracket
        // they set
        for (label j = 0; j < n; ++j)
        {
            if (maxRates[j] >= VGREAT)
            {
                continue;
            }

            const scalar C = maxRates[j];
            capHistory& h = capHistories[seti][j];

            scalar dP = 0;
            const scalar P = taken(G0, j, G0[j], dP);
            leak = max(leak, (P - C)/C);
            if
            (
                mag(P - C) <= capSolutionTolerance*C
             || (G0[j] >= 1 && P <= C)
            )
            {
                continue;
            }
            (P > C ? h.hi : h.lo) = G0[j];

            // The factor that takes the cap at the current saturations;
            // where the phase alone moves no factor holds it, and the
            // total that the pressure gave it stands
            scalar Gs = G0[j];
            scalar dP0 = 0;
            if (taken(G, j, 0, dP0) < C)
            {
                scalar lo = 0, hi = 1, Gj = 1;
                scalar Pj = taken(G, j, Gj, dP);
                for (label iter = 0; iter < maxCapIterations; ++iter)
                {
                    (Pj > C ? hi : lo) = Gj;
                    if
                    (
                        mag(Pj - C) <= capTolerance*C
                     || hi - lo <= capTolerance*hi
                    )
                    {
                        break;
                    }
                    scalar next = dP > 0 ? Gj - (Pj - C)/dP : -1;
                    if (!(next > lo && next < hi))
                    {
                        next = 0.5*(lo + hi);
                    }
                    Gj = next;
                    Pj = taken(G, j, Gj, dP);
                }
                Gs = Pj > C && lo > 0 ? lo : Gj;
            }

            if (h.solutions > 0 && P != h.P)
            {
                const scalar secant =
                    G0[j] - (P - C)*(G0[j] - h.G)/(P - h.P);
                if (secant > h.lo && secant < h.hi)
                {
                    Gs = secant;
                }
            }
            if (!(Gs > h.lo && Gs < h.hi))
            {
                Gs = 0.5*(h.lo + h.hi);
            }

            // No lower than the least factor: the solutions stay near the
            // first, whose Newton iterations converged
            Gs = min(max(Gs, minCapFactor), scalar(1));

            h.G = G0[j];
            h.P = P;
            ++h.solutions;
            if (Gs != G0[j])
            {
                G[j] = Gs;
                changed = true;
            }
        }
    }

    return returnReduce(changed, orOp<bool>());
}


void transportStep::shareWellRates()
{
    const scalarField& V = mesh.V();

    forAll(wellSm, k)
    {
        wellSm[k] = 0;
        dWellAlpha[k] = 0;
    }

    scalarList Lc(n), dLc(n), sc(n), dsc(n), f(n), df(n);
    List<scalarField> L, dL;

    forAll(wells, seti)
    {
        const wellConnections& w = wells[seti];
        if (!w.shareByMobility())
        {
            continue;
        }

        const labelList& cells = w.cells();
        const scalarField& Q = w.volumeRates();
        const scalarList& G = capFactors[seti];
        wellMobilities(w, L, dL);

        forAll(cells, i)
        {
            const label celli = cells[i];

            for (label k = 0; k < n; ++k)
            {
                Lc[k] = G[k]*L[k][i];
                dLc[k] = G[k]*dL[k][i];
                sc[k] = s[k][celli];
                dsc[k] = e[k][celli];
            }

            wellConnections::share
            (
                n, Lc.cdata(), dLc.cdata(), sc.cdata(), f.data(), df.data(),
                dsc.cdata()
            );

            for (label k = 0; k < n; ++k)
            {
                const scalar q = rho[k]()[celli]*Q[i]*f[k];
                wellRates[seti][k][i] = q;
                wellSm[k][celli] += q/V[celli];
                dWellAlpha[k][celli] += deltaT[celli]*Q[i]*df[k]/V[celli];
            }
        }
    }
}


void transportStep::evaluate(fvScalarMatrix* eqnPtr)
{
    const labelUList& own = mesh.owner();
    const labelUList& nei = mesh.neighbour();
    const scalarField& V = mesh.V();
    const surfaceScalarField& phi = fluid.phi();

    // Mobilities and offsets in the cells
    forAll(s, k)
    {
        const scalarField& sk = s[k];
        const scalarField& muk = mu[k]();
        const scalarField& ek = e[k];
        for (label r = 0; r < nRocks; ++r)
        {
            const relativePermeabilityModel& law = kr[k][r];
            scalarField& lam = lambda[k][r];
            scalarField& dlam = dlambda[k][r];
            forAll(sk, celli)
            {
                if (ek[celli] == 0)
                {
                    lam[celli] = law.kr(sk[celli])/muk[celli];
                    dlam[celli] = 0;
                    continue;
                }
                scalar kr, dkr;
                law.kr(sk[celli], kr, dkr);
                lam[celli] = kr/muk[celli];
                dlam[celli] = ek[celli]*dkr/muk[celli];
            }
        }

        off[k] = 0;
        doff[k] = 0;
        forAll(pcChain[k], pci)
        {
            const capillaryPressureModel& pc = pcChain[k][pci];
            const scalarField& sw = s[pcWetting[k][pci]];
            const scalarField& ew = e[pcWetting[k][pci]];
            forAll(sw, celli)
            {
                off[k][celli] -= pc.pc(sw[celli]);
                if (ew[celli] != 0)
                {
                    doff[k][celli] -= ew[celli]*pc.dpcdS(sw[celli]);
                }
            }
        }
    }

    // The wells' shares of their total rates
    shareWellRates();

    // Net mass outflow of each phase, and the derivatives of each phase's
    // fraction, weighted as they enter the residual of phase i
    forAll(div, k)
    {
        div[k] = 0;
    }
    scalarField* diagPtr = eqnPtr ? &eqnPtr->diag() : nullptr;
    scalarField* upperPtr = eqnPtr ? &eqnPtr->upper() : nullptr;
    scalarField* lowerPtr = eqnPtr ? &eqnPtr->lower() : nullptr;

    scalarList Lo(n), Ln(n), dLo(n), dLn(n), offo(n), offn(n);
    scalarList doffo(n), doffn(n), Hf(n), Ff(n), dFo(n), dFn(n);
    scalarList sc(n), muc(n);

    const scalarList noValues(n, Zero);

    // Each phase's flux upstream of its own potential
    porousFaceFluxes faceFluxes(n);

    // Coefficient of a flux derivative in the residual of the unknown
    // phase u of a cell: (delta_ku - s_u) of the cell times the fraction's
    // derivative
    forAll(sUnknown, celli)
    {
        sUnknown[celli] = s[unknown[celli]][celli];
    }
    const label* uc = unknown.cdata();
    const scalar* suc = sUnknown.cdata();
    const auto weight = [uc, suc](const label k, const label celli)
    {
        return (k == uc[celli] ? 1 : 0) - suc[celli];
    };

    // The inner faces, on the fields' arrays: the mobilities of a phase on
    // a face are the rocks' face permeabilities times the cells' mobilities
    {
        List<const scalar*> wKf(nRocks), lam(n*nRocks), dlam(n*nRocks);
        List<const scalar*> offc(n), doffc(n), Hgf(n), rhofk(n), rhok(n);
        List<scalar*> Fk(n), divk(n);
        for (label r = 0; r < nRocks; ++r)
        {
            wKf[r] = wK[r]().primitiveField().cdata();
        }
        for (label k = 0; k < n; ++k)
        {
            for (label r = 0; r < nRocks; ++r)
            {
                lam[k*nRocks + r] = lambda[k][r].cdata();
                dlam[k*nRocks + r] = dlambda[k][r].cdata();
            }
            offc[k] = off[k].cdata();
            doffc[k] = doff[k].cdata();
            Hgf[k] = Hg[k].primitiveField().cdata();
            rhofk[k] = rhof[k].primitiveField().cdata();
            rhok[k] = rho[k]().primitiveField().cdata();
            Fk[k] = F[k].data();
            divk[k] = div[k].data();
        }
        const scalar* phif = phi.primitiveField().cdata();
        const scalar* dcSf = dcS.primitiveField().cdata();

        forAll(own, facei)
        {
            const label o = own[facei], nb = nei[facei];

            for (label k = 0; k < n; ++k)
            {
                scalar lo = 0, ln = 0, dlo = 0, dln = 0;
                for (label r = 0; r < nRocks; ++r)
                {
                    const scalar w = wKf[r][facei];
                    const label kr = k*nRocks + r;
                    lo += w*lam[kr][o];
                    ln += w*lam[kr][nb];
                    dlo += w*dlam[kr][o];
                    dln += w*dlam[kr][nb];
                }
                Lo[k] = lo;
                Ln[k] = ln;
                dLo[k] = dlo;
                dLn[k] = dln;
                offo[k] = offc[k][o];
                offn[k] = offc[k][nb];
                doffo[k] = doffc[k][o];
                doffn[k] = doffc[k][nb];
                Hf[k] = Hgf[k][facei];
            }

            faceFluxes
            (
                phif[facei], dcSf[facei], Hf.cdata(),
                Lo.cdata(), Ln.cdata(), dLo.cdata(), dLn.cdata(),
                offo.cdata(), offn.cdata(), doffo.cdata(), doffn.cdata(),
                Ff.data(), dFo.data(), dFn.data()
            );

            for (label k = 0; k < n; ++k)
            {
                Fk[k][facei] = Ff[k];
                const scalar G = rhofk[k][facei]*Ff[k];
                divk[k][o] += G;
                divk[k][nb] -= G;
            }

            if (eqnPtr)
            {
                scalarField& diag = *diagPtr;
                const scalar co = -deltaT[o]/V[o];
                const scalar cn = deltaT[nb]/V[nb];
                scalar& upper = (*upperPtr)[facei];
                scalar& lower = (*lowerPtr)[facei];
                for (label k = 0; k < n; ++k)
                {
                    const scalar gk = rhofk[k][facei];
                    const scalar wo = weight(k, o)*co*gk/rhok[k][o];
                    const scalar wn = weight(k, nb)*cn*gk/rhok[k][nb];
                    diag[o] += wo*dFo[k];
                    upper += wo*dFn[k];
                    diag[nb] += wn*dFn[k];
                    lower += wn*dFo[k];
                }
            }
        }
    }

    // Boundary faces
    forAll(mesh.boundary(), patchi)
    {
        const fvPatch& patch = mesh.boundary()[patchi];
        const labelUList& faceCells = patch.faceCells();
        const scalarField& phip = phi.boundaryField()[patchi];

        if (patch.coupled())
        {
            // Like inner faces, the far cell's values from across
            List<scalarField> sNb(n), muNb(n), eNb(n);
            forAll(s, k)
            {
                sNb[k] = s[k].boundaryField()[patchi].patchNeighbourField();
                muNb[k] =
                    mu[k]().boundaryField()[patchi].patchNeighbourField();
                eNb[k] = e[k].boundaryField()[patchi].patchNeighbourField();
            }
            scalarList ec(n);

            forAll(faceCells, facei)
            {
                const label o = faceCells[facei];

                mobilities
                (
                    o, noValues, noValues, noValues, Lo, dLo, offo, doffo,
                    facei, patchi
                );
                forAll(sc, k)
                {
                    sc[k] = sNb[k][facei];
                    muc[k] = muNb[k][facei];
                    ec[k] = eNb[k][facei];
                    Hf[k] = Hg[k].boundaryField()[patchi][facei];
                }
                mobilities
                (
                    -1, sc, muc, ec, Ln, dLn, offn, doffn, facei, patchi
                );

                faceFluxes
                (
                    phip[facei], dcS.boundaryField()[patchi][facei],
                    Hf.cdata(),
                    Lo.cdata(), Ln.cdata(), dLo.cdata(), dLn.cdata(),
                    offo.cdata(), offn.cdata(), doffo.cdata(), doffn.cdata(),
                    Ff.data(), dFo.data(), dFn.data()
                );

                for (label k = 0; k < n; ++k)
                {
                    Fb[k][patchi][facei] = Ff[k];
                    div[k][o] +=
                        rhof[k].boundaryField()[patchi][facei]*Ff[k];
                }

                if (eqnPtr)
                {
                    fvScalarMatrix& eqn = *eqnPtr;
                    const scalar co = -deltaT[o]/V[o];
                    for (label k = 0; k < n; ++k)
                    {
                        const scalar wo =
                            weight(k, o)*co
                           *rhof[k].boundaryField()[patchi][facei]
                           /rho[k]()[o];
                        eqn.diag()[o] += wo*dFo[k];

                        // The coupled coefficient enters with a minus
                        eqn.boundaryCoeffs()[patchi][facei] -= wo*dFn[k];
                    }
                }
            }
            continue;
        }

        // Fixed phase velocities give their fluxes; the rest of the total
        // boundary flux is shared by the mobilities upstream: of the cell
        // where it leaves, of the boundary fractions where it enters
        boolList free(n);
        label nFree = 0;
        forAll(free, k)
        {
            free[k] = !fixesFlux[k][patchi];
            nFree += free[k];
        }

        const scalarField sum
        (
            [&]()
            {
                scalarField alphab(patch.size(), Zero);
                forAll(s, k)
                {
                    alphab +=
                        max(fluid.movingPhases()[k].boundaryField()[patchi],
                            scalar(0));
                }
                return alphab;
            }()
        );

        forAll(faceCells, facei)
        {
            const label o = faceCells[facei];

            scalar qRest = phip[facei];
            for (label k = 0; k < n; ++k)
            {
                if (!free[k])
                {
                    Ff[k] = fixedFlux[k][patchi][facei];
                    qRest -= Ff[k];
                }
            }

            // Upstream mobilities of the free phases: of the cell where the
            // flux leaves, of the boundary fractions where it enters; where
            // none of them can move upstream, of the other side
            bool fromCell = qRest > 0;
            scalar LT = 0, dLT = 0;
            for (label side = 0; side < 2 && nFree && LT <= 0; ++side)
            {
                if (side == 1)
                {
                    if (qRest == 0)
                    {
                        break;
                    }
                    fromCell = !fromCell;
                }
                if (fromCell)
                {
                    mobilities
                    (
                        o, noValues, noValues, noValues, Lo, dLo, offo,
                        doffo, facei, patchi
                    );
                }
                else
                {
                    forAll(sc, k)
                    {
                        sc[k] =
                            sum[facei] > 0
                          ? max
                            (
                                fluid.movingPhases()[k]
                               .boundaryField()[patchi][facei],
                                scalar(0)
                            )/sum[facei]
                          : scalar(0);
                        muc[k] = mu[k]().boundaryField()[patchi][facei];
                    }
                    mobilities
                    (
                        -1, sc, muc, noValues, Lo, dLo, offo, doffo, facei,
                        patchi
                    );
                    dLo = 0;
                }
                LT = 0;
                dLT = 0;
                for (label k = 0; k < n; ++k)
                {
                    if (free[k])
                    {
                        LT += Lo[k];
                        dLT += dLo[k];
                    }
                }
            }

            for (label k = 0; k < n; ++k)
            {
                dFo[k] = 0;
                if (free[k])
                {
                    if (LT > 0 && qRest != 0)
                    {
                        const scalar f = Lo[k]/LT;
                        Ff[k] = f*qRest;
                        dFo[k] = (dLo[k] - f*dLT)/LT*qRest;
                    }
                    else
                    {
                        Ff[k] = 0;
                    }
                }

                Fb[k][patchi][facei] = Ff[k];
                div[k][o] += rhof[k].boundaryField()[patchi][facei]*Ff[k];
            }

            if (eqnPtr && fromCell)
            {
                fvScalarMatrix& eqn = *eqnPtr;
                const scalar co = -deltaT[o]/V[o];
                for (label k = 0; k < n; ++k)
                {
                    eqn.diag()[o] +=
                        weight(k, o)*co
                       *rhof[k].boundaryField()[patchi][facei]*dFo[k]
                       /rho[k]()[o];
                }
            }
        }
    }

    // The fractions from the mass balances, the wells' shares included. A
    // sink takes no more than the cell holds after its fluxes; the volume
    // it cannot take comes from the other phases that the source takes, so
    // that the cell gives the volume the pressure equation took out of it
    scalarList q(n), room(n);
    boolList emptied(n);
    forAll(V, celli)
    {
        const scalar dt = deltaT[celli];

        bool sink = false;
        for (label k = 0; k < n; ++k)
        {
            sink = sink || Sm0[k][celli] < 0;
        }
        if (!sink)
        {
            for (label k = 0; k < n; ++k)
            {
                Sm[k][celli] = Sm0[k][celli] + wellSm[k][celli];
                alpha[k][celli] =
                    (
                        m0[k][celli] - dt*div[k][celli]/V[celli]
                      + dt*Sm[k][celli]
                    )/rho[k]()[celli];
            }
            continue;
        }

        scalar missing = 0;
        for (label k = 0; k < n; ++k)
        {
            const scalar rhok = rho[k]()[celli];
            const scalar mk =
                max
                (
                    m0[k][celli]
                  - dt*(div[k][celli]/V[celli] - wellSm[k][celli]),
                    scalar(0)
                );
            q[k] = max(-Sm0[k][celli], scalar(0))/rhok;
            room[k] = mk/(rhok*dt) - q[k];
            emptied[k] = room[k] <= 0 && q[k] > 0;
            if (room[k] < 0)
            {
                missing -= room[k];
                q[k] += room[k];
                room[k] = 0;
            }
        }

        // Shared by the phases the source takes that have more to give,
        // by their rates
        if (missing > 0)
        {
            scalar W = 0;
            for (label k = 0; k < n; ++k)
            {
                W += room[k] > 0 ? q[k] : 0;
            }
            for (label k = 0; k < n && W > 0; ++k)
            {
                if (room[k] > 0)
                {
                    q[k] += min(missing*q[k]/W, room[k]);
                }
            }
        }

        for (label k = 0; k < n; ++k)
        {
            const scalar rhok = rho[k]()[celli];
            Sm[k][celli] =
                (Sm0[k][celli] < 0 ? -q[k]*rhok : Sm0[k][celli])
              + wellSm[k][celli];

            alpha[k][celli] =
                emptied[k]
              ? 0
              : (
                    m0[k][celli] - dt*div[k][celli]/V[celli]
                  + dt*Sm[k][celli]
                )/rhok;
        }
    }

    if (eqnPtr)
    {
        fvScalarMatrix& eqn = *eqnPtr;
        scalarField& R = eqn.source();
        forAll(R, celli)
        {
            scalar sum = 0;
            for (label k = 0; k < n; ++k)
            {
                sum += alpha[k][celli];
            }
            eqn.diag()[celli] -= sum;

            // The wells' shares
            for (label k = 0; k < n; ++k)
            {
                eqn.diag()[celli] += weight(k, celli)*dWellAlpha[k][celli];
            }

            // J ds = -R, with the source on the right-hand side
            const label u = unknown[celli];
            R[celli] = -(alpha[u][celli] - s[u][celli]*sum);
        }
    }
}

} // End namespace Foam


// * * * * * * * * * * * * * * * * Constructors  * * * * * * * * * * * * * * //

Foam::porousTransport::porousTransport(const phaseSystem& fluid)
:
    fluid_(fluid),
    kr_(fluid.movingPhases().size()),
    pcChain_(fluid.movingPhases().size()),
    pcWetting_(fluid.movingPhases().size()),
    converged_(true),
    nIterations_(0),
    failure_()
{
    const UPtrList<phaseModel>& phases = fluid.movingPhases();
    const UPtrList<phaseModel>& rocks = fluid.stationaryPhases();

    // Moving index of each phase
    labelList movingIndex(fluid.phases().size(), -1);
    forAll(phases, k)
    {
        movingIndex[phases[k].index()] = k;
    }

    forAll(phases, k)
    {
        kr_[k].setSize(rocks.size());
        forAll(rocks, r)
        {
            kr_[k].set
            (
                r,
                &fluid.lookupSubModel<porousModel>
                (
                    orderedPhasePair(phases[k], rocks[r])
                ).relativePermeability()
            );
        }

        // Down the chain of non-wetting partners (the phase system has
        // checked that it ends)
        const phaseModel* phase = &phases[k];
        bool wetting = true;
        while (wetting)
        {
            wetting = false;
            forAllConstIters(fluid.capillaryPressureModels(), iter)
            {
                const capillaryPressureModel& pc = iter()();
                if (&pc.pair().phase1() == phase)
                {
                    pcChain_[k].append(&pc);
                    pcWetting_[k].append(movingIndex[phase->index()]);
                    phase = &pc.pair().phase2();
                    wetting = true;
                    break;
                }
            }
        }
    }
}


// * * * * * * * * * * * * * * * Member Functions  * * * * * * * * * * * * * //

void Foam::porousTransport::movePoints()
{
    dcS_.clear();
}


void Foam::porousTransport::solve
(
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates
)
{
    const fvMesh& mesh = fluid_.mesh();
    UPtrList<phaseModel>& phases =
        const_cast<phaseSystem&>(fluid_).movingPhases();
    const label n = phases.size();

    transportStep step
    (
        fluid_, kr_, pcChain_, pcWetting_, dcS(), Sm, deltaT, wells, wellRates
    );

    const dictionary controls(newtonSolverControls());

    // The correction of the unknown saturation; no boundary condition of
    // its own beyond the coupling of the patches
    const tmp<volScalarField> tds(workField(mesh, "transportDs"));
    volScalarField& ds = tds.ref();

    // Newton iterations. In each sweep every cell takes the phase that
    // holds the most as its reference, and the other phases take turns
    // against it, so that neither the order of the phases nor a phase that
    // is absent holds a correction back. They have converged when a sweep
    // finds every residual below what a correction of the saturation
    // tolerance would remove (the residual over the Newton diagonal): the
    // fractions and fluxes of that sweep are those of the final saturations
    converged_ = false;
    nIterations_ = 0;
    failure_.clear();
    // A well's cap is held by the factors of its phases' mobilities, found
    // over solutions from the step's start (holdCaps); the one that takes
    // least beyond the caps is kept
    const bool capsRates = step.capsRates();
    label capPasses = 0;
    label passStart = 0;
    scalar bestLeak = VGREAT;
    scalar lastLeak = VGREAT;
    List<scalarField> startSolution(capsRates ? n : 0);
    List<scalarField> bestSolution(capsRates ? n : 0);
    List<scalarList> bestFactors;
    forAll(startSolution, k)
    {
        startSolution[k] = step.s[k].primitiveField();
    }
    const auto restore = [&step](const List<scalarField>& solution)
    {
        forAll(solution, k)
        {
            step.s[k].primitiveFieldRef() = solution[k];
            step.s[k].correctBoundaryConditions();
        }
    };

    // The Newton matrix of the unknown saturations, reused
    fvScalarMatrix eqn(ds, dimless);

    while (!converged_ && failure_.empty())
    {
        converged_ = true;
        step.chooseReference();

        for (label turn = 0; turn < n - 1; ++turn)
        {
            step.setTurn(turn);
            clear(eqn);
            step.evaluate(&eqn);

            // The largest correction a residual asks for; a diagonal that
            // is zero or not a number has no correction (a cell emptied of
            // its fluid, or a step far beyond what the transport can take)
            scalar residual = 0;
            label worst = -1;
            label singular = -1;
            forAll(eqn.source(), celli)
            {
                const scalar d = eqn.diag()[celli];
                const scalar r = eqn.source()[celli];
                if (!std::isfinite(d) || !std::isfinite(r) || d == 0)
                {
                    singular = celli;
                    break;
                }

                const scalar c = mag(r)/mag(d);
                if (c > residual)
                {
                    residual = c;
                    worst = celli;
                }
            }

            if (returnReduce(singular >= 0, orOp<bool>()))
            {
                converged_ = false;
                failure_ =
                    "the Newton matrix of the phase transport has a zero or"
                    " non-finite diagonal at the cell at "
                  + cellPosition(singular, 1);
                break;
            }

            const scalar maxResidual = returnReduce(residual, maxOp<scalar>());
            if (maxResidual < saturationTolerance)
            {
                continue;
            }

            // Out of iterations: the fractions and fluxes are those of the
            // last saturations
            converged_ = false;
            if (nIterations_ - passStart == maxNewtonIterations)
            {
                failure_ =
                    "the phase transport did not converge in "
                  + Foam::name(maxNewtonIterations)
                  + " Newton iterations (a saturation correction of "
                  + Foam::name(maxResidual) + " left at the cell at "
                  + cellPosition(worst, residual == maxResidual) + ")";
                break;
            }

            ds.primitiveFieldRef() = 0;
            ds.correctBoundaryConditions();
            lduMatrix::solver::New
            (
                ds.name(),
                eqn,
                eqn.boundaryCoeffs(),
                eqn.internalCoeffs(),
                ds.boundaryField().scalarInterfaces(),
                controls
            )->solve(ds.primitiveFieldRef(), eqn.source());

            step.correct(ds);
        }

        if
        (
            !converged_
         && failure_.empty()
         && nIterations_++ - passStart == maxNewtonIterations
        )
        {
            break;
        }

        // Converged at the wells' factors: a well whose capped phase the
        // end of the step takes beyond its cap is given new factors, and
        // the step solved again
        if (converged_ && capsRates)
        {
            scalar leak = 0;
            const List<scalarList> factors(step.capFactors);
            const bool changed = step.holdCaps(leak);
            if (leak < bestLeak)
            {
                bestLeak = leak;
                bestFactors = factors;
                forAll(bestSolution, k)
                {
                    bestSolution[k] = step.s[k].primitiveField();
                }
            }

            // Solutions that from the third on do not halve what the last
            // took beyond the caps approach what cannot be taken: the best
            // so far stands
            const bool approaching = capPasses < 2 || leak < 0.5*lastLeak;
            lastLeak = leak;

            if
            (
                changed
             && approaching
             && leak > capSolutionTolerance
             && capPasses < maxCapPasses
            )
            {
                // Solved again from the step's start at the new factors, so
                // that every solution follows the same path
                ++capPasses;
                converged_ = false;
                passStart = nIterations_;
                restore(startSolution);
            }
            else if (bestLeak < leak)
            {
                restore(bestSolution);
                step.capFactors = bestFactors;
                step.evaluate(nullptr);
            }
            else
            {
                // The current solution stands, with its factors
                step.capFactors = factors;
            }
        }
        else if (!converged_ && !failure_.empty() && capPasses > 0)
        {
            // At the new factors the transport failed: the solution that
            // took least beyond the caps stands, and the next pressure
            // solution corrects the well's rates
            restore(bestSolution);
            step.capFactors = bestFactors;
            step.evaluate(nullptr);
            failure_.clear();
            converged_ = true;
        }
    }

    // A cell that the step would leave without fluid
    if (converged_)
    {
        label emptied = -1;
        forAll(mesh.V(), celli)
        {
            scalar sum = 0;
            for (label k = 0; k < n; ++k)
            {
                sum += step.alpha[k][celli];
            }
            if (!(sum > 0))
            {
                emptied = celli;
                break;
            }
        }

        if (returnReduce(emptied >= 0, orOp<bool>()))
        {
            converged_ = false;
            failure_ =
                "the phase transport would empty the cell at "
              + cellPosition(emptied, 1) + " of its fluid";
        }
    }

    // A transport that failed leaves the fractions as they were: the step
    // is repeated or the run stops
    if (!converged_)
    {
        if (failure_.empty())
        {
            failure_ = "the phase transport did not converge";
        }
        return;
    }

    forAll(phases, k)
    {
        phaseModel& phase = phases[k];
        volScalarField& alpha = phase;
        alpha.primitiveFieldRef() = step.alpha[k];
        alpha.correctBoundaryConditions();

        surfaceScalarField& alphaPhi = phase.alphaPhiRef();
        surfaceScalarField& alphaRhoPhi = phase.alphaRhoPhiRef();
        alphaPhi.primitiveFieldRef() = step.F[k];
        alphaRhoPhi.primitiveFieldRef() =
            step.rhof[k].primitiveField()*step.F[k];

        forAll(mesh.boundary(), patchi)
        {
            alphaPhi.boundaryFieldRef()[patchi] == step.Fb[k][patchi];
            alphaRhoPhi.boundaryFieldRef()[patchi] ==
                step.rhof[k].boundaryField()[patchi]*step.Fb[k][patchi];
        }
    }
}


void Foam::porousTransport::linearise
(
    List<scalarField>& Sm,
    const scalarField& deltaT,
    const UPtrList<wellConnections>& wells,
    List<List<scalarField>>& wellRates,
    const List<scalarField>& s,
    const label turn,
    fvScalarMatrix& eqn
)
{
    transportStep step
    (
        fluid_, kr_, pcChain_, pcWetting_, dcS(), Sm, deltaT, wells, wellRates
    );
    forAll(s, k)
    {
        step.s[k].primitiveFieldRef() = s[k];
        step.s[k].correctBoundaryConditions();
    }
    step.chooseReference();
    step.setTurn(turn);
    clear(eqn);
    step.evaluate(&eqn);
}


const Foam::surfaceScalarField& Foam::porousTransport::dcS()
{
    // The coefficient of the face difference of the capillary pressures
    // depends on the mesh alone
    if (!dcS_.valid())
    {
        const fvMesh& mesh = fluid_.mesh();
        dcS_.reset
        (
            new surfaceScalarField
            (
                "dcS",
                mesh.nonOrthDeltaCoeffs()*mesh.magSf()
            )
        );
    }
    return dcS_();
}


void Foam::porousTransport::clear(fvScalarMatrix& eqn)
{
    eqn.diag() = 0;
    eqn.upper() = 0;
    eqn.lower() = 0;
    eqn.source() = 0;
    forAll(eqn.boundaryCoeffs(), patchi)
    {
        eqn.boundaryCoeffs()[patchi] = 0;
        eqn.internalCoeffs()[patchi] = 0;
    }
}


Foam::string Foam::porousTransport::cellPosition
(
    const label celli,
    const bool here
) const
{
    // The cell of the processor that has it, or of the lowest that does
    const fvMesh& mesh = fluid_.mesh();
    const bool has = here && celli >= 0;
    const label proc =
        returnReduce(has ? Pstream::myProcNo() : Pstream::nProcs(), minOp<label>());
    const vector C =
        returnReduce
        (
            Pstream::myProcNo() == proc ? mesh.C()[celli] : vector::min,
            maxOp<vector>()
        );

    OStringStream os;
    os  << C;
    if (!Pstream::parRun())
    {
        os  << " (cell " << celli << ")";
    }
    return os.str();
}


// ************************************************************************* //
