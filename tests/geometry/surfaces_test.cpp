#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "records/errors.hpp"
#include "../driver/program.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr double pi = 3.141592653589793;
constexpr int npts = 41;   // contour points of the test ribs
constexpr int jle = 21;    // leading-edge point
constexpr int jinlet = 24; // first inlet point

// Cell 2 between two equal ribs `span` apart along x: an ellipse-like contour of chord 100 in the
// (y, z) plane (z down), from the upper trailing edge over the leading edge at (0, 0) to the lower
// trailing edge; panel 1 developed `width` wide at every point.
std::unique_ptr<Model> cell(double span, double width) {
    auto m = std::make_unique<Model>();
    for (int r : {1, 2}) {
        m->np(r, np_total) = npts;
        m->np(r, np_inlet1) = jinlet;
        m->np(r, np_ninlet) = 3;
        m->np(r, np_le) = jle;
        for (int j = 1; j <= npts; ++j) {
            const double t = pi * (j - 1) / (jle - 1);
            m->u(r, j, k3d) = (r - 1) * span;
            m->v(r, j, k3d) = j == jle ? 0.0 : 50 * (1 + std::cos(t));
            m->w(r, j, k3d) = j == jle ? 0.0 : (j < jle ? -8 : -3) * std::sin(t);
        }
    }
    for (int j = 1; j <= npts; ++j) {
        m->u(1, j, kflatl) = 0.0;
        m->u(1, j, kflatr) = width;
        m->v(1, j, kflatl) = 0.3 * j;
        m->v(1, j, kflatr) = 0.3 * j;
    }
    return m;
}

double dist(const Model& m, int r1, int j1, int k1, int r2, int j2, int k2) {
    const double dx = m.u(r1, j1, k1) - m.u(r2, j2, k2);
    const double dy = m.v(r1, j1, k1) - m.v(r2, j2, k2);
    const double dz = m.w(r1, j1, k1) - m.w(r2, j2, k2);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double mesh_dist(const Model& m, int i, int j, int a, int b) {
    double s = 0;
    for (int c = 1; c <= 3; ++c) s += std::pow(m.tesse3d(c, i, j, a) - m.tesse3d(c, i, j, b), 2);
    return std::sqrt(s);
}

}  // namespace

// The sagitta of the cloth arc: the worked values of a chord and its developed width.
TEST(Panels3d, SagittaOfTheClothArc) {
    struct Case {
        double chord, width, sagitta, tol;
    };
    const Case cases[] = {
        {40, 41, 3.880, 0.0005},     // the exact arc has 3.887; the search is one step short
        {20, 20.5, 1.940, 0.0005},
        {40, 40.005, 0.0, 0.0},      // within 0.01 of the chord: flat
        {40, 40, 0.0, 0.0},
        {40, 39, 0.0, 0.0},          // shorter than the chord: no arc, stays flat
        {40, 52, 0.0, 0.0},          // 1.3 times the chord: beyond the search, stays flat
    };
    for (const Case& k : cases) {
        auto m = cell(k.chord, k.width);
        panels3d(*m, 2);
        for (int j : {1, jle, npts}) {
            EXPECT_NEAR(m->hautok(2, j), k.sagitta, k.tol) << k.chord << " " << k.width;
            // The crest lies the sagitta away from the mid point.
            EXPECT_NEAR(dist(*m, 2, j, kcrest, 2, j, kmid3d), m->hautok(2, j), 1e-12);
        }
    }
}

