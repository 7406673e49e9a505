// The first rib pass: the grid, the profile with its cutting outline and joining lines, the
// washin copy, the rib numbers, and the parachute's open nose.

#include <string>

#include "rib_fixture.hpp"

namespace cpw::ribtest {

namespace {

using wingtest::has_line;
using wingtest::Seg;

// Drops type, layer and text so the lines read back from the drawing can go to has_line, which
// compares ends and colour.
std::vector<Seg> segs(const std::vector<Ent>& es) {
    std::vector<Seg> out;
    for (const Ent& e : es) out.push_back({e.x1, e.y1, e.x2, e.y2, e.colour});
    return out;
}

// The line is taken as open, so nothing joins its last point to its first. With fewer than two
// points the result stays at 1e300, which fails an upper bound instead of passing it.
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
    // Rib r sits r - 1 steps from the first place, six to a column: rib 99 is 98 steps on, and 98
    // = 16 * 6 + 2 gives column 16, row 2. The counters are reset for each case because the steps
    // add to where they stand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rib);
        m.ribcol = m.ribrow = 0;
        if (c.rib > 1) rib_advance(m, c.rib - 1);
        EXPECT_EQ(m.ribcol, c.col);
        EXPECT_EQ(m.ribrow, c.row);
        double x0 = 0, y0 = 0;
        rib_place(m, 700 * m.xkf, x0, y0);
        // Compared exactly, so the pitch is multiplied in single precision and only then widened;
        // a product in double would differ in its last digits. The region starts at 700 * 1.5 =
        // 1050 and 100 * 1.5 = 150.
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
        // Each rib_lines call flushes and reads the whole drawing again, so both sets are fetched
        // once, ahead of the loop over the points.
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
            // An outline point's own profile point is one allowance away, so the distance cannot
            // be larger. It can be a little smaller where the profile bends inwards and a
            // neighbouring segment passes closer, hence the looser lower bound.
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
        // All n - 1 segments are expected, so this copy runs across the inlet as well.
        ASSERT_EQ(washin.size(), static_cast<std::size_t>(n - 1));
        for (int j = 1; j < n; ++j)
            EXPECT_TRUE(has_line(washin, o.x + m.u(i, j, kwash),
                                 o.y - m.v(i, j, kwash) - m.rib(i, vdispl),
                                 o.x + m.u(i, j + 1, kwash),
                                 o.y - m.v(i, j + 1, kwash) - m.rib(i, vdispl), 3))
                << j;
    }
    // Makes sure the displacement checked above was not zero for rib 3, where it would prove
    // nothing.
    EXPECT_EQ(m.rib(3, vdispl), 4);
}

TEST_F(RibsTest, RibNumberOnThePlotterWashinAndCuttingCopies) {
    build();
    ribs_first(m);
    // The shift t is 84 / 7 = 12 text heights, and the text expected below has twelve characters,
    // eleven blanks and the digit.
    const double h = m.typm3(9), t = h / 7 * 84;
    const Pt o = origin(3);
    const Pt places[] = {{o.x + 19 - t, o.y},
                         {o.x + 19 - t, o.y + static_cast<double>(890.95f) * m.xkf},
                         {o.x - 16 - t + 2530 * m.xkf, o.y}};
    // Texts are placed to the hundredth.
    for (const Pt& p : places) {
        // Half a hundredth of rounding is 0.005, so a window of 0.006 each way just admits it.
        const std::vector<Ent> texts = in_box("TEXT", 7, p.x - 0.006, p.y - 0.006, p.x + 0.006,
                                              p.y + 0.006);
        ASSERT_EQ(texts.size(), 1u) << p.x << ", " << p.y;
        EXPECT_EQ(texts[0].text, std::string(11, ' ') + "3");
        EXPECT_EQ(texts[0].h, h);
    }
}

