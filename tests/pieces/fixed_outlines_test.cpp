/*
 * Checks the fixed outline routines against lines written as text, each label giving the two ends
 * as kind.point and then the colour. The first test draws a two-point and a one-point piece with
 * each routine and compares lines, order and colours. The second draws one piece at two origins
 * and compares the coordinates.
 */
#include <algorithm>

#include "piece_fixture.hpp"

namespace cpw::piecetest {

class FixedOutline : public PieceTest {};

using Fixed = void (*)(Model&, int, const Table3<double>&, const Table3<double>&, int, double,
                       double);

TEST_F(FixedOutline, FixedOutlinesDrawTheirLinesInOrder) {
    // One line per segment between points 1 and 2, so a piece of one point has none of these.
    const std::string sides = "9.1-9.2:1 10.1-10.2:1 11.1-11.2:3 12.1-12.2:3";
    const std::string cuts = "11.1-11.2:3 12.1-12.2:3";
    // The end a line starts from is part of its label, so 11 to 9 but 10 to 12 must be kept as
    // drawn.
    auto ties = [](int j) {
        const std::string p = "." + std::to_string(j);
        return "11" + p + "-9" + p + ":3 10" + p + "-12" + p + ":3 10" + p + "-15" + p +
               ":3 9" + p + "-14" + p + ":3";
    };
    auto corners = [](int j) {
        const std::string p = "." + std::to_string(j);
        return "14" + p + "-24" + p + ":3 11" + p + "-24" + p + ":3 15" + p + "-25" + p +
               ":3 12" + p + "-25" + p + ":3";
    };
    // The one-point count is the full list less its side lines: dpanelc lists 24 with 4 sides,
    // which leaves 20.
    const struct {
        const char* name;
        Fixed draw;
        std::string lines;
        std::size_t one_point;  // lines drawn for a piece of one point
    } cases[] = {
        {"dpanelc", dpanelc,
         sides + " 11.2-9.2:3 10.2-12.2:3 11.1-9.1:3 10.1-12.1:3 10.1-15.1:3 10.2-15.2:3"
                 " 9.1-14.1:3 9.2-14.2:3 14.1-15.1:3 14.2-15.2:3 " +
             corners(1) + " " + corners(2) + " 9.1-10.1:1 9.2-10.2:1",
         20},
        {"dpanelc1", dpanelc1,
         sides + " " + ties(2) + " " + cut_closing_labels(2) + " 9.1-10.1:1 9.2-10.2:1", 11},
        {"dpanelc2", dpanelc2, sides + " " + ties(1) + " " + cut_closing_labels(1) + " 9.1-10.1:1",
         10},
        {"dpanelcm2", dpanelcm2, "10.1-10.2:1 12.1-12.2:3 10.1-12.1:3", 1},
        {"dpanelcm3", dpanelcm3, "9.1-9.2:1 11.1-11.2:3 11.1-9.1:3", 1},
        {"dpanelb", dpanelb, cuts + " " + corners(1) + " " + corners(2) + " 14.1-15.1:3 14.2-15.2:3",
         10},
        {"dpanelb1", dpanelb1, cuts + " " + cut_closing_labels(2), 5},
        {"dpanelb2", dpanelb2, cuts + " " + cut_closing_labels(1), 5},
    };
    label_piece(5, 2);
    label_piece(6, 1);
    for (const auto& c : cases) {
        c.draw(m, 5, m.uf, m.vf, 2, 0.0, 0.0);
        // The text is compared whole, so a swapped order, a reversed line or a changed colour
        // fails. labels() has to hand over only what was drawn since the last call, or later cases
        // would include earlier lines.
        EXPECT_EQ(labels(), c.lines) << c.name;
        c.draw(m, 6, m.uf, m.vf, 1, 0.0, 0.0);
        const std::string one = labels();
        // Each label holds one colon, so colons count lines.
        EXPECT_EQ(static_cast<std::size_t>(std::count(one.begin(), one.end(), ':')), c.one_point)
            << c.name;
        // No line may reach for a second point that the piece does not have.
        EXPECT_EQ(one.find(".2"), std::string::npos) << c.name;
    }
}

TEST_F(FixedOutline, FixedOutlinesMoveWithTheirOrigin) {
    label_piece(5, 3);
    dpanelc(m, 5, m.uf, m.vf, 3, 0.0, 0.0);
    const std::vector<Entity> at_zero = take();
    dpanelc(m, 5, m.uf, m.vf, 3, 12.5, -40.0);
    const std::vector<Entity> moved = take();
    // Stops here on a mismatch, since the loop indexes both lists together.
    ASSERT_EQ(moved.size(), at_zero.size());
    for (std::size_t k = 0; k < moved.size(); ++k) {
        EXPECT_TRUE(near(moved[k].x1, at_zero[k].x1 + 12.5)) << k;
        // The origin's second coordinate is subtracted, so -40 moves y up by 40.
        EXPECT_TRUE(near(moved[k].y2, at_zero[k].y2 + 40.0)) << k;
    }
}

}  // namespace cpw::piecetest
