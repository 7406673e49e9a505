#pragma once
// The line mesh of one ballooned cell, shared by the wire model and the 3D surface drawing.

#include "model/model.hpp"

namespace cpw {

// Cell i's arc and chordwise lines of tesse3d: upper surface, the inlet when it is closed or a
// one-sided vent, the lower surface unless the wing is single skin. Into the 3D surface drawing
// when surfaces, else the 3D drawing; each line followed by its mirror image when mirror.
void cell_mesh(Model& m, int i, bool surfaces, bool mirror);
// The cells of the OpenSCAD model and the STL meshes (print3d row 5) brought within the cells
// the wing has; a range that holds no cell stays empty.
void clamp_mesh_cells(Model& m);
// The same, and the first cell moved to 2 when rib 1 lies on the centre line (a centre cell of
// no width); the OpenSCAD model's range, which the STL meshes then take.
void model_mesh_cells(Model& m);

}  // namespace cpw
