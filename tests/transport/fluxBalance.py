#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The largest miss of a cell's mass balance over the written steps of a
# section of bench/makeGasFlood (constant densities, every step written):
# per phase, cell and step, |rho (alpha1 - alpha0) V + dt (net outflow of
# alphaRhoPhi)| over the cell's pore mass of the phase, the cells of the
# wells (the first and the last) left out. Prints "miss <value> steps <n>".
#
#     fluxBalance.py <caseDir>

import os
import re
import sys

case = sys.argv[1]


def values(path):
    """The internal values of an ascii field or mesh list"""
    text = open(path).read()
    body = text[text.index("}") + 1:]
    field = re.search(r"internalField\s+nonuniform\s+List<\w+>\s*(\d+)\s*\(",
                      body)
    if field:
        start = field.end()
    else:
        start = re.search(r"\n(\d+)\s*\(", body).end()
    return [float(v) for v in body[start:body.index(")", start)].split()]


def entry(path, key):
    return re.search(r"\b%s\s+([^;]+);" % key,
                     open(os.path.join(case, path)).read()).group(1).strip()


phases = [p for p in entry("constant/phaseProperties", "phases")
          .strip("()").split() if p != "rock"]
rho = dict((p, float(entry("constant/thermophysicalProperties." + p, "rho")))
           for p in phases)
owner = [int(v) for v in values(os.path.join(case, "constant/polyMesh/owner"))]
neighbour = [int(v) for v in
             values(os.path.join(case, "constant/polyMesh/neighbour"))]
blocks = re.search(r"\((\d+) 1 (\d+)\)",
                   open(os.path.join(case, "system/blockMeshDict")).read())
nCells = int(blocks.group(1))*int(blocks.group(2))
vertices = re.findall(r"\(([-\d.e+]+) ([-\d.e+]+) ([-\d.e+]+)\)",
                      open(os.path.join(case, "system/blockMeshDict")).read())
Lx, Ly, Lz = (float(v) for v in vertices[6])
V = Lx*Ly*Lz/nCells
porosity = 0.2

times = sorted((d for d in os.listdir(case) if re.match(r"^[0-9.e+-]+$", d)),
               key=float)


def alpha(time, phase):
    path = os.path.join(case, time, "alpha." + phase)
    text = open(path).read()
    if "nonuniform" in text:
        return values(path)
    return [float(re.search(r"internalField\s+uniform\s+(\S+);", text)
                  .group(1))]*nCells


miss = 0.0
for t0, t1 in zip(times, times[1:]):
    dt = float(t1) - float(t0)
    for p in phases:
        a0, a1 = alpha(t0, p), alpha(t1, p)
        flux = values(os.path.join(case, t1, "alphaRhoPhi." + p))
        out = [0.0]*nCells
        for f, F in enumerate(flux):
            out[owner[f]] += F
            out[neighbour[f]] -= F
        for c in range(1, nCells - 1):
            m = rho[p]*(a1[c] - a0[c])*V + dt*out[c]
            miss = max(miss, abs(m)/(rho[p]*porosity*V))
print("miss %.3g steps %d" % (miss, len(times) - 1))
