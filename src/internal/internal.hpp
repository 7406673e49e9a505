#pragma once
// H, V and VH ribs: the internal pieces of section 12, each a strip of cloth sewn between two
// element lines on neighbouring ribs. One loop turns the rows into 3D lines, flat pieces with
// their allowance outline, marks and numbers, and attachment lines on the rib drawings.

#include <vector>

#include "model/model.hpp"

namespace cpw {

// ---- the loop over the section-12 rows (phase 16)
// Turns sewvrib into cm, then runs the branch of every row's type.
void hvribs(Model& m);
// Type-1 H rib of row k: the lower-surface strip around anchor a of rib r to rib r+1.
void hrib1(Model& m, int k);
// Type-2 V rib of row k: foot on rib r, straight arm lines on ribs r-1 and r+1.
void vrib2(Model& m, int k);
// Type-3 V rib of row k: foot on rib r, arms along the upper surface of ribs r-1 and r+1.
void vrib3(Model& m, int k);
// Type-5 full diagonal rib of row k: a start row (anchor 1) keeps the start points on ribs
// r-1, r, r+1; the end row (last anchor) builds the edge lines, the 3D lines, the left and
// right pieces and the marks on the three ribs.
void diag5(Model& m, int k);
// Three-cell VH rib of row k: sewn on the lower surface of ribs r-1 and r+2 at anchor a,
// crossing ribs r and r+1 inside their profiles; left, middle and right cell pieces.
void vhrib4(Model& m, int k);
// Type-6 V-rib of row k: a strip from a line on rib r to a line on rib b, one piece.
void vrib6(Model& m, int k);

// ---- the machinery the row types share
// Height v at chord position x on the lower run of rib i (last segment holding x); j = the
// segment. False, and nothing written, when the run does not hold x.
bool lower_at(const Model& m, int i, double x, double& v, int& j);
// The same over the upper run (segments 1..np(i,2)): inclusive, j = the segment; strict
// (u(j) > x >= u(j+1)), j = the first contour point at or beyond x towards the nose.
bool upper_at(const Model& m, int i, double x, bool strict, double& v, int& j);
// elemline: 21 points following the lower surface of rib i from point 2 to point 4 of
// ucnt/vcnt/jcon(i, a, .) into (ul, vl)(i, a, 1..21).
void elemline(Model& m, int i, int a, Table3<double>& ul, Table3<double>& vl);
// A straight 21-point line from (ua, va) to (ub, vb) into (ul, vl)(i, a, 1..21).
void line21(double ua, double va, double ub, double vb, int i, int a, Table3<double>& ul,
            Table3<double>& vl);
// The polyline (xs, ys) redistributed to n points (vredis) into (ul, vl)(i, a, 1..n).
void resample_line(Model& m, const std::vector<double>& xs, const std::vector<double>& ys, int n,
                   int i, int a, Table3<double>& ul, Table3<double>& vl);
// The n-point line (ul, vl)(i, a, .) of rib i into ru, rv and, in the wing frame, rx, ry, rz.
void place_line(Model& m, int i, int a, int n, const Table3<double>& ul,
                const Table3<double>& vl);
// place_line of the 21-point lines.
void place21(Model& m, int i, int a, const Table3<double>& ul, const Table3<double>& vl);
// stripflat: the strip between the lines placed on ribs i and i+1, flat, 21 rungs, into
// pl1x..pr2y(i, .); pl1/pr1 of rung 21 closes it.
void stripflat(Model& m, int i);
// edgeangle: the angle in [0, pi] of the side from P to Q, by the slope alone.
double edgeangle(double px, double py, double qx, double qy);

// Marks of a flat strip in its own frame, rounded to single precision: the side angles, the
// middle marks and the end marks of both sides.
struct PieceMarks {
    double alpha = 0, beta = 0;
    double mlx = 0, mly = 0, mrx = 0, mry = 0;
    double e1lx = 0, e1ly = 0, emlx = 0, emly = 0, e21lx = 0, e21ly = 0;
    double e1rx = 0, e1ry = 0, emrx = 0, emry = 0, e21rx = 0, e21ry = 0;
};
PieceMarks piece_marks(const Model& m, int i);
// The two end lines of strip i at (X, Y).
void piece_ends(Model& m, int i, double X, double Y, int colour);
// allowline, first half: the outline points sewvrib outside both sides of strip i at (X, Y)
// into lvc/rvc(i, .), the four closing lines, and hvr(k, hvw15) = the outline width at end 1.
void allowline(Model& m, int k, int i, double X, double Y, int colour);
// allowline, second half: the 20 outline segments of each side.
void allowline_sides(Model& m, int i, int colour);
// Piece number n starting at mark (mx, my) + (X, Y) + ct along t(angle) + cn along the outward
// normal of the side (left = true: nL, else nR).
void piece_number(Model& m, int n, double mx, double my, double X, double Y, double angle,
                  bool left, double ct, double cn);
// Rib numbers left and right of the piece of row k at (X, Y), once each.
void piece_ribnos(Model& m, int k, int left, int right, double X, double Y);
// Origin of rib q's drawing, copy 1 or 2; rib 0, the mirror of rib 1, is drawn as rib 1.
void rib_origin(Model& m, int q, int copy, double& x0, double& y0);

}  // namespace cpw
