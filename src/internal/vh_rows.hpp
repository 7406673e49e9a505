#pragma once
// Helpers of the section-12 row branches: faults that name the row and its design-file line,
// the foot of a row around its anchor, contour ticks and lines on the rib drawings, mirrored
// 3D rungs.

#include <string>

#include "model/model.hpp"

namespace cpw::vhrow {

// Ends the run with a message naming row k of section 12 and its line in the design file.
[[noreturn]] void fault(const Model& m, int k, const std::string& what);
// The foot of row k on rib r around anchor a: points 2, 3, 4 at the anchor's chord position
// and w either side, on the lower surface, with their segments.
void foot(Model& m, int k, int r, int a, double w);
// Rib q must be a rib of the half wing (0..nribs) for `what` to be sewn to it.
void need_rib(const Model& m, int k, int q, const std::string& what);
// Strip i, flat, must have finite points and sides without coincident points, or its outline
// and marks would have no direction: otherwise the run ends naming the row and `what`.
void need_flat(const Model& m, int k, int i, const std::string& what);
// Direction of rib i's contour at point j, by the one-argument arctangent of the chord from
// point j-1 to j+1; a chord without extent gives 0 and a vertical one +-pi/2, never 0/0.
double contour_angle(const Model& m, int i, int j);
// A profile point (u, v) of rib q on copy 1 or 2 of its drawing: a cutting mark, or a line.
void rib_mark(Model& m, int q, int copy, double u, double v, int colour);
void rib_line(Model& m, int q, int copy, double ua, double va, double ub, double vb,
              int colour);
// Three cutting marks across the contour at point (u, v) of rib q, copy `copy`: the first
// dinset off the surface (outward by `out`: -1 on the lower surface, +1 on the upper), then
// 1 and 2 cm back inside; the colours of the first and of the other two.
void tick(Model& m, int q, int copy, double u, double v, double theta, int out, int first,
          int rest);
// The n rungs between two stored 3D lines (rib ra, slot a and rib rb, slot b), each followed
// by its mirror on the other half of the wing.
void rungs(Model& m, const Table3<double>& xa, const Table3<double>& ya,
           const Table3<double>& za, int ra, const Table3<double>& xb,
           const Table3<double>& yb, const Table3<double>& zb, int rb, int a, int colour,
           int n = 21);
// The first n points of the work row of rib q (rx, ry, rz) into the store (x, y, z)(r, ., a).
void keep(Model& m, int q, Table3<double>& x, Table3<double>& y, Table3<double>& z, int r,
          int a, int n = 21);

// The chord positions of a crossing line on rib q, anchor a, about the anchor's u3: points
// 1..5 at -l, -w, 0, +w, +l, and 6..11 over 1, 3, 5 (copied twice).
void set_side_u(Model& m, int q, int a, double u3, double l, double w);
// The heights of points 1, 3, 5 on the lower surface and 9, 10, 11 on the upper surface at
// their chord positions. A point outside the profile matters when the line needs it (3 and 10
// always, the others unless the line is turned): then false, with that point and its surface.
bool crossing_heights(Model& m, int q, int a, bool turned, int& p, const char*& surface);
// The crossing line of row k on rib q, anchor a: points 6, 7 and 8 at hvp9 % of the height
// from the lower points 1, 3, 5 to the upper points 9, 10, 11, or, when `angled`, half length
// l either side of point 7 at hvp10 degrees; resampled to 21 points into (ul, vl)(q, a, .).
void crossing_line(Model& m, int k, int q, int a, double l, bool angled, Table3<double>& ul,
                   Table3<double>& vl);

}  // namespace cpw::vhrow
