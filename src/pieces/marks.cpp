// xmarksi: the regular marks along the two seam lines of a panel piece, every dmarks from the
// end nearer the trailing edge, with the spacing carried on into the next piece of the panel.

#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

// Below this start offset the first position is the piece's own end and gets no mark.
constexpr double first_mark_min = 0.01;

struct MarkRun {
    int ipan;
    int isurf;
    int npts;
    double dmarks;
    double xorig;
    double yorig;
    double dinset;
    double xkf;
};

// Marks along one seam line; returns the carry-over into the next piece.
double marks_on_seam(Model& m, const MarkRun& q, const Table3<double>& u, const Table3<double>& v,
                     int kind, double s0, double len, double& psize) {
    // Side 1 marks go to smaller u and larger v, side 2 marks the other way.
    const double side = kind == kind_seam1 ? 1.0 : -1.0;
    const int i = q.ipan;
    bool found = false;
    double last = 0.0;
    for (int k = 1; k <= max_marks_seam; ++k) {
        const double d = s0 + static_cast<double>(k - 1) * q.dmarks;
        double s = 0.0;
        for (int step = 1; step <= q.npts - 1; ++step) {
            const int j = q.isurf == 1 ? step : q.npts - step;
            const double sprev = s;
            const double du = u(i, j + 1, kind) - u(i, j, kind);
            const double dv = v(i, j + 1, kind) - v(i, j, kind);
            const double l = std::sqrt(du * du + dv * dv);
            s = sprev + l;
            if (!(sprev <= d && d <= s && d <= len)) continue;
            found = true;
            last = d;
            // A segment of one point has no direction; the segments meeting it carry the mark.
            if (l == 0.0) continue;
            const double t = q.isurf == 1 ? (d - sprev) / l : (l - (d - sprev)) / l;
            const double pu = u(i, j, kind) + t * du;
            const double pv = v(i, j, kind) + t * dv;
            const double a = std::fabs(std::atan(dv / du));
            const double um = pu - side * q.dinset * std::sin(a);
            const double vm = pv + side * q.dinset * std::cos(a);
            if (k > 1 || s0 >= first_mark_min) {
                double x1 = q.xorig + um;
                double y1 = q.yorig - vm;
                pointg(m, x1, y1, psize, 3);
                point(m, copy2_shift * q.xkf + (q.xorig + um), q.yorig - vm, 7);
            }
        }
    }
    if (!found) {
        // No position fell on this line: the spacing runs on from the first position at or
        // beyond the measured end, so the next piece gets its first mark where it falls.
        double next = s0;
        if (next < 0.0 && q.dmarks > 0.0) next = s0 + std::ceil(-s0 / q.dmarks) * q.dmarks;
        last = next - q.dmarks;
    }
    return q.dmarks - (len - last);
}

}  // namespace

void xmarksi(Model& m, int ipan, int isurf, int ipiece, int npts, const Table3<double>& upiece,
             const Table3<double>& vpiece, double xinil, double xinir, Table3<double>& xfinl,
             Table3<double>& xfinr, double dmarks, const Table3<double>& llarl,
             const Table3<double>& llarr, double xorig, double yorig, double& psize,
             double dinset, double xkf) {
    if (isurf != 1 && isurf != 2) return;
    const MarkRun q{ipan, isurf, npts, dmarks, xorig, yorig, dinset, xkf};
    xfinl(ipan, isurf, ipiece) = marks_on_seam(m, q, upiece, vpiece, kind_seam1, xinil,
                                               llarl(ipan, isurf, ipiece), psize);
    xfinr(ipan, isurf, ipiece) = marks_on_seam(m, q, upiece, vpiece, kind_seam2, xinir,
                                               llarr(ipan, isurf, ipiece), psize);
}

}  // namespace cpw
