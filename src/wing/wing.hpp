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
// The outward bisector at point j of stage k of row i, a contour that runs from the upper
// trailing edge over the nose, and the mitre factor that keeps an offset along it parallel to
// both segments; a point doubled onto its neighbour follows its other segment. False where no
// segment, or a turn back on itself, leaves no direction.
bool outward_bisector(const Model& m, int i, int k, int j, double& bu, double& bv, double& mitre);
// Whether the offset (ou, ov) of point j of such a contour, `le` when it was set straight ahead
// as the leading-edge point, must follow the outward bisector instead: it strays more than 60
// degrees off it, or a neighbour runs ahead of that leading-edge point. (bu, bv) and mitre are
// the bisector's, as outward_bisector gives them.
bool onto_bisector(const Model& m, int i, int k, int j, bool le, double ou, double ov,
                   double& bu, double& bv, double& mitre);
// The number of line anchors of rib i, int(nanchor); more than six (A to F) stops the run.
int anchors_of(const Model& m, int i);

}  // namespace cpw