TEST(Panels3d, MidPointsAndCellFrame) {
    auto m = cell(40, 41);
    panels3d(*m, 2);
    for (int j = 1; j <= npts; ++j) {
        EXPECT_DOUBLE_EQ(m->u(2, j, kmid3d), 20.0);
        EXPECT_DOUBLE_EQ(m->v(2, j, kmid3d), m->v(1, j, k3d));
        EXPECT_DOUBLE_EQ(m->w(2, j, kmid3d), m->w(1, j, k3d));
        // Normal points 10 cm off the mid points along the cell normal, here the span.
        EXPECT_NEAR(std::fabs(m->u(2, j, knormpt) - 20.0), 10.0, 1e-12);
        // The crest lies on the contour normal, across the contour's direction.
        if (j > 1 && j < npts) {
            const double tv = m->v(2, j + 1, kmid3d) - m->v(2, j - 1, kmid3d);
            const double tw = m->w(2, j + 1, kmid3d) - m->w(2, j - 1, kmid3d);
            const double nv = m->v(2, j, kcrest) - m->v(2, j, kmid3d);
            const double nw = m->w(2, j, kcrest) - m->w(2, j, kmid3d);
            EXPECT_NEAR(tv * nv + tw * nw, 0.0, 1e-9) << j;
        }
    }
    // Middle airfoil in the cell frame: the leading edge at the origin, the last point on the
    // second axis at its distance from the leading edge.
    EXPECT_EQ(m->u(2, jle, kmidloc), 0.0);
    EXPECT_EQ(m->v(2, jle, kmidloc), 0.0);
    EXPECT_EQ(m->w(2, jle, kmidloc), 0.0);
    EXPECT_NEAR(m->w(2, npts, kmidloc), 0.0, 1e-12);
    EXPECT_NEAR(m->v(2, npts, kmidloc), dist(*m, 2, npts, kmid3d, 2, jle, kmid3d), 1e-12);
    // The frame keeps lengths: the middle airfoil lies in its (v, w) plane.
    for (int j = 1; j < npts; ++j) {
        const double dv = m->v(2, j + 1, kmidloc) - m->v(2, j, kmidloc);
        const double dw = m->w(2, j + 1, kmidloc) - m->w(2, j, kmidloc);
        EXPECT_NEAR(std::hypot(dv, dw), dist(*m, 2, j + 1, kmid3d, 2, j, kmid3d), 1e-9);
        EXPECT_NEAR(m->u(2, j, kmidloc), 0.0, 1e-9);
        // The ballooned middle airfoil lies outside or inside the straight one by the sagitta.
        const double ov = m->v(2, j, kcrestloc) - m->v(2, j, kmidloc);
        const double ow = m->w(2, j, kcrestloc) - m->w(2, j, kmidloc);
        const double ou = m->u(2, j, kcrestloc) - m->u(2, j, kmidloc);
        EXPECT_NEAR(std::sqrt(ou * ou + ov * ov + ow * ow), m->hautok(2, j), 1e-9);
    }
}

// The cell plane stands on mid points 1, (np2 + 1) / 2 and np2: lift point 21 off the middle
// plane and only the inlet starts that take it tilt the cell normal.
TEST(Panels3d, CellPlaneThroughTheHalfwayPoint) {
    for (auto [inlet, tilted] : {std::pair{39, false}, {40, false}, {41, true}}) {
        auto m = cell(40, 41);
        m->np(2, np_inlet1) = inlet;
        m->u(1, 21, k3d) += 5;
        m->u(2, 21, k3d) += 5;
        panels3d(*m, 2);
        const double off = m->v(2, 1, knormpt) - m->v(2, 1, kmid3d);
        const double offw = m->w(2, 1, knormpt) - m->w(2, 1, kmid3d);
        EXPECT_EQ(std::hypot(off, offw) > 1e-9, tilted) << inlet;
    }
}

TEST(Panels3d, RefusesACellWithoutLeadingEdge) {
    auto m = cell(40, 41);
    m->np(2, np_le) = 0;
    EXPECT_THROW(panels3d(*m, 2), RunError);
}

// The mesh arc runs from rib i to rib i-1 through the crest, as long as the developed width.
TEST(Tessella, ArcAsLongAsThePanelWidth) {
    auto m = cell(40, 41);
    panels3d(*m, 2);
    tessella(*m, 2, 12);
    for (int j : {1, 10, jle, 30, npts}) {
        for (int c = 1; c <= 3; ++c) {
            const double rib2[] = {m->u(2, j, k3d), m->v(2, j, k3d), m->w(2, j, k3d)};
            const double rib1[] = {m->u(1, j, k3d), m->v(1, j, k3d), m->w(1, j, k3d)};
            const double crest[] = {m->u(2, j, kcrest), m->v(2, j, kcrest), m->w(2, j, kcrest)};
            EXPECT_NEAR(m->tesse3d(c, 2, j, 1), rib2[c - 1], 1e-9);
            EXPECT_NEAR(m->tesse3d(c, 2, j, 7), crest[c - 1], 1e-9);
            EXPECT_NEAR(m->tesse3d(c, 2, j, 13), rib1[c - 1], 1e-9);
        }
    }
    // At the trailing edges the bulge stands square on the chord: a circular arc cut into
    // equal chords, as long as the developed width.
    for (int j : {1, npts})
        for (int k = 1; k <= 12; ++k)
            EXPECT_NEAR(mesh_dist(*m, 2, j, k, k + 1), mesh_dist(*m, 2, j, 1, 2), 1e-9);
    tessella(*m, 2, max_arc_seg);
    for (int j : {1, npts}) {
        double len = 0;
        for (int k = 1; k <= max_arc_seg; ++k) len += mesh_dist(*m, 2, j, k, k + 1);
        EXPECT_NEAR(len, 41.0, 0.01);  // 0.1 mm
    }
}

