#pragma once
// Rib patterns: every rib of the half wing laid out on the rib grid, six ribs to a column, with
// its holes, rods, mylars, anchor marks and middle ribs. Rib r sits at column int((r-1)/6), row
// (r-1) mod 6; a profile point (u, v) is drawn at (x0 + u, y0 - v). Copy 1 (plotter) is at
// 700 * xkf, its washin copy one sheet lower, copy 2 (cutting table) 2530 * xkf to the right.

#include <string>

#include "model/model.hpp"

namespace cpw {

// ---- rib outlines, holes, rods and mylars, cutting copy (phase 8, in run order)
// First pass: per rib its numbers, the partial middle rib of the cell ending at it (both
// copies, with mrlenex/mrlenin and mrcutex/mrcutin), the profile, washin copy, cutting outline
// and joining lines, then its holes, rods and mylar. Rewrites the parachute inlet of stage
// kribcut.
void ribs_first(Model& m);
// Second pass: the cutting copy of every rib outline, its closing lines, holes and number.
void ribs_cut(Model& m);

// ---- the rib grid, shared by every pass over the ribs
// The origin of the grid place (ribcol, ribrow) in the region starting at region_x (already
// times xkf): region_x + ribcol * ribpitchx, 100 * xkf + ribrow * ribpitchy, the products in
// single precision.
void rib_place(const Model& m, double region_x, double& x0, double& y0);
// Moves the grid on past rib (or cell) i: ribcol = int(i / 6), ribrow = i - 6 * ribcol.
void rib_advance(Model& m, int i);

// ---- pieces of the first pass
// Partial middle rib of cell i-1..i, cut from rib i-1 at midrib(i) % of its chord from the
// trailing edge and drawn half a row above rib i's place (x0, y0), on both copies; sets
// mrlenex/mrlenin(i) (the profile's length from the trailing edge to the cut segment and on
// to the allowance corner beside the cut) and
// mrcutex/mrcutin(i) (the segment holding the cut). A cut that the profile does not hold stops
// the run.
void partial_midrib(Model& m, int i, double x0, double y0);
// Lightening holes of types 1 (ellipse), 3 (rounded triangle) and 4 (rounded quadrilateral) of
// rib i at origin (x0, y0) in the colour; other types, and shapes of no width, draw nothing.
void rib_holes(Model& m, int i, double x0, double y0, int colour);
// Stops at a hole's row of section 4 when its outline leaves its rib's profile (stage kprof).
void holes_in_profiles(const Model& m);
// Why a hole of the type with width w, height h (cm) and side angle (degrees) cannot be drawn
// (a rounded triangle or quadrilateral of no width or height, or a triangle with a corner of 0
// or 180 degrees); empty when it can, and for every other type.
std::string hole_fault(const Model& m, int type, double w, double h, double angle);
// Nylon rods of every group whose rib range holds rib i (type-1 blocs, then type-2), pockets at
// (x0, y0), and the nose mylar of its group; rod lengths into joncf(i, b, k, 6).
void rib_rods_mylars(Model& m, int i, double x0, double y0);

// ---- anchor points and their marks, middle ribs
// The line anchors of ribs 0..nribs on the lower surface of the profile (stage kanch, points
// 1-6), the inlet ends (points 7, 8), the brackets jup/jlow; on the rib drawings the anchor
// ticks, the kind-5 anchor marks, the inlet-end ticks and kind-4 marks, and the additional
// points of section 17. An anchor that is drawn but lies off the lower surface stops the run.
void rib_anchors(Model& m);
// Full middle rib of every cell whose outer rib has midrib 100 (none on a single skin): the
// inner rib's airfoil at the cell's mean chord and thickness, stretched run by run to the
// panel's middle line (stages kmidrib..kmidribcut, lengths in mrlrib/mrlpan/mrldif), drawn
// for cutting with its number, inlet-end marks, regular marks and the type-11 holes.
void midribs(Model& m);
// The regular marks of the upper (lower = false) or lower run of cell i's middle rib and of the
// panel's middle line it is sewn to: as many as the shorter holds, at most the limit; `needed`
// without the limit.
int midrib_mark_count(const Model& m, int i, bool lower, long long& needed);

// ---- regular marks (phase 13, after the panel/rib coefficients)
// The trailing-edge mark and the regular marks of every rib on both copies: every dmarks along
// the profile from the upper trailing edge and, on "ds" and "pc" wings, from the lower one, set
// off dinset into the seam allowance; none on a flat tip rib. A rib past the limit of marks per
// seam line says so once on the console.
void rib_marks(Model& m);
// nregmarks of ribs 0..nribs: per surface, the marks that rib and the panel sides sewn to it
// all hold (regular_mark_count); the panels and the ribs draw that many.
void regular_mark_counts(Model& m);
// The regular marks rib i and the panel sides sewn to it carry on a surface (1 upper, 2 lower):
// as many as the shortest of their lines holds, at most the limit; `needed` without the limit.
int regular_mark_count(const Model& m, int i, int surface, long long& needed);
// Marks every dmarks from one end of a line of length len, each short of the far end:
// `needed` counts them all, the result stops at the limit of marks per seam line.
int marks_along(double len, double dmarks, long long& needed);
// The k-th regular mark of a run of row i in a stage, walked from point `from` towards `to`
// (the upper run forward, the lower run back from its trailing edge): at k * dmarks along it,
// set off dinset into the seam allowance, in (qu, qv); false when the run is shorter.
bool regular_mark_at(const Model& m, int i, int stage, int from, int to, int k, double& qu,
                     double& qv);
// Whether the tip rib's profile has no height at all (then it takes no regular marks).
bool flat_tip(const Model& m);

}  // namespace cpw
