#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "entity_reader.hpp"

namespace cpw::dxftest {

namespace {

class Numbers : public EntityTest {
  protected:
    void SetUp() override {
        EntityTest::SetUp();
        m.typm4(1) = 1;  // every dot a POINT
    }
    // The dots written so far, as drawn (y negated).
    std::vector<Pt> dots() {
        std::vector<Pt> out;
        for (const Entity& e : parsed()) {
            EXPECT_EQ(e.name, "POINT");
            out.push_back({e.num(10), e.num(20)});
        }
        return out;
    }
    void panel_row(double start, double height_mm, double spacing_mm) {
        m.typm2(8) = start;
        m.typm3(8) = height_mm;
        m.typm6(8) = spacing_mm;
    }
};

// Reads a dot-coded number back from its dots, knowing where it starts, its angle and its
// spacing: baseline dots in a row d apart, side dots d to the right of the reading direction.
int read_number(const std::vector<Pt>& drawn, double x0, double y0, double angle, double d) {
    std::vector<double> base;
    std::vector<double> side;
    for (Pt p : drawn) {
        const double sx = p.x - x0;
        const double sy = -p.y - y0;  // back to sheet y
        const double s = (sx * std::cos(angle) - sy * std::sin(angle)) / d;
        const double q = (sx * std::sin(angle) + sy * std::cos(angle)) / d;
        if (std::abs(q) < 0.1) base.push_back(s);
        else if (std::abs(q - 1.0) < 0.1) side.push_back(s);
        else return -1;
    }
    std::sort(base.begin(), base.end());
    auto has_side = [&](double s) {
        return std::any_of(side.begin(), side.end(), [&](double t) { return std::abs(t - s) < 0.1; });
    };
    int n = 0;
    std::size_t used_side = 0;
    for (std::size_t k = 0; k < base.size();) {
        if (std::abs(base[k] - static_cast<double>(k)) > 0.1) return -2;  // gap in the row
        if (k + 1 < base.size() && has_side(base[k]) && has_side(base[k] + 1.0)) {
            n += 10;
            used_side += 2;
            k += 2;
        } else if (k + 1 < base.size() && has_side(base[k] + 0.5)) {
            n += 5;
            used_side += 1;
            k += 2;
        } else {
            n += 1;
            k += 1;
        }
    }
    return used_side == side.size() ? n : -3;
}

}  // namespace

TEST_F(Numbers, FiveTenAndTwentyThreeInTheirDotOrder) {
    struct Case {
        int n;
        std::vector<Pt> drawn;  // in writing order
    };
    const std::vector<Case> cases = {
        {5, {{0, -0.0}, {0.5, -1}, {1, -0.0}}},
        {10, {{0, -0.0}, {0, -1}, {1, -0.0}, {1, -1}}},
        {23, {{0, 0}, {0, -1}, {1, 0}, {1, -1}, {2, 0}, {2, -1}, {3, 0}, {3, -1},
              {4, 0}, {5, 0}, {6, 0}}},
    };
    for (const Case& c : cases) {
        fresh();
        romano(m, c.n, 0.0, 0.0, 0.0, 1.0, 7);
        const std::vector<Pt> got = dots();
        ASSERT_EQ(got.size(), c.drawn.size()) << c.n;
        for (std::size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, c.drawn[k].x, 1e-9) << c.n << " dot " << k;
            EXPECT_NEAR(got[k].y, c.drawn[k].y, 1e-9) << c.n << " dot " << k;
        }
    }
}

TEST_F(Numbers, EveryNumberReadsBackAtAnyAngle) {
    for (double angle : {0.0, pi / 2.0, 0.7, -2.5, pi}) {
        for (int n = 1; n <= 57; ++n) {
            fresh();
            romano(m, n, 30.0, -12.0, angle, 1.5, 7);
            const std::vector<Pt> got = dots();
            EXPECT_EQ(read_number(got, 30.0, -12.0, angle, 1.5), n) << "angle " << angle;
            // The first dot is always at the start point.
            ASSERT_FALSE(got.empty());
            EXPECT_NEAR(got[0].x, 30.0, 0.006);
            EXPECT_NEAR(got[0].y, 12.0, 0.006);
            }
    }
}

TEST_F(Numbers, UpTheDrawingAtNinetyDegrees) {
    romano(m, 10, 5.0, 5.0, pi / 2.0, 1.0, 7);
    const std::vector<Pt> got = dots();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NEAR(got[1].x, 6.0, 1e-9);   // side dot at x0 + d
    EXPECT_NEAR(got[2].y, -4.0, 1e-9);  // baseline runs to smaller sheet y, up the drawing
}

TEST_F(Numbers, NothingForZeroNegativeOrNoCuttingMark) {
    romano(m, 0, 0.0, 0.0, 0.0, 1.0, 7);
    romano(m, -7, 0.0, 0.0, 0.0, 1.0, 7);
    m.typm4(1) = 3;
    romano(m, 12, 0.0, 0.0, 0.0, 1.0, 7);
    EXPECT_TRUE(records().empty());
}