TEST(Tessella, FlatClothIsStraight) {
    auto m = cell(40, 40);
    panels3d(*m, 2);
    m->hautok(2, 5) = -1.0;    // any sagitta below 0.01 is flat
    m->hautok(2, 6) = 0.0099;
    tessella(*m, 2, 8);
    for (int j : {1, 5, 6, jle}) {
        for (int k = 1; k <= 9; ++k) {
            const double x = (k - 1) * 40.0 / 8;
            EXPECT_NEAR(m->tesse3d(1, 2, j, k), 40 - x, 1e-12);
            EXPECT_NEAR(m->tesse3d(2, 2, j, k), m->v(2, j, k3d), 1e-12);
            EXPECT_NEAR(m->tesse3d(3, 2, j, k), m->w(2, j, k3d), 1e-12);
        }
    }
}

TEST(Tessella, RejectsArcSegmentsOutsideTheMesh) {
    auto m = cell(40, 41);
    panels3d(*m, 2);
    for (int n : {0, -3, max_arc_seg + 1}) {
        try {
            tessella(*m, 2, n);
            ADD_FAILURE() << n;
        } catch (const RunError& e) {
            EXPECT_NE(e.message.find("1 to 98 segments, not " + std::to_string(n)),
                      std::string::npos)
                << e.what();
        }
    }
    tessella(*m, 2, 1);
    EXPECT_NEAR(mesh_dist(*m, 2, 1, 1, 2), 40.0, 1e-9);
}

}  // namespace cpw

namespace cpw {

namespace {

// fletxa's console trace, one record a line.
std::vector<std::string> fletxa_trace(double a, double b, double& s) {
    testing::Scratch dir;
    Model m;
    m.console.open((dir.root() / "console.txt").string());
    fletxa(m, a, b, s);
    m.console.close();
    return testing::split_lines(testing::slurp(dir.root() / "console.txt"));
}

}  // namespace

TEST(Fletxa, WorkedCaseOfChord40AndLength41) {
    double s = 0;
    const std::vector<std::string> t = fletxa_trace(40, 41, s);
    // The exact arc has 3.887; the 20-chord polygon is shorter than the arc, so the centre
    // found lies a little nearer and the sagitta comes out a little larger.
    EXPECT_NEAR(s, 3.892, 5e-4);
    EXPECT_GT(s, 3.887);
    // 124 steps while the polygon is at least 41 long, the step that ends it, then the
    // provisional sagitta, the two pairs it interpolates between and the result.
    ASSERT_EQ(t.size(), 124u + 1 + 4);
    const double half = 40 * 3.141592653589793 / 2;
    EXPECT_EQ(t[0], freeform({1, 0.0, half, half}));
    EXPECT_EQ(t[1].substr(0, 12), freeform({2}));
    EXPECT_EQ(t[124].substr(0, 12), freeform({125}));
    EXPECT_GE(std::stod(t[123].substr(39, 25)), 41.0);
    EXPECT_LT(std::stod(t[124].substr(39, 25)), 41.0);
    EXPECT_EQ(t[125].substr(0, 6), " haut=");
    EXPECT_EQ(t[128], freeform({41.0, std::stod(t[128].substr(27, 25)), s}));
    // The previous pair is the polygon still at least 41 long, the last one shorter.
    const double l_prev = std::stod(t[126].substr(0, 17)), l_last = std::stod(t[127].substr(0, 17));
    EXPECT_GE(l_prev, 41.0);
    EXPECT_LT(l_last, 41.0);
}

TEST(Fletxa, OutsideItsRangeFlatOrAHalfCircle) {
    const struct {
        double a, b, s;
    } cases[] = {
        {40, 40, 0},        // no longer than its chord: flat
        {40, 30, 0},
        {40, 70, 20},       // past a half circle (62.8): the half circle's sagitta
        {0, 10, 0},
    };
    for (const auto& c : cases) {
        double s = -1;
        const std::vector<std::string> t = fletxa_trace(c.a, c.b, s);
        EXPECT_EQ(s, c.s) << c.a << " " << c.b;
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0], freeform({c.b, c.s}));
    }
}

}  // namespace cpw
