#include "rod_fixture.hpp"

namespace cpw::piecetest {

namespace {

constexpr int mylar_group = 4;

class Mylars : public RodTest {
  protected:
    // Upper end at 10 %, edge 5 % aft, chamfer 2 %; lower end at 6 %, edge 3 % up, chamfer 1.5 %.
    void SetUp() override {
        RodTest::SetUp();
        m.rib(ir, mylargrp) = mylar_group;
        set({10.0, 5.0, 2.0, 6.0, 3.0, 1.5});
    }
    void set(std::array<double, 6> p) {
        for (int k = 1; k <= 6; ++k)
            m.mylar_par(mylar_group, k) = p[static_cast<std::size_t>(k - 1)];
    }
    void draw(std::string_view wtype = "ds") {
        mylars(m, ir, m.u, m.v, x0, y0, m.rib, m.mylar_par, m.np, 1.0, wtype);
    }
    // The lines of a region in order, of any colour among those given.
    static std::vector<Entity> lines(const std::vector<Entity>& all,
                                     std::initializer_list<int> colours, double shift, double x0,
                                     double y0) {
        std::vector<Entity> out;
        for (int c : colours)
            for (const Entity& e : in_region(all, "LINE", c, shift, x0, y0)) out.push_back(e);
        return out;
    }
};

double length(const Entity& e) { return std::hypot(e.x2 - e.x1, e.y2 - e.y1); }

}  // namespace

TEST_F(Mylars, BoundaryRunsInsideTheRibBetweenItsChordPositionsAndClosesThePiece) {
    m.typm4(1) = 1;
    draw();
    const std::vector<Entity> all = take();
    const double ya = profile_y(20.0, 1), yb = profile_y(12.0, -1);

    // On the rib: A, the chamfer at E (4 cm), the chamfer at F (3 cm), B, as one chain.
    const std::vector<Entity> rib_side = in_region(all, "LINE", 10, 0.0, x0, y0);
    ASSERT_EQ(rib_side.size(), 5u);
    EXPECT_TRUE(near(rib_side[0].x1, 20.0) && near(rib_side[0].y1, ya, 1e-4));
    EXPECT_TRUE(near(rib_side[4].x2, 12.0) && near(rib_side[4].y2, yb, 1e-4));
    for (std::size_t k = 0; k + 1 < 5; ++k)
        EXPECT_TRUE(near(rib_side[k].x2, rib_side[k + 1].x1) &&
                    near(rib_side[k].y2, rib_side[k + 1].y1))
            << k;
    EXPECT_NEAR(length(rib_side[1]), 4.0, 2e-4);
    EXPECT_NEAR(length(rib_side[3]), 3.0, 2e-4);
    // E1 on the upper edge and E2 on the edge E-F, both one distance from E = (30, ya).
    const P2 e{30.0, ya}, f{12.0, yb + 6.0};
    EXPECT_NEAR(rib_side[1].y1, ya, 1e-4);
    EXPECT_NEAR(std::hypot(rib_side[1].x1 - e.x, rib_side[1].y1 - e.y),
                std::hypot(rib_side[1].x2 - e.x, rib_side[1].y2 - e.y), 2e-4);
    EXPECT_NEAR(seg_dist({rib_side[1].x2, rib_side[1].y2}, e, f), 0.0, 1e-4);
    EXPECT_NEAR(rib_side[3].x2, 12.0, 1e-4);
    for (const Entity& l : rib_side) {
        EXPECT_GE(std::min(l.x1, l.x2), 12.0 - 1e-4);
        EXPECT_LE(std::max(l.x1, l.x2), 30.0 + 1e-4);
    }

    // The piece: the contour from A round the nose to B, then the same boundary: closed.
    const std::vector<Entity> piece = in_region(all, "LINE", 10, 6380.0, x0, y0);
    EXPECT_TRUE(closed_loop(piece));
    EXPECT_TRUE(near(piece.front().x1, 20.0) && near(piece.front().y1, ya, 1e-4));
    for (std::size_t k = 0; k < 5; ++k) {
        const Entity& p = piece[piece.size() - 5 + k];
        EXPECT_TRUE(near(p.x1, rib_side[k].x1, 2e-4) && near(p.y1, rib_side[k].y1)) << k;
    }

    // Rib 3 as three dots 3 cm apart, starting 1 cm off the middle of E-F.
    const std::vector<Entity> dots = in_region(all, "POINT", 7, 6380.0, x0, y0);
    ASSERT_EQ(dots.size(), 3u);
    const double a = std::atan((f.y - e.y) / (f.x - e.x));
    EXPECT_NEAR(dots[0].x1, 0.5 * (e.x + f.x) + std::sin(a), mark_tol);
    EXPECT_NEAR(dots[0].y1, 0.5 * (e.y + f.y) - std::cos(a), mark_tol);
    EXPECT_NEAR(std::hypot(dots[1].x1 - dots[0].x1, dots[1].y1 - dots[0].y1), 3.0, 0.01);

    // On the cutting copy the first and last thirds of 0.7 cm marks: aft from A, up from B.
    const std::vector<Entity> marks = in_region(all, "LINE", 2, 2530.0, x0, y0);
    ASSERT_EQ(marks.size(), 4u);
    for (const Entity& k : marks) EXPECT_EQ(k.layer, "segment101");
    EXPECT_TRUE(near(marks[0].x1, 20.0) && near(marks[0].y1, ya, 1e-4));
    EXPECT_NEAR(marks[1].x2, 20.7, 1e-4);
    EXPECT_NEAR(marks[1].y2, ya, 1e-4);
    EXPECT_TRUE(near(marks[2].x1, 12.0) && near(marks[2].y1, yb, 1e-4));
    EXPECT_NEAR(marks[3].y2, yb + 0.7, 1e-4);
    EXPECT_NEAR(marks[3].x2, 12.0, 1e-4);
}

TEST_F(Mylars, SharpCornersAndZeroEdgesStillCloseThePiece) {
    // No chamfers, no upper edge: E on A, the corners sharp.
    set({10.0, 0.0, 0.0, 6.0, 3.0, 0.0});
    draw();
    const std::vector<Entity> all = take();
    const std::vector<Entity> rib_side = in_region(all, "LINE", 10, 0.0, x0, y0);
    ASSERT_EQ(rib_side.size(), 5u);
    EXPECT_NEAR(length(rib_side[0]), 0.0, 1e-9);
    EXPECT_NEAR(length(rib_side[1]), 0.0, 1e-9);
    EXPECT_NEAR(length(rib_side[3]), 0.0, 1e-9);
    EXPECT_TRUE(closed_loop(in_region(all, "LINE", 10, 6380.0, x0, y0)));
}

TEST_F(Mylars, ParachuteMylarCrossesTheInletInOneLine) {
    draw("pc");
    const std::vector<Entity> all = take();
    // The inlet runs from point 44 (2.8 cm) to point 47 (10.9 cm) of the lower surface.
    const std::vector<Entity> inlet = in_region(all, "LINE", 3, 6380.0, x0, y0);
    ASSERT_EQ(inlet.size(), 1u);
    EXPECT_TRUE(near(inlet[0].x1, m.u(ir, 44, kprof)) && near(inlet[0].y1, m.v(ir, 44, kprof)));
    EXPECT_TRUE(near(inlet[0].x2, m.u(ir, 47, kprof)) && near(inlet[0].y2, m.v(ir, 47, kprof)));
    for (const Entity& e : in_region(all, "LINE", 10, 6380.0, x0, y0))
        for (int j = 45; j <= 46; ++j)
            EXPECT_FALSE(near(e.x1, m.u(ir, j, kprof)) && near(e.y1, m.v(ir, j, kprof))) << j;
    EXPECT_TRUE(closed_loop(lines(all, {10, 3}, 6380.0, x0, y0)));
}

TEST_F(Mylars, MylarWhoseEndsAreNotOnTheProfileIsLeftOut) {
    const struct {
        std::array<double, 6> p;
        std::string_view wtype;
        std::string why;
    } cases[] = {
        {{101, 5, 2, 6, 3, 1.5}, "ds", "upper end not found on the profile"},
        {{10, 5, 2, 1, 3, 1.5}, "ds", "lower end not found on the profile"},  // ahead of the inlet
        {{10, 5, 2, 3, 3, 1.5}, "pc", "the inlet does not lie between its two ends"},
    };
    for (const auto& k : cases) {
        set(k.p);
        const std::size_t at = console_text().size();
        draw(k.wtype);
        EXPECT_TRUE(take().empty()) << k.why;
        EXPECT_EQ(console_text().substr(at),
                  " WARNING: rib  3, mylar group   4: " + k.why + "; mylar left out\n");
    }
    m.rib(ir, mylargrp) = 0.0;
    set({10, 5, 2, 6, 3, 1.5});
    const std::size_t at = console_text().size();
    draw();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(console_text().size(), at);
}

}  // namespace cpw::piecetest
