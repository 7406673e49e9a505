// prinifp: the marks at the four ends of the seam lines of a panel piece, on both copies.

#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

// One seam-end mark at point j of seam line `kind`, its direction taken towards point `toward`.
// A neighbour on the same spot gives no direction, so the walk goes on to the next point of the
// stretch that differs; a stretch all on one spot gets no mark.
void seam_end_mark(Model& m, int i, int kind, int j, int toward, int stop,
                   const Table3<double>& u, const Table3<double>& v, double xpos, double ypos,
                   double& size, double inset, double xkf) {
    const int step = toward > j ? 1 : -1;
    const double up = u(i, j, kind);
    const double vp = v(i, j, kind);
    int k = toward;
    while (u(i, k, kind) == up && v(i, k, kind) == vp) {
        if ((stop - k) * step <= 0) return;
        k += step;
    }
    const double theta = std::fabs(std::atan((v(i, k, kind) - vp) / (u(i, k, kind) - up)));
    // Side 1 marks go to smaller u and larger v, side 2 marks the other way.
    const double side = kind == kind_seam1 ? 1.0 : -1.0;
    const double um = up - side * inset * std::sin(theta);
    const double vm = vp + side * inset * std::cos(theta);

    double x1 = xpos + um;
    double y1 = ypos - vm;
    pointg(m, x1, y1, size, 4);
    point(m, copy2_shift * xkf + (xpos + um), ypos - vm, 7);
}

}  // namespace

void prinifp(Model& m, int i, int j1, int j2, const Table3<double>& u, const Table3<double>& v,
             double xpos, double ypos, double& size, double inset, double xkf) {
    seam_end_mark(m, i, kind_seam1, j1, j1 + 1, j2, u, v, xpos, ypos, size, inset, xkf);
    seam_end_mark(m, i, kind_seam1, j2, j2 - 1, j1, u, v, xpos, ypos, size, inset, xkf);
    seam_end_mark(m, i, kind_seam2, j1, j1 + 1, j2, u, v, xpos, ypos, size, inset, xkf);
    seam_end_mark(m, i, kind_seam2, j2, j2 - 1, j1, u, v, xpos, ypos, size, inset, xkf);
}

}  // namespace cpw
