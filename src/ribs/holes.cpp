// Lightening holes of a rib: ellipses, rounded triangles and rounded quadrilaterals, sized in %
// of the rib's chord from a reference point.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "records/errors.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

constexpr int hole_ellipse = 1;
constexpr int hole_triangle = 3;
constexpr int hole_quad = 4;

struct Pt {
    double x, y;
};

// The arc of a rounded corner: t from t0 in steps of dt while t <= limit. A corner whose step
// does not advance gives its first point only; one that hardly turns stops after 64 points,
// past its whole turn.
template <class F>
void corner_arc(std::vector<Pt>& out, double t0, double dt, double limit, F at) {
    if (!(dt > 0)) {
        if (t0 <= limit) out.push_back(at(t0));
        return;
    }
    int k = 0;
    for (double t = t0; t <= limit && k < 64; t = t + dt, ++k) out.push_back(at(t));
}

// The corners of a rounded triangle with sides b (at angle phi) and h from its reference
// point: gamma there, kappa at the top of the upright side, beta at the end of the other; the
// third side e is a single-precision value. cos_kappa and cos_beta are the arccos arguments.
struct Corners {
    double e, gamma, cos_kappa, cos_beta, kappa, beta;
};
Corners corners_of(const Model& m, double b, double h, double phi) {
    Corners c{};
    c.gamma = m.pi / 2 - phi;
    c.e = to_single(std::sqrt(b * b + h * h - 2 * b * h * std::cos(c.gamma)));
    c.cos_kappa = (c.e * c.e + h * h - b * b) / (2 * h * c.e);
    c.cos_beta = (c.e * c.e + b * b - h * h) / (2 * b * c.e);
    c.kappa = std::acos(c.cos_kappa);
    c.beta = std::acos(c.cos_beta);
    return c;
}

// Rounded triangle: a side of |w| from P at angle phi (mirrored for w < 0), a vertical side of
// height h from P, corners of radius r.
std::vector<Pt> triangle(const Model& m, Pt p, double w, double h, double r, double angle) {
    const double pi = m.pi;
    const double phi = angle * pi / 180;
    const double s = w > 0 ? 1.0 : -1.0;
    const double b = std::fabs(w);
    const Pt a{p.x, p.y};
    const Pt bb{p.x + s * b * std::cos(phi), p.y + b * std::sin(phi)};
    const Pt k{p.x, p.y + h};
    const Corners cn = corners_of(m, b, h, phi);
    const double gamma = cn.gamma, kappa = cn.kappa, beta = cn.beta;
    const double ra = r / std::sin(gamma / 2), rb = r / std::sin(beta / 2),
                 rk = r / std::sin(kappa / 2);
    const Pt ca{a.x + ra * s * std::cos(gamma / 2 + phi), a.y + ra * std::sin(gamma / 2 + phi)};
    const Pt cb{bb.x + rb * (-s * std::cos(beta / 2 - phi)), bb.y + rb * std::sin(beta / 2 - phi)};
    const Pt ck{k.x + rk * s * std::sin(kappa / 2), k.y + rk * (-std::cos(kappa / 2))};

    // The turns at B and K and their sixths are single-precision values, and so is the 0.01
    // the arcs may overrun by.
    const double over = static_cast<double>(0.01f);
    const double turn_b = to_single(pi - beta), turn_k = to_single(pi - kappa);
    std::vector<Pt> pts;
    corner_arc(pts, 0.0, (pi - gamma) / 6, (pi - gamma) + over, [&](double t) {
        return Pt{ca.x - s * r * std::cos(t), ca.y - r * std::sin(t)};
    });
    corner_arc(pts, phi, to_single(turn_b / 6), phi + turn_b + over, [&](double t) {
        return Pt{cb.x + s * r * std::sin(t), cb.y - r * std::cos(t)};
    });
    corner_arc(pts, kappa, to_single(turn_k / 6), pi + over, [&](double t) {
        return Pt{ck.x + s * r * std::cos(t), ck.y + r * std::sin(t)};
    });
    if (!pts.empty()) pts.push_back(pts.front());
    return pts;
}

// Rounded quadrilateral: sides |w| and h from P, the first at angle phi, mirrored for w < 0.
std::vector<Pt> quadrilateral(const Model& m, Pt p, double w, double h, double r, double angle) {
    const double pi = m.pi;
    const double phi = angle * pi / 180;
    const double s = w > 0 ? 1.0 : -1.0;
    const double b = std::fabs(w);
    const double c = std::cos(phi), sn = std::sin(phi);
    const Pt a = p;
    const Pt bb{a.x + s * b * c, a.y + b * sn};
    const Pt k{bb.x - s * h * sn, bb.y + h * c};
    const Pt d{to_single(a.x - s * h * sn), to_single(a.y + h * c)};
    const Pt ca{a.x + r * (s * c - s * sn), a.y + r * (sn + c)};
    const Pt cb{bb.x + r * (-s * c - s * sn), bb.y + r * (c - sn)};
    const Pt ck{k.x + r * (s * sn - s * c), k.y + r * (-sn - c)};
    const Pt cd{d.x + r * (s * c + s * sn), d.y + r * (sn - c)};
    // Start angle of each corner's arc and the way it turns.
    struct Corner {
        Pt c;
        double a0;
    };
    const double dir = s > 0 ? 1.0 : -1.0;
    const Corner corners[4] = {
        {ca, s > 0 ? pi + phi : -phi},
        {cb, s > 0 ? 3 * pi / 2 + phi : -pi / 2 - phi},
        {ck, s > 0 ? phi : pi - phi},
        {cd, s > 0 ? pi / 2 + phi : pi / 2 - phi},
    };
    std::vector<Pt> pts;
    for (const Corner& q : corners) {
        for (int n = 0; n <= 6; ++n) {
            const double t = n * pi / 12;
            const double at = q.a0 + dir * t;
            pts.push_back({q.c.x + r * std::cos(at), q.c.y + r * std::sin(at)});
        }
    }
    pts.push_back(pts.front());
    return pts;
}

}  // namespace

