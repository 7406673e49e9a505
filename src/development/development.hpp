#pragma once
// Panel development: every cell between two ribs laid out as flat strips (upper surface, air
// inlet, lower surface), given its skin tension, seam lines and cut lines, and fitted to the ribs.
// Panel i lies between rib i (its left edge, side 1) and rib i+1 (its right edge, side 2).
// When rib 1 lies on the centre line the centre panel 0 has no width and is not developed.

#include "model/model.hpp"

namespace cpw {

// The strips pl1x..pr2y of every panel: the upper, inlet and lower runs, each laid out on its
// own from the origin, every quadrilateral side and diagonal at its 3D length.
// The whole development, in order: cells flattened, upper edges, fitting, inlet, lower surface.
void panel_development(Model& m);
void cell_flattening(Model& m);
// Rib edge lengths lenex, lenin, lenvent and panel widths wpanex, wpanin; the upper-surface
// skin tension (stages ktenl, ktenr), seam and cut lines (stages 9-12, points 1..jv); lewex0.
void extrados_edges(Model& m);
// The upper seams fitted to the ribs near the inlet, by the leading-edge adjustment or by the
// stretch (ndif = 1000) with the inlet width restored; lewex; the panels into ufe/vfe and uf/vf.
void extrados_fitting(Model& m);
// The inlet span's seam and cut lines into ufv/vfv and uf/vf; stages 9-12 left as they were.
void inlet_zone(Model& m);
// The lower-surface skin tension, seam and cut lines, fitting and inlet-end width (lewin0,
// lewin); the panels into ufi/vfi and uf/vf.
void intrados_edges(Model& m);
// The finished seam lengths against their rib profiles: rib columns 30-35 per rib, cellex and
// cellin per panel.
void panel_coefficients(Model& m);

}  // namespace cpw
