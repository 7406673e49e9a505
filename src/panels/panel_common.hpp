#pragma once
// Shared by the panel phases: the panel places, the 3D-shaping group of a cell, the current
// piece and the calls that draw a piece on both copies. Internal to src/panels.

#include "model/model.hpp"

namespace cpw::pan {

// Copy 2 of a panel lies this far along x from copy 1, times xkf.
constexpr double copy2_shift = 2520.0;
// The panel regions start this far along x, times xkf.
constexpr double panels_x = 1970.0;
// The lower-surface row lies one sheet height below the upper one; the height is a
// single-precision 890.95 widened to double.
constexpr double sheet_height = static_cast<double>(890.95f);

// A copy-1 origin on the sheet; a piece point (u, v) lands at (x + u, y - v).
struct Place {
    double x;
    double y;
};

// The place of panel i in the upper-surface row (lower = false) or the lower-surface row.
Place panel_place(const Model& m, int i, bool lower);

// The 3D-shaping group of cell c (between ribs c-1 and c) and its cuts. A rib that no group
// covers (group 0) has none.
struct Group {
    int g = 0;
    int up = 0;    // upper-surface cuts, 0 to 2
    int low = 0;   // lower-surface cut, 0 or 1
    int c1 = 0;    // upper cut points (contour indices)
    int c2 = 0;
    int cl = 0;    // lower cut point
};
Group group_of(const Model& m, int c);

// The contour ranges of panel i: first inlet point b, last inlet point e, last point n.
struct Contour {
    int b, e, n;
};
Contour contour_of(const Model& m, int i);

// Points first..last of kinds 9-12 of row i of a panel store into the current piece uf/vf,
// renumbered from 1; returns the piece's point count.
int load_piece(Model& m, const Table3<double>& us, const Table3<double>& vs, int i, int first,
               int last);

// Whether the cell of panel i (its outer rib i+1) has a partial middle rib: midrib above 1 and
// not 100, on a double surface.
bool has_partial_midrib(const Model& m, int i);
// The line where that rib is sewn to the upper (lower = false) or lower panel, from the panel's
// middle at its trailing edge towards the rib's cut, as long as the rib's run there, split across
// the panel's cuts, with drawn and cutting marks at its ends.
void partial_midrib_line(Model& m, int i, bool lower, const Group& grp);

// Whether the glue vent of type ivtype opens the upper or the lower panel at its inlet end:
// only the types whose vent piece is drawn do, so that every cut outline closes.
bool vent_on_upper(const Model& m, int ivtype);
bool vent_on_lower(const Model& m, int ivtype);

// The outline of the current piece of panel i in copy 1 by mode (1-4) and the cut outline in
// copy 2 (mode + 4).
void outline(Model& m, int i, int n, Place p, int mode);
// The closing arc at end j of the current piece, copy 1 then copy 2; sag is the zinf entry.
void cut_arc(Model& m, int i, int j, double& sag, int side, Place p, double sewlat);
// The vent piece of panel i, copy 1 then copy 2; (us, vs) hold the panel the vent joins in the
// panel's own numbering.
void vent_piece(Model& m, int i, const Table3<double>& us, const Table3<double>& vs, Place p,
                double sewlat, double sewle, double sewte, int ivtype);

}  // namespace cpw::pan
