# SPDX-License-Identifier: GPL-3.0-or-later
#
# What the benchmarks read from their runs: the wall time and peak memory
# of /usr/bin/time -v, flow's summary tables, the water-cut series'
# breakthrough, values and largest change in a step, and the gas
# breakthrough of a producer's rates.

import re


def timeLog(path):
    """Wall time (s) and peak memory (MB) of a /usr/bin/time -v log"""
    text = open(path).read()
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)",
                     text).group(1)
    t = 0.0
    for part in wall.split(":"):
        t = 60*t + float(part)
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)",
                        text).group(1))/1024
    return t, rss


def processorTime(path):
    """User and system time (s) of a /usr/bin/time -v log: on a shared
    machine a steadier measure of the work than the wall time"""
    text = open(path).read()
    return sum(float(re.search(r"%s time \(seconds\): (\S+)" % kind,
                               text).group(1))
               for kind in ("User", "System"))


def rsm(path):
    """flow's summary (RSM) as {(vector, well): [(days, value)]}: pages of
    columns 13 characters wide, the vectors, units and wells on the three
    lines from TIME on"""
    series = {}
    lines = open(path).read().splitlines()

    def cells(line, n):
        return [line[1 + 13*i:1 + 13*(i + 1)].strip() for i in range(n)]

    i = 0
    while i < len(lines):
        if not lines[i].startswith(" TIME"):
            i += 1
            continue
        names = lines[i].split()
        wells = cells(lines[i + 2], len(names))
        keys = list(zip(names, wells))
        i += 5
        while i < len(lines) and lines[i].strip() \
                and not lines[i].startswith("1"):
            words = lines[i].split()
            if len(words) == len(keys):
                t = float(words[0])
                for key, word in zip(keys[1:], words[1:]):
                    series.setdefault(key, []).append((t, float(word)))
            i += 1
    return series


def at(series, t):
    """Value of a series at time t, linear between its points"""
    for (t0, w0), (t1, w1) in zip(series, series[1:]):
        if t0 <= t <= t1:
            return w0 + (w1 - w0)*(t - t0)/(t1 - t0)
    return series[-1][1]


def breakthrough(series, level=0.1):
    """Time at which a water cut first reaches the level"""
    for (t0, w0), (t1, w1) in zip(series, series[1:]):
        if t0 > 1 and w0 < level <= w1:
            return t0 + (level - w0)*(t1 - t0)/(w1 - w0)
    return float("nan")


# The gas breakthrough: the gas first makes this share of the producer's
# volume rate at surface conditions
gasShare = 0.01


def gasBreakthrough(rates):
    """Time at which the gas first makes gasShare of a producer's rates
    [(t, water, oil, gas)] (surface volumes)"""
    return breakthrough([(t, g/(w + o + g) if w + o + g > 0 else 0)
                         for t, w, o, g in rates], gasShare)


def jump(series):
    """Largest change of a series in one step"""
    return max(abs(b[1] - a[1]) for a, b in zip(series, series[1:])
               if a[0] > 1)


def meanDifference(series, reference, days):
    """Mean |series - reference| over [0, days], on the reference's times"""
    points = [t for t, _ in reference if t <= days]
    return sum(abs(at(series, t) - at(reference, t)) for t in points) \
        / len(points)
