#pragma once
// Geometry and airfoil toolkit: plain routines that take their inputs as arguments and write
// their results back into arguments.

#include <vector>

#include "driver/model/model.hpp"

namespace cpw {

// ---- airfoil files of the coordinate layout, ballooned cells, zone lengths

// Opens rib i's airfoil file, airfoil_file(i) trimmed; a file that cannot be opened is an error
// naming the rib and the file (it is never created).
void open_airfoil(Model& m, int i, Reader& file);
// datair: reads rib i's "dat" airfoil (a header line, then x y pairs to the end of the file)
// into u, v stage kfile, puts contour points on the air-inlet ends ventini, ventfin (% of
// chord), sets np(i,1..4) and traces every value and decision on the console.
void datair(Model& m, int i, Reader& file);
// remapcont: console report on the spacing of points first..last of (x, y), indexed from 1,
// against a spacing law of nlaw points.
void remapcont(Model& m, int first, int last, int nlaw, const std::vector<double>& x,
               const std::vector<double>& y);
// panels3d: cell i (ribs i-1, i): mid points (kmid3d), sagittas hautok, crest points (kcrest),
// normal points (knormpt), and the middle airfoils in the cell frame (kmidloc, kcrestloc).
void panels3d(Model& m, int i);
// glo2loc: stages kmid3d and kcrest of row i in the frame of origin o whose axes have the
// x components ax, y components ay, z components az, into kmidloc and kcrestloc.
void glo2loc(Model& m, int i, const double o[3], const double ax[3], const double ay[3],
             const double az[3]);
// tessella: the surface mesh tesse3d of cell i, each cloth arc cut into n_arc_seg segments
// (1 to 98).
void tessella(Model& m, int i, int n_arc_seg);
// czinf: zone lengths of cell i along its straight and ballooned middle airfoils, and the
// sagittas of its 3D-shaping cuts, into row i of zinf.
void czinf(Model& m, int i);

}  // namespace cpw
