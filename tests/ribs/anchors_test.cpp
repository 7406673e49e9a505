// Line anchors and inlet ends on the rib profiles, their brackets, and their marks on the rib
// drawings and their cutting copies.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "records/errors.hpp"
#include "fixture.hpp"

namespace cpw::ribstest {

namespace {

bool near_line(const std::vector<Seg>& segs, double x1, double y1, double x2, double y2) {
    for (const Seg& s : segs)
        if (std::hypot(s.x1 - x1, s.y1 - y1) < 1e-3 && std::hypot(s.x2 - x2, s.y2 - y2) < 1e-3)
            return true;
    return false;
}

class RibAnchors : public RibPatternTest {};

// Origin of rib r on the rib grid of the small wing: one column, a row a rib.
double x0_of(int) { return 700; }
double y0_of(const Model& m, int r) { return 100 + (r - 1) * static_cast<double>(m.ribpitchy); }

TEST_F(RibAnchors, AnchorsLieOnTheLowerSurfaceAtTheirChordStationsBetweenTheirBrackets) {
    design();
    m.rib(3, anchpct + 1) = 33.3;
    place();
    rib_anchors(m);
    for (int i = 0; i <= m.nribs; ++i) {
        const int n = m.np(i, np_total), le = m.np(i, np_le);
        for (int k : {1, 2, 3, 4, 6}) {
            SCOPED_TRACE("rib " + std::to_string(i) + " anchor " + std::to_string(k));
            const double x = m.rib(i, chord) * m.rib(i, anchpct + k - 1) / 100;
            EXPECT_EQ(u(i, k, kanch), x);
            const int jl = static_cast<int>(m.jlow(i, k));
            ASSERT_GE(jl, le);
            ASSERT_LE(jl, n - 1);
            EXPECT_LE(u(i, jl), x);
            EXPECT_LE(x, u(i, jl + 1));
            // On the profile segment that holds it, below the chord line.
            const double t = (x - u(i, jl)) / (u(i, jl + 1) - u(i, jl));
            EXPECT_NEAR(v(i, k, kanch), v(i, jl) + t * (v(i, jl + 1) - v(i, jl)), 1e-9);
            if (k < 6) { EXPECT_LT(v(i, k, kanch), 0); }
            // The wing geometry found the same anchors walking the other way.
            if (k <= 4) { EXPECT_NEAR(v(i, k, kanch), m.rib(i, anchv + k - 1), 1e-9); }
            const int ju = static_cast<int>(m.jup(i, k));
            ASSERT_GE(ju, 2);
            ASSERT_LE(ju, le);
            EXPECT_LE(u(i, ju), x);
            EXPECT_LE(x, u(i, ju - 1));
        }
    }
}

TEST_F(RibAnchors, InletEndsLandOnThePointsWhereTheAirfoilWasSplit) {
    wingtest::write_dat("a.dat", four_digit(30));
    wing("a.dat");
    rib_anchors(m);
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
        EXPECT_EQ(u(i, 7, kanch), m.rib(i, chord) * m.rib(i, ventini) / 100);
        EXPECT_EQ(u(i, 8, kanch), m.rib(i, chord) * m.rib(i, ventfin) / 100);
        EXPECT_NEAR(u(i, 7, kanch), u(i, b), 1e-9);
        EXPECT_NEAR(v(i, 7, kanch), v(i, b), 1e-9);
        EXPECT_NEAR(u(i, 8, kanch), u(i, e), 1e-9);
        EXPECT_NEAR(v(i, 8, kanch), v(i, e), 1e-9);
    }
}

TEST_F(RibAnchors, TicksFromTheDrawnAnchorsToTheChordLine) {
    struct Case {
        int nanchor;
        double brake;
        std::set<int> drawn;
    };
    for (const Case& c : {Case{3, 85, {1, 2, 3, 6}}, Case{3, 100, {1, 2, 3}},
                          Case{3, 0, {1, 2, 3}}, Case{4, 60, {1, 2, 3, 4, 6}}}) {
        SCOPED_TRACE("nanchor " + std::to_string(c.nanchor) + ", brake " +
                     std::to_string(c.brake));
        fresh();
        wing();
        for (int i = 1; i <= m.nribs; ++i) {
            m.rib(i, nanchor) = c.nanchor;
            m.rib(i, anchpct + 5) = c.brake;
        }
        rib_anchors(m);
        const std::vector<Seg> ticks = lines2d(7);
        EXPECT_EQ(ticks.size(), c.drawn.size() * static_cast<std::size_t>(m.nribs));
        for (int i = 1; i <= m.nribs; ++i)
            for (int k = 1; k <= 6; ++k) {
                const double x = x0_of(i) + u(i, k, kanch), y0 = y0_of(m, i);
                EXPECT_EQ(has_line(ticks, x, y0 - v(i, k, kanch), x, y0, 7), c.drawn.count(k) > 0)
                    << "rib " << i << " anchor " << k;
            }
    }
}

// The anchor marks of the cutting copy: a column of three, three on the profile's normal, or
// a triangle at the first of those.
TEST_F(RibAnchors, AnchorMarksOfEachStyleOnTheCuttingCopy) {
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        fresh();
        m.typm5(5) = 10;
        m.typm6(5) = 5;
        m.typm4(5) = style;
        wing();
        rib_anchors(m);
        const std::vector<Mark> marks = marks2d(30);
        const std::vector<Seg> tri = lines2d(30);
        const double step = 1.0, inset = 0.5;   // cm
        for (int i = 1; i <= m.nribs; ++i)
            for (int k = 1; k <= 4; ++k) {
                SCOPED_TRACE("rib " + std::to_string(i) + " anchor " + std::to_string(k));
                const double xa = 2530 + x0_of(i) + u(i, k, kanch);
                const double ya = y0_of(m, i) - v(i, k, kanch);
                if (style == 1) {
                    for (int n = 0; n <= 2; ++n)
                        EXPECT_TRUE(has_mark(marks, xa, ya + inset - n * step, 30));
                    continue;
                }
                // The normal to the profile across the anchor's segment.
                const int jl = static_cast<int>(m.jlow(i, k));
                const double du = u(i, jl + 1) - u(i, jl - 1), dv = v(i, jl + 1) - v(i, jl - 1);
                const double len = std::hypot(du, dv);
                // Out of the lower surface first: sheet y grows downwards.
                const double nx = dv / len, ny = du / len;
                if (style == 2) {
                    for (double d : {inset, inset - step, inset - 2 * step})
                        EXPECT_TRUE(has_mark(marks, xa + d * nx, ya + d * ny, 30)) << d;
                } else {
                    EXPECT_TRUE(marks.empty());
                    int at_apex = 0;
                    for (const Seg& s : tri)
                        at_apex += std::hypot(s.x1 - (xa + inset * nx), s.y1 - (ya + inset * ny)) <
                                       1e-3 ||
                                   std::hypot(s.x2 - (xa + inset * nx), s.y2 - (ya + inset * ny)) <
                                       1e-3;
                    EXPECT_EQ(at_apex, 2);
                }
            }
        if (style == 3) { EXPECT_EQ(tri.size(), 3u * 4 * static_cast<std::size_t>(m.nribs)); }
    }
}

