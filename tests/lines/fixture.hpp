#pragma once
// A small wing with its line plans set up directly in a model: the arched, tapered four-rib wing
// of the wing tests placed in 3D with its anchors on the rib profiles, two line plans with paths
// of 2, 3 and 4 levels, a brake plan, a line-type table and the calage values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../driver/program.hpp"
#include "../wing/fixture.hpp"
#include "records/errors.hpp"
#include "lines/lines.hpp"
#include "ribs/ribs.hpp"

namespace cpw::linetest {

struct Pt {
    double x, y, z;
};

inline double dist(Pt a, Pt b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

inline Pt lower(const Model& m, int k) { return {m.xseg(k, 1), m.yseg(k, 1), m.zseg(k, 1)}; }
inline Pt upper(const Model& m, int k) { return {m.xseg(k, 2), m.yseg(k, 2), m.zseg(k, 2)}; }
inline Pt node1(const Model& m, int p, int l, int o) {
    return {m.xnod1(p, l, o), m.ynod1(p, l, o), m.znod1(p, l, o)};
}
inline Pt node2(const Model& m, int p, int l, int o) {
    return {m.xnod2(p, l, o), m.ynod2(p, l, o), m.znod2(p, l, o)};
}
inline Pt anchor(const Model& m, int i, int k, int stage = kan3d) {
    return {m.u(i, k, stage), m.v(i, k, stage), m.w(i, k, stage)};
}

// The row of corda holding line (p, l, o); 0 when there is none.
inline int line_of(const Model& m, int p, int l, int o) {
    for (int k = 1, n = std::max(m.nlmain, m.nltot); k <= n; ++k)
        if (m.corda(k, cplan) == p && m.corda(k, clev) == l && m.corda(k, cord) == o) return k;
    return 0;
}

using Pairs = std::vector<std::pair<int, int>>;

class LinesTest : public wingtest::WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
        dxfinit(m.dxf3d);
        here = std::make_unique<testing::InDir>(dir.path);
        wingtest::write_txt("a.txt", wingtest::four_digit(30), 3, 9);
    }

    // The small wing placed in 3D with its 2D anchors; no line plans yet.
    void wing() {
        small_wing();
        for (int i = 1; i <= m.nribs; ++i) m.rib(i, loadw) = 1;
        first_computations(m);
        ribs3d(m);
        rib_anchors(m);
        design_values();
    }

    void design_values() {
        m.calage_pct = 30;
        m.plumb_pct = 32;
        m.finesse = 8;
        m.line_height = 600;
        m.riser_length = 45;
        m.karab_dist = 40;
        m.lines_mode = 0;
        m.wload = 90;
        const double share[6][5] = {{}, {60, 40}, {40, 35, 25}, {33, 31, 22, 14},
                                    {30, 27, 20, 13, 10}};
        for (int na = 2; na <= 5; ++na)
            for (int k = 1; k <= na; ++k) m.load_share(na, k) = share[na - 1][k - 1];
        for (int p = 1; p <= 5; ++p) {
            m.elcoef(p, 2) = 0.1;
            m.elcoef(p, 3) = 0.08;
            m.elcoef(p, 4) = 0.06;
        }
        for (int p = 1; p <= max_plans; ++p) m.riser_plan(p) = 45.9;
        m.ram_h1(1) = 200;
        m.ram_h1(2) = 300;
        m.ram_h2(2) = 120;
        m.ram_h1(3) = 150;
        m.ram_h1(4) = 220;
        m.ram_h2(4) = 90;
        m.brake_length = 160;
        const double bx[5] = {0, 20, 40, 70, 100}, by[5] = {0, 0, 2, 4, 6};
        for (int k = 1; k <= 5; ++k) {
            m.brake_x(k) = bx[k - 1];
            m.brake_y(k) = by[k - 1];
        }
        const int col[6] = {1, 30, 3, 4, 6, 5};
        for (int k = 1; k <= 6; ++k) m.color2d(k) = col[k - 1];
        types();
    }

    // A riser webbing and five round lines, type t of diameter lta(t).
    void types() {
        struct T {
            const char* sec;
            double a, weight;
            const char* loop;
            double looplen;
            double col;
        };
        const T t[6] = {{"r", 25, 20, "s", 12, 7},      {"c", 1.9, 2.26, "s", 12, 1},
                        {"c", 1.4, 1.34, "s", 10, 30},  {"c", 1.15, 1.0, "s", 10, 5},
                        {"c", 0.8, 0.43, "p", 8, 2},    {"c", 2.0, 0.2, "s", 12, 6}};
        m.ntypes = 6;
        for (int k = 1; k <= 6; ++k) {
            m.ltnum(k) = k;
            m.ltsec[k] = t[k - 1].sec;
            m.lta(k) = t[k - 1].a;
            m.ltweight(k) = t[k - 1].weight;
            m.ltloop[k] = t[k - 1].loop;
            m.ltlooplen(k) = t[k - 1].looplen;
            m.ltcol(k) = t[k - 1].col;
        }
    }

