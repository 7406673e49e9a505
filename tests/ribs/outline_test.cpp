// The first rib pass: the grid, the profile with its cutting outline and joining lines, the
// washin copy, the rib numbers, and the parachute's open nose.

#include <string>

#include "driver/errors.hpp"
#include "rib_fixture.hpp"

namespace cpw::ribtest {

namespace {

using wingtest::has_line;
using wingtest::Seg;

std::vector<Seg> segs(const std::vector<Ent>& es) {
    std::vector<Seg> out;
    for (const Ent& e : es) out.push_back({e.x1, e.y1, e.x2, e.y2, e.colour});
    return out;
}

double dist_to(const std::vector<Pt>& line, Pt p) {
    double best = 1e300;
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
        best = std::min(best, seg_dist(p, line[k], line[k + 1]));
    return best;
}

}  // namespace

TEST_F(RibsTest, GridPlacesSixRibsToAColumn) {
    m.xkf = 1.5;
    m.ribpitchx = 327.7f;
    m.ribpitchy = 91.3f;
    const struct {
        int rib, col, row;
    } cases[] = {{1, 0, 0}, {6, 0, 5}, {7, 1, 0}, {12, 1, 5}, {13, 2, 0}, {99, 16, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rib);
        m.ribcol = m.ribrow = 0;
        if (c.rib > 1) rib_advance(m, c.rib - 1);
        EXPECT_EQ(m.ribcol, c.col);
        EXPECT_EQ(m.ribrow, c.row);
        double x0 = 0, y0 = 0;
        rib_place(m, 700 * m.xkf, x0, y0);
        EXPECT_EQ(x0, 1050 + static_cast<double>(static_cast<float>(c.col) * 327.7f));
        EXPECT_EQ(y0, 150 + static_cast<double>(static_cast<float>(c.row) * 91.3f));
    }
}

TEST_F(RibsTest, ProfileWithItsCuttingOutlineOneAllowanceOutside) {
    build();
    ribs_first(m);
    const double d = m.sewrib / 10;
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const Pt o = origin(i);
        const int n = m.np(i, np_total);
        const std::vector<Pt> p = contour(i, kprof, o), q = contour(i, kribcut, o);
        const std::vector<Seg> profile = segs(rib_lines(1, o));
        const std::vector<Seg> outline = segs(rib_lines(3, o));
        for (int j = 0; j + 1 < n; ++j) {
            const std::size_t a = static_cast<std::size_t>(j), b = a + 1;
            EXPECT_TRUE(has_line(profile, p[a].x, p[a].y, p[b].x, p[b].y, 1)) << j + 1;
            EXPECT_TRUE(has_line(outline, q[a].x, q[a].y, q[b].x, q[b].y, 3)) << j + 1;
        }
        // Every outline point lies outside the profile, one allowance from it.
        for (std::size_t j = 1; j + 1 < q.size(); ++j) {
            EXPECT_FALSE(inside(p, q[j])) << j + 1;
            EXPECT_LE(dist_to(p, q[j]), d + 1e-9) << j + 1;
            EXPECT_GE(dist_to(p, q[j]), 0.9 * d) << j + 1;
        }
        // One joining line from each outline point to its profile point, an allowance long.
        const std::vector<Ent> joins = rib_lines(5, o);
        ASSERT_EQ(joins.size(), static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j) {
            const std::size_t a = static_cast<std::size_t>(j);
            EXPECT_TRUE(has_line(segs(joins), q[a].x, q[a].y, p[a].x, p[a].y, 5)) << j + 1;
            EXPECT_NEAR(std::hypot(q[a].x - p[a].x, q[a].y - p[a].y), d, 1e-4);
        }
    }
}

TEST_F(RibsTest, WashinCopyOneSheetLowerDisplacedByVdispl) {
    build();
    ribs_first(m);
    const double sheet = static_cast<double>(890.95f) * m.xkf;
    for (int i : {2, 3}) {
        SCOPED_TRACE("rib " + std::to_string(i));
        Pt o = origin(i);
        o.y += sheet;
        const std::vector<Seg> washin = segs(rib_lines(3, o));
        const int n = m.np(i, np_total);
        ASSERT_EQ(washin.size(), static_cast<std::size_t>(n - 1));
        for (int j = 1; j < n; ++j)
            EXPECT_TRUE(has_line(washin, o.x + m.u(i, j, kwash),
                                 o.y - m.v(i, j, kwash) - m.rib(i, vdispl),
                                 o.x + m.u(i, j + 1, kwash),
                                 o.y - m.v(i, j + 1, kwash) - m.rib(i, vdispl), 3))
                << j;
    }
    EXPECT_EQ(m.rib(3, vdispl), 4);
}