// At each inlet end a 4 cm tick outwards across the profile; on the cutting copy two marks,
// a line on layer "vents" or a line with its middle third left out along the same normal.
TEST_F(RibAnchors, InletEndTicksAndTheirMarksByStyle) {
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE("style " + std::to_string(style));
        fresh();
        m.typm4(4) = style;
        wing();
        rib_anchors(m);
        const std::vector<Seg> ticks = lines2d(1);
        const std::vector<Seg> cuts = lines2d(3);
        const std::vector<Mark> marks = marks2d(3);
        EXPECT_EQ(ticks.size(), 2u * static_cast<std::size_t>(m.nribs));
        for (int i = 1; i <= m.nribs; ++i) {
            const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
            for (int j : {b, e}) {
                SCOPED_TRACE("rib " + std::to_string(i) + " point " + std::to_string(j));
                const double x = x0_of(i) + u(i, j), y = y0_of(m, i) - v(i, j);
                const Seg* t = nullptr;
                for (const Seg& s : ticks)
                    if (std::hypot(s.x1 - x, s.y1 - y) < 1e-4) t = &s;
                ASSERT_NE(t, nullptr);
                const double tx = t->x2 - t->x1, ty = t->y2 - t->y1;
                EXPECT_NEAR(std::hypot(tx, ty), 4, 3e-4);   // four decimals written
                // Outwards (down on the sheet) and square to the profile there.
                EXPECT_GT(ty, 0);
                const int p = j == b ? b - 1 : e - 1, q = j == b ? b : e + 1;
                const double su = u(i, q) - u(i, p), sv = v(i, q) - v(i, p);
                EXPECT_NEAR((tx * su - ty * sv) / std::hypot(su, sv), 0, 3e-4);
                // The cutting-copy marks: 0.2 cm inside and 0.4 cm outside along the tick.
                const double ex = tx / 4, ey = ty / 4;
                const double x1 = 2530 + x - 0.2 * ex, y1 = y - 0.2 * ey;
                const double x2 = 2530 + x + 0.4 * ex, y2 = y + 0.4 * ey;
                if (style == 1) {
                    EXPECT_TRUE(has_mark(marks, x1, y1, 3));
                    EXPECT_TRUE(has_mark(marks, x2, y2, 3));
                } else if (style == 2) {
                    EXPECT_TRUE(has_line(cuts, x1, y1, x2, y2, 3));
                } else {
                    // The inner thirds are rounded to single precision.
                    EXPECT_TRUE(near_line(cuts, x1, y1, x1 + (x2 - x1) / 3, y1 + (y2 - y1) / 3));
                    EXPECT_TRUE(near_line(cuts, x1 + (x2 - x1) * 2 / 3, y1 + (y2 - y1) * 2 / 3,
                                          x2, y2));
                }
            }
        }
        if (style == 1) { EXPECT_TRUE(cuts.empty()); }
        if (style != 1) { EXPECT_TRUE(marks.empty()); }
        if (style == 2) { EXPECT_EQ(cuts.size(), 2u * static_cast<std::size_t>(m.nribs)); }
        if (style == 3) { EXPECT_EQ(cuts.size(), 4u * static_cast<std::size_t>(m.nribs)); }
    }
}

