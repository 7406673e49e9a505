// Full middle ribs: the shape between the cell's two ribs, stretched to the panel's middle line,
// its cutting outline, and its drawing with the marks and holes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::ribstest {

namespace {

class Midribs : public RibPatternTest {
  protected:
    // Ribs 1-2 on the 12 % section, 3-4 on a 16 % one; cells 2 and 3 get full middle ribs;
    // the panels' seam lines are their ribs' profiles a little longer, as skin tension makes
    // them.
    void cells(const std::string& type = "ds", int k1 = 3, int k2 = 9) {
        m.wtype = type;
        wingtest::write_txt("a.txt", four_digit(30), k1, k2);
        wingtest::write_txt("b.txt", four_digit(30, 0.02, 0.4, 0.16), k1, k2);
        design();
        for (int i = 3; i <= m.nribs + 1; ++i) m.airfoil_file[i] = "b.txt";
        place();
        for (int i : {2, 3}) m.rib(i, midrib) = 100;
        for (int i = 0; i <= m.nribs; ++i)
            for (int j = 1; j <= m.np(i, np_total); ++j) {
                m.u(i, j, kseaml) = 1.04 * u(i, j);
                m.v(i, j, kseaml) = 1.04 * v(i, j);
                m.u(i, j, kseamr) = 1.03 * u(i + 1, j) + 2;
                m.v(i, j, kseamr) = 1.05 * v(i + 1, j);
            }
        m.dmarks = 7;
        m.dinset = 0.5;
    }

    // Length of the segments j1..j2-1 of a polyline given point by point.
    template <typename P>
    static double run(P pt, int j1, int j2) {
        double s = 0;
        for (int j = j1; j < j2; ++j) {
            const auto [u1, v1] = pt(j);
            const auto [u2, v2] = pt(j + 1);
            s += std::hypot(u2 - u1, v2 - v1);
        }
        return s;
    }
    double run(int i, int k, int j1, int j2) {
        return run([&](int j) { return std::pair{u(i, j, k), v(i, j, k)}; }, j1, j2);
    }

    int b(int i) const { return m.np(i, np_inlet1); }
    int e(int i) const { return m.np(i, np_inlet1) + m.np(i, np_ninlet) - 1; }
    int n(int i) const { return m.np(i, np_total); }
};

TEST_F(Midribs, UpperAndLowerRunsTakeThePanelMiddleLineLengths) {
    cells();
    midribs(m);
    for (int i : {2, 3}) {
        SCOPED_TRACE("cell " + std::to_string(i));
        auto middle = [&](int j) {
            return std::pair{(u(i - 1, j, kseaml) + u(i - 1, j, kseamr)) / 2,
                             (v(i - 1, j, kseaml) + v(i - 1, j, kseamr)) / 2};
        };
        const int runs[3][2] = {{1, b(i)}, {b(i), e(i)}, {e(i), n(i)}};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(m.rib(i, mrlpan + k), run(middle, runs[k][0], runs[k][1]), 1e-9);
        for (int k : {0, 2}) {
            const double len = run(i, kmidrib, runs[k][0], runs[k][1]);
            EXPECT_NEAR(m.rib(i, mrlrib + k), len, 1e-9);
            EXPECT_NEAR(len, m.rib(i, mrlpan + k), 1e-5 * len);
            EXPECT_NEAR(m.rib(i, mrldif + k), 0, 1e-5 * len);
        }
        // The trailing edges stay, every segment keeps its direction and grows alike.
        for (int j : {1, n(i)}) {
            EXPECT_EQ(u(i, j, kmidrib), u(i, j, kmidribtmp));
            EXPECT_EQ(v(i, j, kmidrib), v(i, j, kmidribtmp));
        }
        const double fu = m.rib(i, mrlpan) / run(i, kmidribtmp, 1, b(i));
        const double fl = m.rib(i, mrlpan + 2) / run(i, kmidribtmp, e(i), n(i));
        for (int j = 1; j < n(i); ++j) {
            if (j >= b(i) - 1 && j < e(i)) continue;   // the inlet is straightened apart
            const double su = u(i, j + 1, kmidrib) - u(i, j, kmidrib);
            const double sv = v(i, j + 1, kmidrib) - v(i, j, kmidrib);
            const double tu = u(i, j + 1, kmidribtmp) - u(i, j, kmidribtmp);
            const double tv = v(i, j + 1, kmidribtmp) - v(i, j, kmidribtmp);
            const double f = j < b(i) ? fu : fl;
            EXPECT_NEAR(su, f * tu, 1e-6) << "segment " << j;
            EXPECT_NEAR(sv, f * tv, 1e-6) << "segment " << j;
        }
    }
}

// Before the stretching the middle rib is the inner rib's airfoil at the mean chord and the
// mean relative thickness of the cell's two ribs.
TEST_F(Midribs, ShapeAtTheMeanChordAndThicknessOfItsRibs) {
    cells();
    // A flat inner rib has no thickness to scale: the middle rib keeps its heights.
    m.rib(1, thickpct) = 0;
    midribs(m);
    for (int i : {2, 3}) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const double cbar = (m.rib(i, chord) + m.rib(i - 1, chord)) / 2;
        const double ratio = i == 2 ? 1 : (m.rib(3, thickpct) + m.rib(2, thickpct)) / 2 /
                                              m.rib(2, thickpct);
        double top = -1e9, bottom = 1e9;
        for (int j = 1; j <= n(i); ++j) {
            EXPECT_NEAR(u(i, j, kmidribtmp), u(i - 1, j, kpct) * cbar / 100, 1e-9);
            EXPECT_NEAR(v(i, j, kmidribtmp), v(i - 1, j, kpct) * ratio * cbar / 100, 1e-9);
            top = std::max(top, v(i, j, kmidribtmp));
            bottom = std::min(bottom, v(i, j, kmidribtmp));
        }
        EXPECT_NEAR(u(i, 1, kmidribtmp) - u(i, m.np(i, np_le), kmidribtmp), cbar, 1e-9);
        if (i == 3) {
            EXPECT_NEAR((top - bottom) / cbar * 100,
                        (m.rib(3, thickpct) + m.rib(2, thickpct)) / 2, 1e-9);
        }
    }
}

