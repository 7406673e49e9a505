// The double-surface example with its H and V ribs run as a user runs it, once as written and
// once with a type-2 row added: both drawings load clean and the 3D drawing holds the rungs of
// every V-rib piece.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"

namespace cpw {
namespace {

TEST(HvrExamples, DoubleSurfaceRunsWithEveryPieceAndCleanDrawings) {
    struct Case {
        bool add_type2;
        int lines3d;
    };
    // Four type-3 rows with both pieces: 4 x 2 x 21 rungs, each mirrored.
    for (const Case c : {Case{false, 336}, Case{true, 336 + 84}}) {
        SCOPED_TRACE(c.add_type2);
        testing::Scratch s;
        testing::copy_example(s, "ds-40");
        if (c.add_type2) {
            std::vector<std::string> lines =
                testing::split_lines(testing::slurp(s.dir() / "canopywrights.txt"));
            bool done = false;
            for (std::size_t k = 0; k + 2 < lines.size() && !done; ++k) {
                if (lines[k].find("12. H, V AND VH RIBS") == std::string::npos) continue;
                ASSERT_EQ(lines[k + 2], "5");
                lines[k + 2] = "6";
                lines.insert(lines.begin() + static_cast<long>(k) + 4,
                             "6  2   8  2  1  1   5.0  12.0  50  90");
                done = true;
            }
            ASSERT_TRUE(done);
            testing::spit(s.dir() / "canopywrights.txt", testing::join_lines(lines));
        }
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf"}) {
            const dxftest::DxfSummary sum = dxftest::audit_dxf((s.dir() / f).string());
            ASSERT_TRUE(sum.loaded) << f << sum.load_error;
            EXPECT_EQ(sum.errors, 0) << f << sum.json;
            if (std::string(f) == "cpw-3d.dxf") {
                EXPECT_EQ(sum.entities.at("LINE"), c.lines3d);
                const std::vector<int> colours =
                    c.add_type2 ? std::vector<int>{1, 3, 4, 5} : std::vector<int>{3, 4};
                EXPECT_EQ(sum.colours, colours);
            }
        }
    }
}

}  // namespace
}  // namespace cpw
