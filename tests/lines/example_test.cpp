// The example designs' lines: run as a user runs them, and in process for the cascades.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../driver/program.hpp"
#include "driver/driver.hpp"
#include "fixture.hpp"

namespace cpw::linetest {

namespace {

TEST(LinesExamples, EachRunPrintsItsTotalLineLengthAndDrawsCleanly) {
    for (const char* name : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::size_t at = o.out.find(" Total line length = ");
        ASSERT_NE(at, std::string::npos);
        const double metres = std::stod(o.out.substr(at + 21, 7));
        EXPECT_GT(metres, 20) << o.out.substr(at, 40);
        EXPECT_LT(metres, 1000) << o.out.substr(at, 40);
        EXPECT_EQ(o.out.find("WARNING"), std::string::npos);
        for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf"}) {
            const dxftest::DxfSummary sum = dxftest::audit_dxf((s.dir() / f).string());
            ASSERT_TRUE(sum.loaded) << f << ": " << sum.load_error;
            EXPECT_EQ(sum.errors, 0) << f << ": " << sum.json;
        }
    }
}

// An example read in process and taken through the wing geometry and the line phases.
struct Example {
    testing::Scratch scratch;
    Model m;
    Pt p6[max_rib_rows + 1];
    explicit Example(const char* name) {
        testing::copy_example(scratch, name);
        testing::InDir here(scratch.dir());
        m.console.open((scratch.root() / "console.txt").string());
        m.dxf2d.file.open((scratch.root() / "plan.dxf").string());
        m.dxf3d.file.open((scratch.root() / "3d.dxf").string());
        dxfinit(m.dxf2d);
        dxfinit(m.dxf3d);
        m.design.open("canopywrights.txt");
        read_design(m);
        first_computations(m);
        planform(m);
        ribs3d(m);
        rib_anchors(m);
        calage(m);
        line_table(m);
        sstabs(m);
        line_lengths(m);
        for (int i = 0; i <= m.nribs + 1; ++i) p6[i] = anchor(m, i, 6);
        brake_lines(m);
        line_characteristics(m);
    }
};

// Where path j of plan p ends: its anchor, or for a brake path the point between its
// attachment rib and the next one.
Pt path_anchor(const Example& ex, int p, int j) {
    const Model& m = ex.m;
    const int e = m.mc(p, j, mrib);
    if (p == m.ibplan && e < m.nribs) {
        const double f = m.brake_frac(j);
        const Pt a = ex.p6[e], b = ex.p6[e + 1];
        return {(1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y, (1 - f) * a.z + f * b.z};
    }
    return anchor(m, e, m.mc(p, j, mrow));
}

void check_cascades(const Example& ex) {
    const Model& m = ex.m;
    const Pt karab{m.xkarab, m.ykarab, m.zkarab};
    for (int k = 1; k <= m.nltot; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        EXPECT_NEAR(m.llen(k), dist(node1(m, p, l, o), node2(m, p, l, o)), 1e-9) << k;
        EXPECT_EQ(dist(lower(m, k), node1(m, p, l, o)), 0) << k;
        EXPECT_EQ(dist(upper(m, k), node2(m, p, l, o)), 0) << k;
    }
    double risers = 0;
    for (int k = 1; k <= m.nlmain; ++k)
        if (m.corda(k, clev) == 1) risers += m.lload(k);
    EXPECT_NEAR(risers, m.wload / 2, 1e-5);   // the chord sum is single precision

    for (int p = 1; p <= m.ibplan; ++p)
        for (int j = 1; j <= m.npaths(p); ++j) {
            SCOPED_TRACE("plan " + std::to_string(p) + " path " + std::to_string(j));
            const int n = m.mc(p, j, mnlev);
            int below = m.mc(p, j, mord);
            const Pt foot = p == m.ibplan ? node2(m, m.nplans, 1, 1) : karab;
            EXPECT_EQ(dist(node1(m, p, 1, below), foot), 0);
            for (int l = 2; l <= n; ++l) {
                const int o = m.mc(p, j, mord + 2 * (l - 1));
                EXPECT_EQ(dist(node1(m, p, l, o), node2(m, p, l - 1, below)), 0);
                below = o;
            }
            // The top line reaches the anchor of the last path of its run: paths that share
            // their top line share its anchor.
            const int d = m.corda(line_of(m, p, n, below), cpath);
            EXPECT_LT(dist(node2(m, p, n, below), path_anchor(ex, p, d)), 1e-9);
        }
}

TEST(LinesExamples, DoubleSurfaceCascadesJoinTheKarabinersToTheAnchors) {
    Example ex("ds-40");
    EXPECT_EQ(ex.m.nlmain, 2 * (1 + 8 + 22 + 32));
    EXPECT_EQ(ex.m.nltot - ex.m.nlmain, 1 + 2 + 4 + 10);
    check_cascades(ex);
}

TEST(LinesExamples, SingleSkinCascadesReachTheTabs) {
    Example ex("ss-small");
    check_cascades(ex);
    ex.m.dxf3d.file.flush();
    EXPECT_GT(dxftest::read_records(ex.m.dxf3d.file.path()).size(), dxftest::header_records);
}

// A wing is rigged with one top line per anchor: every anchor a plan's paths name (brakes
// included) is the upper end of exactly one line of that plan, a line of the path's last level.
TEST(LinesExamples, EveryAnchorHasItsOwnTopLine) {
    for (const char* name : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(name);
        Example ex(name);
        const Model& m = ex.m;
        for (int p = 1; p <= m.ibplan; ++p)
            for (int j = 1; j <= m.npaths(p); ++j) {
                SCOPED_TRACE("plan " + std::to_string(p) + " path " + std::to_string(j));
                const Pt a = path_anchor(ex, p, j);
                int tops = 0;
                for (int k = 1; k <= m.nltot; ++k)
                    if (m.corda(k, cplan) == p && dist(upper(m, k), a) < 1e-9) {
                        ++tops;
                        EXPECT_EQ(m.corda(k, clev), m.mc(p, j, mnlev)) << k;
                    }
                EXPECT_EQ(tops, 1);
            }
    }
}

}  // namespace

}  // namespace cpw::linetest
