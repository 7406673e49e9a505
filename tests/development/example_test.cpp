// The example design's panels developed in-process, as the run develops them, and measured as a
// workshop would: seams against the ribs they are sewn to, cut lines against the seams.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "development/development.hpp"
#include "development/seams.hpp"
#include "driver/driver.hpp"
#include "dxf/dxf.hpp"
#include "measure.hpp"
#include "widths.hpp"
#include "wing/wing.hpp"

namespace cpw::testing {

namespace {

// The example's skin-tension table (section 5), rows 1 to 6: upper position and width, lower
// position and width, in %.
constexpr double example_law[6][4] = {{0.0, 0.30, 0.0, 0.20},   {5.0, 0.60, 5.0, 0.30},
                                      {15.0, 0.60, 15.0, 0.30}, {30.0, 0.45, 30.0, 0.20},
                                      {60.0, 0.30, 60.0, 0.10}, {100.0, 0.00, 100.0, 0.00}};

// The example through the wing geometry and the panel development, its section-5 line of the
// fitting method ("1000 1.0") replaced by `fitting`; with `untensioned` its skin-tension widths
// are all 0.
struct Example {
    struct Lengths {
        std::vector<double> expl, expr, inpl, inpr;
    };
    Scratch scratch;
    std::unique_ptr<Model> mp = std::make_unique<Model>();
    Model& m = *mp;
    Lengths pre;  // the stretch's seam lengths before fitting

    explicit Example(const std::string& fitting = "1000 1.0", bool untensioned = false) {
        copy_example(scratch);
        const fs::path design = scratch / "canopywrights.txt";
        std::string text = slurp(design);
        const std::size_t at = text.find("\n1000 1.0\n");
        if (at == std::string::npos) throw std::runtime_error("the example's fitting line moved");
        text.replace(at + 1, 8, fitting);
        if (untensioned) {
            const std::string rows =
                "0.0  0.30  0.0  0.20\n5.0  0.60  5.0  0.30\n15.0  0.60  15.0  0.30\n"
                "30.0  0.45  30.0  0.20\n60.0  0.30  60.0  0.10\n100.0  0.00  100.0  0.00\n";
            const std::size_t t = text.find(rows);
            if (t == std::string::npos) throw std::runtime_error("the example's tension moved");
            text.replace(t, rows.size(),
                         "0 0 0 0\n5 0 5 0\n15 0 15 0\n30 0 30 0\n60 0 60 0\n100 0 100 0\n");
        }
        spit(design, text);

        InDir here(scratch.dir());
        m.console.open((scratch.root() / "console.txt").string());
        m.dxf2d.file.open((scratch.root() / "plan.dxf").string());
        dxfinit(m.dxf2d);
        m.design.open("canopywrights.txt");
        read_design(m);
        first_computations(m);
        planform(m);
        ribs3d(m);
        panel_development(m);
        for (int i = 0; i <= m.nribs; ++i) {
            pre.expl.push_back(m.rib(i, lexpl));
            pre.expr.push_back(m.rib(i, lexpr));
            pre.inpl.push_back(m.rib(i, linpl));
            pre.inpr.push_back(m.rib(i, linpr));
        }
        panel_coefficients(m);
    }
};

TEST(ExampleDesign, SeamsAreAsLongAsTheirRibsAndCutLinesAnAllowanceOutside) {
    Example ex;
    const Model& m = ex.m;
    ASSERT_EQ(m.nribs, 21);
    ASSERT_EQ(dev::first_panel(m), 1);  // rib 1 on the centre line
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        // The stretch with ndifscale 1 makes every seam as long as its rib (mm).
        EXPECT_LT(10 * std::fabs(m.rib(i, lexpl) - m.rib(i, lexrib)), 0.05);
        EXPECT_LT(10 * std::fabs(m.rib(i, linpl) - m.rib(i, linrib)), 0.05);
        if (i < m.nribs) {
            EXPECT_LT(10 * std::fabs(m.rib(i, lexpr) - m.rib(i, lexrib)), 0.05);
            EXPECT_LT(10 * std::fabs(m.rib(i, linpr) - m.rib(i, linrib)), 0.05);
        }
    }
    // There was something to fit.
    double largest = 0.0;
    for (int i = 2; i <= m.nribs; ++i)
        largest = std::max(largest, std::fabs(ex.pre.expl[i] - m.rib(i, lexrib)));
    EXPECT_GT(10 * largest, 0.3);

    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        const double ex_cm = m.sewex_lat / 10, in_cm = m.sewin_lat / 10;
        const int nv = c.jf - c.jv + 1, ni = c.je - c.jf + 1;
        const double tol = 0.5;  // mm; the stretch moves the seams, not the cut lines
        EXPECT_LT(10 * cut_departure(m.ufe, m.vfe, i, 9, 11, c.jv, ex_cm), tol);
        EXPECT_LT(10 * cut_departure(m.ufe, m.vfe, i, 10, 12, c.jv, ex_cm), tol);
        EXPECT_LT(10 * cut_departure(m.ufv, m.vfv, i, 9, 11, nv, in_cm), tol);
        EXPECT_LT(10 * cut_departure(m.ufv, m.vfv, i, 10, 12, nv, in_cm), tol);
        EXPECT_LT(10 * cut_departure(m.ufi, m.vfi, i, 9, 11, ni, in_cm), tol);
        EXPECT_LT(10 * cut_departure(m.ufi, m.vfi, i, 10, 12, ni, in_cm), tol);
        // The inlet-end widths come back to within the restoration's threshold.
        EXPECT_LT(std::fabs(m.rib(i, lewex) - m.rib(i, lewex0)), 0.01);
        EXPECT_LT(std::fabs(m.rib(i, lewin) - m.rib(i, lewin0)), 0.01);
    }
}

