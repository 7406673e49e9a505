// The example designs through the rib-anchor and middle-rib phases: in process for the anchors
// of every rib, and run as a user runs them for a drawing a DXF reader accepts.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "development/development.hpp"
#include "driver/driver.hpp"
#include "dxf/dxf.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"

namespace cpw {
namespace {

TEST(RibExamples, EveryLineAnchorOnItsRibAndTheDrawingClean) {
    for (const char* name : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(name);
        {
            testing::Scratch s;
            testing::copy_example(s, name);
            testing::InDir here(s.dir());
            Model m;
            m.console.open((s.root() / "console.txt").string());
            m.dxf2d.file.open((s.root() / "ribs.dxf").string());
            dxfinit(m.dxf2d);
            m.design.open("canopywrights.txt");
            read_design(m);
            first_computations(m);
            planform(m);
            ribs3d(m);
            rib_anchors(m);
            midribs(m);
            for (int i = 0; i <= m.nribs; ++i)
                for (int k = 1; k <= anchors_of(m, i); ++k) {
                    // The wing geometry found each anchor walking the other way.
                    EXPECT_EQ(m.u(i, k, kanch), m.rib(i, anchu + k - 1)) << i << " " << k;
                    EXPECT_NEAR(m.v(i, k, kanch), m.rib(i, anchv + k - 1), 1e-9) << i << " " << k;
                }
        }
        testing::Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        const dxftest::DxfSummary sum =
            dxftest::audit_dxf((s.dir() / "canopywrights.dxf").string());
        ASSERT_TRUE(sum.loaded) << sum.load_error;
        EXPECT_EQ(sum.errors, 0) << sum.json;
    }
}

// The double-surface example with full middle ribs in cells 3, 6 and 10, through the panel
// development: each middle rib's upper and lower runs as long as its panel's middle line.
TEST(RibExamples, FullMiddleRibsTakeTheirDevelopedPanelsLengths) {
    testing::Scratch s;
    testing::copy_example(s, "ds-40");
    const std::regex row(R"(^\s+(3|6|10)\s+ds40-\S+\.dat\s.*\s0$)");
    std::vector<std::string> lines = testing::split_lines(testing::slurp(s / "canopywrights.txt"));
    int changed = 0;
    for (std::string& l : lines)
        if (std::regex_match(l, row)) {
            l = l.substr(0, l.size() - 1) + "100";
            ++changed;
        }
    ASSERT_EQ(changed, 3);
    testing::spit(s / "canopywrights.txt", testing::join_lines(lines));
    {
        testing::InDir here(s.dir());
        Model m;
        m.console.open((s.root() / "console.txt").string());
        m.dxf2d.file.open((s.root() / "ribs.dxf").string());
        dxfinit(m.dxf2d);
        m.design.open("canopywrights.txt");
        read_design(m);
        first_computations(m);
        planform(m);
        ribs3d(m);
        panel_development(m);
        rib_anchors(m);
        midribs(m);
        for (int i = 1; i <= m.nribs; ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            if (m.rib(i, midrib) != 100) {
                EXPECT_EQ(m.rib(i, mrlrib), 0);
                continue;
            }
            const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1, n = m.np(i, np_total);
            auto run = [&](int k, int j1, int j2) {
                double len = 0;
                for (int j = j1; j < j2; ++j)
                    len += std::hypot(m.u(i, j + 1, k) - m.u(i, j, k),
                                      m.v(i, j + 1, k) - m.v(i, j, k));
                return len;
            };
            const double upper = run(kmidribml, 1, b), lower = run(kmidribml, e, n);
            EXPECT_GT(upper, m.rib(i, chord));
            EXPECT_NEAR(run(kmidrib, 1, b), upper, 1e-5 * upper);
            EXPECT_NEAR(run(kmidrib, e, n), lower, 1e-5 * lower);
            EXPECT_NEAR(m.rib(i, mrldif), 0, 1e-5 * upper);
            EXPECT_NEAR(m.rib(i, mrldif + 2), 0, 1e-5 * lower);
            // The middle line is half way between the panel's two seam lines.
            const int j = b / 2;
            EXPECT_EQ(m.u(i, j, kmidribml), (m.u(i - 1, j, kseaml) + m.u(i - 1, j, kseamr)) / 2);
        }
    }
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    const dxftest::DxfSummary sum = dxftest::audit_dxf((s.dir() / "canopywrights.dxf").string());
    ASSERT_TRUE(sum.loaded) << sum.load_error;
    EXPECT_EQ(sum.errors, 0) << sum.json;
}

}  // namespace
}  // namespace cpw
