#include <gtest/gtest.h>

#include <memory>

#include "development/seams.hpp"
#include "measure.hpp"
#include "wing_fixture.hpp"

namespace cpw::testing {

namespace {

// Every quadrilateral of stations j1..j2 of panel i keeps its base, both sides and both
// diagonals at the 3D distances of its rib points; a run starts at the origin along +x.
void expect_run_true(const Model& m, int i, int j1, int j2) {
    const double tol = 1e-9;
    // The centre panel's left rib is rib 1 mirrored, row 0.
    const int l = i, r = i + 1;
    EXPECT_EQ(m.pl1x(i, j1), 0.0);
    EXPECT_EQ(m.pl1y(i, j1), 0.0);
    EXPECT_NEAR(m.pr1x(i, j1), dist3(m, l, j1, r, j1), tol);
    EXPECT_EQ(m.pr1y(i, j1), 0.0);
    for (int j = j1; j <= j2; ++j) {
        SCOPED_TRACE("station " + std::to_string(j));
        EXPECT_NEAR(dist(m.pl1x(i, j), m.pl1y(i, j), m.pr1x(i, j), m.pr1y(i, j)),
                    dist3(m, l, j, r, j), tol);
        EXPECT_NEAR(dist(m.pl1x(i, j), m.pl1y(i, j), m.pl2x(i, j), m.pl2y(i, j)),
                    dist3(m, l, j, l, j + 1), tol);
        EXPECT_NEAR(dist(m.pr1x(i, j), m.pr1y(i, j), m.pr2x(i, j), m.pr2y(i, j)),
                    dist3(m, r, j, r, j + 1), tol);
        EXPECT_NEAR(dist(m.pl1x(i, j), m.pl1y(i, j), m.pr2x(i, j), m.pr2y(i, j)),
                    dist3(m, l, j, r, j + 1), tol);
        EXPECT_NEAR(dist(m.pr1x(i, j), m.pr1y(i, j), m.pl2x(i, j), m.pl2y(i, j)),
                    dist3(m, r, j, l, j + 1), tol);
        if (j < j2) {  // the left edge is one chain
            EXPECT_EQ(m.pl1x(i, j + 1), m.pl2x(i, j));
            EXPECT_EQ(m.pl1y(i, j + 1), m.pl2y(i, j));
        }
    }
}

class Flattening : public ::testing::TestWithParam<bool> {};

TEST_P(Flattening, EveryRunKeepsTheRibDistances) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    WingShape shape;
    shape.on_centre = GetParam();
    make_wing(m, shape);
    cell_flattening(m);
    const int i0 = shape.on_centre ? 1 : 0;
    for (int i = i0; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        expect_run_true(m, i, 1, c.jv - 1);
        expect_run_true(m, i, c.jv, c.jf);  // the inlet run ends on the first lower segment
    }
    // Once the inlet is done the lower run has its own first quadrilateral back.
    extrados_edges(m);
    extrados_fitting(m);
    inlet_zone(m);
    for (int i = i0; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        expect_run_true(m, i, c.jf, c.je - 1);
    }
    if (shape.on_centre) {
        // The centre panel has no width and is left alone.
        for (int j = 1; j <= m.np(1, np_total); ++j) EXPECT_EQ(m.pr1x(0, j), 0.0);
    }
}

// A cell with no tension and no fitting: its strips' edges are as long as the 3D contours of
// its ribs on every surface, and its left seam lines, laid on the chained left edges, too.
TEST_P(Flattening, UntensionedCellLosesNoLength) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    WingShape shape;
    shape.on_centre = GetParam();
    make_wing(m, shape);
    for (int r = 1; r <= 6; ++r) m.skin_tension(r, 2) = m.skin_tension(r, 4) = 0.0;
    m.ndifscale = 0.0;
    develop(m);
    const int i0 = shape.on_centre ? 1 : 0;
    for (int i = i0; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        const int nv = c.jf - c.jv + 1, ni = c.je - c.jf + 1;
        for (auto [j1, j2] : {std::pair{1, c.jv}, {c.jv, c.jf}, {c.jf, c.je}}) {
            double left = 0.0, right = 0.0;
            for (int j = j1; j < j2; ++j) {
                left += dist(m.pl1x(i, j), m.pl1y(i, j), m.pl2x(i, j), m.pl2y(i, j));
                right += dist(m.pr1x(i, j), m.pr1y(i, j), m.pr2x(i, j), m.pr2y(i, j));
            }
            EXPECT_NEAR(left, contour3d(m, i, j1, j2), 1e-9);
            EXPECT_NEAR(right, contour3d(m, i + 1, j1, j2), 1e-9);
        }
        const double tol = 1e-5;  // the stretch factor of 1 is formed in single precision
        EXPECT_NEAR(store_length(m.ufe, m.vfe, i, kind_seam1, 1, c.jv), contour3d(m, i, 1, c.jv), tol);
        EXPECT_NEAR(store_length(m.ufv, m.vfv, i, kind_seam1, 1, nv), contour3d(m, i, c.jv, c.jf),
                    1e-9);
        EXPECT_NEAR(store_length(m.ufi, m.vfi, i, kind_seam1, 1, ni), contour3d(m, i, c.jf, c.je), tol);
        EXPECT_NEAR(m.rib(i, lenex), contour3d(m, i, 1, c.jv), 1e-9);
        EXPECT_NEAR(m.rib(i, lenvent), contour3d(m, i, c.jv, c.jf), 1e-9);
        EXPECT_NEAR(m.rib(i, lenin), contour3d(m, i, c.jf, c.je), 1e-9);
    }
    EXPECT_NEAR(m.rib(m.nribs, lenex), contour3d(m, m.nribs, 1, m.np(m.nribs, np_inlet1)), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Rib1, Flattening, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "OnCentreLine" : "OffCentreLine"; });

}  // namespace

}  // namespace cpw::testing
