#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "development/seams.hpp"
#include "measure.hpp"
#include "wing_fixture.hpp"

namespace cpw::testing {

namespace {

struct Design {
    const char* name;
    std::function<void(WingShape&)> shape;
    std::function<void(Model&)> change;
};

inline void PrintTo(const Design& d, std::ostream* os) { *os << d.name; }

void per_rib_vents(Model& m) {
    per_rib_law(m, {{0, 0.3, 0, 0.2}, {15, 0.6, 15, 0.3}, {60, 0.3, 60, 0.1}, {100, 0, 100, 0}});
    m.sewin_lat = 6.0;
    // Open inlets on cells 1 and 3 (their outer ribs 2 and 4), closed on the others.
    for (int r = 0; r <= m.nribs + 1; ++r) m.rib(r, venttype) = (r == 2 || r == 4) ? 1.0 : 0.0;
}

const Design designs[] = {
    {"ExampleTension", [](WingShape&) {}, [](Model&) {}},
    {"OffCentreLine", [](WingShape& s) { s.on_centre = false; }, [](Model&) {}},
    {"StrongTension", [](WingShape&) {},
     [](Model& m) {
         for (int r = 1; r <= 6; ++r) m.skin_tension(r, 2) *= 5, m.skin_tension(r, 4) *= 5;
     }},
    {"LeadingEdgeAdjustment", [](WingShape& s) { s.taper = 0.0; }, [](Model& m) { m.ndif = 10; }},
    {"PerRibLawOpenAndClosedInlets", [](WingShape&) {}, per_rib_vents},
};

class Invariants : public ::testing::TestWithParam<Design> {};

// Wherever a panel is cut, the cut line runs one lateral allowance outside its seam line; no
// point of any piece is left undefined. The fitting moves the seams next to the inlet but not
// the cut lines, which leaves them a few tenths of a mm off the allowance there; half a mm
// still tells a cut line set at a wrong allowance or on the wrong side.
TEST_P(Invariants, CutLinesRunAtTheAllowanceOutsideTheSeams) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    WingShape shape;
    shape.nribs = 5;
    GetParam().shape(shape);
    make_wing(m, shape);
    GetParam().change(m);
    develop(m);
    const int i0 = shape.on_centre ? 1 : 0;
    const double tol = 0.5;  // mm
    for (int i = i0; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        const double ex = m.sewex_lat / 10, in = m.sewin_lat / 10;
        const double inlet =
            (m.skinnew_on == 1 && m.rib(i + 1, venttype) >= 1) ? m.sewex_lat / 10 : in;
        const int nv = c.jf - c.jv + 1, ni = c.je - c.jf + 1;
        EXPECT_LT(10 * cut_departure(m.ufe, m.vfe, i, 9, 11, c.jv, ex), tol);
        EXPECT_LT(10 * cut_departure(m.ufe, m.vfe, i, 10, 12, c.jv, ex), tol);
        EXPECT_LT(10 * cut_departure(m.ufv, m.vfv, i, 9, 11, nv, inlet), tol);
        EXPECT_LT(10 * cut_departure(m.ufv, m.vfv, i, 10, 12, nv, inlet), tol);
        EXPECT_LT(10 * cut_departure(m.ufi, m.vfi, i, 9, 11, ni, in), tol);
        EXPECT_LT(10 * cut_departure(m.ufi, m.vfi, i, 10, 12, ni, in), tol);
        // Outside: the cut lines lie farther apart than the seam lines.
        for (auto* s : {&m.ufe, &m.ufv, &m.ufi}) {
            const auto& vs = s == &m.ufe ? m.vfe : s == &m.ufv ? m.vfv : m.vfi;
            EXPECT_GT(dist((*s)(i, 2, 11), vs(i, 2, 11), (*s)(i, 2, 12), vs(i, 2, 12)),
                      dist((*s)(i, 2, 9), vs(i, 2, 9), (*s)(i, 2, 10), vs(i, 2, 10)));
        }
    }
    const auto range_of = [&](int n) { return [&m, n](int i) {
        const dev::Range c = dev::range(m, i);
        return n == 0 ? c.jv : n == 1 ? c.jf - c.jv + 1 : c.je - c.jf + 1;
    }; };
    EXPECT_TRUE(all_finite(m.ufe, m.vfe, i0, m.nribs - 1, range_of(0)));
    EXPECT_TRUE(all_finite(m.ufv, m.vfv, i0, m.nribs - 1, range_of(1)));
    EXPECT_TRUE(all_finite(m.ufi, m.vfi, i0, m.nribs - 1, range_of(2)));
}

INSTANTIATE_TEST_SUITE_P(Designs, Invariants, ::testing::ValuesIn(designs),
                         [](const auto& p) { return std::string(p.param.name); });

// The inlet's tension runs from the upper surface's front-end width to the lower surface's,
// and the stages it borrows are given back as the upper and lower surfaces left them.
TEST(Inlet, RunsFromOneSurfaceToTheOtherAndGivesItsStagesBack) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    m.skin_tension(6, 4) = 0.5;
    cell_flattening(m);
    extrados_edges(m);
    extrados_fitting(m);
    const int i = 2;
    const dev::Range c = dev::range(m, i);
    std::vector<double> saved;
    for (int k = kseaml; k <= kcutr; ++k)
        for (int j = 1; j <= c.je; ++j) saved.push_back(m.u(i, j, k)), saved.push_back(m.v(i, j, k));
    inlet_zone(m);
    std::size_t q = 0;
    for (int k = kseaml; k <= kcutr; ++k)
        for (int j = 1; j <= c.je; ++j) {
            EXPECT_EQ(m.u(i, j, k), saved[q++]);
            EXPECT_EQ(m.v(i, j, k), saved[q++]);
        }
    const double w0 = m.skin_tension(1, 2) * m.rib(i, wpanex) / 100;
    const double w1 = m.skin_tension(6, 4) * m.rib(i, wpanin) / 100;
    EXPECT_EQ(m.v(i, c.jv, ktenl), w0);
    EXPECT_EQ(m.v(i, c.jv, ktenr), w0);
    EXPECT_NEAR(m.v(i, c.jf, ktenl), w1, 1e-12);
    // The seam points at the ends lie off the developed edges by those widths.
    const int nv = c.jf - c.jv + 1;
    EXPECT_NEAR(dist(m.ufv(i, 1, 9), m.vfv(i, 1, 9), m.pl1x(i, c.jv), m.pl1y(i, c.jv)), w0, 1e-12);
    EXPECT_NEAR(dist(m.ufv(i, 1, 10), m.vfv(i, 1, 10), m.pr1x(i, c.jv), m.pr1y(i, c.jv)), w0, 1e-12);
    EXPECT_NEAR(dist(m.ufv(i, nv, 9), m.vfv(i, nv, 9), m.pl2x(i, c.jf - 1), m.pl2y(i, c.jf - 1)),
                w1, 1e-12);
}

