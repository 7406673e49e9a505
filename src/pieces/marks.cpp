// xmarksi: the regular marks along the two seam lines of a panel piece, every dmarks from the
// end nearer the trailing edge, with the spacing carried on into the next piece of the panel.

#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

// Below this start offset the first position of a panel is its trailing edge, which carries
// the seam-end mark instead.
constexpr double first_mark_min = 0.01;

struct MarkRun {
    int ipan;
    int isurf;
    int ipiece;
    int npts;
    double dmarks;
    double xorig;
    double yorig;
    double dinset;
    double xkf;
};

// One mark beside the seam line at (pu, pv), a the segment's slope folded to 0..90 degrees:
// a drawn mark on copy 1 and a cutting mark on copy 2.
void draw_mark(Model& m, const MarkRun& q, int kind, double pu, double pv, double a,
               double& psize) {
    // Side 1 marks go to smaller u and larger v, side 2 marks the other way.
    const double side = kind == kind_seam1 ? 1.0 : -1.0;
    const double um = pu - side * q.dinset * std::sin(a);
    const double vm = pv + side * q.dinset * std::cos(a);
    double x1 = q.xorig + um;
    double y1 = q.yorig - vm;
    pointg(m, x1, y1, psize, 3);
    point(m, copy2_shift * q.xkf + (q.xorig + um), q.yorig - vm, 7);
}

// The mark at distance d along one seam line, if the line holds it. Each position belongs to
// the one segment where it starts (the last one also holds its end), as on the rib it is sewn
// to, so no position is marked twice.
bool mark_at(Model& m, const MarkRun& q, const Table3<double>& u, const Table3<double>& v,
             int kind, double d, double& psize) {
    if (d < 0) return false;
    const int i = q.ipan;
    double s = 0.0;
    int jlast = 0;   // the last segment that has a direction
    for (int step = 1; step <= q.npts - 1; ++step) {
        const int j = q.isurf == 1 ? step : q.npts - step;
        const double du = u(i, j + 1, kind) - u(i, j, kind);
        const double dv = v(i, j + 1, kind) - v(i, j, kind);
        const double l = std::sqrt(du * du + dv * dv);
        const double sprev = s;
        s = sprev + l;
        // A segment of one point has no direction; the segments meeting it carry the mark.
        if (l == 0.0) continue;
        jlast = j;
        if (!(sprev <= d && (d < s || step == q.npts - 1))) continue;
        const double t = q.isurf == 1 ? (d - sprev) / l : (l - (d - sprev)) / l;
        draw_mark(m, q, kind, u(i, j, kind) + t * du, v(i, j, kind) + t * dv,
                  std::fabs(std::atan(dv / du)), psize);
        return true;
    }
    // The measured length may end a rounding past the walk: the position is then its far end.
    if (jlast == 0) return false;
    const int j = jlast, jend = q.isurf == 1 ? jlast + 1 : jlast;
    const double du = u(i, j + 1, kind) - u(i, j, kind);
    const double dv = v(i, j + 1, kind) - v(i, j, kind);
    draw_mark(m, q, kind, u(i, jend, kind), v(i, jend, kind), std::fabs(std::atan(dv / du)),
              psize);
    return true;
}

// Marks along one seam line at carry, carry + dmarks, ... up to its length, as long as the
// rib it is sewn to has marks left (budget, counted from the panel's trailing edge); returns
// the carry-over into the next piece, and the marks drawn so far in `drawn`.
double marks_on_seam(Model& m, const MarkRun& q, const Table3<double>& u, const Table3<double>& v,
                     int kind, double s0, double len, int budget, int& drawn, double& psize) {
    const double dm = q.dmarks;
    if (!(dm > 0) || !(s0 <= len)) return dm - (len - (s0 - dm));   // no position on the line
    auto at = [&](double k) { return s0 + k * dm; };
    // The last position on the line, found without walking a fine spacing along it.
    double klast = std::floor((len - s0) / dm);
    while (klast > 0 && at(klast) > len) klast -= 1;
    while (at(klast + 1) <= len) klast += 1;
    // Positions before the line's start (a carry-in below 0) are not on it.
    double k = s0 < 0 ? std::ceil(-s0 / dm) : 0;
    if (k == 0 && q.ipiece == 1 && s0 < first_mark_min) k = 1;   // the trailing edge
    for (; k <= klast && drawn < budget; k += 1) {
        const double d = at(static_cast<double>(static_cast<float>(k)));
        if (d < 0) continue;
        if (!mark_at(m, q, u, v, kind, d, psize)) break;   // a piece without a segment
        ++drawn;
    }
    return dm - (len - at(klast));
}

}  // namespace

void xmarksi(Model& m, int ipan, int isurf, int ipiece, int npts, const Table3<double>& upiece,
             const Table3<double>& vpiece, double xinil, double xinir, Table3<double>& xfinl,
             Table3<double>& xfinr, double dmarks, const Table3<double>& llarl,
             const Table3<double>& llarr, double xorig, double yorig, double& psize,
             double dinset, double xkf) {
    if (isurf != 1 && isurf != 2) return;
    const MarkRun q{ipan, isurf, ipiece, npts, dmarks, xorig, yorig, dinset, xkf};
    // Side 1 is sewn to rib ipan (rib 1 for the centre panel), side 2 to rib ipan + 1.
    int nl = ipiece > 1 ? m.nfinl(ipan, isurf, ipiece - 1) : 0;
    int nr = ipiece > 1 ? m.nfinr(ipan, isurf, ipiece - 1) : 0;
    xfinl(ipan, isurf, ipiece) = marks_on_seam(m, q, upiece, vpiece, kind_seam1, xinil,
                                               llarl(ipan, isurf, ipiece),
                                               m.nregmarks(ipan, isurf), nl, psize);
    xfinr(ipan, isurf, ipiece) = marks_on_seam(m, q, upiece, vpiece, kind_seam2, xinir,
                                               llarr(ipan, isurf, ipiece),
                                               m.nregmarks(ipan + 1, isurf), nr, psize);
    m.nfinl(ipan, isurf, ipiece) = nl;
    m.nfinr(ipan, isurf, ipiece) = nr;
}

}  // namespace cpw
