// prinfpv: the assembly marks on the free end of a vent piece, by vent type.

#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/pieces.hpp"
#include "pieces/vent_common.hpp"

namespace cpw {

namespace {

// One mark beside point j of seam line `kind`, its direction from the neighbour jn. Side 1 marks
// go to smaller u and larger v, side 2 marks the other way.
void vent_end_mark(Model& m, int ipan, int kind, int j, int jn, const Table3<double>& upiece,
                   const Table3<double>& vpiece, double xorig, double yorig, double& msize,
                   double minset, int icopy) {
    const double u = upiece(ipan, j, kind);
    const double v = vpiece(ipan, j, kind);
    const double a = vent_seam_angle(v - vpiece(ipan, jn, kind), u - upiece(ipan, jn, kind));
    const double side = kind == kind_seam1 ? 1.0 : -1.0;
    const double um = u - side * minset * std::sin(a);
    const double vm = v + side * minset * std::cos(a);
    double x = xorig + um;
    double y = yorig - vm;
    if (icopy == 1)
        pointg(m, x, y, msize, 4);
    else
        point(m, x, y, 7);
}

}  // namespace

void prinfpv(Model& m, int ipan, int jend1, int jend2, const Table3<double>& upiece,
             const Table3<double>& vpiece, double xorig, double yorig, double& msize,
             double minset, int icopy, int ivtype) {
    if (icopy != 1 && icopy != 2) return;
    bool side1 = false;
    bool side2 = false;
    int step = 1;   // the neighbour that gives the direction: the point after, or before
    switch (ivtype) {
        case 1: case 6: side1 = side2 = true; step = -1; break;
        case -1: case -6: side1 = side2 = true; break;
        case -2: side2 = true; break;
        case -3: side1 = true; break;
        default: return;
    }
    if (side1)
        vent_end_mark(m, ipan, kind_seam1, jend1, jend1 + step, upiece, vpiece, xorig, yorig,
                      msize, minset, icopy);
    if (side2)
        vent_end_mark(m, ipan, kind_seam2, jend2, jend2 + step, upiece, vpiece, xorig, yorig,
                      msize, minset, icopy);
}

}  // namespace cpw
