#pragma once
// 3D and analysis exports: the 3D DXF wire model, the 3D surface DXF, the OpenSCAD model, the
// STL meshes, and the wing and airfoil files of the XFLR5 wing-analysis program.

#include <string>

#include "model/model.hpp"

namespace cpw {

// ---- phases, in run order
// Right after the design file: ../xflr5 with the wing file (model name + ".xwimp", one section
// per rib) and every rib's airfoil rewritten as "<airfoil>-<thickness code>.dat".
void xflr5_export(Model& m);
// The wire model of cpw-3d.dxf: rib contours, span-wise lines, trailing edge, air-inlet edges,
// suspension and brake lines, type-1 H ribs and the 3D-shaping drawings of print3d rows 1-3,
// both halves; then the drawing's trailer.
void wire3d(Model& m);
// The ballooned cell surfaces of print3d row 4 as a line mesh in cpw-3d-surfaces.dxf, then its
// trailer.
void surfaces3d(Model& m);
// The ballooned cell surfaces of print3d row 5 as three OpenSCAD polyhedra; moves the first
// cell to 2 when rib 1 lies on the centre line.
void openscad(Model& m);
// The same cells as ASCII STL: the combined file and one file per surface.
void stl_meshes(Model& m);
// The four above, written side by side (each into its own files, the same bytes); a fault in
// any ends the run with the first one's error in that order, after all four have finished.
void outputs3d(Model& m);

// ---- pieces of the XFLR5 export
// The four-character thickness code of a thickness factor: 1.0 gives "1000", 0.95 "0950".
std::string thickness_code(double thickf);
// A name made a plain file name: every directory separator becomes '_'.
std::string plain_file_name(std::string name);

}  // namespace cpw