TEST_F(Numbers, PanelNumberBesideAStraightEdge) {
    panel_row(0.5, 10.0, 5.0);
    romanop(m, 2, 1, 0.0, 0.0, 10.0, 0.0, 99.0, 100.0, 200.0, 1.0);
    std::vector<std::string> xs;
    std::vector<std::string> ys;
    std::vector<int> colours;
    for (const Entity& e : parsed()) {
        xs.push_back(e.field(10));
        ys.push_back(e.field(20));
        colours.push_back(e.colour());
    }
    const std::vector<std::string> want_x = {"      105.10", "      105.60", "      106.10",
                                             "     2625.10", "     2625.60", "     2626.10"};
    EXPECT_EQ(xs, want_x);
    EXPECT_EQ(ys, std::vector<std::string>(6, "     -201.00"));
    EXPECT_EQ(colours, std::vector<int>(6, 7));
}

TEST_F(Numbers, PanelNumberStartAndDirection) {
    struct Case {
        const char* what;
        double start;
        int dir;
        double x2, y2;
        Pt first;        // first dot of copy 1, as drawn
        double angle;    // reading angle on the sheet
    };
    // Edge from the piece origin (100, 200); h = 1 cm, dots 0.5 cm apart.
    const std::vector<Case> cases = {
        {"no start fraction: h along and h beside", 0.0, 1, 10.0, 0.0, {101.0, -201.0}, 0.0},
        {"vertical edge reads towards P2", 0.5, 1, 0.0, 10.0, {99.0, -205.099}, -pi / 2.0},
        {"direction -1 reads away from P2", 0.5, -1, 10.0, 0.0, {94.901, -199.0}, pi},
        {"coincident ends read along x", 0.5, 1, 0.0, 0.0, {101.0, -201.0}, 0.0},
    };
    for (const Case& c : cases) {
        fresh();
        panel_row(c.start, 10.0, 5.0);
        romanop(m, 2, c.dir, 0.0, 0.0, c.x2, c.y2, 0.0, 100.0, 200.0, 1.0);
        const std::vector<Pt> got = dots();
        ASSERT_EQ(got.size(), 6u) << c.what;  // the number 3 on both copies
        EXPECT_NEAR(got[0].x, c.first.x, 0.006) << c.what;
        EXPECT_NEAR(got[0].y, c.first.y, 0.006) << c.what;
        EXPECT_EQ(read_number({got.begin(), got.begin() + 3}, got[0].x, -got[0].y, c.angle, 0.5), 3)
            << c.what;
        EXPECT_NEAR(got[3].x - got[0].x, 2520.0, 0.011) << c.what;
        EXPECT_EQ(m.dxf2d.dropped, 0) << c.what;
    }
}

class ArcNumbers : public Numbers {
  protected:
    // Seam-line ends of row i, point k, in the current-piece store.
    void ends(int i, int k, Pt p1, Pt p2) {
        m.uf(i, k, kind_seam1) = p1.x;
        m.vf(i, k, kind_seam1) = p1.y;
        m.uf(i, k, kind_seam2) = p2.x;
        m.vf(i, k, kind_seam2) = p2.y;
    }
};

TEST_F(ArcNumbers, WorkedArcFromEitherEnd) {
    panel_row(0.52, 10.0, 5.0);
    ends(0, 1, {0, 0}, {10, 0});
    double s = 2.0;
    romanoparc(m, 0, 1, 1, m.uf, m.vf, s, 1, 100.0, 200.0, 0.0, 1.0);
    romanoparc(m, 0, -1, 1, m.uf, m.vf, s, 1, 100.0, 200.0, 0.0, 1.0);
    std::vector<std::string> got;
    for (const Entity& e : parsed())
        got.push_back(e.field(10) + e.field(20));
    const std::vector<std::string> want = {
        "      104.45     -199.02", "     2624.45     -199.02",
        "      105.55     -197.02", "     2625.55     -197.02"};
    EXPECT_EQ(got, want);
    EXPECT_EQ(s, 2.0);
}

TEST_F(ArcNumbers, StartFractionPicksTheArcPoints) {
    struct Case {
        double start;
        Pt dot;  // as drawn, copy 1
    };
    // Arc of height 2 over (0,0)-(10,0): points 18 and 20 at the far end; points 0 and 2 when
    // the fraction ends before the first segment does, or the row gives none.
    const std::vector<Case> cases = {
        {1.0, {108.51, -200.08}},
        {0.02, {100.63, -200.77}},
        {0.0, {100.0, -200.0}},
    };
    for (const Case& c : cases) {
        fresh();
        ends(0, 1, {0, 0}, {10, 0});
        panel_row(c.start, c.start == 0.0 ? 0.0 : 10.0, 5.0);
        double s = 2.0;
        romanoparc(m, 0, 1, 1, m.uf, m.vf, s, 1, 100.0, 200.0, 0.0, 1.0);
        const std::vector<Pt> got = dots();
        ASSERT_EQ(got.size(), 2u) << c.start;
        EXPECT_NEAR(got[0].x, c.dot.x, 0.0051) << c.start;
        EXPECT_NEAR(got[0].y, c.dot.y, 0.0051) << c.start;
    }
}