TEST_F(Midribs, InletPointsOnTheLineBetweenItsEnds) {
    struct Case {
        const char* type;
        int k1, k2;
    };
    for (const Case& c : {Case{"ds", 3, 5}, Case{"ds", 3, 6}, Case{"pc", 3, 9}}) {
        SCOPED_TRACE(std::string(c.type) + ", " + std::to_string(c.k2 - c.k1 + 1) + " points");
        cells(c.type, c.k1, c.k2);
        midribs(m);
        const int i = 3, b0 = b(i), ni = c.k2 - c.k1 + 1;
        auto U = [&](int j) { return u(i, j, kmidrib); };
        auto V = [&](int j) { return v(i, j, kmidrib); };
        const int last = std::string(c.type) == "pc" ? e(i) : b0 + std::min(ni - 1, 3);
        for (int j = b0 + 1; j < last; ++j) {
            const double t = double(j - b0) / (last - b0);
            EXPECT_NEAR(U(j), U(b0) + t * (U(last) - U(b0)), 1e-9) << j;
            EXPECT_NEAR(V(j), V(b0) + t * (V(last) - V(b0)), 1e-9) << j;
        }
    }
}

TEST_F(Midribs, CuttingOutlineOneRibAllowanceOutside) {
    cells();
    midribs(m);
    const double s = m.sewrib / 10;
    for (int i : {2, 3})
        for (int j = 1; j <= n(i); ++j) {
            const double du = u(i, j, kmidribcut) - u(i, j, kmidrib);
            const double dv = v(i, j, kmidribcut) - v(i, j, kmidrib);
            EXPECT_NEAR(std::hypot(du, dv), s, 1e-9) << "cell " << i << " point " << j;
            // Outwards: up over the upper surface, down under the lower, forwards at the nose.
            if (j < m.np(i, np_le)) {
                EXPECT_GT(dv, 0) << j;
            } else if (j == m.np(i, np_le)) {
                EXPECT_NEAR(du, -s, 1e-12);
                EXPECT_EQ(dv, 0);
            } else if (j >= e(i)) {
                EXPECT_LT(dv, 0) << j;
            }
        }
}

