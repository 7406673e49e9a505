#pragma once
// Geometry and airfoil toolkit: plain routines that take their inputs as arguments and write
// their results back into arguments.

#include <span>

#include "model/model.hpp"

namespace cpw {

// ---- airfoil files of the coordinate layout, ballooned cells, zone lengths

// Opens rib i's airfoil file, airfoil_file(i) trimmed; a file that cannot be opened is an error
// naming the rib and the file (it is never created).
void open_airfoil(Model& m, int i, Reader& file);
// Stops at the file's line unless point j of rib i, just read into stage kfile, lies within
// max_airfoil_coord chords of the nose and differs from point j-1.
void check_airfoil_point(Model& m, int i, int j, const Reader& file);
// Coordinates of an airfoil file are in chords; no section reaches this far from its nose.
constexpr double max_airfoil_coord = 10.0;
// datair: reads rib i's "dat" airfoil (a header line, then x y pairs to the end of the file)
// into u, v stage kfile, puts contour points on the air-inlet ends ventini, ventfin (% of
// chord), sets np(i,1..4) and traces every value and decision on the console.
void datair(Model& m, int i, Reader& file);
// datpoints: the points of rib i's "dat" airfoil as the file gives them, unsplit, into u, v
// stage kfile; returns their count. With trace, each read goes to the console as datair shows it.
int datpoints(Model& m, int i, Reader& file, bool trace);
// remapcont: console report on the spacing of points first..last of the polyline (x, y)
// against a spacing law of nlaw points.
void remapcont(Model& m, int first, int last, int nlaw, std::span<const double> x,
               std::span<const double> y);
// panels3d: cell i (ribs i-1, i): mid points (kmid3d), sagittas hautok, crest points (kcrest),
// normal points (knormpt), and the middle airfoils in the cell frame (kmidloc, kcrestloc).
void panels3d(Model& m, int i);
// glo2loc: stages kmid3d and kcrest of row i in the frame of origin o whose axes have the
// x components ax, y components ay, z components az, into kmidloc and kcrestloc.
void glo2loc(Model& m, int i, std::span<const double, 3> o, std::span<const double, 3> ax,
             std::span<const double, 3> ay, std::span<const double, 3> az);
// tessella: the surface mesh tesse3d of cell i, each cloth arc cut into n_arc_seg segments
// (1 to 98).
void tessella(Model& m, int i, int n_arc_seg);
// fletxa: s = the sagitta of a circular arc of chord a and length b, found by stepping the
// centre's distance from the chord by a / 100 until a polygon of 20 equal chords inscribed in
// the arc is shorter than b, then between the last two steps; traces every step on the console.
// Cloth no longer than its chord gives 0, longer than a half circle a / 2, traced as the
// length and the sagitta only.
void fletxa(Model& m, double a, double b, double& s);
// czinf: zone lengths of cell i along its straight and ballooned middle airfoils, and the
// sagittas of its 3D-shaping cuts, into row i of zinf.
void czinf(Model& m, int i);

// ---- vector and line primitives, polylines, 3D placement, strips, seam and cut lines
// Small point arrays hold coordinate 1 at index 0 (x, y, z; or the two points of a line).
// Polyline arrays hold vertex k at index k - 1, so a table row passes as std::span(&t(i, 1), n)
// and vertex numbers equal point numbers.

// nv = the vector (a, b, c) scaled to length 1.
void unitaryto123(std::span<double, 3> nv, double a, double b, double c);
// The plane a·x + b·y + c·z + d = 0 through p1, p2, p3; (a, b, c) = (p2 - p1) × (p3 - p1).
void planeby123(std::span<const double, 3> p1, std::span<const double, 3> p2,
                std::span<const double, 3> p3, double& a, double& b, double& c, double& d);
// (xo, yo, zo) = the point at distance d from P1 towards P2 (beyond P2 when d exceeds |P1P2|).
void distance123(double x1, double y1, double z1, double x2, double y2, double z2, double& xo,
                 double& yo, double& zo, double d);
// q = the point at distance d from p along the direction (a, b, c), of any length.
void pointp3d(std::span<const double, 3> p, double a, double b, double c, double d,
              std::span<double, 3> q);
// dist = distance from (xp, yp) to the line through (x1, y1), (x2, y2); a line within 0.001 of
// vertical is measured as the vertical through (x1, y1).
void distpr(double x1, double y1, double x2, double y2, double xp, double yp, double& dist);
// (xo, yo) = the point at distance d from P1 towards P2 in the plane; P1 when the points coincide.
void interpd(double x1, double y1, double x2, double y2, double& xo, double& yo, double d);
// y = the ordinate at abscissa x of the line through (x1, y1) and (x2, y2), extrapolating.
void interpola(double x1, double y1, double x2, double y2, double x, double& y);
// flag = 0 when n is even, 1 when it is odd.
void eo(int n, int& flag);
// (xs, ys) = the crossing of line A (points (xa[0], ya[0]), (xa[1], ya[1])) and line B, held in
// single precision; a line within 0.0001 of vertical is taken as vertical, line A deciding last.
void xrxs(std::span<const double, 2> xa, std::span<const double, 2> ya,
          std::span<const double, 2> xb, std::span<const double, 2> yb, float& xs, float& ys);
// (xr, yr) = the n points (x, y) turned about the origin by angle degrees, counter-clockwise.
void axisch(int n, double angle, std::span<const double> x, std::span<const double> y,
            std::span<double> xr, std::span<double> yr);

// The point (xo, yo, zo) at arc length s from vertex i1 of the polyline, searched over vertices
// i1..i2; iseg = the segment holding it (vertex iseg to iseg + 1), t = the fraction along it.
// The last segment holding s decides; when none does, the outputs keep their values.
void interpoly3d(std::span<const double> xp, std::span<const double> yp,
                 std::span<const double> zp, double& xo, double& yo, double& zo, double s,
                 int i1, int i2, int& iseg, double& t);
// The same in the plane.
void interpoly2d(std::span<const double> xp, std::span<const double> yp, double& xo, double& yo,
                 double s, int i1, int i2, int& iseg, double& t);
// (xo, yo) = the polyline of n points (xp, yp) resampled to m points, first and last kept, from
// its densification at tenths of each segment (a uniform division when n = 2). xw, yw are the
// model's work tables vredis_x, vredis_y; n is at most 5000.
void vredis(std::span<const double> xp, std::span<const double> yp, std::span<double> xo,
            std::span<double> yo, int n, int m, Table1<double>& xw, Table1<double>& yw);
// yv = the piecewise-linear interpolation at xv of the n samples (xt, yt), abscissae
// increasing; 0 outside them.
void interpolyg(int n, std::span<const double> xt, std::span<const double> yt, double xv,
                double& yv);
// yv = the Lagrange polynomial through the n samples (xt, yt), evaluated at xv.
void lagrangeip(int n, std::span<const double> xt, std::span<const double> yt, double xv,
                double& yv);

// xyzt: carries point j of rib i's airfoil plane (stage kain of u_aux, v_aux: cm from the
// leading edge, height above the chord) into the wing frame through washin, plan rotation and
// inclination, writing stages kawash..kawing; stage kawing holds x in w_aux, y in u_aux, z in
// v_aux. u, v, w and np are not used.
void xyzt(int i, int j, const Table3<double>& u, const Table3<double>& v, const Table3<double>& w,
          const Table2<double>& rib, const Table2<int>& np, Table3<double>& u_aux,
          Table3<double>& v_aux, Table3<double>& w_aux);

// flatt: lays the strip between 3D rows i (left) and i+1 (right) of (x, y, z), stations 1..n
// (points 1..n+1), out flat: row i of the strip tables gets per station the left and right
// points and the next left and right points, every rung, left segment, right segment and both
// diagonals at their 3D length. A rung of length 0 stops the run (RunError).
void flatt(int i, int n, const Table2<double>& x, const Table2<double>& y, const Table2<double>& z,
           Table2<double>& pl1x, Table2<double>& pl1y, Table2<double>& pl2x, Table2<double>& pl2y,
           Table2<double>& pr1x, Table2<double>& pr1y, Table2<double>& pr2x,
           Table2<double>& pr2y);

// puntslat: the seam line and cut line beside a developed edge of panel i, segments j1..j2
// from (X1, Y1) to (X2, Y2) of row i: each point moved out, square to its segment, by its
// skin-tension width (v stage ktenl / ktenr), then by the allowance (mm) for the cut line.
// Side -1 (edge on rib i) writes stages kseaml and kcutl, side +1 kseamr and kcutr, points
// j1..j2+1 of u and v; any other side writes nothing.
void puntslat(int i, const Table2<double>& X1, const Table2<double>& Y1, const Table2<double>& X2,
              const Table2<double>& Y2, int j1, int j2, Table3<double>& u, Table3<double>& v,
              double allowance, int side);
// arc3parc: the end arc of panel i at point j, from the end of seam line 1 to that of seam
// line 2 (stages kseaml, kseamr), bulging by sagitta to the left of that direction for side 1
// and to the right for side -1: 21 points equally spaced in angle into xa, ya. A sagitta below
// 1e-6 becomes 1e-5 in the caller's variable; seam lines ending at one point stop the run.
void arc3parc(int i, int j, const Table3<double>& u, const Table3<double>& v, double& sagitta,
              int side, std::span<double, 21> xa, std::span<double, 21> ya);

}  // namespace cpw