TEST_F(ArcNumbers, VanishingHeightBecomesTenMicrons) {
    panel_row(0.5, 10.0, 5.0);
    ends(3, 1, {0, 0}, {10, 0});
    double s = 0.0;
    romanoparc(m, 3, 1, 1, m.uf, m.vf, s, -1, 0.0, 0.0, 0.0, 1.0);
    EXPECT_EQ(s, 1e-5);
    const std::vector<Pt> flat = dots();
    ASSERT_EQ(flat.size(), 8u);  // the number 4 on both copies
    // Along the almost straight arc, h to the right of the chord.
    EXPECT_NEAR(flat[0].y, -1.0, 0.006);
    EXPECT_EQ(read_number({flat.begin(), flat.begin() + 4}, flat[0].x, -flat[0].y, 0.0, 0.5), 4);

    // A tiny negative height turns the side before it is replaced.
    fresh();
    ends(3, 1, {0, 0}, {10, 0});
    s = -5e-7;
    romanoparc(m, 3, 1, 1, m.uf, m.vf, s, 1, 0.0, 0.0, 0.0, 1.0);
    EXPECT_EQ(s, 1e-5);
    const std::vector<Pt> turned = dots();
    ASSERT_EQ(turned.size(), flat.size());
    for (std::size_t k = 0; k < flat.size(); ++k) {
        EXPECT_NEAR(turned[k].x, flat[k].x, 1e-9);
        EXPECT_NEAR(turned[k].y, flat[k].y, 1e-9);
    }
}

// Turning a piece turns its number with it, whatever way the chord runs: up or down the sheet,
// backwards, and for a half circle, where the centre cannot be found from three points.
TEST_F(ArcNumbers, TurnedChordGivesTurnedNumber) {
    const double h_mm = 10.0;
    const double sp_mm = 5.0;
    for (double sag : {2.0, 5.0}) {
        for (int dir : {1, -1}) {
            // The number 7 over the chord (0,0)-(10,0), in piece coordinates.
            fresh();
            panel_row(0.33, h_mm, sp_mm);
            ends(6, 2, {0, 0}, {10, 0});
            double s = sag;
            romanoparc(m, 6, dir, 2, m.uf, m.vf, s, -dir, 0.0, 0.0, 0.0, 1.0);
            std::vector<Pt> ref;
            for (Pt p : dots()) ref.push_back({p.x, p.y});  // piece (u, v) = (x, -(-y))
                ASSERT_EQ(ref.size(), 10u);
            for (double deg : {90.0, 45.0, 135.0, 180.0, 225.0, 270.0, 0.03, 90.03}) {
                const double g = deg * pi / 180.0;
                const double c = std::cos(g);
                const double sn = std::sin(g);
                fresh();
                panel_row(0.33, h_mm, sp_mm);
                ends(6, 2, {0, 0}, {10 * c, 10 * sn});
                s = sag;
                romanoparc(m, 6, dir, 2, m.uf, m.vf, s, -dir, 0.0, 0.0, 0.0, 1.0);
                const std::vector<Pt> got = dots();
                ASSERT_EQ(got.size(), ref.size()) << deg;
                for (std::size_t k = 0; k < 5; ++k) {
                    const Pt want = {ref[k].x * c - ref[k].y * sn, ref[k].x * sn + ref[k].y * c};
                    EXPECT_NEAR(got[k].x, want.x, 0.011) << "sag " << sag << " dir " << dir
                                                        << " at " << deg << " dot " << k;
                    EXPECT_NEAR(got[k].y, want.y, 0.011) << "sag " << sag << " dir " << dir
                                                        << " at " << deg << " dot " << k;
                }
                    }
        }
    }
}

TEST_F(ArcNumbers, CoincidentEndsStillPlaceTheNumber) {
    panel_row(0.5, 10.0, 5.0);
    ends(1, 1, {4, 4}, {4, 4});
    double s = 2.0;
    romanoparc(m, 1, 1, 1, m.uf, m.vf, s, 1, 100.0, 200.0, 0.0, 1.0);
    const std::vector<Pt> got = dots();
    EXPECT_EQ(m.dxf2d.dropped, 0);
    ASSERT_EQ(got.size(), 4u);  // the number 2 on both copies
    for (Pt p : got) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(read_number({got.begin(), got.begin() + 2}, got[0].x, -got[0].y, 0.0, 0.5), 2);
}

}  // namespace cpw::dxftest