TEST(ExampleDesign, HalfTheStretchHalvesTheDifference) {
    Example ex("1000 0.5");
    const Model& m = ex.m;
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const double rib = m.rib(i, lexrib), lrib = m.rib(i, linrib);
        EXPECT_NEAR(m.rib(i, lexpl) - rib, 0.5 * (ex.pre.expl[i] - rib), 1e-4);
        EXPECT_NEAR(m.rib(i, linpl) - lrib, 0.5 * (ex.pre.inpl[i] - lrib), 1e-4);
        if (i < m.nribs) {
            EXPECT_NEAR(m.rib(i, lexpr) - rib, 0.5 * (ex.pre.expr[i] - rib), 1e-4);
            EXPECT_NEAR(m.rib(i, linpr) - lrib, 0.5 * (ex.pre.inpr[i] - lrib), 1e-4);
        }
    }
}

// The leading-edge adjustment over 10 segments makes the two seams sewn along each rib fit each
// other there, and so leaves them about as long as the rib as the skin tension made them.
TEST(ExampleDesign, LeadingEdgeAdjustmentFitsTheSeamsAlongEachRib) {
    Example ex("10 1.0");
    const Model& m = ex.m;
    for (int i = 2; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const int jv = m.np(i, np_inlet1);
        const double l = dev::line_length(m.u, m.v, i, kseaml, jv - 10, jv - 1);
        const double r = dev::line_length(m.u, m.v, i - 1, kseamr, jv - 10, jv - 1);
        EXPECT_LT(10 * std::fabs(l - r), 0.05 + 0.1 * 10 * std::fabs(m.rib(i, adjdif)));
        EXPECT_LT(10 * std::fabs(m.rib(i, lexpl) - m.rib(i, lexrib)), 1.0);
    }
}

// The width the example's law asks for at a position (% of the edge from its far end),
// columns c (position) and c+1 (width): on the line through the two rows around it.
double example_width(int c, double pos) {
    int a = 0;
    while (a < 4 && pos > example_law[a + 1][c]) ++a;
    const double p0 = example_law[a][c], p1 = example_law[a + 1][c];
    const double w0 = example_law[a][c + 1], w1 = example_law[a + 1][c + 1];
    return w0 + (w1 - w0) * (pos - p0) / (p1 - p0);
}

// Before any fitting, every seam line of the example lies off its developed edge by the width
// its skin-tension law asks for at that point of the edge, on both surfaces and both edges.
TEST(ExampleDesign, SeamsLieAtTheWidthsTheLawAsks) {
    Example ex("0 1.0");  // no segment to adjust: the seams stay as the tension placed them
    const Model& m = ex.m;
    ASSERT_EQ(m.skinnew_on, 0);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) ASSERT_EQ(m.skin_tension(r, c), example_law[r - 1][c - 1]);
    const Asked upper = [](double pos) { return std::optional<double>(example_width(0, pos)); };
    const Asked lower = [](double pos) { return std::optional<double>(example_width(2, pos)); };
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        const double wex = m.rib(i, wpanex), win = m.rib(i, wpanin);
        expect_widths(m, i, {-1, 1, c.jv, m.rib(i, lenex), wex}, upper);
        expect_widths(m, i, {1, 1, c.jv, m.rib(i + 1, lenex), wex}, upper);
        expect_widths(m, i, {-1, c.jf, c.je, m.rib(i, lenin), win}, lower);
        expect_widths(m, i, {1, c.jf, c.je, m.rib(i + 1, lenin), win}, lower);
    }
}

// With no tension asked, every piece of the example develops to seam lines exactly as long as
// the 3D contours of the ribs they are sewn to: the flattening loses nothing, and the stretch
// finds nothing to fit.
TEST(ExampleDesign, UntensionedPanelsAreAsLongAsTheirRibs) {
    Example ex("1000 1.0", true);
    const Model& m = ex.m;
    for (int r = 1; r <= 6; ++r) ASSERT_EQ(m.skin_tension(r, 2) + m.skin_tension(r, 4), 0.0);
    for (int i = 1; i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const dev::Range c = dev::range(m, i);
        const int nv = c.jf - c.jv + 1, ni = c.je - c.jf + 1;
        const struct {
            const Table3<double>& u;
            const Table3<double>& v;
            int first, last, n;
        } pieces[] = {{m.ufe, m.vfe, 1, c.jv, c.jv}, {m.ufv, m.vfv, c.jv, c.jf, nv},
                      {m.ufi, m.vfi, c.jf, c.je, ni}};
        // A thousandth of a mm: the right edge of a strip is laid quadrilateral by
        // quadrilateral, its pieces a hair apart.
        for (const auto& p : pieces)
            for (int side = 0; side < 2; ++side) {
                const double rib = contour3d(m, i + side, p.first, p.last);
                EXPECT_NEAR(store_length(p.u, p.v, i, kind_seam1 + side, 1, p.n), rib, 1e-4);
            }
        EXPECT_NEAR(m.rib(i, lenex), contour3d(m, i, 1, c.jv), 1e-9);
        EXPECT_NEAR(m.rib(i, lenvent), contour3d(m, i, c.jv, c.jf), 1e-9);
        EXPECT_NEAR(m.rib(i, lenin), contour3d(m, i, c.jf, c.je), 1e-9);
    }
}

}  // namespace

}  // namespace cpw::testing