    // Path j of plan p: its pairs from level 1 up, anchor row and rib; types by level.
    void path(int p, int j, const Pairs& pairs, int row, int rib) {
        m.mc(p, j, mnlev) = static_cast<int>(pairs.size());
        for (std::size_t l = 0; l < pairs.size(); ++l) {
            m.mc(p, j, mlev + 2 * static_cast<int>(l)) = pairs[l].first;
            m.mc(p, j, mord + 2 * static_cast<int>(l)) = pairs[l].second;
            m.mc(p, j, mtype + static_cast<int>(l)) = static_cast<int>(l) + 1;
        }
        m.mc(p, j, mrow) = row;
        m.mc(p, j, mrib) = rib;
        m.mc_line(p, j) = 100 * p + j;
        if (j > m.npaths(p)) m.npaths(p) = j;
    }

    // A brake row hanging at `pos`: rib int(pos) and the fraction towards the next rib.
    void brake(int j, const Pairs& pairs, double pos) {
        path(m.ibplan, j, pairs, 6, static_cast<int>(pos));
        m.brake_pos(j) = pos;
        m.brake_int(j) = std::trunc(pos);
        m.brake_frac(j) = pos - m.brake_int(j);
    }

    // Two plans over the rows A, B and C, D, paths of 2 to 4 levels, and five brake rows.
    void plans() {
        m.nplans = 2;
        m.ibplan = 3;
        path(1, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 1, 1);
        path(1, 2, {{1, 1}, {2, 1}, {3, 1}, {4, 2}}, 1, 2);
        path(1, 3, {{1, 1}, {2, 1}, {3, 2}, {4, 3}}, 1, 3);
        path(1, 4, {{1, 1}, {2, 2}, {3, 3}}, 1, 4);
        path(1, 5, {{1, 1}, {2, 2}, {3, 4}}, 2, 4);
        path(1, 6, {{1, 1}, {2, 3}, {3, 5}, {4, 4}}, 2, 3);
        path(1, 7, {{1, 1}, {2, 3}, {3, 5}, {4, 5}}, 2, 2);
        path(1, 8, {{1, 1}, {2, 3}, {3, 5}, {4, 6}}, 2, 1);
        path(2, 1, {{1, 1}, {2, 1}}, 3, 1);
        path(2, 2, {{1, 1}, {2, 2}}, 3, 2);
        path(2, 3, {{1, 1}, {2, 3}, {3, 1}}, 3, 3);
        path(2, 4, {{1, 1}, {2, 3}, {3, 2}}, 3, 4);
        path(2, 5, {{1, 1}, {2, 4}, {3, 3}}, 4, 4);
        path(2, 6, {{1, 1}, {2, 4}, {3, 4}}, 4, 3);
        path(2, 7, {{1, 1}, {2, 5}}, 4, 2);
        path(2, 8, {{1, 1}, {2, 6}}, 4, 1);
        brake(1, {{1, 1}, {2, 1}, {3, 1}}, 1.5);
        brake(2, {{1, 1}, {2, 1}, {3, 2}}, 2.25);
        brake(3, {{1, 1}, {2, 2}}, 3.0);
        brake(4, {{1, 1}, {2, 3}, {3, 3}, {4, 1}}, 3.5);
        brake(5, {{1, 1}, {2, 3}, {3, 3}, {4, 2}}, 4.0);
    }

    // Every line phase in run order.
    void run_lines() {
        calage(m);
        line_table(m);
        sstabs(m);
        line_lengths(m);
        brake_lines(m);
        line_characteristics(m);
    }

    std::string failure(void (*phase)(Model&)) {
        try {
            phase(m);
        } catch (const RunError& e) {
            return e.what();
        }
        return "no error";
    }

    // The 3D drawing's lines so far.
    struct Seg3 {
        Pt a, b;
        int colour;
    };
    std::vector<Seg3> lines3d() {
        m.dxf3d.file.flush();
        const std::vector<std::string> r = dxftest::read_records(m.dxf3d.file.path());
        std::vector<Seg3> out;
        for (std::size_t k = dxftest::header_records; k + 21 < r.size(); ++k) {
            if (r[k] != "LINE" || r[k + 5] != "10") continue;
            out.push_back({{std::stod(r[k + 6]), std::stod(r[k + 8]), std::stod(r[k + 10])},
                           {std::stod(r[k + 12]), std::stod(r[k + 14]), std::stod(r[k + 16])},
                           std::stoi(r[k + 20])});
        }
        return out;
    }

    std::unique_ptr<testing::InDir> here;
};

}  // namespace cpw::linetest
