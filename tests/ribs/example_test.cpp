// The example designs through the rib-anchor and middle-rib phases: in process for the anchors
// of every rib, and run as a user runs them for a drawing a DXF reader accepts.

#include <gtest/gtest.h>

#include <string>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "driver/driver.hpp"
#include "dxf/dxf.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"

namespace cpw {
namespace {

TEST(RibExamples, EveryLineAnchorOnItsRibAndTheDrawingClean) {
    for (const char* name : {"ds-40", "ss-small", "pc-small"}) {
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
        const dxftest::DxfSummary sum = dxftest::audit_dxf((s.dir() / "canopywrights.dxf").string());
        ASSERT_TRUE(sum.loaded) << sum.load_error;
        EXPECT_EQ(sum.errors, 0) << sum.json;
    }
}

}  // namespace
}  // namespace cpw
