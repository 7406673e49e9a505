#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

struct Pt {
    double u, v;
};

class ArcEndCut : public PieceTest {
  protected:
    // A piece 40 wide along u, its seam lines at u = 0 and 40 from v = 0 to 100, its cut lines
    // 1 cm outside; drawn at the origin, so the records hold (u, v).
    void SetUp() override {
        PieceTest::SetUp();
        set_kind(i, kind_seam1, {{0, 0}, {0, 50}, {0, 100}});
        set_kind(i, kind_seam2, {{40, 0}, {40, 50}, {40, 100}});
        set_kind(i, kind_cut1, {{-1, 0}, {-1, 50}, {-1, 100}});
        set_kind(i, kind_cut2, {{41, 0}, {41, 50}, {41, 100}});
    }
    // The 21 points of the arc drawn by lines first..first+19.
    static std::vector<Pt> arc(const std::vector<Entity>& e, std::size_t first) {
        std::vector<Pt> p;
        for (std::size_t k = first; k < first + 20; ++k) p.push_back({e[k].x1, e[k].y1});
        p.push_back({e[first + 19].x2, e[first + 19].y2});
        return p;
    }
    static void expect_on_circle(const std::vector<Pt>& p, Pt o, double r, const char* what) {
        for (std::size_t k = 0; k < p.size(); ++k)
            EXPECT_NEAR(std::hypot(p[k].u - o.u, p[k].v - o.v), r, 1e-4) << what << " point " << k;
    }
    // v of the line through a and b at u.
    static double along(Pt a, Pt b, double u) { return a.v + (b.v - a.v) * (u - a.u) / (b.u - a.u); }

    const int i = 2;
};

}  // namespace

TEST_F(ArcEndCut, LastEndArcThroughTheThreePointsWithItsCutArcAndCorners) {
    double sag = 5.0;
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 1, 10.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 50u);
    EXPECT_EQ(sag, 5.0);
    // Chord from (0, 100) to (40, 100), sagitta 5: radius (20² + 5²) / 10 = 42.5, centre 37.5
    // below the chord.
    const Pt o{20, 62.5};
    const std::vector<Pt> seam = arc(e, 0);
    const std::vector<Pt> cut = arc(e, 20);
    for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(e[k].colour, 1) << k;
    for (std::size_t k = 20; k < 50; ++k) EXPECT_EQ(e[k].colour, 3) << k;
    expect_on_circle(seam, o, 42.5, "seam");
    EXPECT_TRUE(near(seam[0].u, 0) && near(seam[0].v, 100));
    EXPECT_TRUE(near(seam[10].u, 20) && near(seam[10].v, 105));
    EXPECT_TRUE(near(seam[20].u, 40) && near(seam[20].v, 100));
    // The cut arc lies the allowance (10 mm) outside, on the same radii.
    expect_on_circle(cut, o, 43.5, "cut");
    for (std::size_t k = 0; k <= 20; ++k) {
        const double s = 43.5 / 42.5;
        EXPECT_NEAR(cut[k].u, o.u + s * (seam[k].u - o.u), 1e-4) << k;
        EXPECT_NEAR(cut[k].v, o.v + s * (seam[k].v - o.v), 1e-4) << k;
    }
    // Side 1: cut line end to the corner, cut arc end to the corner, then the seam-end ties.
    const double v1 = along(cut[0], cut[1], -1.0);
    EXPECT_TRUE(near(e[40].x1, -1) && near(e[40].y1, 100));
    EXPECT_NEAR(e[40].x2, -1.0, 1e-4);
    EXPECT_NEAR(e[40].y2, v1, 1e-3);
    EXPECT_TRUE(near(e[41].x1, cut[0].u) && near(e[41].y1, cut[0].v));
    EXPECT_TRUE(near(e[41].x2, e[40].x2) && near(e[41].y2, e[40].y2));
    EXPECT_TRUE(near(e[42].x1, 0) && near(e[42].y1, 100) && near(e[42].x2, e[40].x2));
    EXPECT_TRUE(near(e[43].x2, -1) && near(e[43].y2, 100));
    EXPECT_TRUE(near(e[44].x2, cut[0].u) && near(e[44].y2, cut[0].v));
    // Side 2 likewise at u = 41.
    EXPECT_NEAR(e[45].x2, 41.0, 1e-4);
    EXPECT_NEAR(e[45].y2, along(cut[20], cut[19], 41.0), 1e-3);
    EXPECT_TRUE(near(e[47].x1, 40) && near(e[47].y1, 100));

    // Copy 2: the same cut arc and the corner lines only.
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 2520.0, 0.0, 2, 10.0);
    const std::vector<Entity> c2 = take();
    ASSERT_EQ(c2.size(), 24u);
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_TRUE(near(c2[k].x1, e[20 + k].x1 + 2520.0) && near(c2[k].y1, e[20 + k].y1)) << k;
        EXPECT_EQ(c2[k].colour, 3);
    }
    EXPECT_TRUE(near(c2[20].x2, e[40].x2 + 2520.0) && near(c2[20].y2, e[40].y2));
    EXPECT_TRUE(near(c2[23].x1, e[46].x1 + 2520.0) && near(c2[23].y1, e[46].y1));
}

