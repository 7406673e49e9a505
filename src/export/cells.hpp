#pragma once
// The line mesh of one ballooned cell, shared by the wire model and the 3D surface drawing.

#include "model/model.hpp"

namespace cpw {

// Cell i's arc and chordwise lines of tesse3d: upper surface, the inlet when it is closed or a
// one-sided vent, the lower surface unless the wing is single skin. Into the 3D surface drawing
// when surfaces, else the 3D drawing; each line followed by its mirror image when mirror.
void cell_mesh(Model& m, int i, bool surfaces, bool mirror);

}  // namespace cpw