TEST_F(RibsTest, RibNumberOnThePlotterWashinAndCuttingCopies) {
    build();
    ribs_first(m);
    const double h = m.typm3(9), t = h / 7 * 84;
    const Pt o = origin(3);
    const Pt places[] = {{o.x + 19 - t, o.y},
                         {o.x + 19 - t, o.y + static_cast<double>(890.95f) * m.xkf},
                         {o.x - 16 - t + 2530 * m.xkf, o.y}};
    // Texts are placed to the hundredth.
    for (const Pt& p : places) {
        const std::vector<Ent> texts = in_box("TEXT", 7, p.x - 0.006, p.y - 0.006, p.x + 0.006,
                                              p.y + 0.006);
        ASSERT_EQ(texts.size(), 1u) << p.x << ", " << p.y;
        EXPECT_EQ(texts[0].text, std::string(11, ' ') + "3");
        EXPECT_EQ(texts[0].h, h);
    }
}

TEST_F(RibsTest, ParachuteInletClosedOneAllowanceOutsideItsLine) {
    build("pc");
    ribs_first(m);
    const double s = m.sewrib * static_cast<double>(0.1f);
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
        auto P = [&](int j) { return Pt{m.u(i, j, kprof), m.v(i, j, kprof)}; };
        auto Q = [&](int j) { return Pt{m.u(i, j, kribcut), m.v(i, j, kribcut)}; };
        // The inlet line's allowance line: both rewritten points s from it, below it.
        const double lx = P(e).x - P(b).x, ly = P(e).y - P(b).y, ll = std::hypot(lx, ly);
        for (int j : {b + 2, e - 2}) {
            const double cross = (lx * (Q(j).y - P(b).y) - ly * (Q(j).x - P(b).x)) / ll;
            EXPECT_NEAR(cross, -s, 1e-9) << j;
        }
        // Each surface's outline carried on to meet it.
        auto on_line = [](Pt a, Pt b, Pt p) {
            return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) /
                   std::hypot(b.x - a.x, b.y - a.y);
        };
        EXPECT_NEAR(on_line(Q(b), Q(b - 1), Q(b + 1)), 0, 1e-4);
        EXPECT_NEAR(on_line(Q(b + 2), Q(e - 2), Q(b + 1)), 0, 1e-4);
        EXPECT_NEAR(on_line(Q(e), Q(e + 1), Q(e - 1)), 0, 1e-4);
        EXPECT_NEAR(on_line(Q(b + 2), Q(e - 2), Q(e - 1)), 0, 1e-4);

        // The inlet line on the profile; the outline across the nose is those five lines.
        const Pt o = origin(i);
        const std::vector<Seg> profile = segs(rib_lines(1, o));
        EXPECT_TRUE(has_line(profile, o.x + P(b).x, o.y - P(b).y, o.x + P(e).x, o.y - P(e).y, 1));
        const std::vector<Seg> outline = segs(rib_lines(3, o));
        EXPECT_EQ(outline.size(), static_cast<std::size_t>(m.np(i, np_total) - m.np(i, np_ninlet) + 5));
        for (auto [j1, j2] : {std::pair{b, b + 1}, {b + 1, b + 2}, {b + 2, e - 2}, {e - 2, e - 1},
                              {e - 1, e}})
            EXPECT_TRUE(has_line(outline, o.x + Q(j1).x, o.y - Q(j1).y, o.x + Q(j2).x,
                                 o.y - Q(j2).y, 3))
                << j1 << "-" << j2;
    }
}

TEST_F(RibsTest, ParachuteRibWithoutThicknessKeepsItsInletOpen) {
    build("pc");
    m.rib(2, thickpct) = 0;
    ribs_first(m);
    const int n = m.np(2, np_total), ni = m.np(2, np_ninlet);
    EXPECT_EQ(rib_lines(3, origin(2)).size(), static_cast<std::size_t>(n - ni));
    EXPECT_EQ(rib_lines(3, origin(1)).size(), static_cast<std::size_t>(n - ni + 5));
}

TEST_F(RibsTest, OtherWingTypesLeaveTheInletOut) {
    build("xx");
    ribs_first(m);
    const int n = m.np(1, np_total), ni = m.np(1, np_ninlet);
    EXPECT_EQ(rib_lines(1, origin(1)).size(), static_cast<std::size_t>(n - ni));
    EXPECT_EQ(rib_lines(5, origin(1)).size(), static_cast<std::size_t>(n - ni + 1));
}

TEST_F(RibsTest, ParachuteInletOfTooFewPointsStopsTheRun) {
    wingtest::write_txt("a.txt", wingtest::four_digit(30), 3, 7);
    build("pc");
    try {
        ribs_first(m);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("rib 1: a parachute's air inlet needs at least 6"),
                  std::string::npos)
            << e.what();
    }
}

}  // namespace cpw::ribtest
