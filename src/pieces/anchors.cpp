// iam: where the line anchors of the cell's two ribs fall on the seam lines of a lower-surface
// piece: a tick on copy 1 and the anchor cutting mark on copy 2.

#include <algorithm>
#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"
#include "pieces/vent_common.hpp"

namespace cpw {

namespace {

// The anchor routine works with the single-precision pi and tick factor.
constexpr double pi_single = static_cast<double>(3.14159265f);
constexpr double tick_factor = static_cast<double>(0.4f);
// A rib has anchors A to F; the columns after the sixth anchor length hold other data.
constexpr int max_anchors = 6;
constexpr int inlet_span_piece = 4;

struct AnchorMarks {
    int ipiece;
    int r;
    double xpos;
    double ypos;
    double dinset;
    double xkf;
    double sewrib;
    int shape;      // typm4(5)
    double height;  // typm5(5)
    double inset;   // typm6(5)
};

// Point p of seam line `kind` as drawn. The inlet span is drawn as the vent piece, turned and
// moved onto the lower-surface panel it joins, its joining end (point r) on the panel's own
// seam-line ends.
void drawn_point(const Model& m, const AnchorMarks& q, const Table3<double>& u,
                 const Table3<double>& v, int i, int kind, int p, double& pu, double& pv) {
    pu = u(i, p, kind);
    pv = v(i, p, kind);
    if (q.ipiece != inlet_span_piece) return;
    if (p == q.r) {
        const int c = vp_low_seam1 + 2 * (kind - kind_seam1);
        pu = m.vpar(i, c);
        pv = m.vpar(i, c + 1);
        return;
    }
    const VentFrame f = lower_vent_frame(i, q.r, u, v, m.vpar);
    const double bu = pu - f.ur, bv = pv - f.vr;
    pu = bu * std::cos(f.ang) - bv * std::sin(f.ang) + f.uo;
    pv = bu * std::sin(f.ang) + bv * std::cos(f.ang) + f.vo;
}

// The anchor mark on segment j (from P(j) back to P(j-1)) of seam line `kind`, at length t
// along the seam as stored, set on that segment as drawn.
void mark_anchor(Model& m, const AnchorMarks& q, const Table3<double>& u,
                 const Table3<double>& v, int i, int kind, int j, double t, double s0,
                 double len) {
    double ju = 0, jv = 0, pu = 0, pv = 0;
    drawn_point(m, q, u, v, i, kind, j, ju, jv);
    drawn_point(m, q, u, v, i, kind, j - 1, pu, pv);
    const double du = ju - pu;
    const double dv = jv - pv;
    const double au = ju - du * (t - s0) / len;
    const double av = jv - dv * (t - s0) / len;

    // The segment's direction folded into a half turn; the normal then never points to -u.
    double a = du == 0.0 ? pi_single / 2.0 : -std::atan(dv / du);
    if (a < 0.0) a = a + pi_single;
    const double out = kind == kind_seam1 ? -1.0 : 1.0;
    const double ou = out * std::sin(a);
    const double ov = out * std::cos(a);

    // Copy 1: a tick from the seam line into the piece, 0.4 cm per mm of rib allowance.
    const double tu = au - tick_factor * q.sewrib * ou;
    const double tv = av - tick_factor * q.sewrib * ov;
    line(m, q.xpos + au, q.ypos - av, q.xpos + tu, q.ypos - tv, 30);

    // Copy 2: the cutting mark in the seam allowance, outward from the seam line.
    const double shift = copy2_shift * q.xkf;
    auto dots = [&](double first, double spacing) {
        const float bu = static_cast<float>(au + first * ou);
        const float bv = static_cast<float>(av + first * ov);
        const float su = static_cast<float>(spacing * ou);
        const float sv = static_cast<float>(spacing * ov);
        for (int k = 0; k < 3; ++k) {
            const double pu = static_cast<double>(bu) + k * static_cast<double>(su);
            const double pv = static_cast<double>(bv) + k * static_cast<double>(sv);
            point(m, q.xpos + pu + shift, q.ypos - pv, 30);
        }
    };
    switch (q.shape) {
        case 1: {
            // Three dots from the inset to the allowance less the inset.
            const float spacing = static_cast<float>(0.5 * (q.sewrib - 20.0 * q.dinset) / 10.0);
            dots(q.dinset, static_cast<double>(spacing));
            break;
        }
        case 2: dots(q.inset, q.height); break;
        case 3: {
            const float bu = static_cast<float>(au + q.inset * ou);
            const float bv = static_cast<float>(av + q.inset * ov);
            const double angle = kind == kind_seam1 ? -a : pi_single - a;
            mtriangle(m, q.xpos + static_cast<double>(bu) + shift,
                      q.ypos - static_cast<double>(bv), q.height, angle, 1);
            break;
        }
        default: break;
    }
}

void anchors_on_seam(Model& m, const AnchorMarks& q, const Table3<double>& u,
                     const Table3<double>& v, const Table2<double>& rib, int i, int row,
                     int kind, double start) {
    const int n = std::min(static_cast<int>(rib(row, nanchor)), max_anchors);
    for (int k = 1; k <= n; ++k) {
        const double t = rib(row, anchs + k - 1);
        double s0 = start;
        for (int j = q.r; j >= 2; --j) {
            const double du = u(i, j, kind) - u(i, j - 1, kind);
            const double dv = v(i, j, kind) - v(i, j - 1, kind);
            const double len = std::sqrt(du * du + dv * dv);
            const double s1 = s0 + len;
            // A segment of one point holds no position of its own; its neighbours mark it.
            if (s0 <= t && t <= s1 && len > 0.0) mark_anchor(m, q, u, v, i, kind, j, t, s0, len);
            s0 = s1;
        }
    }
}

}  // namespace

void iam(Model& m, int i, int /*isurf*/, int ipiece, const Table2<int>& /*np*/, int r,
         const Table3<double>& u, const Table3<double>& v, const Table2<double>& rib,
         double start1, double start2, const Table3<double>& /*xfinl*/,
         const Table3<double>& /*xfinr*/, double /*dmarks*/, const Table3<double>& /*llarl*/,
         const Table3<double>& /*llarr*/, double xpos, double ypos, double /*psize*/,
         double dinset, double xkf, const Table1<int>& /*typm1*/,
         const Table1<double>& /*typm2*/, const Table1<double>& /*typm3*/,
         const Table1<int>& typm4, const Table1<double>& typm5, const Table1<double>& typm6,
         double sewrib) {
    constexpr int anchor_marks = 5;  // mark kind of the anchor marks
    const AnchorMarks q{ipiece, r, xpos, ypos, dinset, xkf, sewrib, typm4(anchor_marks),
                        typm5(anchor_marks), typm6(anchor_marks)};
    anchors_on_seam(m, q, u, v, rib, i, i, kind_seam1, start1);
    anchors_on_seam(m, q, u, v, rib, i, i + 1, kind_seam2, start2);
}

}  // namespace cpw
