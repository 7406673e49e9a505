// The 3D wire model of cpw-3d.dxf: the wing, its lines and its H ribs in the wing frame, each
// line of the right half followed by its mirror image, then the drawing's trailer.

#include <array>
#include <cmath>
#include <span>

#include "dxf/dxf.hpp"
#include "export/cells.hpp"
#include "export/export.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using P3 = std::array<double, 3>;

P3 rib_point(const Model& m, int i, int j) { return {m.x(i, j), m.y(i, j), m.z(i, j)}; }

// The line and, when mirror, its image across the centre plane.
void draw(Model& m, const P3& a, const P3& b, int colour, bool mirror = true) {
    line3d(m, a[0], a[1], a[2], b[0], b[1], b[2], colour);
    if (mirror) line3d(m, -a[0], a[1], a[2], -b[0], b[1], b[2], colour);
}

// Segments j -> j+1 of rib i's contour for j = j1..j2, then, when asked, the span-wise lines
// from rib i-1 at the same points.
void contour(Model& m, int i, int j1, int j2, int colour, bool spanwise) {
    for (int j = j1; j <= j2; ++j) draw(m, rib_point(m, i, j), rib_point(m, i, j + 1), colour);
    if (spanwise)
        for (int j = j1; j <= j2; ++j) draw(m, rib_point(m, i - 1, j), rib_point(m, i, j), colour);
}

void ribs(Model& m) {
    for (int i = 1; i <= m.nribs; ++i) {
        const int b = m.np(i, np_inlet1);
        const int e = b + m.np(i, np_ninlet) - 1;
        contour(m, i, 1, b - 1, m.colsurf3d(1), m.spanlin3d(1) == 1);
        if (m.wtype == "ds" || m.wtype == "ss")
            contour(m, i, b, e - 1, m.colsurf3d(2), m.spanlin3d(2) == 1);
        else if (m.wtype == "pc")
            draw(m, rib_point(m, i, b), rib_point(m, i, e), m.colsurf3d(2));   // the inlet chord
        contour(m, i, e, m.np(i, np_total) - 1, m.colsurf3d(3), m.spanlin3d(3) == 1);
    }
}

void trailing_edge(Model& m) {
    for (int i = 1; i <= m.nribs - 1; ++i)
        draw(m, rib_point(m, i, 1), rib_point(m, i + 1, 1), m.colsurf3d(1));
    // Across the centre cell, once.
    const P3 t = rib_point(m, 1, 1);
    draw(m, t, {-t[0], t[1], t[2]}, m.colsurf3d(1), false);
}

// The point at (1 - pct/100) of the length of rib r's inlet a..b from point a: an end of the
// opening of a partial vent. Percentages outside 0..100 stop at the inlet's ends.
P3 opening_end(const Model& m, int r, int a, int b, double pct) {
    double len = 0.0;
    for (int j = a; j < b; ++j) {
        const double dx = m.x(r, j + 1) - m.x(r, j), dy = m.y(r, j + 1) - m.y(r, j),
                     dz = m.z(r, j + 1) - m.z(r, j);
        len = len + std::sqrt((dx * dx + dy * dy) + dz * dz);
    }
    const double d = (1 - pct / 100) * len;
    const P3 fallback = rib_point(m, r, d <= 0 ? a : b);
    P3 q = fallback;
    int seg = 0;
    double t = 0.0;
    const std::span<const double> xs(&m.x(r, 1), max_points), ys(&m.y(r, 1), max_points),
        zs(&m.z(r, 1), max_points);
    interpoly3d(xs, ys, zs, q[0], q[1], q[2], d, a, b, seg, t);
    // A doubled inlet point at the end gives a segment of no length there.
    if (!(std::isfinite(q[0]) && std::isfinite(q[1]) && std::isfinite(q[2]))) q = fallback;
    return q;
}

void inlet_edges(Model& m) {
    const auto corners = [&](int i, P3& p1, P3& p2, P3& p3, P3& p4) {
        const int a = m.np(i, np_inlet1);
        const int b = a + m.np(i, np_ninlet) - 1;
        p1 = rib_point(m, i - 1, a);
        p2 = rib_point(m, i, a);
        p3 = rib_point(m, i - 1, b);
        p4 = rib_point(m, i, b);
    };
    P3 p1, p2, p3, p4;
    if (m.gluevents == 0) {
        // Upper edges first, then lower edges; a closed cell's edges in colour 9.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 1; i <= m.nribs; ++i) {
                const double open = m.rib(i, ventopen);
                if (open != 0.0 && open != 1.0) continue;
                corners(i, p1, p2, p3, p4);
                const int colour = open == 1.0 ? m.colsurf3d(2) : 9;
                if (pass == 0)
                    draw(m, p1, p2, colour);
                else
                    draw(m, p3, p4, colour);
            }
        return;
    }
    if (m.gluevents != 1) return;
    const int c = m.colsurf3d(2);
    for (int i = 1; i <= m.nribs; ++i) {
        corners(i, p1, p2, p3, p4);
        const double vt = m.rib(i, venttype);
        const auto opening = [&] {
            const int a = m.np(i, np_inlet1);
            const int b = a + m.np(i, np_ninlet) - 1;
            draw(m, opening_end(m, i - 1, a, b, m.vpar(i, vp_pct1)),
                 opening_end(m, i, a, b, m.vpar(i, vp_pct2)), c);
        };
        if (vt == 0.0) {
            draw(m, p1, p2, c);
            draw(m, p3, p4, c);
        } else if (vt == 1.0 || vt == 6.0) {
            draw(m, p3, p4, c);
        } else if (vt == -1.0 || vt == -6.0) {
            draw(m, p1, p2, c);
        } else if (vt == -2.0) {
            draw(m, p1, p2, c);
            draw(m, p3, p2, c);
        } else if (vt == -3.0) {
            draw(m, p1, p2, c);
            draw(m, p1, p4, c);
        } else if (vt == 4.0 || vt == 5.0) {
            // An arched partial vent opens like its straight twin.
            opening();
            draw(m, p3, p4, c);
        } else if (vt == -4.0 || vt == -5.0) {
            opening();
            draw(m, p1, p2, c);
        }
    }
}

