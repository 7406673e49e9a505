// Three views of the 3D wing at true size: from above, from the front and from the side. Only
// their origins follow xkf.

#include "dxf/dxf.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

// Which two wing-frame coordinates a view shows, and where its origin lies.
enum class View { top, front, side };

struct Frame {
    View view;
    double k;   // xkf

    double h(const Model& m, int i, int j) const {
        if (view == View::side) return 1260 * k - m.y(i, j);
        return m.x(i, j);
    }
    double vert(const Model& m, int i, int j) const {
        if (view == View::top) return m.y(i, j) + 2000 * k;
        return m.z(i, j) + 3000 * k;
    }
};

// The segment from point j1 of rib i1 to point j2 of rib i2, and its mirror when asked.
void seg(Model& m, const Frame& f, int i1, int j1, int i2, int j2, int colour, bool mirrored) {
    const double x1 = f.h(m, i1, j1), y1 = f.vert(m, i1, j1);
    const double x2 = f.h(m, i2, j2), y2 = f.vert(m, i2, j2);
    line(m, x1, y1, x2, y2, colour);
    if (mirrored) line(m, -x1, y1, -x2, y2, colour);
}

void contours(Model& m, const Frame& f, int colour) {
    for (int i = 1; i <= m.nribs; ++i)
        for (int j = 1; j <= m.np(i, np_total) - 1; ++j) seg(m, f, i, j, i, j + 1, colour, true);
}

// One edge of the wing through point j of every rib, with its central segment.
void edge(Model& m, const Frame& f, int j, int colour) {
    for (int i = 1; i <= m.nribs - 1; ++i) seg(m, f, i, j, i + 1, j, colour, true);
    line(m, -f.h(m, 1, j), f.vert(m, 1, j), f.h(m, 1, j), f.vert(m, 1, j), colour);
}

// The inlet's first and last point of rib i, used on both ribs of its cell.
int inlet_a(const Model& m, int i) { return m.np(i, np_inlet1); }
int inlet_b(const Model& m, int i) { return m.np(i, np_inlet1) + m.np(i, np_ninlet) - 1; }

// Classic inlets: the inlet start of every cell, open in colour 3 and closed in 9, then the
// inlet end of the open cells.
void classic_inlets(Model& m, const Frame& f) {
    for (int i = 1; i <= m.nribs; ++i) {
        const int open = static_cast<int>(m.rib(i, ventopen));
        const int a = inlet_a(m, i);
        if (open == 1) seg(m, f, i - 1, a, i, a, 3, true);
        if (open == 0) seg(m, f, i - 1, a, i, a, 9, true);
    }
    for (int i = 1; i <= m.nribs; ++i) {
        if (static_cast<int>(m.rib(i, ventopen)) != 1) continue;
        const int b = inlet_b(m, i);
        seg(m, f, i - 1, b, i, b, 3, true);
    }
}

void typed_inlets(Model& m, const Frame& f) {
    for (int i = 1; i <= m.nribs; ++i) {
        const int a = inlet_a(m, i), b = inlet_b(m, i);
        const double type = m.rib(i, venttype);
        // P1, P2: inlet start of ribs i-1 and i; P3, P4: inlet end of ribs i-1 and i.
        auto p1p2 = [&] { seg(m, f, i - 1, a, i, a, 3, true); };
        auto p3p4 = [&] { seg(m, f, i - 1, b, i, b, 3, true); };
        if (type == 0) {
            p1p2();
            p3p4();
        } else if (type == 1) {
            p3p4();
        } else if (type == -1) {
            p1p2();
        } else if (type == -2) {
            p1p2();
            seg(m, f, i - 1, b, i, a, 3, true);
        } else if (type == -3) {
            p1p2();
            seg(m, f, i - 1, a, i, b, 3, true);
        }
    }
}

// The leading-edge point of the views: the last point of rib 1 from point 10 up to its inlet
// at chord station 0; without one, rib 1's leading-edge point.
int leading_edge_point(const Model& m) {
    int jle = 0;
    for (int j = 10; j <= m.np(1, np_inlet1); ++j)
        if (m.u(1, j, kprof) == 0) jle = j;
    return jle > 0 ? jle : m.np(1, np_le);
}

void from_above(Model& m, int jle) {
    const Frame f{View::top, m.xkf};
    contours(m, f, 1);
    edge(m, f, 1, 1);
    edge(m, f, jle, 1);
    if (m.skinnew_on == 0) classic_inlets(m, f);
    if (m.skinnew_on == 1) typed_inlets(m, f);
}

void from_front(Model& m, int jle) {
    const Frame f{View::front, m.xkf};
    contours(m, f, 7);
    classic_inlets(m, f);
    edge(m, f, jle, 5);
}

void from_side(Model& m) {
    const Frame f{View::side, m.xkf};
    for (int i = 1; i <= m.nribs; ++i) {
        const int n = m.np(i, np_total), a = inlet_a(m, i), b = inlet_b(m, i);
        const int open = static_cast<int>(m.rib(i, ventopen));
        for (int j = 1; j <= n - 1; ++j) seg(m, f, i, j, i, j + 1, 3, false);
        seg(m, f, i - 1, n, i, n, 2, false);
        if (open == 1) seg(m, f, i - 1, a, i, a, 1, false);
        if (open == 0) seg(m, f, i - 1, a, i, a, 9, false);
        if (open == 1) seg(m, f, i - 1, b, i, b, 1, false);
        // Span-wise ticks every fifth point, upper surface then lower surface past the inlet.
        for (int j = 2; j <= a - 1; j += 5) seg(m, f, i - 1, j, i, j, 4, false);
        for (int j = b + 2; j <= n - 1; j += 5) seg(m, f, i - 1, j, i, j, 8, false);
    }
}

}  // namespace

void views(Model& m) {
    const int jle = leading_edge_point(m);
    from_above(m, jle);
    from_front(m, jle);
    from_side(m);
}

}  // namespace cpw
