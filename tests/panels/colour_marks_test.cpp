// Colour marks on the example's panels: each cross sits on the seam line sewn to its rib, on the
// piece that holds it, level on both panels that meet at the rib.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "panel_fixture.hpp"

namespace cpw::paneltest {

namespace {

std::string colour_sections(const std::string& text) {
    // Upper: rib 6 (cut at 76 % and 90 % from the trailing edge) on each of its three pieces,
    // one mark left to the other layout's second value; rib 11 at 40 and 70 % and one at the
    // leading edge itself. Lower: rib 6 (cut at 69 %) on both pieces, rib 1 (on the centre line).
    std::string s = with_section(text, "*  15. UPPER-SURFACE COLOUR MARKS",
                                 "2\n6 5\n1 40.0 0\n2 70.0 0\n3 55.0 1\n4 85.0 0\n5 95.0 0\n"
                                 "11 3\n1 40.0 0\n2 70.0 0\n3 100.0 0\n");
    return with_section(s, "*  16. LOWER-SURFACE COLOUR MARKS",
                        "2\n6 3\n1 30.0 0\n2 60.0 0\n3 80.0 0\n1 1\n1 50.0 0\n");
}

struct Cross {
    double x, y;   // centre as written
};

// Crosses: a horizontal colour-7 line of 6 cm followed by its vertical.
std::vector<Cross> crosses(const std::vector<Ent>& ents) {
    std::vector<Cross> out;
    for (std::size_t k = 0; k + 1 < ents.size(); ++k) {
        const Ent& a = ents[k];
        const Ent& b = ents[k + 1];
        if (a.type == "LINE" && a.colour == 7 && b.type == "LINE" && b.colour == 7 &&
            std::fabs(a.x2 - a.x1 - 6) < 1e-3 && a.y1 == a.y2 && b.x1 == b.x2)
            out.push_back({(a.x1 + a.x2) / 2, a.y1});
    }
    return out;
}

// The seam-1 (or seam-2) polyline of panel p as drawn, and the length along it from its
// trailing-edge end to the point nearest (x, y); the distance of that point goes to off, the
// piece it lies on (0 the panel's place, 1 and 2 one and two piece_gaps up) to on_piece.
double along_seam(const Model& m, int p, bool lower, int k, double x, double y, double& off,
                  int& on_piece) {
    const Table3<double>& u = lower ? m.ufi : m.ufe;
    const Table3<double>& v = lower ? m.vfi : m.vfe;
    const int b = m.np(p, np_inlet1), e = b + m.np(p, np_ninlet) - 1, n = m.np(p, np_total);
    const int last = lower ? n - e + 1 : b;
    const int g = static_cast<int>(m.rib(p + 1, shapegrp));
    const double x0 = 1970 * m.xkf + m.pattern_x(p);
    const double y0 = 500 * m.xkf + (lower ? static_cast<double>(890.95f) * m.xkf : 0.0);
    off = 1e9;
    double best = 0, run = 0;
    // From the trailing edge: point 1 upwards on the upper panel, the last point down below.
    for (int s = 1; s < last; ++s) {
        const int q = lower ? last - s + 1 : s, q2 = lower ? q - 1 : q + 1;
        const int j = lower ? q2 + e - 1 : q;   // contour index of the segment's lower end
        int piece = 0;
        if (!lower && m.ishape_up(g) >= 1 && j >= m.iupp(1, 3, g))
            piece = m.ishape_up(g) == 2 && j >= m.iupp(2, 3, g) ? 2 : 1;
        if (lower && m.ishape_low(g) == 1 && j >= m.ilow(1, 3, g)) piece = 1;
        const double ya = y0 - piece * m.piece_gap;
        const double ax = x0 + u(p, q, k), ay = -(ya - v(p, q, k));
        const double bx = x0 + u(p, q2, k), by = -(ya - v(p, q2, k));
        const double l = std::hypot(bx - ax, by - ay);
        const double d = testing::point_segment(x, y, ax, ay, bx, by);
        if (d < off) {
            off = d;
            on_piece = piece;
            best = run + std::hypot(x - ax, y - ay);
        }
        run += l;
    }
    return best;
}

TEST(ColourMarks, CrossesSitOnTheSeamsSewnToTheirRibLevelOnBothPanels) {
    PanelRun run("ds-40", colour_sections);
    const Model& m = run.m;
    const std::vector<Cross> all = crosses(run.entities());
    // Upper: 6 marks on two panels each; lower: 3 marks on two panels, and rib 1's on one.
    ASSERT_EQ(all.size(), 6u * 2 + 3 * 2 + 1);
    EXPECT_NE(testing::slurp(run.console).find("WARNING: colour mark 3 of upper surface group 2"),
              std::string::npos);

    struct Mark {
        int rib;
        bool lower;
    };
    const Mark order[] = {{6, false}, {6, false}, {6, false}, {6, false}, {11, false},
                          {11, false}, {6, true}, {6, true}, {6, true}, {1, true}};
    std::size_t c = 0;
    std::vector<int> upper_pieces, lower_pieces;
    for (const Mark& mk : order) {
        SCOPED_TRACE("rib " + std::to_string(mk.rib) + (mk.lower ? " lower" : " upper"));
        // Seam line 1 of the panel to the right of the rib, then seam line 2 of the one to its
        // left, when that panel is drawn.
        double off1 = 0, off2 = 0;
        int piece1 = 0, piece2 = 0;
        const Cross right = all[c++];
        const double s1 = along_seam(m, mk.rib, mk.lower, kind_seam1, right.x, right.y, off1,
                                     piece1);
        EXPECT_LT(off1, 1e-3);
        if (mk.rib == 1) continue;
        const Cross left = all[c++];
        const double s2 = along_seam(m, mk.rib - 1, mk.lower, kind_seam2, left.x, left.y, off2,
                                     piece2);
        EXPECT_LT(off2, 1e-3);
        // Both seams are sewn to the same rib: the colour changes level across it.
        EXPECT_NEAR(s1, s2, 0.2);
        EXPECT_EQ(piece1, piece2);
        (mk.lower ? lower_pieces : upper_pieces).push_back(piece1);
    }
    // Rib 6's marks on each piece of its panels, in order from the trailing edge.
    EXPECT_EQ(upper_pieces, (std::vector<int>{0, 0, 1, 2, 0, 0}));
    EXPECT_EQ(lower_pieces, (std::vector<int>{1, 1, 0}));
}

}  // namespace

}  // namespace cpw::paneltest
