#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

struct At {
    double u, v;
};

class AnchorMarks : public PieceTest {
  protected:
    // A lower-surface piece of three points, its trailing-edge end at point 3. Side 1 runs
    // straight along v; side 2 ends in the segment (6, 8) at the trailing edge.
    void SetUp() override {
        PieceTest::SetUp();
        set_kind(i, kind_seam1, {{0, 0}, {0, 30}, {0, 60}});
        set_kind(i, kind_seam2, {{44, 0}, {44, 52}, {50, 60}});
        anchors(i, {10, 45});
        anchors(i + 1, {5, 10});
        m.typm4(5) = 1;
        m.typm5(5) = 0.5;
        m.typm6(5) = 0.3;
    }
    void anchors(int row, const std::vector<double>& lengths) {
        m.rib(row, nanchor) = static_cast<double>(lengths.size()) + 0.7;  // truncated
        for (std::size_t k = 0; k < lengths.size(); ++k)
            m.rib(row, anchs + static_cast<int>(k)) = lengths[k];
    }
    void draw(int ipiece, double start1, double start2) {
        iam(m, i, 2, ipiece, m.np, 3, m.uf, m.vf, m.rib, start1, start2, m.xfinl, m.xfinr, 10.0,
            m.llarl, m.llarr, 100.0, 500.0, 0.0, 0.2, 1.0, m.typm1, m.typm2, m.typm3, m.typm4,
            m.typm5, m.typm6, 10.0);
    }
    // The tick from the anchor a on copy 1, 4 cm into the piece against the outward direction o.
    static void expect_tick(const Entity& e, At a, At o) {
        EXPECT_EQ(e.type, "LINE");
        EXPECT_EQ(e.colour, 30);
        EXPECT_TRUE(near(e.x1, 100 + a.u) && near(e.y1, a.v - 500))
            << "anchor at " << e.x1 - 100 << " " << e.y1 + 500;
        EXPECT_TRUE(near(e.x2, 100 + a.u - 4 * o.u, 1e-4) && near(e.y2, a.v - 4 * o.v - 500, 1e-4))
            << "tick to " << e.x2 - 100 << " " << e.y2 + 500;
    }

    const int i = 3;
};

}  // namespace

TEST_F(AnchorMarks, TicksAtTheAnchorsAndThreeDotsInTheAllowance) {
    draw(1, 0.0, 0.0);
    const std::vector<Entity> e = take();
    // Side 1: anchors 10 and 45 from the trailing edge; side 2: 5 on its last segment and 10 on
    // the point where two segments meet, which gets a mark on each.
    const struct {
        At a;
        At o;  // outward, across the seam line
    } want[] = {{{0, 50}, {-1, 0}},  {{0, 15}, {-1, 0}},   {{47, 56}, {0.8, -0.6}},
                {{44, 52}, {0.8, -0.6}}, {{44, 52}, {1, 0}}};
    ASSERT_EQ(e.size(), 4 * std::size(want));
    for (std::size_t k = 0; k < std::size(want); ++k) {
        expect_tick(e[4 * k], want[k].a, want[k].o);
        // Dots from the inset 0.2 out, 0.3 apart: (10 mm - 20 * 0.2 cm) / 2, in cm.
        for (int d = 0; d < 3; ++d) {
            const Entity& p = e[4 * k + 1 + static_cast<std::size_t>(d)];
            const double s = 0.2 + 0.3 * d;
            EXPECT_EQ(p.type, "POINT");
            EXPECT_EQ(p.colour, 30);
            EXPECT_NEAR(p.x1, 2620 + want[k].a.u + s * want[k].o.u, mark_tol) << k << " " << d;
            EXPECT_NEAR(p.y1, want[k].a.v + s * want[k].o.v - 500, mark_tol) << k << " " << d;
        }
    }
}

TEST_F(AnchorMarks, TriangleMarksPointOutwardFromTheInset) {
    m.typm4(5) = 3;
    anchors(i + 1, {5});
    draw(1, 0.0, 0.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 3u * 4u);
    const struct {
        At a;
        At o;
    } want[] = {{{0, 50}, {-1, 0}}, {{0, 15}, {-1, 0}}, {{47, 56}, {0.8, -0.6}}};
    for (std::size_t k = 0; k < std::size(want); ++k) {
        const Entity* t = &e[4 * k + 1];
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(t[s].layer, "triangles");
            EXPECT_EQ(t[s].colour, 1);
        }
        // Apex 0.3 out from the anchor, the base's middle 0.5 further out.
        const At apex{want[k].a.u + 0.3 * want[k].o.u, want[k].a.v + 0.3 * want[k].o.v};
        EXPECT_NEAR(t[0].x1, 2620 + apex.u, 1e-4) << k;
        EXPECT_NEAR(t[0].y1, apex.v - 500, 1e-4) << k;
        EXPECT_NEAR(0.5 * (t[1].x1 + t[1].x2), 2620 + apex.u + 0.5 * want[k].o.u, 1e-4) << k;
        EXPECT_NEAR(0.5 * (t[1].y1 + t[1].y2), apex.v + 0.5 * want[k].o.v - 500, 1e-4) << k;
    }
}

TEST_F(AnchorMarks, InletSpanCarriesOnFromTheLengthCoveredOnTheVentPieceAsDrawn) {
    // The lower panel's first cross line from (100, 200) to (140, 230): the span's last one,
    // (0, 60) to (50, 60), is laid onto it, turned by atan(3/4).
    const double ends[] = {100, 200, 140, 230};
    for (int c = 0; c < 4; ++c) m.vpar(i, vp_low_seam1 + c) = ends[c];
    m.vpar(i, vp_low_angle) = std::atan(30.0 / 40.0);
    // 30 cm already covered: only anchor 45 of side 1 falls here, 15 along from the joining
    // end, at (0, 45): drawn at (120, 215) + turn(-25, -15).
    m.typm4(5) = 0;
    anchors(i + 1, {});
    draw(4, 30.0, 0.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 1u);
    expect_tick(e[0], {109, 188}, {-0.8, -0.6});
}

TEST_F(AnchorMarks, NoAnchorsOnOneSideAndAnAnchorOnAPointOfZeroLength) {
    m.typm4(5) = 0;
    anchors(i, {});
    set_kind(i, kind_seam2, {{44, 0}, {50, 60}, {50, 60}});
    anchors(i + 1, {0});
    draw(1, 0.0, 0.0);
    const std::vector<Entity> e = take();
    ASSERT_EQ(e.size(), 1u);
    // Marked on the segment that has a direction, not on the one of zero length.
    EXPECT_TRUE(near(e[0].x1, 150) && near(e[0].y1, -440));
}

}  // namespace cpw::piecetest
