#pragma once
// The small arched wing of the line tests with its anchors on the lower surfaces, ready for
// section-12 rows: sheet steps, mark sizes, the allowance already in cm as the loop leaves it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../lines/fixture.hpp"
#include "internal/internal.hpp"

namespace cpw::hvrtest {

using linetest::Pt;

inline double dist2(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

// Distance from (x, y) to the segment a-b.
inline double to_segment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return dist2(x, y, ax + t * dx, ay + t * dy);
}

// Height of rib i's lower or upper surface at chord position x, found independently.
inline double surface_at(const Model& m, int i, double x, bool upper) {
    const int b = m.np(i, np_inlet1);
    const int j1 = upper ? 1 : b, j2 = upper ? b : m.np(i, np_total);
    for (int j = j1; j < j2; ++j) {
        const double u1 = m.u(i, j, kprof), u2 = m.u(i, j + 1, kprof);
        if ((u1 - x) * (u2 - x) <= 0 && u1 != u2)
            return m.v(i, j, kprof) + (m.v(i, j + 1, kprof) - m.v(i, j, kprof)) * (x - u1) / (u2 - u1);
    }
    return NAN;
}

// Distance from (u, v) to the polyline through points j1..j2 of rib i's profile.
inline double to_profile(const Model& m, int i, int j1, int j2, double u, double v) {
    double best = 1e30;
    for (int j = j1; j < j2; ++j)
        best = std::fmin(best, to_segment(u, v, m.u(i, j, kprof), m.v(i, j, kprof),
                                          m.u(i, j + 1, kprof), m.v(i, j + 1, kprof)));
    return best;
}

class HvrTest : public linetest::LinesTest {
  protected:
    // The pieces lie below this sheet row, the rib drawings above it.
    static constexpr double piece_rows = 750;

    void SetUp() override {
        LinesTest::SetUp();
        wing();
        m.sewvrib = 1.0;   // cm, as the loop leaves it
        m.dinset = 0.5;
        m.typm3(10) = 2;
        m.typm6(10) = 5;
        m.hvr_dx = 100;
        m.hvr_dy = 60;
        m.dyhrib = 20;
        m.typm4(1) = 1;    // cutting marks as POINTs
    }

    // Row k of section 12 as the reader leaves it: columns 1..10 given, 15..20 zero.
    void row(int k, std::vector<double> c) {
        for (int j = 1; j <= 20; ++j) m.hvr(k, j) = 0;
        for (std::size_t j = 0; j < c.size(); ++j) m.hvr(k, static_cast<int>(j) + 1) = c[j];
        if (k > m.nhvr) m.nhvr = k;
    }

    // The cutting marks of the 2D drawing so far: (x, sheet y, colour).
    struct Mark {
        double x, y;
        int colour;
    };
    std::vector<Mark> marks2d(int colour) {
        m.dxf2d.file.flush();
        const std::vector<std::string> r = dxftest::read_records(m.dxf2d.file.path());
        std::vector<Mark> out;
        for (std::size_t k = dxftest::header_records; k + 13 < r.size(); ++k) {
            if (r[k] != "POINT" || r[k + 1] != "8") continue;
            const Mark p{std::stod(r[k + 6]), -std::stod(r[k + 8]), std::stoi(r[k + 12])};
            if (p.colour == colour) out.push_back(p);
        }
        return out;
    }

    // The insertion points of the 2D drawing's texts so far, sheet y turned back.
    std::vector<std::pair<double, double>> texts2d() {
        m.dxf2d.file.flush();
        const std::vector<std::string> r = dxftest::read_records(m.dxf2d.file.path());
        std::vector<std::pair<double, double>> out;
        for (std::size_t k = dxftest::header_records; k < r.size(); ++k) {
            if (r[k] != "TEXT") continue;
            double x = 0, y = 0;
            for (std::size_t p = k + 1; p + 1 < r.size() && r[p] != "0"; p += 2) {
                if (r[p] == "10") x = std::stod(r[p + 1]);
                if (r[p] == "20") y = -std::stod(r[p + 1]);
            }
            out.push_back({x, y});
        }
        return out;
    }

    std::string fails(void (*phase)(Model&)) {
        try {
            phase(m);
        } catch (const RunError& e) {
            return e.what();
        }
        return "no error";
    }

