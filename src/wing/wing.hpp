#pragma once
// Wing geometry: the first derived quantities, the planform drawing with the sheet frames, every
// rib's airfoil read and placed in 3D, and the orthographic views of the wing.

#include "model/model.hpp"
#include "records/reader.hpp"

namespace cpw {

// ---- phases, in run order
// Text heights, mark sizes in cm, flat area and centre (the area line on the console), mass
// centre estimate, vdispl times wscale, layout steps, panel origins, anchors in cm, piece_gap,
// the mirror angles of row 0.
void first_computations(Model& m);
// Planform and vault of the whole wing on the first sheet, then the frames of all 32 sheets;
// sets the brake attachment of ribs next to a fractional brake row to 100 % of the chord.
void planform(Model& m);
// Every rib's airfoil read, scaled, twisted, rotated, inclined and placed in the wing frame;
// rows 0 and nribs+1, xmir, the rib-plane points, the anchors on the profile, the cutting
// outline and the thickness.
void ribs3d(Model& m);
// Views of the 3D wing from above, from the front and from the side.
void views(Model& m);

// ---- pieces of the airfoil phase
// Reads rib i's airfoil file in the layout its name's ending chooses ("txt" or "dat") into
// stage kfile and np(i,1..4); any other ending stops the run.
void read_airfoil(Model& m, int i);
// readtxt: rib i's airfoil in the program's own layout (a title line, four point counts one per
// line, then the points) into stage kfile, each height times vfactor; counts that do not fit
// together or pass the store stop the run.
void readtxt(Model& m, int i, Reader& file, double vfactor);
// The number of line anchors of rib i, int(nanchor); more than six (A to F) stops the run.
int anchors_of(const Model& m, int i);

}  // namespace cpw