TEST_F(Midribs, CuttingOutlineStaysOutsideANoseThatRunsAheadOfItsLeadingEdge) {
    // 161 points; the last upper points before the leading edge lie ahead of it. The panels'
    // seam lines are their ribs' profiles.
    wingtest::write_txt("nose.txt", wingtest::five_digit_230(80), 3, 9);
    design("nose.txt");
    place();
    for (int i : {2, 3}) m.rib(i, midrib) = 100;
    for (int i = 0; i <= m.nribs; ++i)
        for (int j = 1; j <= m.np(i, np_total); ++j) {
            m.u(i, j, kseaml) = u(i, j);
            m.v(i, j, kseaml) = v(i, j);
            m.u(i, j, kseamr) = u(i + 1, j);
            m.v(i, j, kseamr) = v(i + 1, j);
        }
    midribs(m);
    const double s = m.sewrib / 10;
    for (int i : {2, 3}) {
        const int le = m.np(i, np_le);
        auto U = [&](int j) { return u(i, j, kmidrib); };
        auto V = [&](int j) { return v(i, j, kmidrib); };
        ASSERT_EQ(n(i), 161);
        ASSERT_LT(std::min(U(le - 1), U(le - 2)), U(le) - 0.1) << i;
        auto inside = [&](double pu, double pv) {
            bool in = false;
            for (int j = 1, p = n(i); j <= n(i); p = j++)
                if ((V(j) > pv) != (V(p) > pv) &&
                    pu < (U(p) - U(j)) * (pv - V(j)) / (V(p) - V(j)) + U(j))
                    in = !in;
            return in;
        };
        for (int j = 1; j <= n(i); ++j) {
            const double du = u(i, j, kmidribcut) - U(j), dv = v(i, j, kmidribcut) - V(j);
            EXPECT_NEAR(std::hypot(du, dv), s, 1e-12) << "cell " << i << " point " << j;
            EXPECT_FALSE(inside(u(i, j, kmidribcut), v(i, j, kmidribcut)))
                << "cell " << i << " point " << j;
            if (j == 1 || j == n(i)) continue;
            // Along the bisector of the outward normals of both segments (right of travel).
            double bu = 0, bv = 0;
            for (int a : {j - 1, j}) {
                const double tu = U(a + 1) - U(a), tv = V(a + 1) - V(a);
                bu += tv / std::hypot(tu, tv);
                bv -= tu / std::hypot(tu, tv);
            }
            EXPECT_NEAR(du * bv - dv * bu, 0.0, 1e-9) << "cell " << i << " point " << j;
            EXPECT_GT(du * bu + dv * bv, 0.0) << "cell " << i << " point " << j;
        }
    }
}

