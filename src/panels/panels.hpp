#pragma once
// Panel patterns and 3D shaping: the ballooned shape of every cell and the lengths its 3D-shaping
// cuts take up, the middle airfoils of the cells, and every panel pattern of the 2D drawing,
// whole or in pieces, with its marks. Panel i lies between ribs i and i+1 and is drawn at
// x = 1970 * xkf + pattern_x(i), y = 500 * xkf (upper surface) or (500 + 890.95) * xkf (lower
// surface); its cutting copy 2520 * xkf further along x. Cell i lies between ribs i-1 and i, so
// panel i takes the shaping of cell i+1.

#include "model/model.hpp"

namespace cpw {

// ---- phases, in run order; each does nothing unless the 3D shaping of section 29 is 1
// Stage k3d (ribs in the wing frame), the developed seam lines kflatl/kflatr over the whole
// contour, the ballooned cells (panels3d), their zone lengths and cut sagittas (czinf), the
// surface mesh tesse3d when a 3D output asks for it, and the middle airfoils of the cells.
void shape3d(Model& m);
// Upper-surface panels: each from the trailing edge to the first inlet point, cut into one to
// three pieces by its cell's group, closed by matching arcs at the cuts, with the panel number,
// regular marks, the vent piece of glue vents and the partial middle rib line.
void extrados_panels(Model& m);
// Lower-surface panels (not for single-skin wings): each from the last inlet point to the
// trailing edge, in one or two pieces, with the anchor marks of the line attachments as well.
void intrados_panels(Model& m);
// Cutting marks where each full middle rib is sewn: along its cell's panel middle line (from the
// middle ribs' phase), at both ends and every dmarks, on both copies of both surfaces.
void midrib_marks(Model& m);
// The marks at the four seam-line ends of every upper and lower panel piece, on both copies,
// each piece at its place (phase 13, after the rib marks).
void seam_end_marks(Model& m);
// Colour crosses of sections 15 and 16 on the plotter copy of the two panels sewn to each
// marked rib, on the piece that holds the mark.
void colour_marks(Model& m);

// ---- pieces of the phases
// The first panel drawn: 1 when rib 1 lies on the centre line (the centre panel has no width).
int first_drawn_panel(const Model& m);
// The middle and ballooned middle airfoils of every cell on their grid, with the inlet ticks,
// the cell number and the 3D-shaping cut positions.
void middle_airfoils(Model& m);

}  // namespace cpw
