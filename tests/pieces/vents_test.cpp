#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

constexpr int pan = 3;          // panel 3, the cell on rib 4
constexpr int inlet1 = 10;      // first inlet point of the panel
constexpr int nv = 5;           // inlet points
constexpr double x0 = 1000.0;   // copy 1 origin
constexpr double y0 = 500.0;
constexpr double x2 = x0 + 2520.0;   // copy 2 origin (xkf 1)

// The inlet span in its own frame: first cross line along u at v = 0, 40 wide, bowing outwards
// a little along its 24 cm; cut lines 1 cm outside the seam lines.
const double span_u9[nv] = {0, -1, -1.5, -1, 0};
const double span_v[nv] = {0, 6, 12, 18, 24};

struct Pt {
    double u, v;
};

double dist(Pt a, Pt b) { return std::hypot(a.u - b.u, a.v - b.v); }

// Distance of p from the straight line through a and b, signed: positive to the left of a->b.
double side_of(Pt a, Pt b, Pt p) {
    return ((b.u - a.u) * (p.v - a.v) - (b.v - a.v) * (p.u - a.u)) / dist(a, b);
}

class Vent : public PieceTest {
  protected:
    void SetUp() override {
        PieceTest::SetUp();
        m.console.open(dir.file("console.txt"));
        m.np(pan, np_inlet1) = inlet1;
        m.np(pan, np_ninlet) = nv;
        for (int j = 1; j <= nv; ++j) {
            const double u9 = span_u9[j - 1];
            const double v = span_v[j - 1];
            set_span(j, kind_seam1, u9, v);
            set_span(j, kind_seam2, 40 - u9, v);
            set_span(j, kind_cut1, u9 - 1, v);
            set_span(j, kind_cut2, 41 - u9, v);
        }
        // The upper-surface panel at its inlet end: a cross line 40 long tilted by atan(3/4).
        m.uf(pan, inlet1, kind_seam1) = 100;
        m.vf(pan, inlet1, kind_seam1) = 200;
        m.uf(pan, inlet1, kind_seam2) = 132;
        m.vf(pan, inlet1, kind_seam2) = 224;
        set_vpar(21, {{100, 200}, {132, 224}, {99.2, 199.4}, {132.8, 224.6}});
        // The lower-surface panel at its first point, tilted alike.
        set_vpar(1, {{10, 50}, {42, 74}, {9.2, 49.4}, {42.8, 74.6}});
        m.vpar(pan, 9) = std::atan(0.75);
        m.vpar(pan, 10) = 7;    // sewin_lat, te, le (mm)
        m.vpar(pan, 11) = 8;
        m.vpar(pan, 12) = 12;
        m.vpar(pan, 50) = 0.3;  // mark size and inset (cm)
        m.vpar(pan, 51) = 0.5;
        m.vpar(pan + 1, 18) = 10;   // the row of the cell's outer rib
        m.vpar(pan + 1, 19) = 30;
        m.vpar(pan + 1, 20) = 60;
    }

    void set_span(int j, int kind, double u, double v) {
        m.ufv(pan, j, kind) = u;
        m.vfv(pan, j, kind) = v;
    }
    void set_vpar(int c, std::initializer_list<Pt> pts) {
        for (Pt p : pts) {
            m.vpar(pan, c++) = p.u;
            m.vpar(pan, c++) = p.v;
        }
    }

    // Copy icopy of the vent of type t, with the upper-surface allowances 6, 10, 9 mm.
    void draw(int t, int icopy) {
        drwvent(m, pan, m.np, m.uf, m.vf, m.ufv, m.vfv, icopy == 2 ? x2 : x0, y0, 6.0, 10.0, 9.0,
                1.0, icopy, t, m.vpar);
    }

    Pt at(int j, int kind) const { return {m.ufa(pan, j, kind), m.vfa(pan, j, kind)}; }
    // A record point back in the frame of the piece drawn at x origin xo.
    static Pt piece(double x, double y, double xo) { return {x - xo, y + y0}; }

