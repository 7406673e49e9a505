// The partial middle rib of a cell: cut from the inner rib at its share of that rib's chord,
// measured from the trailing edge, and drawn half a row above the outer rib on both copies.

#include <string>
#include <tuple>

#include "records/errors.hpp"
#include "rib_fixture.hpp"

namespace cpw::ribtest {

namespace {

class PartialMidrib : public RibsTest {
  protected:
    // Contour length of rib r from its trailing-edge point along one surface (step +1 upper,
    // -1 lower) to where the chord position u1 - len is reached, and the height there.
    void walk(int r, double len, int step, double& length, double& height) const {
        const int n = m.np(r, np_total);
        const double target = m.u(r, 1, kprof) - len;
        length = 0;
        for (int j = step > 0 ? 1 : n;; j += step) {
            const double ua = m.u(r, j, kprof), va = m.v(r, j, kprof);
            const double ub = m.u(r, j + step, kprof), vb = m.v(r, j + step, kprof);
            if (ub <= target) {
                const double t = (ua - target) / (ua - ub);
                height = va + t * (vb - va);
                length += std::hypot(target - ua, height - va);
                return;
            }
            length += std::hypot(ub - ua, vb - va);
        }
    }
    double h2() const { return static_cast<double>(0.5f * m.ribpitchy); }
};

}  // namespace

TEST_F(PartialMidrib, CutAtItsShareOfTheInnerChordWithBothRunLengths) {
    build();
    m.rib(3, midrib) = 50;
    ribs_first(m);
    // Cut from rib 2 at half its chord, whatever rib 3's chord.
    const double len = static_cast<float>(m.rib(2, chord) * 0.5);
    ASSERT_NE(m.rib(2, chord), m.rib(3, chord));
    double lex = 0, lin = 0, vup = 0, vlow = 0;
    walk(2, len, +1, lex, vup);
    walk(2, len, -1, lin, vlow);
    // The cut segments hold the cut.
    const double xc = m.u(2, 1, kprof) - len;
    const int je = static_cast<int>(m.mrcutex(3)), ji = static_cast<int>(m.mrcutin(3));
    EXPECT_TRUE(m.u(2, je, kprof) > xc && xc >= m.u(2, je + 1, kprof)) << je;
    EXPECT_TRUE(m.u(2, ji, kprof) > xc && xc >= m.u(2, ji - 1, kprof)) << ji;
    EXPECT_LT(je, m.np(2, np_inlet1));
    EXPECT_GT(ji, m.np(2, np_inlet1));
    // Each run is measured along the profile to the start of its cut segment and from there to
    // the allowance corner drawn beside the cut point, not to the cut point itself.
    const double s = m.sewrib * static_cast<double>(0.1f);
    for (const auto& [jc, vc, run, col] : {std::tuple{je, vup, lex, mrlenex},
                                           std::tuple{ji, vlow, lin, mrlenin}}) {
        SCOPED_TRACE(col);
        const Pt o = origin(3);
        const Pt k{o.x + xc, o.y - vc - h2()};
        std::vector<Pt> corners;
        for (const Ent& e : in_box("LINE", 5, k.x - 2 * s, k.y - 2 * s, k.x + 2 * s, k.y + 2 * s))
            if (std::hypot(e.x2 - k.x, e.y2 - k.y) < 1e-3) corners.push_back({e.x1, e.y1});
        ASSERT_EQ(corners.size(), 1u);
        const Pt c{corners[0].x - o.x, o.y - h2() - corners[0].y};  // back to the profile frame
        EXPECT_NEAR(std::hypot(c.x - xc, c.y - vc), s, 1e-4);
        const double pu = m.u(2, jc, kprof), pv = m.v(2, jc, kprof);
        const double to_corner =
            run - std::hypot(xc - pu, vc - pv) + std::hypot(c.x - pu, c.y - pv);
        EXPECT_NEAR(m.rib(3, col), to_corner, 1e-4);
        EXPECT_GT(std::fabs(to_corner - run), 1e-2);  // the corner is no point of the profile
    }

    // The cut line square to the chord, half a row above rib 3, on both copies.
    for (const Pt o : {origin(3), cut_origin(3)}) {
        const double x = o.x + xc, y = o.y - h2();
        EXPECT_TRUE(wingtest::has_line(
            [&] {
                std::vector<wingtest::Seg> s;
                for (const Ent& e : in_box("LINE", 1, x - 0.01, y - 60, x + 0.01, y + 60))
                    s.push_back({e.x1, e.y1, e.x2, e.y2, e.colour});
                return s;
            }(),
            x, y - vup, x, y - vlow, 1))
            << o.x;
    }
    // Its cutting copy is one closed outline.
    const Pt c = cut_origin(3);
    EXPECT_TRUE(closed_loops(in_box("LINE", 1, c.x - 5, c.y - h2() - 40, c.x + 400,
                                    c.y - h2() + 40)));
}

TEST_F(PartialMidrib, OnlyForAShareBetweenOneAndAHundredOnTwoSurfaces) {
    const struct {
        std::string wtype;
        double share;
        bool drawn;
    } cases[] = {{"ds", 0, false}, {"ds", 1, false}, {"ds", 100, false}, {"ss", 50, false},
                 {"ds", 1.5, true}, {"pc", 70, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.wtype + " " + std::to_string(k.share));
        fresh();
        build(k.wtype);
        m.rib(4, midrib) = k.share;
        m.rib(4, mrlenex) = 7;
        m.rib(4, mrlenin) = 7;
        m.mrcutex(4) = m.mrcutin(4) = 0;
        ribs_first(m);
        // Lengths and cuts keep what they held for a cell without one.
        EXPECT_EQ(m.rib(4, mrlenex) != 7, k.drawn);
        EXPECT_EQ(m.rib(4, mrlenin) != 7, k.drawn);
        EXPECT_EQ(m.mrcutex(4) != 0, k.drawn);
        // The number of the middle rib is the only text of height 3.
        int small = 0;
        for (const Ent& e : entities()) small += e.type == "TEXT" && e.h == 3;
        EXPECT_EQ(small, k.drawn ? 1 : 0);
    }
}

TEST_F(PartialMidrib, ACutThatTheProfileDoesNotHoldStopsTheRun) {
    // Past the inlet's start the lower surface has no point to cut; past the chord, none.
    for (double share : {99.5, 150.0}) {
        SCOPED_TRACE(share);
        build();
        m.rib(2, midrib) = share;
        try {
            ribs_first(m);
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            EXPECT_NE(std::string(e.what()).find("rib 2: the partial middle rib of"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace cpw::ribtest
