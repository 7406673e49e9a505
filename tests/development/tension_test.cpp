#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include <functional>
#include <optional>
#include <vector>

#include "development/seams.hpp"
#include "measure.hpp"
#include "widths.hpp"
#include "wing_fixture.hpp"

namespace cpw::testing {

namespace {

void set_law6(Model& m, int pos_col, const std::vector<std::pair<double, double>>& rows) {
    for (int r = 1; r <= 6; ++r) {
        m.skin_tension(r, pos_col) = rows[r - 1].first;
        m.skin_tension(r, pos_col + 1) = rows[r - 1].second;
    }
}

struct LawCase {
    const char* name;
    std::vector<std::pair<double, double>> rows;  // position, width (%), rows 1..6 or points
    bool per_rib;
    Asked asked;
};

inline void PrintTo(const LawCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LawCase>& cases() {
    static const std::vector<LawCase> c = {
        // Widths on one line through all breakpoints: every point takes that line.
        {"LineOfSixRows",
         {{0, 2.0}, {10, 1.9}, {30, 1.7}, {50, 1.5}, {80, 1.2}, {100, 1.0}},
         false,
         [](double pos) { return std::optional<double>(2.0 - 0.01 * pos); }},
        // A band of 2 % between 20 % and 40 %, nothing before 10 % or after 60 %.
        {"BandOfSixRows",
         {{0, 0.0}, {10, 0.0}, {20, 2.0}, {40, 2.0}, {60, 0.0}, {100, 0.0}},
         false,
         [](double pos) -> std::optional<double> {
             if (pos <= 10.0 || pos >= 60.0) return 0.0;
             if (pos >= 20.0 && pos <= 40.0) return 2.0;
             return std::nullopt;
         }},
        // Breakpoints from 5 % to 90 % on one line: the line runs on beyond them, but the
        // edge's first point (trailing edge above, inlet end below) takes the width of the
        // breakpoint nearest it.
        {"LineEndingInsideTheEdge",
         {{5, 1.95}, {20, 1.8}, {40, 1.6}, {60, 1.4}, {80, 1.2}, {90, 1.1}},
         false,
         [](double pos) { return std::optional<double>(pos == 100.0 ? 1.1 : 2.0 - 0.01 * pos); }},
        // A per-rib law over 20 % to 60 % only: no tension outside it.
        {"PerRibLawOverPartOfTheEdge",
         {{20, 1.0}, {40, 2.0}, {60, 1.0}},
         true,
         [](double pos) -> std::optional<double> {
             if (pos > 60.0 + 1e-9 || pos < 19.9) return 0.0;
             if (pos >= 40.0) return 1.0 + (60.0 - pos) / 20.0;
             if (pos >= 20.0) return 1.0 + (pos - 20.0) / 20.0;
             return std::nullopt;
         }},
        {"PerRibLawOfOnePoint",
         {{30, 1.5}},
         true,
         [](double) { return std::optional<double>(0.0); }},
    };
    return c;
}

class Tension : public ::testing::TestWithParam<LawCase> {};

// The case's law on the wing: the per-rib law on both surfaces, or the six-point law in the
// position column `column` of the table and the width column after it.
void set_law(Model& m, const LawCase& c, int column) {
    if (c.per_rib) {
        std::vector<std::vector<double>> rows;
        for (auto [p, w] : c.rows) rows.push_back({p, w, p, w});
        per_rib_law(m, rows);
    } else {
        set_law6(m, column, c.rows);
    }
}

TEST_P(Tension, UpperSeamsLieAtTheAskedWidth) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    const LawCase& c = GetParam();
    set_law(m, c, 1);
    cell_flattening(m);
    extrados_edges(m);
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const int jv = m.np(i, np_inlet1);
        const double w = m.rib(i, wpanex);
        expect_widths(m, i, {-1, 1, jv, m.rib(i, lenex), w}, c.asked);
        expect_widths(m, i, {1, 1, jv, m.rib(i + 1, lenex), w}, c.asked);
        if (c.per_rib) {
            // One point further, on the inlet run's first quadrilateral, with no tension.
            EXPECT_EQ(m.u(i, jv + 1, kseaml), m.pl2x(i, jv));
            EXPECT_EQ(m.v(i, jv + 1, kseamr), m.pr2y(i, jv));
        }
    }
}

TEST_P(Tension, LowerSeamsLieAtTheAskedWidth) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    const LawCase& c = GetParam();
    set_law(m, c, 3);
    m.ndif = 0;  // no fitting of the lower surface
    develop(m);
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range r = dev::range(m, i);
        // The right edge of a panel takes the law of the rib at its right, and under the
        // per-rib law that rib's panel width.
        const double wl = m.rib(i, wpanin);
        const double wr = c.per_rib ? m.rib(i + 1, wpanin) : wl;
        // Under the per-rib law a point on no segment keeps the width the inlet gave it: the
        // front point, and on the left edge the next one too.
        const int kl = c.per_rib ? 2 : 0, kr = c.per_rib ? 1 : 0;
        expect_widths(m, i, {-1, r.jf, r.je, m.rib(i, lenin), wl, kl}, c.asked);
        expect_widths(m, i, {1, r.jf, r.je, m.rib(i + 1, lenin), wr, kr}, c.asked);
        EXPECT_EQ(m.rib(i, lewin), m.rib(i, lewin0));
    }
}

