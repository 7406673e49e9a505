// The example designs run as a user runs them: the drawing with its panel patterns reads clean.

#include <gtest/gtest.h>

#include <string>

#include "panel_fixture.hpp"

namespace cpw::paneltest {

namespace {

TEST(PanelRuns, EveryExampleDrawsItsPanelsAndTheDrawingReadsClean) {
    for (const char* example : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(example);
        testing::Scratch s;
        testing::copy_example(s, example);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        const std::string dxf = (s.dir() / "canopywrights.dxf").string();
        const dxftest::DxfSummary sum = dxftest::audit_dxf(dxf);
        ASSERT_TRUE(sum.loaded) << sum.load_error;
        EXPECT_EQ(sum.errors, 0) << sum.json;
        EXPECT_EQ(o.out.find("WARNING"), std::string::npos) << o.out;

        // Seam lines in the upper row of copy 1, cut lines in both rows of copy 2 (none in the
        // lower row of a single skin).
        int seams = 0, cut_upper = 0, cut_lower = 0;
        for (const Ent& e : read_entities(dxf)) {
            if (e.type != "LINE") continue;
            const bool copy1 = e.x1 > 1800 && e.x1 < 4300, copy2 = e.x1 > 4300 && e.x1 < 7000;
            const bool upper = -e.y1 > 100 && -e.y1 < 600;
            const bool lower = -e.y1 > 1000 && -e.y1 < 1500;
            seams += copy1 && upper && e.colour == 1;
            cut_upper += copy2 && upper && e.colour == 3;
            cut_lower += copy2 && lower && e.colour == 3;
        }
        EXPECT_GT(seams, 100);
        EXPECT_GT(cut_upper, 100);
        if (std::string(example) == "ss-small")
            EXPECT_EQ(cut_lower, 0);
        else
            EXPECT_GT(cut_lower, 100);
    }
}

}  // namespace

}  // namespace cpw::paneltest
