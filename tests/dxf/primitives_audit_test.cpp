#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "entity_reader.hpp"

namespace cpw::dxftest {

using PrimitivesAudit = EntityTest;

// Every routine once, degenerate cases included, in one drawing that a real reader loads and
// audits clean.
TEST_F(PrimitivesAudit, DrawingOfEveryPrimitiveAuditsClean) {
    m.typm4(1) = 2;  // dots as circles
    m.typm5(1) = 2.0;
    m.typm2(8) = 0.5;
    m.typm3(8) = 10.0;
    m.typm6(8) = 5.0;
    romano(m, 17, 0.0, 0.0, 0.3, 1.0, 7);                                 // 9 dots
    romanop(m, 0, 1, 0.0, 0.0, 0.0, 0.0, 0.0, 10.0, 10.0, 1.0);          // 2 x 1, equal ends
    m.uf(2, 1, kind_seam1) = 0.0;
    m.uf(2, 1, kind_seam2) = 0.004;
    m.vf(2, 1, kind_seam2) = 12.0;
    double s = 0.0;
    romanoparc(m, 2, 1, 1, m.uf, m.vf, s, -1, 50.0, 50.0, 0.0, 1.0);    // 2 x 3, near vertical
    mtriangle(m, 5.0, 5.0, 2.0, 0.5, 30);                                 // 3 lines
    segment101(m, 0.0, 0.0, 9.0, 9.0, 150);                               // 2 lines, wide colour
    ellipse(m, 20.0, 20.0, 4.0, 2.0, 0.2, 1);                             // 39 lines
    double f = 9.0;
    arcfle(m, 30.0, 0.0, 40.0, 0.0, f, -1, 6);                            // 40 lines, deep arc
    std::array<double, 10> x = {0, 60, 70, 70, 60, 0, 0, 0, 0, 0};
    std::array<double, 10> y = {0, 0, 0, 8, 8, 0, 0, 0, 0, 0};
    elliquad(m, x, y, 80.0, 80.0);                                        // 50 lines
    EXPECT_EQ(m.dxf2d.dropped, 0);

    const DxfSummary a = audited(m.dxf2d);
    ASSERT_TRUE(a.loaded) << a.load_error;
    EXPECT_EQ(a.errors, 0) << a.json;
    EXPECT_EQ(a.entities.at("CIRCLE"), 9 + 2 + 6);
    EXPECT_EQ(a.entities.at("LINE"), 3 + 2 + 39 + 40 + 50);
    const std::vector<std::string> layers = {"default", "mcircles", "segment101", "triangles"};
    EXPECT_EQ(a.layers, layers);
    const std::vector<int> colours = {1, 3, 6, 7, 30, 150};
    EXPECT_EQ(a.colours, colours);
}

}  // namespace cpw::dxftest
