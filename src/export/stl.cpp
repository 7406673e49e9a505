// The ASCII STL meshes: every quad of the cell surfaces as two facets, z up, into the combined
// file and into the file of its surface, with the left half on request. Every facet is wound
// counter-clockwise seen from outside the canopy, so its normal points out on both halves.

#include <array>
#include <cmath>
#include <string_view>

#include "export/cells.hpp"
#include "export/export.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using Vertex = std::array<double, 3>;

// Combined file first, then the surface's own; the same records in both.
struct Solid {
    Model& m;
    RecordFile& own;

    // Each record is formatted once, into the surface's own file, and copied into the
    // combined one: the meshes are most of what a run writes.
    void write(const RecordLayout& layout, std::initializer_list<Item> items) {
        own.write(layout, items);
        m.stl[0].record(own.last_records());
    }
    void write(std::string_view layout, std::initializer_list<Item> items) {
        own.write(layout, items);
        m.stl[0].record(own.last_records());
    }
    void free(std::initializer_list<Item> items) {
        own.free(items);
        m.stl[0].record(own.last_records());
    }

    // The facet P, Q, R with the normal (Q - P) x (R - P) of unit length.
    void facet(const Vertex& p, const Vertex& q, const Vertex& r, bool first) {
        double a = 0, b = 0, c = 0, d = 0;
        planeby123(p, q, r, a, b, c, d);
        std::array<double, 3> nv{0.0, 0.0, 0.0};
        // A facet of no area (an arc of no width) has no direction: it carries a zero normal,
        // which readers take as "work it out from the vertices".
        const double len2 = (a * a + b * b) + c * c;
        if (len2 > 0 && std::isfinite(len2)) unitaryto123(nv, a, b, c);
        // The facet's eight records in one write, the free-form ones as their texts.
        static const RecordLayout records(
            "(A13,x,F12.6,x,F12.6,x,F12.6,/,A,/,"
            "A15,x,F12.3,x,F12.3,x,F12.3,/,A15,x,F12.3,x,F12.3,x,F12.3,/,"
            "A15,x,F12.3,x,F12.3,x,F12.3,/,A,/,A,/,A)");
        constexpr std::string_view v = "        vertex ";
        write(records, {"facet normal ", nv[0], nv[1], nv[2], "     outer loop", v, p[0], p[1],
                        p[2], v, q[0], q[1], q[2], v, r[0], r[1], r[2], "     endloop",
                        first ? "endfacet" : " endfacet", ""});
    }
};

Vertex vertex(const Model& m, int i, int j, int l, double side) {
    return {side * m.tesse3d(1, i, j, l), m.tesse3d(2, i, j, l), -m.tesse3d(3, i, j, l)};
}

// The quads (j, l) of cell i, j = j1..j2, l = 1..n_arc_seg; the mirrored facets after each,
// except on the centre cell, which spans both halves already.
void quads(Model& m, Solid& s, int i, int j1, int j2) {
    const bool mirror = m.print3d(5, 4) == 1 && i != 1;
    for (int l = 1; l <= m.n_arc_seg; ++l)
        for (int j = j1; j <= j2; ++j)
            for (int t = 0; t < 2; ++t) {
                // The quad's two facets (Q00, Q10, Q11) and (Q11, Q01, Q00) run clockwise seen
                // from outside on the right half: there their last two vertices swap. A mirror
                // image turns the sense round, so the left half keeps that order.
                for (int k = 0; k < (mirror ? 2 : 1); ++k) {
                    const double side = k == 0 ? 1.0 : -1.0;
                    const Vertex q00 = vertex(m, i, j, l, side);
                    const Vertex q10 = vertex(m, i, j + 1, l, side);
                    const Vertex q11 = vertex(m, i, j + 1, l + 1, side);
                    const Vertex q01 = vertex(m, i, j, l + 1, side);
                    const bool right = k == 0;
                    if (t == 0)
                        right ? s.facet(q00, q11, q10, true) : s.facet(q00, q10, q11, true);
                    else
                        right ? s.facet(q11, q00, q01, false) : s.facet(q11, q01, q00, false);
                }
            }
}

}  // namespace

void stl_meshes(Model& m) {
    if (m.print3d(5, 1) != 1) return;
    clamp_mesh_cells(m);
    const int c1 = m.print3d(5, 2), c2 = m.print3d(5, 3);

    Solid upper{m, m.stl[1]};
    upper.write("(A14)", {"solid extrados"});
    upper.free({});
    for (int i = c1; i <= c2; ++i) quads(m, upper, i, 1, m.np(i, np_inlet1) - 1);
    upper.write("(A17)", {"endsolid extrados"});
    upper.free({});

    Solid vents{m, m.stl[2]};
    vents.write("(A14)", {"solid vents   "});
    vents.free({});
    for (int i = c1; i <= c2; ++i) {
        const double open = m.rib(i, ventopen);
        if (!(open == 0.0 || open == 1.0 || m.wtype == "ss")) continue;
        const int b = m.np(i, np_inlet1);
        quads(m, vents, i, b, b + m.np(i, np_ninlet) - 2);
    }
    vents.write("(A17)", {"endsolid vents   "});
    vents.free({});

    Solid lower{m, m.stl[3]};
    lower.write("(A14)", {"solid intrados"});
    lower.free({});
    for (int i = c1; i <= c2; ++i)
        quads(m, lower, i, m.np(i, np_inlet1) + m.np(i, np_ninlet) - 1, m.np(i, np_total) - 1);
    lower.write("(A17)", {"endsolid intrados"});
    lower.free({});
}

}  // namespace cpw
