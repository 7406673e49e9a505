// The calage: the pilot's fore-and-aft place under the central chord, the attitude it gives
// the wing in flight, each rib's angles against the glide path, and the calage figure.

#include <algorithm>
#include <cmath>
#include <string>

#include "records/fitted.hpp"
#include "records/records.hpp"
#include "dxf/dxf.hpp"
#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace {

struct Vec {
    double x, y, z;
};

Vec point3d(const Model& m, int i, int j) { return {m.x(i, j), m.y(i, j), m.z(i, j)}; }

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Cosines and sines built from unit vectors may round a hair past 1.
double clamp1(double c) { return std::clamp(c, -1.0, 1.0); }

// theta is in radians and tilts the direction d in the y-z plane: 0 gives (0, -1, 0), straight
// along -y. d has unit length, has no span component and is the same for every rib.
void rib_angles(Model& m, double theta) {
    const Vec d{0.0, -std::cos(theta), std::sin(theta)};
    for (int i = 0; i <= m.nribs; ++i) {
        const Vec p1 = point3d(m, i, 1);
        // Rib 0 has no plane point of its own: it is rib 1's, mirrored.
        const Vec p2 = i == 0 ? Vec{-m.rplx(1), m.rply(1), m.rplz(1)}
                              : Vec{m.rplx(i), m.rply(i), m.rplz(i)};
        const Vec p3 = point3d(m, i, m.np(i, np_inlet1));
        // Cross product of two edges leaving p1, so n is square to the rib's plane. It is not
        // normalised, and its sign depends on the order of the three points.
        const Vec n{(p2.y - p1.y) * (p3.z - p1.z) - (p2.z - p1.z) * (p3.y - p1.y),
                    (p2.z - p1.z) * (p3.x - p1.x) - (p2.x - p1.x) * (p3.z - p1.z),
                    (p2.x - p1.x) * (p3.y - p1.y) - (p2.y - p1.y) * (p3.x - p1.x)};
        // The arcsine of the cosine to the normal is the angle between d and the plane itself: 0
        // when d lies in the rib's plane, signed by the side n points to.
        m.phi(i) = std::asin(clamp1(dot(n, d) / std::sqrt(dot(n, n) * dot(d, d))));
        const Vec q = point3d(m, i, m.np(i, np_le));
        const double c0 = m.rib(i, chord);
        const Vec c{(p1.x - q.x) / c0, (p1.y - q.y) / c0, (p1.z - q.z) / c0};
        // The chord vector c runs against d, hence the turn by pi. With c along +y and theta 0.1,
        // the cosine is -cos(0.1), acos gives pi - 0.1 and chi is 0.1. Dividing by the lengths
        // cancels the scale of c.
        m.chi(i) = m.pi - std::acos(clamp1(dot(c, d) / std::sqrt(dot(d, d) * dot(c, c))));
    }
}

// Heights grow towards the pilot here: the profile's v is subtracted from y0 while zkarab is
// added. It reads the karabiner point and the angles, so calage calls it last.
void figure(Model& m) {
    const double x0 = 0.0, y0 = 900 * m.xkf;
    const int n = m.np(1, np_total);
    for (int j = 1; j < n; ++j)
        line(m, x0 + m.u(1, j, kprof), y0 - m.v(1, j, kprof), x0 + m.u(1, j + 1, kprof),
             y0 - m.v(1, j + 1, kprof), 1);
    const double rad = m.pi / 180;
    line(m, x0, y0, x0 + m.rib(1, chord), y0, 8);
    line(m, x0 + m.ykarab, y0, x0 + m.ykarab, y0 + m.zkarab, 1);
    line(m, x0 + m.plumb_cm, y0, x0 + m.ykarab, y0 + m.zkarab, 3);
    // The stored angles are in degrees. Both slanted lines start at the plumb point and end at x =
    // -100, a run of plumb_cm + 100, so their slopes are the assiette and the angle of attack.
    line(m, x0 + m.plumb_cm, y0, x0 - 100, y0 + (m.plumb_cm + 100) * std::tan(m.assiette * rad),
         4);
    line(m, x0 + m.plumb_cm, y0, x0 - 100, y0 + (m.plumb_cm + 100) * std::tan(m.aoa * rad), 5);

    txt(m, x0 + m.ykarab + 20, y0 + m.zkarab, 10, 0, "pilot", 7);
    txt(m, x0 + m.ykarab, y0 - 10, 10, 0, "C", 7);
    txt(m, x0 + m.plumb_cm, y0 - 10, 10, 0, "Pp", 7);
    const struct {
        const char* label;
        double value;
    } rows[] = {{"calage= ", m.calage_pct},       {"plumb point= ", m.plumb_pct},
                {"glide ratio= ", m.finesse},     {"glide angle= ", m.glide_angle},
                {"angle of attack= ", m.aoa},     {"assiette= ", m.assiette}};
    double dy = 60;
    for (const auto& r : rows) {
        txt(m, x0 - 220 * m.xkf, y0 + dy, 10, 0, r.label, 7);
        txt(m, x0 - 50 * m.xkf, y0 + dy, 10, 0, format_fitted("(F5.2)", {r.value}, {0}), 7);
        dy += 20;
    }
}

}  // namespace

void calage(Model& m) {
    const double c1 = m.rib(1, chord);
    m.calage_cm = m.calage_pct / 100 * c1;
    m.plumb_cm = m.plumb_pct / 100 * c1;
    m.hcp = m.line_height + m.riser_length;
    m.zkarab = m.hcp;
    const double lean = m.plumb_cm - m.calage_cm;
    // Past this test lean / hcp lies within -1 to 1, as the arcsine below needs. The negated
    // comparison also stops a height that is not a number.
    if (!(m.hcp > 0) || std::fabs(lean) > m.hcp) {
        throw RunError("canopywrights.txt", m.value_line(8), "section 8 (calage)",
                       "the pilot centring lies " + lines::num(std::fabs(lean)) +
                           " cm from the plumb point, which the lines and risers (" +
                           lines::num(m.hcp) +
                           " cm) cannot reach; move one of them or lengthen the lines");
    }
    // With lean 35 and hcp 700 the assiette is asin(0.05), about 2.87 degrees; a glide ratio of 8
    // gives 7.13, leaving an angle of attack of about 4.26. A calage beyond the plumb point makes
    // the assiette negative.
    m.assiette = std::asin(lean / m.hcp) * 180 / m.pi;
    m.glide_angle = std::atan(1 / m.finesse) * 180 / m.pi;
    m.aoa = m.glide_angle - m.assiette;
    m.xkarab = m.karab_dist * 0.5;
    m.ykarab = m.rib(1, yle) + m.calage_cm;
    m.yseg(0, 1) = m.ykarab;
    m.zseg(0, 1) = m.zkarab;

    // An imposed fassiette changes only the rib angles; the stored assiette and aoa, and the
    // figure, keep the computed values.
    const double a = (m.ifassiette == 1 ? m.fassiette : m.assiette) * m.pi / 180;
    rib_angles(m, m.glide_angle * m.pi / 180 - a);
    figure(m);
}

}  // namespace cpw