    // The lines just drawn as "kind.point-kind.point:colour", each end named after the point of
    // the vent piece it lies on ("?" for none).
    std::string named(const std::vector<Entity>& es, double xo) {
        std::ostringstream out;
        auto name = [&](double x, double y) -> std::string {
            const Pt p = piece(x, y, xo);
            for (int k : piece_kinds)
                for (int j = 1; j <= nv; ++j)
                    if (near(p.u, m.ufa(pan, j, k)) && near(p.v, m.vfa(pan, j, k)))
                        return std::to_string(k) + "." + std::to_string(j);
            return "?";
        };
        for (const Entity& e : es) {
            if (e.type != "LINE") continue;
            if (out.tellp() > 0) out << ' ';
            out << name(e.x1, e.y1) << '-' << name(e.x2, e.y2) << ':' << e.colour;
        }
        return out.str();
    }

    static std::vector<Entity> lines_of(const std::vector<Entity>& es) {
        std::vector<Entity> out;
        for (const Entity& e : es)
            if (e.type == "LINE") out.push_back(e);
        return out;
    }

    std::string console() {
        m.console.flush();
        std::ifstream in(dir.file("console.txt"));
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Side lines of kinds `kinds`, point by point, as named().
std::string sides(std::initializer_list<int> kinds) {
    std::string out;
    for (int j = 1; j < nv; ++j)
        for (int k : kinds) {
            out += " " + std::to_string(k) + "." + std::to_string(j) + "-" + std::to_string(k) +
                   "." + std::to_string(j + 1) + (k <= kind_seam2 ? ":1" : ":3");
        }
    return out;
}

}  // namespace

TEST_F(Vent, JoinsItsPanelAndTakesTheAllowancesOfItsEnds) {
    // Positive types: point 1 on the upper panel's inlet end, the span turned by the panel's
    // cross line; the free end at point 5 takes sewle, the joining end sewte.
    draw(1, 3);
    for (int k = kind_seam1; k <= kind_cut2; ++k) {
        EXPECT_EQ(m.ufa(pan, 1, k), m.vpar(pan, 21 + 2 * (k - kind_seam1))) << k;
        EXPECT_EQ(m.vfa(pan, 1, k), m.vpar(pan, 22 + 2 * (k - kind_seam1))) << k;
    }
    // Point 2 of seam line 9, (-21, 6) from the span's first middle, turned by atan(3/4)
    // about the panel's middle (116, 212).
    EXPECT_NEAR(m.ufa(pan, 2, kind_seam1), 95.6, 1e-9);
    EXPECT_NEAR(m.vfa(pan, 2, kind_seam1), 204.2, 1e-9);
    EXPECT_NEAR(dist(at(nv, kind_end1), at(nv, kind_seam1)), 1.0, 1e-6);
    EXPECT_NEAR(dist(at(1, kind_end1), at(1, kind_seam1)), 0.9, 1e-6);
    EXPECT_TRUE(take().empty());

    // Negative types: point 5 on the lower panel's first cross line; the free end at point 1
    // takes sewin_le (12 mm), the joining end sewin_te (8 mm); the upper allowances are not used.
    draw(-1, 3);
    for (int k = kind_seam1; k <= kind_cut2; ++k) {
        EXPECT_EQ(m.ufa(pan, nv, k), m.vpar(pan, 1 + 2 * (k - kind_seam1))) << k;
        EXPECT_EQ(m.vfa(pan, nv, k), m.vpar(pan, 2 + 2 * (k - kind_seam1))) << k;
    }
    // Point 4 of seam line 9, (-21, -6) from the span's last middle, about (26, 62).
    EXPECT_NEAR(m.ufa(pan, 4, kind_seam1), 12.8, 1e-9);
    EXPECT_NEAR(m.vfa(pan, 4, kind_seam1), 44.6, 1e-9);
    EXPECT_NEAR(dist(at(1, kind_end2), at(1, kind_seam2)), 1.2, 1e-6);
    EXPECT_NEAR(dist(at(nv, kind_end2), at(nv, kind_seam2)), 0.8, 1e-6);
    // The span keeps its shape: the seam segments away from the joining end keep their lengths.
    EXPECT_NEAR(dist(at(1, kind_seam1), at(2, kind_seam1)), std::hypot(1.0, 6.0), 1e-9);
    EXPECT_NEAR(dist(at(2, kind_seam2), at(3, kind_seam2)), std::hypot(0.5, 6.0), 1e-9);
    EXPECT_TRUE(take().empty());
}

TEST_F(Vent, RecordsOfEachTypeAndCopy) {
    // After the marks (circles on copy 1, points on copy 2), the lines of a five-point piece.
    // Types 4 and 5 cut seam line 9 on segment 3 and seam line 10 on segment 2.
    const struct {
        int type;
        int marks;
        int lines1;
        int lines2;
    } cases[] = {
        {1, 2, 9 + 4 * 4, 3 + 2 * 4},           {-1, 2, 9 + 4 * 4, 3 + 2 * 4},
        {6, 2, 9 + 4 * 4 + 50, 3 + 2 * 4 + 50}, {-6, 2, 9 + 4 * 4 + 50, 3 + 2 * 4 + 50},
        {-2, 1, 9 + 2 * 4, 3 + 4},              {-3, 1, 9 + 2 * 4, 3 + 4},
        {4, 2, 11 + 10, 5 + 5},                 {-4, 2, 11 + 10, 5 + 5},
        {5, 2, 11 + 10 + 2 * 19, 5 + 5 + 19},   {-5, 2, 11 + 10 + 2 * 19, 5 + 5 + 19},
        {2, 0, 0, 0},                           {3, 0, 0, 0},
        {7, 0, 0, 0},                           {-7, 0, 0, 0},
    };
    for (const auto& c : cases) {
        for (int icopy : {1, 2}) {
            draw(c.type, icopy);
            const std::vector<Entity> es = take();
            const std::string mark = icopy == 1 ? "CIRCLE" : "POINT";
            const auto marks = std::count_if(es.begin(), es.end(),
                                             [&](const Entity& e) { return e.type == mark; });
            EXPECT_EQ(marks, c.marks) << "type " << c.type << " copy " << icopy;
            EXPECT_EQ(lines_of(es).size(),
                      static_cast<std::size_t>(icopy == 1 ? c.lines1 : c.lines2))
                << "type " << c.type << " copy " << icopy;
            EXPECT_EQ(es.size(), static_cast<std::size_t>(c.marks + (icopy == 1 ? c.lines1
                                                                               : c.lines2)));
            // Marks first, then lines.
            for (int k = 0; k < c.marks; ++k) EXPECT_EQ(es[k].type, mark) << c.type;
        }
        draw(c.type, 3);
        EXPECT_TRUE(take().empty()) << "copy 3 of type " << c.type;
    }
}

TEST_F(Vent, TypeZeroLeavesEverythingAsItWas) {
    m.ufa(pan, 1, kind_seam1) = 123.0;
    draw(0, 1);
    EXPECT_EQ(m.ufa(pan, 1, kind_seam1), 123.0);
    EXPECT_EQ(m.ufa(pan, 1, kind_end1), 0.0);
    EXPECT_TRUE(take().empty());
}

TEST_F(Vent, StripLinesInOrderOnBothCopies) {
    const std::string free5 =
        "24.5-25.5:3 24.5-11.5:3 25.5-12.5:3 9.5-11.5:3 10.5-12.5:3 14.5-9.5:3 15.5-10.5:3";
    draw(1, 1);
    EXPECT_EQ(named(take(), x0), "9.1-10.1:1 9.5-10.5:1 " + free5 + sides({9, 10, 11, 12}));
    draw(1, 2);
    EXPECT_EQ(named(take(), x2), "24.5-25.5:3 24.5-11.5:3 25.5-12.5:3" + sides({11, 12}));

    // The negative strip is finished at point 1. Its allowance line of side 2 starts at the
    // cut corner only when that lies at the smaller u: here when the allowance, 7 cm, runs past
    // where the first segment of cut line 12 (1 cm out, 1 in 6 outwards) crosses seam line 10.
    const std::string free1 =
        "9.1-10.1:1 9.5-10.5:1 24.1-25.1:3 24.1-11.1:3 25.1-12.1:3 9.1-11.1:3 10.1-12.1:3 "
        "14.1-9.1:3 ";
    draw(-1, 1);
    EXPECT_EQ(named(take(), x0), free1 + "15.1-10.1:3" + sides({9, 10, 11, 12}));
    m.vpar(pan, 12) = 70;
    draw(-1, 1);
    EXPECT_EQ(named(take(), x0), free1 + "25.1-10.1:3" + sides({9, 10, 11, 12}));
    draw(-1, 2);
    EXPECT_EQ(named(take(), x2), "24.1-25.1:3 24.1-11.1:3 25.1-12.1:3" + sides({11, 12}));
}

TEST_F(Vent, FreeEndMarksBesideTheFreeEnd) {
    // Type 1: beside point 5 of both seam lines, 0.5 cm off across the last segments.
    draw(1, 1);
    std::vector<Entity> es = take();
    ASSERT_GE(es.size(), 2u);
    EXPECT_NEAR(m.vpar(pan, 50), 5.0 * static_cast<double>(0.1f), 1e-15) << "pointg's size";
    for (int s = 0; s < 2; ++s) {
        const Pt p = at(nv, s == 0 ? kind_seam1 : kind_seam2);
        const Pt c = piece(es[s].x1, es[s].y1, x0);
        EXPECT_NEAR(dist(p, c), 0.5, 2 * mark_tol) << s;
        EXPECT_EQ(es[s].colour, 4);
    }
    // Type -2 marks only seam line 10, at point 1; type -3 only seam line 9, at point 1.
    for (int t : {-2, -3}) {
        draw(t, 2);
        es = take();
        ASSERT_EQ(es[0].type, "POINT");
        EXPECT_NE(es[1].type, "POINT");
        const Pt p = at(1, t == -2 ? kind_seam2 : kind_seam1);
        EXPECT_NEAR(dist(p, piece(es[0].x1, es[0].y1, x2)), 0.5, 2 * mark_tol) << t;
        EXPECT_EQ(es[0].colour, 7);
    }
}

TEST_F(Vent, EllipseInsideItsQuadrilateral) {
    for (int t : {6, -6}) {
        for (int icopy : {1, 2}) {
            draw(t, icopy);
            const double xo = icopy == 2 ? x2 : x0;
            std::vector<Entity> ls = lines_of(take());
            ASSERT_GE(ls.size(), 50u);
            ls.erase(ls.begin(), ls.end() - 50);
            // Corners 1..4: seam-line ends 9.1, 10.1, 10.5, 9.5, a convex quadrilateral.
            const Pt q[4] = {at(1, kind_seam1), at(1, kind_seam2), at(nv, kind_seam2),
                             at(nv, kind_seam1)};
            const double turn = side_of(q[0], q[1], q[2]) > 0 ? 1.0 : -1.0;
            const Pt m41{(q[3].u + q[0].u) / 2, (q[3].v + q[0].v) / 2};
            const Pt m23{(q[1].u + q[2].u) / 2, (q[1].v + q[2].v) / 2};
            const Pt centre{(m41.u + m23.u) / 2, (m41.v + m23.v) / 2};
            double far = 0.0;
            for (const Entity& e : ls) {
                EXPECT_EQ(e.colour, 3);
                const Pt p = piece(e.x1, e.y1, xo);
                for (int c = 0; c < 4; ++c)
                    EXPECT_GT(turn * side_of(q[c], q[(c + 1) % 4], p), 0.5) << t << " " << c;
                far = std::max(far, dist(p, centre));
            }
            // The first vertex lies on the axis across the strip, 30 % of the middles' distance
            // across; the long semi-axis, 60 % of the half length, is the farthest.
            const Pt first = piece(ls[0].x1, ls[0].y1, xo);
            EXPECT_NEAR(dist(first, centre), dist(m41, m23) * 0.3 / 2, 1e-3) << t;
            EXPECT_NEAR(std::fabs(side_of(m41, m23, first)), 0.0, 1e-3) << t;
            const double half_len = std::fabs(side_of(q[0], q[1], centre)) +
                                    std::fabs(side_of(q[3], q[2], centre));
            EXPECT_NEAR(far, half_len * 0.6 / 2, 1e-2) << t;
        }
    }
}

TEST_F(Vent, TriangleDiagonalAndItsCutLine) {
    // -2: diagonal from seam line 9 at point 5 to seam line 10 at point 1, side 2 drawn whole;
    // -3: from seam line 9 at point 1 to seam line 10 at point 5, side 1 drawn whole.
    const struct {
        int type;
        int ja, jb;
        std::string copy1, copy2;
    } cases[] = {
        {-2, nv, 1,
         "9.5-10.5:1 9.5-10.1:1 24.1-25.1:3 24.1-11.5:3 25.1-12.1:3 9.5-11.5:3 10.1-12.1:3 "
         "14.1-9.5:3 ?-10.1:3",
         "24.1-25.1:3 24.1-11.5:3 25.1-12.1:3" + sides({12})},
        {-3, 1, nv,
         "9.5-10.5:1 9.1-10.5:1 24.1-25.1:3 24.1-11.1:3 25.1-12.5:3 9.1-11.1:3 10.5-12.5:3 "
         "14.1-9.1:3 ?-10.5:3",
         "24.1-25.1:3 24.1-11.1:3 25.1-12.5:3" + sides({11})},
    };
    for (const auto& c : cases) {
        draw(c.type, 1);
        const std::string drawn = named(take(), x0);
        // The start of the allowance line of side 2: whichever of 15.1 and 25.1 has the smaller u.
        const bool corner = c.type == -2 ? m.ufa(pan, 1, kind_corner2) < m.ufa(pan, 1, kind_end2)
                                         : !(m.ufa(pan, 1, kind_end2) < m.ufa(pan, 1, kind_corner2));
        std::string want = c.copy1;
        want.replace(want.find('?'), 1, corner ? "25.1" : "15.1");
        EXPECT_EQ(drawn, want + sides({c.type == -2 ? 10 : 9, c.type == -2 ? 12 : 11}))
            << c.type;
        draw(c.type, 2);
        EXPECT_EQ(named(take(), x2), c.copy2) << c.type;

        // The diagonal's cut line lies sewin_le (12 mm) off the diagonal, on its side of smaller
        // v, and each corner on it and on its cut line's end segment, extended.
        const Pt a = at(c.ja, kind_seam1);
        const Pt b = at(c.jb, kind_seam2);
        const Pt e14 = at(1, kind_end1);
        const Pt e15 = at(1, kind_end2);
        EXPECT_NEAR(std::fabs(side_of(a, b, e14)), 1.2, 1e-6);
        EXPECT_NEAR(std::fabs(side_of(a, b, e15)), 1.2, 1e-6);
        EXPECT_LT(e14.v, a.v);
        const int ja_next = c.ja == nv ? nv - 1 : 2;
        const int jb_next = c.jb == nv ? nv - 1 : 2;
        EXPECT_NEAR(side_of(e14, e15, at(1, kind_corner1)), 0.0, 1e-4);
        EXPECT_NEAR(side_of(at(c.ja, kind_cut1), at(ja_next, kind_cut1), at(1, kind_corner1)), 0.0,
                    1e-4);
        EXPECT_NEAR(side_of(e14, e15, at(1, kind_corner2)), 0.0, 1e-4);
        EXPECT_NEAR(side_of(at(c.jb, kind_cut2), at(jb_next, kind_cut2), at(1, kind_corner2)), 0.0,
                    1e-4);
    }
}

TEST_F(Vent, CutAcrossAtTheAskedPercentOfEachSeam) {
    // 30 % of seam line 9 and 60 % of seam line 10, counted from the free end at point 5.
    for (int t : {4, 5, -4, -5}) {
        draw(t, 1);
        const std::vector<Entity> ls = lines_of(take());
        // Line 1 closes the joining end; the seam cut edge follows: one line or a 20-line arc.
        const bool arc = t == 5 || t == -5;
        const int e = t > 0 ? 1 : nv;
        EXPECT_EQ(named({ls[0]}, x0), "9." + std::to_string(e) + "-10." + std::to_string(e) + ":1");
        // The eight ties after the two edges: P9-Q11 and P10-Q12 are the fifth and sixth.
        const std::size_t ties = arc ? 41 : 3;
        ASSERT_GE(ls.size(), ties + 8);
        const Pt p9 = piece(ls[ties + 4].x1, ls[ties + 4].y1, x0);
        const Pt p10 = piece(ls[ties + 5].x1, ls[ties + 5].y1, x0);
        for (auto [kind, pct, p] : {std::tuple{kind_seam1, 30.0, p9}, {kind_seam2, 60.0, p10}}) {
            // Arc length from the free end to the cut point along the seam line.
            double total = 0.0;
            double from_end = -1.0;
            for (int j = nv - 1; j >= 1; --j) {
                const Pt a = at(j + 1, kind);
                const Pt b = at(j, kind);
                const double seg = dist(a, b);
                if (from_end < 0 && std::fabs(dist(a, p) + dist(p, b) - seg) < 1e-6)
                    from_end = total + dist(a, p);
                total += seg;
            }
            ASSERT_GE(from_end, 0.0) << "type " << t << ": cut point off seam line " << kind;
            EXPECT_NEAR(from_end, total * pct / 100, 2e-4) << "type " << t << " kind " << kind;
        }
        // The cut outline lies one leading-edge allowance beyond the seam cut, away from the
        // joining end: 10 mm (sewle) above, 12 mm (sewin_le) below.
        const double ecut = t > 0 ? 1.0 : 1.2;
        const Pt join{(at(e, kind_seam1).u + at(e, kind_seam2).u) / 2,
                      (at(e, kind_seam1).v + at(e, kind_seam2).v) / 2};
        for (auto [end, p] : {std::pair{kind_end1, p9}, {kind_end2, p10}}) {
            EXPECT_NEAR(dist(at(1, end), p), ecut, 1e-4) << t;
            EXPECT_LT(side_of(p9, p10, at(1, end)) * side_of(p9, p10, join), 0.0) << t;
        }
        // Copy 1 shows the four partial segments of the upper types in colour 2.
        const auto yellow = std::count_if(ls.begin(), ls.end(),
                                          [](const Entity& l) { return l.colour == 2; });
        EXPECT_EQ(yellow, t > 0 ? 4 : 0) << t;
        if (arc) {
            // The arc's depth is 10 % of the mean seam length, bowing towards the joining end.
            double len = 0.0;
            for (int j = 1; j < nv; ++j)
                len += dist(at(j, kind_seam1), at(j + 1, kind_seam1)) +
                       dist(at(j, kind_seam2), at(j + 1, kind_seam2));
            Pt mid = p9;
            for (std::size_t k = 1; k <= 20; ++k) {
                const Pt q = piece(ls[k].x1, ls[k].y1, x0);
                if (std::fabs(side_of(p9, p10, q)) > std::fabs(side_of(p9, p10, mid))) mid = q;
            }
            EXPECT_NEAR(std::fabs(side_of(p9, p10, mid)), len / 2 * 0.1, 1e-3) << t;
            EXPECT_GT(side_of(p9, p10, mid) * side_of(p9, p10, join), 0.0) << t;
        }
        draw(t, 2);
        for (const Entity& l : lines_of(take())) EXPECT_EQ(l.colour, 3) << t;
    }
}

TEST_F(Vent, ShortInletSpanIsReportedAndNotDrawn) {
    m.np(pan, np_ninlet) = 1;
    m.ufa(pan, 1, kind_seam1) = 77.0;
    draw(1, 1);
    draw(1, 2);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m.ufa(pan, 1, kind_seam1), 77.0);
    EXPECT_EQ(console(),
              " WARNING: vent of the cell on rib 4 not drawn: its inlet span has 1 point(s), a "
              "vent piece needs two or more\n");
    // No inlet at all: the same, and a type that draws nothing says nothing.
    m.np(pan, np_ninlet) = 0;
    draw(2, 1);
    EXPECT_TRUE(take().empty());
    const std::string said = console();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

TEST_F(Vent, DegeneratePiecesDrawNoNaN) {
    // The seam lines meeting at the upper panel's inlet end, and a panel end with no angle.
    m.uf(pan, inlet1, kind_seam2) = m.uf(pan, inlet1, kind_seam1);
    m.vf(pan, inlet1, kind_seam2) = m.vf(pan, inlet1, kind_seam1);
    m.vpar(pan, 9) = std::nan("");
    m.vpar(pan + 1, 19) = 0;     // cut on the last point
    m.vpar(pan + 1, 20) = 100;   // and on the first
    auto all_types = [&](const char* what) {
        for (int t : {1, 6, -1, -6, -2, -3, 4, 5, -4, -5})
            for (int icopy : {1, 2}) {
                draw(t, icopy);
                EXPECT_FALSE(take().empty()) << what << " type " << t;
                for (int j = 1; j <= nv; ++j)
                    for (int k : piece_kinds)
                        ASSERT_TRUE(std::isfinite(m.ufa(pan, j, k)) &&
                                    std::isfinite(m.vfa(pan, j, k)))
                            << what << " type " << t << " point " << j << " kind " << k;
            }
    };
    // The last point doubled: the cut at 0 % falls on a segment of no length.
    for (int k : {kind_seam1, kind_seam2, kind_cut1, kind_cut2})
        set_span(nv, k, m.ufv(pan, nv - 1, k), m.vfv(pan, nv - 1, k));
    all_types("doubled last point");
    // The whole span on one point, and the lower panel's end too: no length, no angle anywhere.
    for (int j = 1; j <= nv; ++j)
        for (int k : {kind_seam1, kind_seam2, kind_cut1, kind_cut2}) set_span(j, k, 5, 5);
    set_vpar(1, {{10, 50}, {10, 50}, {10, 50}, {10, 50}});
    all_types("span on one point");
    // The drawing's own check (no entity left out) and the audit run when the test ends.
}

TEST_F(Vent, EndMarkDirectionByType) {
    const double r2 = std::sqrt(0.5);
    // prinfpv alone on a piece of two points: the mark offsets by the size of the end segment's
    // angle, side 1 to -u/+v, side 2 the other way.
    const struct {
        Pt a, b;        // points 1 and 2 of both seam lines
        int type;
        int marks;      // marks made, side 1 first
        Pt off1, off2;  // offsets of the side-1 and side-2 marks from their points
    } cases[] = {
        {{0, 0}, {10, 0}, 1, 2, {0, 1}, {0, -1}},                    // horizontal: alpha 0
        {{0, 0}, {0, 10}, -1, 2, {-1, 0}, {1, 0}},                   // along v: alpha 90 deg
        {{0, 0}, {1, 1}, -6, 2, {-r2, r2}, {r2, -r2}},
        {{0, 0}, {1, -1}, -6, 2, {-r2, r2}, {r2, -r2}},
        {{0, 0}, {0, 0}, -1, 2, {-1, 0}, {1, 0}},                    // no length: along v
        {{0, 0}, {10, 0}, -2, 1, {0, -1}, {0, -1}},                  // side 2 only
        {{0, 0}, {10, 0}, -3, 1, {0, 1}, {0, 1}},                    // side 1 only
        {{0, 0}, {10, 0}, 0, 0, {}, {}}, {{0, 0}, {10, 0}, 2, 0, {}, {}},
        {{0, 0}, {10, 0}, 3, 0, {}, {}}, {{0, 0}, {10, 0}, 4, 0, {}, {}},
        {{0, 0}, {10, 0}, 5, 0, {}, {}}, {{0, 0}, {10, 0}, -4, 0, {}, {}},
        {{0, 0}, {10, 0}, -5, 0, {}, {}},
    };
    for (const auto& c : cases) {
        for (int k : {kind_seam1, kind_seam2}) {
            m.uf(1, 1, k) = c.a.u;
            m.vf(1, 1, k) = c.a.v;
            m.uf(1, 2, k) = c.b.u;
            m.vf(1, 2, k) = c.b.v;
        }
        // Types 1 and 6 mark point 2, looking back at point 1; the others point 1.
        const int j = c.type > 0 ? 2 : 1;
        const Pt p = c.type > 0 ? c.b : c.a;
        for (int icopy : {0, 1, 2, 3}) {
            double size = 9.0;
            prinfpv(m, 1, j, j, m.uf, m.vf, 100.0, 50.0, size, 1.0, icopy, c.type);
            const std::vector<Entity> es = take();
            const bool drawn = icopy == 1 || icopy == 2;
            ASSERT_EQ(es.size(), drawn ? static_cast<std::size_t>(c.marks) : 0u)
                << c.type << " copy " << icopy;
            EXPECT_DOUBLE_EQ(size, icopy == 1 && c.marks > 0 ? 5.0 * static_cast<double>(0.1f) : 9.0);
            for (std::size_t k = 0; k < es.size(); ++k) {
                const Pt off = k == 0 ? c.off1 : c.off2;
                EXPECT_NEAR(es[k].x1, 100.0 + p.u + off.u, mark_tol) << c.type << " mark " << k;
                EXPECT_NEAR(es[k].y1, -(50.0 - (p.v + off.v)), mark_tol) << c.type << " " << k;
                EXPECT_EQ(es[k].colour, icopy == 1 ? 4 : 7);
            }
        }
    }
}

}  // namespace cpw::piecetest