TEST_F(RibsTest, ParachuteInletClosedOneAllowanceOutsideItsLine) {
    // The widened 0.1f is about 1.5e-9 above 0.1. Multiplied by the allowance, that can exceed the
    // 1e-9 tolerances below, so plain division by ten would not do here.
    const double s = m.sewrib * static_cast<double>(0.1f);
    // Inlets of 7, 5, 4 and 3 points: the closing is kept from five points on, where the
    // three points between the ends hold it without the allowance line's first end, which
    // lies on the line between its neighbours.
    for (const int last : {9, 7, 6, 5}) {
        SCOPED_TRACE("inlet to point " + std::to_string(last));
        fresh();
        wingtest::write_txt("a.txt", wingtest::four_digit(30), 3, last);
        build("pc");
        std::vector<std::vector<Pt>> before;
        // The outline as it stands before the rib pass, taken at origin zero. The contour helper
        // returns y as -v, which is why the comparison below negates v.
        for (int i = 1; i <= m.nribs; ++i) before.push_back(contour(i, kribcut, {0, 0}));
        ribs_first(m);
        for (int i = 1; i <= m.nribs; ++i) {
            SCOPED_TRACE("rib " + std::to_string(i));
            const int n = m.np(i, np_total);
            const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
            ASSERT_EQ(e - b, last - 3);
            auto P = [&](int j) { return Pt{m.u(i, j, kprof), m.v(i, j, kprof)}; };
            auto Q = [&](int j) { return Pt{m.u(i, j, kribcut), m.v(i, j, kribcut)}; };
            // Signed distance from the inlet line, positive inside the rib.
            const Pt pb = P(b), pe = P(e);
            // Cross product over the length of the inlet line. With ends (0, 0) and (4, 0), the
            // point (2, -1) gives (4 * -1 - 0 * 2) / 4 = -1, one unit outside.
            auto from_inlet = [&](Pt q) {
                return ((pe.x - pb.x) * (q.y - pb.y) - (pe.y - pb.y) * (q.x - pb.x)) /
                       std::hypot(pe.x - pb.x, pe.y - pb.y);
            };
            const bool kept = e - b + 1 >= 5;
            for (int j = 1; j <= n; ++j) {
                // Only points strictly between the inlet's ends may move; the ends themselves must
                // keep their old values.
                if (kept && b < j && j < e) continue;
                const Pt was = before[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
                EXPECT_EQ(m.u(i, j, kribcut), was.x) << j;
                EXPECT_EQ(-m.v(i, j, kribcut), was.y) << j;
            }
            if (kept) {
                for (int j : {b + 1, b + 2, e - 2, e - 1})
                    EXPECT_NEAR(from_inlet(Q(j)), -s, 1e-5) << j;
                // Being s from the inlet line and also s from its end puts this point square
                // across from that end.
                EXPECT_NEAR(std::hypot(Q(e - 2).x - pe.x, Q(e - 2).y - pe.y), s, 1e-9);
                // With five points b + 2 and e - 2 are the same point, which cannot lie square to
                // both ends, so the upper end is checked only on longer inlets.
                if (e - b + 1 >= 6) {
                    EXPECT_NEAR(std::hypot(Q(b + 2).x - pb.x, Q(b + 2).y - pb.y), s, 1e-9);
                }
            }

            // On the sheet: the inlet line on the profile, and the outline closed round the
            // nose by one line an allowance outside it.
            const Pt o = origin(i);
            std::vector<Seg> profile = segs(rib_lines(1, o));
            EXPECT_TRUE(has_line(profile, o.x + pb.x, o.y - pb.y, o.x + pe.x, o.y - pe.y, 1));
            std::vector<Ent> outline = rib_lines(3, o);
            // Leaving out the inlet's segments keeps n - 1 - (e - b) lines, and the closing adds
            // five.
            EXPECT_EQ(outline.size(), static_cast<std::size_t>(n - (e - b + 1) + 5));
            int across = 0;
            for (const Ent& l : outline)
                across += std::fabs(from_inlet({l.x1 - o.x, o.y - l.y1}) + s) < 1e-4 &&
                          std::fabs(from_inlet({l.x2 - o.x, o.y - l.y2}) + s) < 1e-4;
            // The closing and its two pieces out to where the surfaces' outlines meet it.
            EXPECT_EQ(across, 3);
            // Closed through the joining lines at the trailing edge.
            for (int j : {1, n})
                outline.push_back({"LINE", "", 5, o.x + Q(j).x, o.y - Q(j).y, o.x + P(j).x,
                                   o.y - P(j).y, 0, ""});
            // The joining lines were pushed by hand because rib_lines(3) leaves out colour 5. The
            // loop closes only if the first and last profile points agree to the thousandth.
            EXPECT_TRUE(closed_loops(outline));
        }
    }
}

TEST_F(RibsTest, ParachuteRibWithoutThicknessKeepsItsInletOpen) {
    build("pc");
    // Set after build, so only the rib pass sees the zero; rib 1 keeps its thickness and shows the
    // five closing lines for comparison.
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
    // One join more than there are profile lines: with a seven-point inlet, n - 7 lines and n - 6
    // joins.
    EXPECT_EQ(rib_lines(5, origin(1)).size(), static_cast<std::size_t>(n - ni + 1));
}

}  // namespace cpw::ribtest
