#pragma once
// DXF writer and drawing primitives: the only code that writes DXF records. Coordinates are in
// cm, colours DXF colour numbers. Each entity writer is bound to one drawing of the model
// (2D writers negate y so the sheet y grows downwards); only dxfinit and dxfend take the drawing.

#include <span>

#include "model/model.hpp"

namespace cpw {

// ---- drawings and line records
void dxfinit(Drawing& d);   // header: HEADER section with $EXTMAX/$EXTMIN, opens ENTITIES
void dxfend(Drawing& d);    // trailer: ENDSEC, 0, EOF
// LINE on layer "default" of the 2D drawing, y negated.
void line(Model& m, double x1, double y1, double x2, double y2, int colour);
// The same LINE on layer "vents", colour in two columns.
void linevent(Model& m, double x1, double y1, double x2, double y2, int colour);
// LINE with three coordinates, unchanged, in the 3D drawing / the 3D surface drawing.
void line3d(Model& m, double x1, double y1, double z1, double x2, double y2, double z2, int colour);
void line3dn(Model& m, double x1, double y1, double z1, double x2, double y2, double z2, int colour);
// With flag 1, the line joining the first points of kinds 9 and 10 of row i of (u, v).
void print01(Model& m, int i, double x0, double y0, const Table3<double>& u,
             const Table3<double>& v, int flag);
// At the end of the run: one console line per drawing that had entities left out because a
// value was not a finite number (nothing when none were).
void dxfdropped(Model& m);

// ---- texts, points on named layers, cutting and drawn marks
// TEXT on layer "0" of the 2D drawing at (x, -y), height in cm, angle in degrees; every text
// carries its own handle. txt writes the text as a 50-character field (blanks after, cut at 50).
void txt(Model& m, double x, double y, double height, double angle, std::string_view text,
         int colour);
// The same TEXT with an integer in 12 columns (itxt) or in 2 columns (itxt2).
void itxt(Model& m, double x, double y, double height, double angle, int number, int colour);
void itxt2(Model& m, double x, double y, double height, double angle, int number, int colour);
// POINT on the caller's layer (a 50-character field: the name, then blanks), centre (x, -y).
void poinl(Model& m, double x, double y, std::string_view layer, int colour);
// CIRCLE on the caller's layer; poinc and circle are one operation under two names.
void poinc(Model& m, double x, double y, double radius, std::string_view layer, int colour);
void circle(Model& m, double x, double y, double radius, std::string_view layer, int colour);
// Open POLYLINE on layer "0" through vertices (xs[k], ys[k]), k = 0..n-1, y written unchanged.
void poly2d(Model& m, std::span<const double> xs, std::span<const double> ys, int n, int colour);
// Cutting mark of copy 2 at (x, -y) by mark kind 1: a POINT ("points"), a CIRCLE ("mcircles")
// of radius typm5(1) mm, or nothing.
void point(Model& m, double x, double y, int colour);
// Drawn mark of copy 1 by mark kind 1: a cross in an octagon of LINEs, a CIRCLE ("mcircles"),
// or nothing, of radius typm2(1) mm. Always sets size to that radius in cm; for the cross it
// draws at the y passed in and hands y back negated.
void pointg(Model& m, double x, double& y, double& size, int colour);

// ---- dot-coded numbers, triangle marks, broken lines, arcs and ellipses
// Number n as dots (a ten four, a five three, a unit one), each a cutting mark, from (x0, y0)
// along the angle (radians) with the dot spacing step.
void romano(Model& m, int n, double x0, double y0, double angle, double step, int colour);
// Panel number n+1 beside the edge (x1, y1)-(x2, y2) of a piece at (xpos, ypos), on both copies.
void romanop(Model& m, int n, int dir, double x1, double y1, double x2, double y2, double extra,
             double xpos, double ypos, double scale);
// Panel number i+1 beside the arc of height s closing point k of kinds 9 and 10 of row i, on
// both copies; a height below 1e-6 becomes 1e-5 in s.
void romanoparc(Model& m, int i, int dir, int k, const Table3<double>& ustore,
                const Table3<double>& vstore, double& s, int side, double x0, double y0,
                double extra, double scale);
// Equilateral triangle of height size with its apex at (x, y), on layer "triangles".
void mtriangle(Model& m, double x, double y, double size, double angle, int colour);
// The first and last thirds of (x1, y1)-(x2, y2), on layer "segment101".
void segment101(Model& m, double x1, double y1, double x2, double y2, int colour);
// Ellipse of semi-axes a, b turned by theta (radians) about (xc, yc), as 39 lines.
void ellipse(Model& m, double xc, double yc, double a, double b, double theta, int colour);
// Circular arc over the chord (x1, y1)-(x2, y2) with sagitta f on the given side, as lines;
// a sagitta of 0.01 or less becomes 0.01 in f.
void arcfle(Model& m, double x1, double y1, double x2, double y2, double& f, int side,
            int colour);
// Ellipse inscribed in the quadrilateral of corners x[1..4], y[1..4], scaled by pa, pb (%),
// as 50 lines in colour 3; writes the side middles and centre into elements 5, 6 and 9.
void elliquad(Model& m, std::span<double> x, std::span<double> y, double pa, double pb);

}  // namespace cpw
