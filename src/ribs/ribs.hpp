#pragma once
// Rib patterns: every rib of the half wing laid out on the rib grid, six ribs to a column, with
// its cutting copy 2530 * xkf to the right; the anchor points and inlet ends with their marks;
// the full middle ribs of the cells.

#include "driver/model/model.hpp"

namespace cpw {

// ---- the rib grid
// Origin of grid place r (1 for the first rib or cell) of a region whose first place is at
// (xbase, 100 * xkf): column int((r-1)/6), row (r-1) - 6 * column, each step a single-precision
// product of the place and the pitch.
void rib_origin(const Model& m, double xbase, int r, double& x0, double& y0);

// ---- anchor points and middle ribs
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

}  // namespace cpw