// A cell swept hard enough that its inlet strip leans 45 degrees to the left: every seam and
// cut point of the inlet, its two ends included, still lies outside the panel along the true
// outward normal, one allowance apart. An offset of fixed signs, right only for sides rising to
// the right, would lay the cut line along the edge there.
TEST(Inlet, CutLinesStayOutsideOnAStripLeaningLeft) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    cell_flattening(m);
    extrados_edges(m);
    extrados_fitting(m);
    const int i = 2;
    const dev::Range c = dev::range(m, i);
    const double h = 0.4, width = 25.0;  // each side runs h to the left and h up
    for (int j = c.jv; j <= c.jf; ++j) {
        const double k = j - c.jv;
        m.pl1x(i, j) = -k * h;
        m.pl1y(i, j) = k * h;
        m.pl2x(i, j) = -(k + 1) * h;
        m.pl2y(i, j) = (k + 1) * h;
        m.pr1x(i, j) = m.pl1x(i, j) + width;
        m.pr1y(i, j) = m.pl1y(i, j);
        m.pr2x(i, j) = m.pl2x(i, j) + width;
        m.pr2y(i, j) = m.pl2y(i, j);
    }
    inlet_zone(m);
    const double allowance = m.sewin_lat / 10;
    const double nx = -std::sqrt(0.5), ny = -std::sqrt(0.5);  // outwards from the left edge
    for (int j = 1; j <= c.jf - c.jv + 1; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        for (int side : {-1, 1}) {
            const int seam = side < 0 ? 9 : 10, cut = side < 0 ? 11 : 12;
            const double dx = m.ufv(i, j, cut) - m.ufv(i, j, seam);
            const double dy = m.vfv(i, j, cut) - m.vfv(i, j, seam);
            EXPECT_NEAR(-side * (dx * nx + dy * ny), allowance, 0.05);
        }
    }
}

}  // namespace

}  // namespace cpw::testing