TEST_F(ArcEndCut, FirstEndBulgesOutwardAndCutsTheFirstSegments) {
    double sag = 5.0;
    m.uf(i, 2, kind_cut1) = -3.0;  // the corner must follow cut line 11 from point 1 to point 2
    arc3p(m, i, 1, m.uf, m.vf, sag, -1, 0.0, 0.0, 1, 10.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 50u);
    const std::vector<Pt> seam = arc(e, 0);
    const std::vector<Pt> cut = arc(e, 20);
    expect_on_circle(seam, {20, 37.5}, 42.5, "seam");
    EXPECT_TRUE(near(seam[10].u, 20) && near(seam[10].v, -5));
    EXPECT_TRUE(near(cut[10].u, 20) && near(cut[10].v, -6));
    // Cut line 11 from (-1, 0) to (-3, 50) meets the cut arc's end chord.
    const double ku = (cut[1].v - cut[0].v) / (cut[1].u - cut[0].u);
    const double uc = (0.0 - cut[0].v + ku * cut[0].u + 25.0 * -1.0) / (ku + 25.0);
    EXPECT_NEAR(e[40].x2, uc, 1e-3);
    EXPECT_NEAR(e[40].y2, -25.0 * (uc + 1.0), 1e-2);
}

TEST_F(ArcEndCut, NegativeSagittaBulgesIntoThePiece) {
    double sag = -5.0;
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 2, 10.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 24u);
    const std::vector<Pt> cut = arc(e, 0);
    // Seam radius 42.5 about (20, 137.5); the cut arc 1 cm inside it, towards the outside.
    expect_on_circle(cut, {20, 137.5}, 41.5, "cut");
    EXPECT_TRUE(near(cut[10].u, 20) && near(cut[10].v, 96));
    EXPECT_EQ(sag, -5.0);
}

TEST_F(ArcEndCut, SagittaTooSmallBecomesOneHundredThousandthInTheCaller) {
    const struct {
        double in, out;
    } cases[] = {{0.0, 1e-5}, {-0.0, 1e-5}, {5e-7, 1e-5}, {-9.9e-7, 1e-5}, {1e-6, 1e-6},
                 {-1e-6, -1e-6}, {-2.0, -2.0}};
    for (const auto& c : cases) {
        double sag = c.in;
        arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 1, 10.0);
        EXPECT_EQ(sag, c.out) << c.in;
        const std::vector<Entity> e = take();
        ASSERT_EQ(e.size(), 50u);
        // A near-zero sagitta draws the seam along the chord and the cut 1 cm outside it.
        if (c.out == 1e-5) {
            EXPECT_TRUE(near(e[10].y1, 100.0) && near(e[10].x1, 20.0)) << c.in;
            EXPECT_TRUE(near(e[30].y1, 101.0) && near(e[30].x1, 20.0)) << c.in;
        }
    }
}

TEST_F(ArcEndCut, ChordAcrossUEndsOnTheSecondSeamPoint) {
    // The last end runs almost straight along v: 0.005 cm apart in u.
    set_kind(i, kind_seam2, {{40, 0}, {40, 50}, {0.005, 140}});
    set_kind(i, kind_cut2, {{41, 0}, {41, 50}, {1, 140}});
    double sag = 5.0;
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 1, 10.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 50u);
    const std::vector<Pt> seam = arc(e, 0);
    EXPECT_TRUE(near(seam[0].u, 0) && near(seam[0].v, 100));
    EXPECT_TRUE(near(seam[20].u, 0.005) && near(seam[20].v, 140));
    // The middle lies the sagitta from the chord's middle, to the left of P1 -> P2.
    EXPECT_NEAR(seam[10].u, 0.0025 - 5.0, 1e-3);
    EXPECT_NEAR(seam[10].v, 120.0, 1e-3);
}

TEST_F(ArcEndCut, HalfCircleAtFortyFiveDegrees) {
    // Sagitta equal to half the chord: the middle point lies straight above P1 in u.
    set_kind(i, kind_seam2, {{40, 0}, {40, 50}, {10, 110}});
    set_kind(i, kind_cut2, {{41, 0}, {41, 50}, {11, 111}});
    double sag = 0.5 * std::sqrt(200.0);
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 1, 10.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 50u);
    const std::vector<Pt> seam = arc(e, 0);
    expect_on_circle(seam, {5, 105}, sag, "seam");
    EXPECT_TRUE(near(seam[20].u, 10) && near(seam[20].v, 110));
    EXPECT_TRUE(near(seam[10].u, 0) && near(seam[10].v, 110));
}

TEST_F(ArcEndCut, SeamEndsTogetherCloseStraightWithoutNaN) {
    set_kind(i, kind_seam2, {{40, 0}, {40, 50}, {0, 100}});
    double sag = 5.0;
    arc3p(m, i, 3, m.uf, m.vf, sag, 1, 0.0, 0.0, 1, 10.0);
    const std::vector<Entity> e = take();
    // Both arcs, the seam-end ties; the corners, which the cut lines never meet, are left out.
    EXPECT_EQ(e.size(), 44u);
    for (const Entity& x : e)
        EXPECT_TRUE(std::isfinite(x.x1) && std::isfinite(x.y1) && std::isfinite(x.x2) &&
                    std::isfinite(x.y2));
}

}  // namespace cpw::piecetest
