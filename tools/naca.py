#!/usr/bin/env python3
"""Writes a NACA 4- or 5-digit section as an airfoil file of the "dat" layout.

The file holds one header line, then one "x y" pair per line in fractions of the chord, from the
trailing edge over the upper surface to the leading edge at exactly (0, 0) and back along the lower
surface to the trailing edge. By default the thickness is laid off square to the chord (not to the
camber line), so both surfaces share their chord stations, x falls monotonically along the upper
surface and rises along the lower one, and the trailing edge closes at (1, 0).

With --square-to camber the section is drawn the standard way, the thickness laid off square to the
camber line: on a cambered section the upper surface then runs ahead of the leading-edge point
(x < 0) near the nose, as on the sections designers use, before it turns back to (0, 0). Its
lower surface is sampled at the chord positions of the default construction, so the inlet ends
still fall on contour points and sections of one wing keep equal point counts.

Extra lower-surface stations (--stations 2,9, in % of chord) put contour points exactly on the
air-inlet ends of the design file, so every rib of a wing splits its contour at the same points.
Sections written with the same --points and --stations have the same point count.

    tools/naca.py 3415 --points 40 --stations 2,9 > examples/ds-40/ds40-mid.dat
    tools/naca.py 23016 --points 40 --stations 2.5,8.5 --square-to camber > examples/ds-full/dsf-root.dat
"""

import argparse
import math
import sys


def thickness(x, t):
    # Closed trailing edge: the last coefficient is -0.1036 instead of -0.1015.
    return 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2
                    + 0.2843 * x**3 - 0.1036 * x**4)


def camber4(x, m, p):
    if m == 0 or p == 0:
        return 0.0
    if x < p:
        return m / p**2 * (2 * p * x - x * x)
    return m / (1 - p)**2 * ((1 - 2 * p) + 2 * p * x - x * x)


# Standard (non-reflexed) 5-digit mean lines: position code -> (p, m, k1).
MEAN5 = {1: (0.05, 0.0580, 361.40), 2: (0.10, 0.1260, 51.640), 3: (0.15, 0.2025, 15.957),
         4: (0.20, 0.2900, 6.643), 5: (0.25, 0.3910, 3.230)}


def camber5(x, cl_design, pos):
    p, m, k1 = MEAN5[pos]
    scale = cl_design / 0.3
    if x < m:
        return scale * k1 / 6 * (x**3 - 3 * m * x * x + m * m * (3 - m) * x)
    return scale * k1 * m**3 / 6 * (1 - x)


def slope4(x, m, p):
    if m == 0 or p == 0:
        return 0.0
    if x < p:
        return 2 * m / p**2 * (p - x)
    return 2 * m / (1 - p)**2 * (p - x)


def slope5(x, cl_design, pos):
    p, m, k1 = MEAN5[pos]
    scale = cl_design / 0.3
    if x < m:
        return scale * k1 / 6 * (3 * x * x - 6 * m * x + m * m * (3 - m))
    return -scale * k1 * m**3 / 6


def section(code):
    """The camber line, its slope and the thickness ratio of a NACA code."""
    if len(code) == 4:
        m, p, t = int(code[0]) / 100, int(code[1]) / 10, int(code[2:]) / 100
        return (lambda x: camber4(x, m, p)), (lambda x: slope4(x, m, p)), t
    if len(code) == 5:
        cl_design = int(code[0]) * 0.15
        pos, reflex, t = int(code[1]), int(code[2]), int(code[3:]) / 100
        if reflex != 0 or pos not in MEAN5:
            sys.exit("naca.py: only the standard 5-digit mean lines 210..250 are known")
        return (lambda x: camber5(x, cl_design, pos)), (lambda x: slope5(x, cl_design, pos)), t
    sys.exit("naca.py: a NACA code has 4 or 5 digits")


def lower_stations(n, stations):
    """The chord positions of the lower-surface points: n cosine stations and the extra ones."""
    lower = [0.5 * (1 - math.cos(math.pi * k / n)) for k in range(1, n + 1)]
    for s in stations:
        x = s / 100
        # A station close to a cosine station replaces it, so no two points crowd together.
        near = min(range(len(lower)), key=lambda k: abs(lower[k] - x))
        if abs(lower[near] - x) < 0.25 * (lower[min(near + 1, n - 1)] - lower[max(near - 1, 0)]):
            lower[near] = x
        else:
            lower.append(x)
    return sorted(set(lower))


def surface_point(x, sign, camber, slope, t):
    """The point of the upper (sign +1) or lower (sign -1) surface at chord station x of the camber
    line, the thickness laid off square to the camber line."""
    theta = math.atan(slope(x))
    yt = thickness(x, t)
    return x - sign * yt * math.sin(theta), camber(x) + sign * yt * math.cos(theta)


def camber_station(x, camber, slope, t):
    """The camber-line station whose lower-surface point lies at chord position x."""
    lo, hi = 0.0, 1.0
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if surface_point(mid, -1, camber, slope, t)[0] < x:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def write(code, points, stations, out, square_to_camber=False):
    camber, slope, t = section(code)
    n = points
    upper = [0.5 * (1 + math.cos(math.pi * k / n)) for k in range(n + 1)]   # 1 .. 0
    out.write(f"NACA {code}\n")
    for x in upper:
        if x in (0.0, 1.0):
            px, py = x, 0.0
        elif square_to_camber:
            px, py = surface_point(x, +1, camber, slope, t)
        else:
            px, py = x, camber(x) + thickness(x, t)
        out.write(f"{px:.6f} {py:.6f}\n")
    # Both constructions sample the lower surface at the same chord positions, so sections
    # written with the same --points and --stations still split alike at the inlet.
    for x in lower_stations(n, stations):
        if x == 1.0:
            y = 0.0
        elif square_to_camber:
            y = surface_point(camber_station(x, camber, slope, t), -1, camber, slope, t)[1]
        else:
            y = camber(x) - thickness(x, t)
        out.write(f"{x:.6f} {y:.6f}\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("code", help="4 or 5 digits, e.g. 2415 or 23015")
    ap.add_argument("--points", type=int, default=40, help="intervals per surface (default 40)")
    ap.add_argument("--stations", default="", help="extra lower-surface stations, % of chord")
    ap.add_argument("--square-to", choices=("chord", "camber"), default="chord",
                    help="lay the thickness off square to the chord (default) or to the camber line")
    a = ap.parse_args()
    stations = [float(s) for s in a.stations.split(",") if s.strip()]
    write(a.code, a.points, stations, sys.stdout, square_to_camber=a.square_to == "camber")


if __name__ == "__main__":
    main()