INSTANTIATE_TEST_SUITE_P(Laws, Tension, ::testing::ValuesIn(cases()),
                         [](const auto& p) { return std::string(p.param.name); });

// On a wing whose chords shrink fast outwards the developed lower edges curve over to run up
// and to the left; the seam points still lie square to their sides and outside the panel,
// where an offset of fixed signs, right only for a side rising to the right, would set them
// more than an allowance off.
TEST(Tension, LowerSeamsStayOutsideWhereTheEdgesLeanLeft) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    WingShape shape;
    shape.nribs = 6;
    shape.taper = 12.0;
    make_wing(m, shape);
    const LawCase& c = cases().front();
    set_law(m, c, 3);
    m.ndif = 0;
    develop(m);
    int leaning_left = 0;
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range r = dev::range(m, i);
        for (int j = r.jf; j <= r.je - 1; ++j) {
            leaning_left += (m.pl2x(i, j) < m.pl1x(i, j)) + (m.pr2x(i, j) < m.pr1x(i, j));
            // The cut point one allowance outside the seam point, square to the side.
            for (int side : {-1, 1}) {
                SCOPED_TRACE("side " + std::to_string(side) + ", point " + std::to_string(j + 1));
                const double tx =
                    side < 0 ? m.pl2x(i, j) - m.pl1x(i, j) : m.pr2x(i, j) - m.pr1x(i, j);
                const double ty =
                    side < 0 ? m.pl2y(i, j) - m.pl1y(i, j) : m.pr2y(i, j) - m.pr1y(i, j);
                const int seam = side < 0 ? kseaml : kseamr, cut = side < 0 ? kcutl : kcutr;
                const double dx = m.u(i, j + 1, cut) - m.u(i, j + 1, seam);
                const double dy = m.v(i, j + 1, cut) - m.v(i, j + 1, seam);
                EXPECT_NEAR(side * (dx * ty - dy * tx) / std::hypot(tx, ty), m.sewin_lat / 10,
                            0.05);
            }
        }
        const double w = m.rib(i, wpanin);
        expect_widths(m, i, {-1, r.jf, r.je, m.rib(i, lenin), w}, c.asked);
        expect_widths(m, i, {1, r.jf, r.je, m.rib(i + 1, lenin), w}, c.asked);
    }
    EXPECT_GT(leaning_left, 50);
}

}  // namespace

}  // namespace cpw::testing