    // Flat strip i against the 3D lines it was laid from: every rung, both sides' segments and
    // both diagonals of each step at their 3D length.
    void expect_true_lengths(int i, const Table3<double>& xl, const Table3<double>& yl,
                             const Table3<double>& zl, int rl, const Table3<double>& xr,
                             const Table3<double>& yr, const Table3<double>& zr, int rr, int a) {
        auto L = [&](int j) { return Pt{xl(rl, j, a), yl(rl, j, a), zl(rl, j, a)}; };
        auto R = [&](int j) { return Pt{xr(rr, j, a), yr(rr, j, a), zr(rr, j, a)}; };
        auto fl = [&](int j) { return std::pair{m.pl1x(i, j), m.pl1y(i, j)}; };
        auto fr = [&](int j) { return std::pair{m.pr1x(i, j), m.pr1y(i, j)}; };
        auto d = [](std::pair<double, double> p, std::pair<double, double> q) {
            return dist2(p.first, p.second, q.first, q.second);
        };
        const double e = 1e-5;   // cm: the triangle heights of long thin steps lose digits
        for (int j = 1; j <= 21; ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(d(fl(j), fr(j)), linetest::dist(L(j), R(j)), j == 21 ? 1e-3 : e);
            if (j == 21) break;
            EXPECT_NEAR(d(fl(j), fl(j + 1)), linetest::dist(L(j), L(j + 1)), e);
            EXPECT_NEAR(d(fr(j), fr(j + 1)), linetest::dist(R(j), R(j + 1)), e);
            EXPECT_NEAR(d(fl(j), fr(j + 1)), linetest::dist(L(j), R(j + 1)), e);
            EXPECT_NEAR(d(fr(j), fl(j + 1)), linetest::dist(R(j), L(j + 1)), e);
        }
    }

    // The allowance outline of strip i drawn at (X, Y): each outline point sewvrib off its
    // side, on the far side from the other edge, and the outline, closing lines and end lines
    // joined end to end into one loop in the colour.
    void expect_closed_outline(int i, double X, double Y, int colour) {
        for (int j = 1; j <= 20; ++j) {
            SCOPED_TRACE(j);
            const double lx = m.lvcx(i, j) - X, ly = m.lvcy(i, j) - Y;
            EXPECT_NEAR(dist2(lx, ly, m.pl1x(i, j), m.pl1y(i, j)), m.sewvrib, 1e-9);
            EXPECT_NEAR(to_segment(lx, ly, m.pl1x(i, j), m.pl1y(i, j), m.pl2x(i, j),
                                   m.pl2y(i, j)),
                        m.sewvrib, 1e-9);
            // Outside: farther from the right side than the seam line is.
            EXPECT_GT(dist2(lx, ly, m.pr1x(i, j), m.pr1y(i, j)),
                      dist2(m.pl1x(i, j), m.pl1y(i, j), m.pr1x(i, j), m.pr1y(i, j)));
            const double rx = m.rvcx(i, j) - X, ry = m.rvcy(i, j) - Y;
            EXPECT_NEAR(to_segment(rx, ry, m.pr1x(i, j), m.pr1y(i, j), m.pr2x(i, j),
                                   m.pr2y(i, j)),
                        m.sewvrib, 1e-9);
            EXPECT_GT(dist2(rx, ry, m.pl1x(i, j), m.pl1y(i, j)),
                      dist2(m.pl1x(i, j), m.pl1y(i, j), m.pr1x(i, j), m.pr1y(i, j)));
        }
        // Every end of the outline's lines meets exactly one other line end.
        std::vector<wingtest::Seg> segs;
        for (const wingtest::Seg& s : lines2d(colour))
            if (s.y1 > piece_rows && s.y2 > piece_rows) segs.push_back(s);
        std::vector<std::pair<double, double>> ends;
        for (const wingtest::Seg& s : segs) {
            ends.push_back({s.x1, s.y1});
            ends.push_back({s.x2, s.y2});
        }
        for (std::size_t p = 0; p < ends.size(); ++p) {
            int meets = 0;
            for (std::size_t q = 0; q < ends.size(); ++q)
                if (q != p && dist2(ends[p].first, ends[p].second, ends[q].first,
                                    ends[q].second) < 2e-4)
                    ++meets;
            EXPECT_EQ(meets, 1) << ends[p].first << " " << ends[p].second;
        }
        // 2 end lines, 4 closing lines, 40 outline segments.
        EXPECT_EQ(segs.size(), 46u);
    }
};

}  // namespace cpw::hvrtest