std::string hole_fault(const Model& m, int type, double w, double h, double angle) {
    if (type != hole_triangle && type != hole_quad) return {};
    if (w == 0) return "has a width of 0";
    if (h == 0) return "has a height of 0";
    if (type == hole_quad) return {};
    // Each corner is rounded by an arc about a centre r / sin(half its angle) inside it: a
    // corner of 0 or 180 degrees, where the sides fall on one line, has none.
    const Corners c = corners_of(m, std::fabs(w), h, angle * m.pi / 180);
    const bool open = std::fabs(c.cos_kappa) < 1 && std::fabs(c.cos_beta) < 1 &&
                      std::sin(c.gamma / 2) != 0 && std::sin(c.kappa / 2) != 0 &&
                      std::sin(c.beta / 2) != 0;
    if (!open)
        return "has its corners on one line (a corner of 0 or 180 degrees), so a corner arc "
               "cannot be drawn";
    return {};
}

namespace {

// Hole h of rib i with its sizes in cm: centre, width, height and corner radius from % of chord.
struct Hole {
    int type;
    Pt p;
    double w, ht, r, angle;
};

Hole hole_of(const Model& m, int i, int h) {
    const double c = m.rib(i, chord);
    return {static_cast<int>(m.hol(i, h, htype)),
            {m.hol(i, h, hxpct) * c / 100, m.hol(i, h, hypct) * c / 100},
            m.hol(i, h, hwidth) * c / 100,
            m.hol(i, h, hheight) * c / 100,
            m.hol(i, h, hradius) * c / 100,
            m.hol(i, h, hangle)};
}

// The outline of hole h of rib i in the rib's profile frame (y up), as rib_holes draws it.
std::vector<Pt> hole_outline(const Model& m, int i, int h) {
    const auto [type, p, w, ht, r, angle] = hole_of(m, i, h);
    std::vector<Pt> pts;
    if (type == hole_ellipse) {
        // The drawing turns the ellipse on the sheet, whose y runs down.
        const double ct = std::cos(angle), st = std::sin(angle);
        for (int k = 1; k <= 40; ++k) {
            const double t = static_cast<double>(static_cast<float>(k - 1) / 39.0f) * 2 * m.pi;
            pts.push_back({p.x + w * std::cos(t) * ct - ht * std::sin(t) * st,
                           p.y - w * std::cos(t) * st - ht * std::sin(t) * ct});
        }
    } else if (type == hole_triangle && w != 0) {
        pts = triangle(m, p, w, ht, r, angle);
    } else if (type == hole_quad && w != 0) {
        pts = quadrilateral(m, p, w, ht, r, angle);
    }
    return pts;
}

// Inside the closed contour of rib i's profile, points 1..np(i,1) (even-odd rule).
bool in_profile(const Model& m, int i, Pt q) {
    const int n = m.np(i, np_total);
    bool inside = false;
    for (int j = 1, k = n; j <= n; k = j++) {
        const double xj = m.u(i, j, kprof), yj = m.v(i, j, kprof);
        const double xk = m.u(i, k, kprof), yk = m.v(i, k, kprof);
        if ((yj > q.y) != (yk > q.y) && q.x < xk + (q.y - yk) * (xj - xk) / (yj - yk))
            inside = !inside;
    }
    return inside;
}

std::string cm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

void holes_in_profiles(const Model& m) {
    for (int i = 1; i <= m.nribs; ++i) {
        const int nh = static_cast<int>(m.hol(i, 1, hnhol));
        for (int h = 1; h <= nh; ++h) {
            for (const Pt& q : hole_outline(m, i, h)) {
                if (in_profile(m, i, q)) continue;
                const int type = static_cast<int>(m.hol(i, h, htype));
                const char* shape = type == hole_ellipse    ? "an ellipse"
                                    : type == hole_triangle ? "a rounded triangle"
                                                            : "a rounded quadrilateral";
                design_fault(m.hol_line(i, h), 4,
                             "hole " + std::to_string(h) + " of rib " + std::to_string(i) + ", " +
                                 shape + ", leaves the rib's profile: its outline passes through (" +
                                 cm(q.x) + ", " + cm(q.y) +
                                 ") cm from the nose, outside the airfoil; a hole must lie inside "
                                 "the profile it is cut from");
            }
        }
    }
}

void rib_holes(Model& m, int i, double x0, double y0, int colour) {
    const int nh = static_cast<int>(m.hol(i, 1, hnhol));
    for (int h = 1; h <= nh; ++h) {
        const auto [type, p, w, ht, r, angle] = hole_of(m, i, h);
        std::vector<Pt> pts;
        if (type == hole_ellipse) {
            // The ellipse has always taken its angle as radians, as it stands in the file.
            ellipse(m, x0 + p.x, y0 - p.y, w, ht, angle, colour);
        } else if (type == hole_triangle && w != 0) {
            pts = triangle(m, p, w, ht, r, angle);
        } else if (type == hole_quad && w != 0) {
            pts = quadrilateral(m, p, w, ht, r, angle);
        }
        for (std::size_t k = 0; k + 1 < pts.size(); ++k)
            line(m, x0 + pts[k].x, y0 - pts[k].y, x0 + pts[k + 1].x, y0 - pts[k + 1].y, colour);
    }
}

}  // namespace cpw