// Drawn for cutting at the cell's place on the middle-rib grid, half a row up: the outline,
// the trailing-edge closures, marks every dmarks from each trailing edge set dinset out into
// the seam allowance, two marks at each inlet end, the rib number and the type-11 holes.
TEST_F(Midribs, DrawnAtItsGridPlaceWithMarksAndHoles) {
    cells();
    m.hole11_rib = 2;
    m.hole11_n = 1;
    m.hol(2, 1, hxpct) = 40;
    m.hol(2, 1, hypct) = 2;
    m.hol(2, 1, hwidth) = 6;
    m.hol(2, 1, hheight) = 3;
    midribs(m);
    const std::vector<Seg> outline = lines2d(1), inlet = lines2d(2);
    const std::vector<Mark> marks = marks2d(7);
    std::size_t marks_expected = 0;
    for (int i : {2, 3}) {
        SCOPED_TRACE("cell " + std::to_string(i));
        const double x0 = 5740;
        const double y0 = 100 + (i - 1) * 90.0 - 45;
        auto X = [&](int j, int k) { return x0 + u(i, j, k); };
        auto Y = [&](int j, int k) { return y0 - v(i, j, k); };
        for (int j = 1; j < n(i); ++j)
            EXPECT_TRUE(has_line(j >= b(i) && j < e(i) ? inlet : outline, X(j, kmidribcut),
                                 Y(j, kmidribcut), X(j + 1, kmidribcut), Y(j + 1, kmidribcut),
                                 j >= b(i) && j < e(i) ? 2 : 1))
                << j;
        for (int j : {1, n(i)})
            EXPECT_TRUE(has_line(outline, X(j, kmidribcut), Y(j, kmidribcut), X(j, kmidrib),
                                 Y(j, kmidrib), 1));

        // Every dmarks along each run from its trailing edge, dinset inside the rib.
        for (int dir : {1, -1}) {
            const int first = dir > 0 ? 1 : n(i), last = dir > 0 ? b(i) : e(i);
            for (int k = 1; k <= 60; ++k) {
                const double d = k * m.dmarks;
                double before = 0;
                for (int j = first; j != last; j += dir) {
                    const double su = u(i, j + dir, kmidrib) - u(i, j, kmidrib);
                    const double sv = v(i, j + dir, kmidrib) - v(i, j, kmidrib);
                    const double len = std::hypot(su, sv);
                    if (before <= d && d < before + len) {
                        const double t = (d - before) / len;
                        // Out into the seam allowance: to the right walking from the upper
                        // trailing edge, to the left from the lower one.
                        const double nu = dir * sv / len, nv = -dir * su / len;
                        const double pu = u(i, j, kmidrib) + t * su + m.dinset * nu;
                        const double pv = v(i, j, kmidrib) + t * sv + m.dinset * nv;
                        EXPECT_TRUE(has_mark(marks, x0 + pu, y0 - pv, 7, 0.01)) << dir << " " << d;
                        ++marks_expected;
                    }
                    before += len;
                }
            }
        }
        const double cbar = (m.rib(i, chord) + m.rib(i - 1, chord)) / 2;
        EXPECT_TRUE(has_line(outline, x0 + (40 + 6) * cbar / 100, y0 - 2 * cbar / 100,
                             x0 + 40 * cbar / 100 + 6 * cbar / 100 * std::cos(2 * m.pi / 39),
                             y0 - 2 * cbar / 100 + 3 * cbar / 100 * std::sin(2 * m.pi / 39), 1));
    }
    // The dot-coded numbers 2 and 3 are cutting marks too.
    EXPECT_EQ(marks.size(), marks_expected + 2 + 3);
    EXPECT_EQ(marks2d(3).size(), 2u * 4);
    // Outline, closures and one hole of 39 lines a middle rib.
    EXPECT_EQ(outline.size() + inlet.size(), 2u * (n(2) - 1 + 2 + 39));
}

TEST_F(Midribs, NoneOnASingleSkinNorForAPartialMiddleRib) {
    for (const char* type : {"ss", "ds"}) {
        SCOPED_TRACE(type);
        fresh();
        cells(type);
        if (std::string(type) == "ds")
            for (int i : {2, 3}) m.rib(i, midrib) = 50;
        midribs(m);
        EXPECT_TRUE(lines2d().empty());
        EXPECT_TRUE(marks2d().empty());
        EXPECT_EQ(m.rib(2, mrlrib), 0);
        EXPECT_EQ(u(2, 1, kmidrib), 0);
    }
}

TEST_F(Midribs, MarksPastTheLimitStopAtSixtyAndSaySoOnceARib) {
    cells();
    m.dmarks = 2;
    midribs(m);
    const std::string out = console();
    std::size_t regular = 0;
    for (int i : {2, 3}) {
        SCOPED_TRACE("cell " + std::to_string(i));
        long long up = 0, low = 0;
        EXPECT_EQ(midrib_mark_count(m, i, false, up), 60);
        EXPECT_EQ(midrib_mark_count(m, i, true, low), 60);
        EXPECT_GT(up, 60);
        EXPECT_GT(low, 60);
        regular += 120;
        const std::string says = "WARNING: the middle rib of cell " + std::to_string(i) +
                                 " would need " + std::to_string(up) +
                                 " regular marks on its upper run and " + std::to_string(low) +
                                 " on its lower run; it and the panel's middle line carry the "
                                 "first 60 (the limit of 60 regular marks per seam line)";
        const std::size_t at = out.find(says);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(says, at + says.size()), std::string::npos) << out;
    }
    // The dot-coded numbers 2 and 3 are cutting marks too.
    EXPECT_EQ(marks2d(7).size(), regular + 2 + 3);
}

}  // namespace

}  // namespace cpw::ribstest