void suspension_lines(Model& m) {
    for (int k = 1; k <= m.nltot; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        int colour = 0;
        if (m.icoltype == 0) {
            colour = k <= m.nlmain ? m.color3d(p) : m.color3d(6);
        } else if (m.icoltype == 1) {
            // The reader lets no line through without a type of section 34.
            colour = static_cast<int>(m.ltcol(m.corda(k, ctype)));
        } else {
            continue;
        }
        draw(m, {m.xnod1(p, l, o), m.ynod1(p, l, o), m.znod1(p, l, o)},
             {m.xnod2(p, l, o), m.ynod2(p, l, o), m.znod2(p, l, o)}, colour);
    }
}

void h_ribs(Model& m) {
    for (int k = 1; k <= m.nhvr; ++k) {
        if (m.hvr(k, hvtype) != 1.0) continue;
        const int r = static_cast<int>(m.hvr(k, hvrib));
        const int a = static_cast<int>(m.hvr(k, hvanch));
        // The second edge is stored under the second rib less one and its own anchor, which
        // need not be the first edge's.
        const int r2 = static_cast<int>(m.hvr(k, hvp5)) - 1;
        const int a2 = static_cast<int>(m.hvr(k, hvp6));
        if (r2 < m.hx3.lo(0) || r2 > m.hx3.hi(0) || a2 < m.hx3.lo(2) || a2 > m.hx3.hi(2)) continue;
        const auto e2 = [&](int j) { return P3{m.hx2(r, j, a), m.hy2(r, j, a), m.hz2(r, j, a)}; };
        const auto e3 = [&](int j) {
            return P3{m.hx3(r2, j, a2), m.hy3(r2, j, a2), m.hz3(r2, j, a2)};
        };
        const auto mirrored = [](P3 p) {
            p[0] = -p[0];
            return p;
        };
        for (int j = 1; j <= 21; ++j) {
            // The mirrored rung first, then the rung; the edges the same way.
            draw(m, mirrored(e3(j)), mirrored(e2(j)), 2, false);
            draw(m, e3(j), e2(j), 2, false);
            if (j > 20) continue;
            draw(m, mirrored(e2(j)), mirrored(e2(j + 1)), 2, false);
            draw(m, mirrored(e3(j)), mirrored(e3(j + 1)), 2, false);
            draw(m, e2(j), e2(j + 1), 2, false);
            draw(m, e3(j), e3(j + 1), 2, false);
        }
    }
}

// Rows 1-3 of the 3D outputs: the mid-cell airfoil, the ballooned mid-cell airfoil and the
// ballooned cell surface of the cells each row asks for.
void shaping(Model& m) {
    const auto asks = [&](int row, int i) {
        return m.print3d(row, 1) == 1 && m.print3d(row, 2) <= i && i <= m.print3d(row, 3);
    };
    for (int i = 1; i <= m.nribs; ++i) {
        // A single skin has no lower surface behind its inlet.
        const int n = m.wtype == "ss" ? m.np(i, np_inlet1) + m.np(i, np_ninlet) - 2
                                      : m.np(i, np_total) - 1;
        const auto airfoil = [&](int stage, int colour, bool mirror) {
            for (int j = 1; j <= n; ++j)
                draw(m, {m.u(i, j, stage), m.v(i, j, stage), m.w(i, j, stage)},
                     {m.u(i, j + 1, stage), m.v(i, j + 1, stage), m.w(i, j + 1, stage)}, colour,
                     mirror);
        };
        if (asks(1, i)) airfoil(kmid3d, 7, m.print3d(1, 4) == 0);
        if (asks(2, i)) airfoil(kcrest, 4, m.print3d(2, 4) == 0);
        if (asks(3, i)) cell_mesh(m, i, false, m.print3d(3, 4) == 1);
    }
}

}  // namespace

void wire3d(Model& m) {
    ribs(m);
    trailing_edge(m);
    inlet_edges(m);
    suspension_lines(m);
    h_ribs(m);
    shaping(m);
    dxfend(m.dxf3d);
}

}  // namespace cpw