TEST_F(RibAnchors, AdditionalPointsOnTheCuttingCopyOfEveryRib) {
    wing();
    m.nextra_pts = 2;
    m.extra_x(1) = 3;
    m.extra_y(1) = 0;
    m.extra_x(2) = 60;
    m.extra_y(2) = 4.5;
    rib_anchors(m);
    const std::vector<Mark> marks = marks2d(5);
    EXPECT_EQ(marks.size(), 2u * static_cast<std::size_t>(m.nribs));
    for (int i = 1; i <= m.nribs; ++i)
        for (int k = 1; k <= 2; ++k)
            EXPECT_TRUE(has_mark(marks, 2530 + 700 + m.extra_x(k) * m.rib(i, chord) / 100,
                                 y0_of(m, i) - m.extra_y(k) * m.rib(i, chord) / 100, 5))
                << "rib " << i << " point " << k;
}

// A line row the rib would carry off its lower surface stops the run; an unused row does not.
TEST_F(RibAnchors, AnAnchorRowOffTheLowerSurfaceStopsTheRun) {
    wing();
    m.rib(3, anchpct + 2) = 120;
    try {
        rib_anchors(m);
        FAIL() << "no error";
    } catch (const RunError& e) {
        const std::string w = e.what();
        EXPECT_NE(w.find("rib 3: anchor C at 120 % of the chord"), std::string::npos) << w;
        EXPECT_NE(w.find("section 3"), std::string::npos) << w;
    }
    m.rib(3, anchpct + 2) = 50;
    m.rib(3, anchpct + 4) = 120;   // E is not a row of this rib
    EXPECT_NO_THROW(rib_anchors(m));
}

}  // namespace

}  // namespace cpw::ribstest
