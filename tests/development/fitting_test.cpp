#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "development/seams.hpp"
#include "measure.hpp"
#include "wing_fixture.hpp"

namespace cpw::testing {

namespace {

void scale_tension(Model& m, double f) {
    for (int r = 1; r <= 6; ++r) {
        m.skin_tension(r, 2) *= f;
        m.skin_tension(r, 4) *= f;
    }
}

struct Lengths {
    std::vector<double> expl, exrib, expr, inpl, inrib, inpr;
};

Lengths columns(const Model& m) {
    Lengths l;
    for (int i = 0; i <= m.nribs; ++i) {
        l.expl.push_back(m.rib(i, lexpl));
        l.exrib.push_back(m.rib(i, lexrib));
        l.expr.push_back(m.rib(i, lexpr));
        l.inpl.push_back(m.rib(i, linpl));
        l.inrib.push_back(m.rib(i, linrib));
        l.inpr.push_back(m.rib(i, linpr));
    }
    return l;
}

struct StretchCase {
    double ndifscale;
    double tension;  // the example's skin tension times this
    bool on_centre;
};

inline void PrintTo(const StretchCase& c, std::ostream* os) {
    *os << "ndifscale " << c.ndifscale << ", tension x" << c.tension << (c.on_centre ? ", rib 1 on the centre line" : "");
}

class Stretch : public ::testing::TestWithParam<StretchCase> {};

// The seams sewn along each rib end up as long as the rib, or nearer to it by the fraction
// asked; the fitting moves only the zone next to the inlet.
TEST_P(Stretch, SeamsMoveTowardsTheRibByTheFractionAsked) {
    const StretchCase c = GetParam();
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    WingShape shape;
    shape.on_centre = c.on_centre;
    shape.nribs = 5;
    make_wing(m, shape);
    scale_tension(m, c.tension);
    m.ndifscale = c.ndifscale;
    // The same wing unfitted: the lower seams as placed, the upper ones all but unmoved.
    auto tp = std::make_unique<Model>();
    Model& twin = *tp;
    make_wing(twin, shape);
    scale_tension(twin, c.tension);
    twin.ndif = 0;
    develop(twin);
    const int i0 = c.on_centre ? 1 : 0;
    const int jv = m.np(1, np_inlet1), jf = dev::range(m, 1).jf, je = m.np(1, np_total);
    panel_development(m);
    const Lengths pre = columns(m);  // the stretch's lengths before fitting
    panel_coefficients(m);
    const Lengths post = columns(m);

    const double k = 1.0 - c.ndifscale;
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        // Rounding of the single-precision stretch factor only.
        const double tol = c.ndifscale == 1.0 ? 5e-5 : 2e-4;
        EXPECT_NEAR(post.expl[i] - post.exrib[i], k * (pre.expl[i] - pre.exrib[i]), tol);
        EXPECT_NEAR(post.inpl[i] - post.inrib[i], k * (pre.inpl[i] - pre.inrib[i]), tol);
        if (i < m.nribs) {
            EXPECT_NEAR(post.expr[i] - post.exrib[i], k * (pre.expr[i] - pre.exrib[i]), tol);
            EXPECT_NEAR(post.inpr[i] - post.inrib[i], k * (pre.inpr[i] - pre.inrib[i]), tol);
        }
        if (c.ndifscale == 1.0) {
            EXPECT_LT(std::fabs(post.expl[i] - post.exrib[i]), 0.005);
        }
    }
    // The fit has something to do, and it leaves the far half of every seam where it was.
    double largest = 0.0;
    for (int i = 1; i <= m.nribs; ++i)
        largest = std::max(largest, std::fabs(pre.expr[i] - pre.exrib[i]));
    EXPECT_GT(largest, 0.02);
    for (int i = i0; i <= m.nribs - 1; ++i) {
        for (int j = 1; j <= jv / 2; ++j) EXPECT_EQ(m.u(i, j, kseaml), twin.u(i, j, kseaml));
        for (int j = (jf + je) / 2; j <= je; ++j) EXPECT_EQ(m.v(i, j, kseamr), twin.v(i, j, kseamr));
    }
    // Neither the stretch nor the width restoration moves a cut line: they stay where the skin
    // tension put them (the unfitted twin rebuilds its right cut point at the inlet).
    for (int i = i0; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        for (int j = 1; j <= je; ++j) {
            if (j > jv && j < jf) continue;
            for (int k : {kcutl, kcutr}) {
                if (k == kcutr && j == jv) continue;
                EXPECT_EQ(m.u(i, j, k), twin.u(i, j, k)) << j;
                EXPECT_EQ(m.v(i, j, k), twin.v(i, j, k)) << j;
            }
        }
    }
    // Rib 1 on the centre line: the panel at its left is the mirror of the one at its right.
    if (c.on_centre) {
        EXPECT_EQ(post.expl[1], post.expr[1]);
        EXPECT_EQ(post.inpl[1], post.inpr[1]);
    } else {
        EXPECT_NEAR(m.rib(0, cellex + 1), m.rib(0, cellex + 3), 1e-9);  // a symmetric panel
        EXPECT_NEAR(m.rib(0, cellin + 1), m.rib(0, cellin + 3), 1e-9);
    }
    for (int i = i0; i <= m.nribs - 1; ++i) {
        EXPECT_DOUBLE_EQ(m.rib(i, cellex + 4), m.rib(i, cellex + 1) / m.rib(i, cellex));
        EXPECT_DOUBLE_EQ(m.rib(i, cellin + 5), m.rib(i, cellin + 3) / m.rib(i, cellin + 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Fits, Stretch,
                         ::testing::Values(StretchCase{1.0, 5.0, true}, StretchCase{1.0, 5.0, false},
                                           StretchCase{0.5, 5.0, true}, StretchCase{0.0, 5.0, true},
                                           StretchCase{1.0, -5.0, true}),
                         [](const auto& p) {
                             const StretchCase& c = p.param;
                             return "Scale" + std::to_string(static_cast<int>(c.ndifscale * 100)) +
                                    (c.tension < 0 ? "Inverse" : "") +
                                    (c.on_centre ? "OnCentre" : "OffCentre");
                         });

// The six-rib wing of the given chord taper.
void make_tapered_wing(Model& m, double taper) {
    WingShape shape;
    shape.nribs = 6;
    shape.taper = taper;
    make_wing(m, shape);
}

struct WidthCase {
    double taper, tension;
    double upper_sense;  // the sign of the upper-surface turn the panels get
};

inline void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "taper " << c.taper << ", tension x" << c.tension;
}

class WidthRestoration : public ::testing::TestWithParam<WidthCase> {};

// The stretch changes a panel's width at the inlet; turning its left seams gives it back,
// whether the panel came out wider or narrower. The turn changes each segment's angle by its
// quadrant, in the sense that brings the width back.
TEST_P(WidthRestoration, PanelsGetTheirInletWidthBack) {
    const WidthCase c = GetParam();
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_tapered_wing(m, c.taper);
    scale_tension(m, c.tension);
    // The same wing unfitted: the stretch keeps every segment's direction, so the directions
    // that differ from the twin's were changed by the restoration's turn.
    auto tp = std::make_unique<Model>();
    Model& twin = *tp;
    make_tapered_wing(twin, c.taper);
    scale_tension(twin, c.tension);
    twin.ndif = 0;
    develop(twin);
    develop(m);
    int turned = 0;
    for (int i = 1; i <= m.nribs - 1; ++i) {
        const dev::Range r = dev::range(m, i);
        for (const bool upper : {true, false}) {
            SCOPED_TRACE("panel " + std::to_string(i) + (upper ? " upper" : " lower"));
            // The left seam's zone: the points the fitting moved, and the one it turns about.
            int first = 0, last = 0;
            for (int j = upper ? 1 : r.jf; j <= (upper ? r.jv : r.je); ++j)
                if (m.u(i, j, kseaml) != twin.u(i, j, kseaml) ||
                    m.v(i, j, kseaml) != twin.v(i, j, kseaml)) {
                    if (first == 0) first = j;
                    last = j;
                }
            if (first == 0) continue;
            if (upper) first -= 1;
            else last += 1;
            // Every segment's angle from the u axis changes by one turn, in its own quadrant:
            // a segment running below the axis turns the other way round from one above it.
            std::vector<double> change;
            for (int j = first; j < last; ++j) {
                const double du = m.u(i, j + 1, kseaml) - m.u(i, j, kseaml);
                const double dv = m.v(i, j + 1, kseaml) - m.v(i, j, kseaml);
                const double tu = twin.u(i, j + 1, kseaml) - twin.u(i, j, kseaml);
                const double tv = twin.v(i, j + 1, kseaml) - twin.v(i, j, kseaml);
                EXPECT_TRUE((du > 0) == (tu > 0) && (dv > 0) == (tv > 0)) << j;
                change.push_back(std::fabs(std::atan(dv / du)) - std::fabs(std::atan(tv / tu)));
            }
            for (double d : change) EXPECT_NEAR(d, change.front(), 1e-9);
            if (std::fabs(change.front()) < 1e-7) continue;
            ++turned;
            // The upper turn adds to the angles, the lower one takes off, unless that would
            // take the width further off: on the upper surface under an inverse law.
            const double sense = upper ? c.upper_sense : -1.0;
            EXPECT_GT(sense * change.front(), 0.0);
        }
    }
    EXPECT_GE(turned, 3);
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        EXPECT_LT(std::fabs(m.rib(i, lewex) - m.rib(i, lewex0)), 0.01);
        if (i >= 2) {
            EXPECT_LT(std::fabs(m.rib(i, lewin) - m.rib(i, lewin0)), 0.01);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Drifts, WidthRestoration,
                         ::testing::Values(WidthCase{6.0, 5.0, 1.0}, WidthCase{6.0, -5.0, -1.0},
                                           WidthCase{12.0, 3.0, 1.0}, WidthCase{12.0, -3.0, -1.0}),
                         [](const auto& p) {
                             return "Taper" + std::to_string(static_cast<int>(p.param.taper)) +
                                    (p.param.tension < 0 ? "InverseTension" : "Tension");
                         });

struct AdjustCase {
    double taper, ndifscale;
};

inline void PrintTo(const AdjustCase& c, std::ostream* os) {
    *os << "taper " << c.taper << ", ndifscale " << c.ndifscale;
}

class LeadingEdgeAdjustment : public ::testing::TestWithParam<AdjustCase> {};

// The right seam of the panel left of each rib is bent over the last ndif segments so that the
// two seams sewn along the rib come to differ by what ndifscale leaves of their difference.
TEST_P(LeadingEdgeAdjustment, SeamsAlongARibComeToFit) {
    const AdjustCase c = GetParam();
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_tapered_wing(m, c.taper);
    scale_tension(m, 10.0);
    m.ndif = 10;
    m.ndifscale = c.ndifscale;
    cell_flattening(m);
    extrados_edges(m);
    const int jv = m.np(1, np_inlet1), j0 = jv - m.ndif;
    std::vector<double> x10, y10;
    for (int j = 1; j <= jv; ++j) x10.push_back(m.u(2, j, kseamr)), y10.push_back(m.v(2, j, kseamr));
    extrados_fitting(m);
    const double k = c.ndifscale == 0.0 ? static_cast<double>(0.01f) : c.ndifscale;
    EXPECT_EQ(m.ndifscale, k);
    for (int i = 2; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const double before = m.rib(i, adjlenl) - m.rib(i, adjlenr);
        const double after = dev::line_length(m.u, m.v, i, kseaml, j0, jv - 1) -
                             dev::line_length(m.u, m.v, i - 1, kseamr, j0, jv - 1);
        EXPECT_GT(std::fabs(before), 0.02);
        EXPECT_NEAR(after, (1.0 - k) * before, 0.1 * std::fabs(before));
    }
    // Panel 2's right seam: the bent zone's first point and all before it stay, its last point
    // moves by the adjustment.
    for (int j = 1; j <= j0; ++j) {
        EXPECT_EQ(m.u(2, j, kseamr), x10[j - 1]);
        EXPECT_EQ(m.v(2, j, kseamr), y10[j - 1]);
    }
    EXPECT_NEAR(dist(m.u(2, jv, kseamr), m.v(2, jv, kseamr), x10[jv - 1], y10[jv - 1]),
                std::fabs(m.rib(3, adjdif)), 1e-9);
    // The right cut line over the bent zone lies one allowance outside the bent seam, on the
    // right of each segment, also where the seam leans left (du < 0): on a wing whose chords
    // grow outwards the seams near the inlet run up and to the left, and the offset of fixed
    // signs (sin a, -cos a) would put the cut line inside the panel there.
    int leaning_left = 0;
    for (int p = 1; p <= m.nribs - 2; ++p)
        for (int j = j0; j <= jv; ++j) {
            SCOPED_TRACE("panel " + std::to_string(p) + ", point " + std::to_string(j));
            const double du = m.u(p, j, kseamr) - m.u(p, j - 1, kseamr);
            const double dv = m.v(p, j, kseamr) - m.v(p, j - 1, kseamr);
            const double cu = m.u(p, j, kcutr) - m.u(p, j, kseamr);
            const double cv = m.v(p, j, kcutr) - m.v(p, j, kseamr);
            // Half a mm: the fixed signs come within a tenth of a mm where the seam runs
            // almost straight up, and a whole allowance or more off where it leans left.
            EXPECT_NEAR((cu * dv - cv * du) / std::hypot(du, dv), m.sewex_lat / 10, 0.05);
            if (du < 0 && dv > 0) ++leaning_left;
        }
    if (c.taper < 0) {
        EXPECT_GT(leaning_left, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Tapers, LeadingEdgeAdjustment,
                         ::testing::Values(AdjustCase{0.0, 1.0}, AdjustCase{6.0, 1.0},
                                           AdjustCase{-6.0, 0.5}, AdjustCase{6.0, 0.0}),
                         [](const auto& p) {
                             const int t = static_cast<int>(p.param.taper);
                             return "Taper" + std::string(t < 0 ? "Minus" : "") +
                                    std::to_string(std::abs(t)) + "Scale" +
                                    std::to_string(static_cast<int>(p.param.ndifscale * 100));
                         });

}  // namespace

}  // namespace cpw::testing
