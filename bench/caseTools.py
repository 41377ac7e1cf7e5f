# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the gas benchmarks' case generators share: the writing of a
# zavronFoam case's dictionaries and fields, the explicit solver settings,
# Peaceman's well index, Corey and Brooks-Corey laws, and the pieces of a
# deck for the fully implicit simulator flow (METRIC units) of the same
# case.

import math
import os

mD = 9.869233e-16           # m2
g = 9.81                    # m/s2
RR = 8314.472475          # J/(kmol K), OpenFOAM's universal gas constant


class foamCase:
    """Writes the dictionaries and fields of a case directory"""

    def __init__(self, case):
        self.case = case

    def write(self, path, body, cls="dictionary"):
        full = os.path.join(self.case, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write("FoamFile { version 2.0; format ascii; class %s;"
                    " object %s; }\n" % (cls, os.path.basename(path)))
            f.write(body)

    def field(self, name, cls, dims, internal, boundary):
        self.write("0/" + name, "dimensions %s;\ninternalField %s;\n"
                   "boundaryField\n{\n%s}\n" % (dims, internal, boundary),
                   cls)


def nonuniform(values, cls="scalar"):
    """A nonuniform internal field of scalars (or of vector strings)"""
    return "nonuniform List<%s> %d (%s)" % (
        cls, len(values),
        " ".join(v if isinstance(v, str) else "%.10g" % v for v in values))


def solverSettings(nOuter, maxDeltaAlpha, maxCo, phiTolerance=0):
    """The PIMPLE dictionary with every switch that zavronFoam acts on
    written out, and the phases' time-step control, so that a change of a
    default leaves the benchmark's settings as they are; a positive
    phiTolerance ends the outer correctors once the total flux holds"""
    control = "outerCorrectorResidualControl" \
        " { phi { tolerance %.10g; relTol 0; } }" % phiTolerance \
        if phiTolerance > 0 else ""
    pimple = """PIMPLE
{
    nOuterCorrectors %d; nCorrectors 1; nNonOrthogonalCorrectors 0;
    nEnergyCorrectors 1; fluidStaticInitialisation no; flow yes;
    models yes; thermophysics yes; moveMeshOuterCorrectors no;
    faceMomentum no;
    %s
}
""" % (nOuter, control)
    control = "timeStepControl { maxDeltaAlpha %.10g; maxCo %.10g; }\n" \
        % (maxDeltaAlpha, maxCo)
    return pimple, control


def peaceman(kx, ky, dx, dy, h, rw, skin=0.0):
    """Peaceman's well index (m3) of a cell for a well along z, as
    zavronFoam's wells compute it"""
    re = 0.28*math.sqrt(math.sqrt(ky/kx)*dx*dx + math.sqrt(kx/ky)*dy*dy) \
        / ((ky/kx)**0.25 + (kx/ky)**0.25)
    return 2*math.pi*math.sqrt(kx*ky)*h/(math.log(re/rw) + skin)


def connectionFactor(wi):
    """A well index (m3) as flow's connection factor in METRIC units
    (cP m3/day/bar): q = CF kr/mu dp"""
    return wi*86400*1e5/1e-3


def corey(S, Smin, Smax, n=2, krMax=1.0):
    Se = min(max((S - Smin)/(Smax - Smin), 0.0), 1.0)
    return krMax*Se**n


def brooksCoreyPc(S, pd, lam, Smin, Smax=1.0, pcMax=None):
    """Capillary pressure (Pa) pd Se^(-1/lambda), at most pcMax (default
    100 pd, as zavronFoam's)"""
    pcMax = 100*pd if pcMax is None else pcMax
    Se = min(max((S - Smin)/(Smax - Smin), 0.0), 1.0)
    return pcMax if Se <= 0 else min(pd*Se**(-1/lam), pcMax)


def brooksCoreyS(pc, pd, lam, Smin, Smax=1.0):
    """The wetting saturation at a capillary pressure (Pa): 1 below pd"""
    if pc <= pd:
        return Smax
    return Smin + (Smax - Smin)*(pd/pc)**lam


def saturations(lo, hi, kinks=(), n=100):
    """Table saturations from lo to hi: n even intervals, refined towards
    lo (where capillary pressures rise steeply), with the laws' kinks"""
    points = set(round(lo + (hi - lo)*i/n, 12) for i in range(n + 1))
    points |= set(round(lo + (hi - lo)*(i/20.0)**3, 12) for i in range(20))
    points |= set(k for k in kinks if lo < k < hi)
    return sorted(points)


def table(keyword, rows, fmt="%.6g"):
    return "%s\n%s /\n" % (keyword, "\n".join(
        " ".join(fmt % x for x in row) for row in rows))


def deckColumn(values, perLine=10):
    """Values of a deck array, ten a line"""
    return "\n".join(" ".join("%.10g" % x for x in values[a:a + perLine])
                     for a in range(0, len(values), perLine))


def deckPVT(phases, rho, mu, gasB=None):
    """PVT keywords for dead oil and dry gas of nearly constant volume
    factor 1 (flow needs some compressibility), or the gas's own volume
    factors gasB [(p bar, Bg)]; water of compressibility 1e-8 per bar"""
    text = ""
    if "water" in phases:
        text += "-- Pref Bw cw muw viscosibility\nPVTW\n" \
            "200 1.0 1e-8 %g 0 /\n" % (mu["water"]*1e3)
    text += "-- P Bo muo: nearly incompressible dead oil\nPVDO\n" \
        "100 1.0000001 %g\n400 0.9999999 %g /\n" \
        % (mu["oil"]*1e3, mu["oil"]*1e3)
    if "gas" in phases:
        rows = gasB or [(100, 1.0000001), (400, 0.9999999)]
        text += "-- P Bg mug: dry gas\nPVDG\n%s /\n" % "\n".join(
            "%g %.10g %g" % (p, B, mu["gas"]*1e3) for p, B in rows)
    text += "-- surface densities: oil water gas\nDENSITY\n%g %g %g /\n" % (
        rho["oil"], rho.get("water", 1000), rho.get("gas", 1))
    return text


def deckSummary(producer, injector):
    return """SUMMARY
WOPR
%(p)s /
WWPR
%(p)s /
WGPR
%(p)s /
WBHP
%(p)s /
WWIR
%(i)s /
WGIR
%(i)s /
FOPT
FWPT
FGPT
FOIP
FWIP
FGIP
RUNSUM
SEPARATE
""" % dict(p=producer, i=injector)
