// The lines list and the line labels of a small hand-filled line table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dxf/entity_reader.hpp"
#include "report/report.hpp"

namespace cpw {
namespace {

struct Line {
    int plan, lev, ord, nlev, row, rib, type;
    double llen, llene;
};

class LinesList : public dxftest::EntityTest {
  protected:
    void SetUp() override {
        EntityTest::SetUp();
        m.lines.open(dir.file("lines.txt"));
        m.xkf = 1.0;
        m.typm3(9) = 2.5;
        m.nplans = 2;
        m.ntypes = 2;
        m.ltnum(1) = 1;
        m.ltnum(2) = 2;
        m.ltlabel[1] = "Riser webbing long";
        m.ltlabel[2] = "PPSL 120";
        m.ltmat[1] = "Polyester";
        m.ltmat[2] = "Dyneema";
        m.lta(1) = 20.0;
        m.lta(2) = 1.2;
        m.ltlooplen(2) = 10.0;
        m.ltlen(1) = 0.5;     // under 1 cm: not among the lengths by type
        m.ltlen(2) = 1234.5;
        m.totlen = 123.456f;
        m.totlenl = 130.0f;
    }

    void table(const std::vector<Line>& lines, int nlmain) {
        int i = 0;
        for (const Line& l : lines) {
            ++i;
            m.corda(i, cplan) = l.plan;
            m.corda(i, clev) = l.lev;
            m.corda(i, cord) = l.ord;
            m.corda(i, cnlev) = l.nlev;
            m.corda(i, crow) = l.row;
            m.corda(i, crib) = l.rib;
            m.corda(i, ctyplev + l.lev) = l.type;
            m.llen(i) = l.llen;
            m.llene(i) = l.llene;
        }
        m.nlmain = nlmain;
        m.nltot = i;
    }

    std::vector<std::string> listed() {
        m.lines.close();
        return dxftest::read_records(dir.file("lines.txt"));
    }
};

// Two plans: a three-level cascade in plan A, a two-level one in plan B whose top line is
// anchored at row F, then two brake lines.
const std::vector<Line> two_plans = {
    {1, 1, 1, 3, 1, 2, 1, 600.0, 612.34},
    {1, 2, 1, 3, 1, 2, 2, 300.0, 301.5},
    {1, 3, 1, 3, 2, 12, 2, 150.0, 151.25},
    {2, 1, 1, 2, 3, 5, 1, 610.0, 620.0},
    {2, 2, 7, 2, 6, 3, 2, 400.0, 404.0},
    {3, 1, 1, 2, 4, 8, 2, 250.0, 251.0},
    {3, 2, 2, 2, 6, 15, 2, 90.0, 91.0},
};

TEST_F(LinesList, RecordsHeadingsAndTotals) {
    table(two_plans, 5);
    lines_list(m);
    const std::vector<std::string> want = {
        " Canopywrights",
        " List of lines, human readable format",
        " Ready also to import in .ods or .xls formats",
        "",
        " Line number - Label - Lenght (cm) - Type",
        "",
        "",
        " Plan A",
        "",
        "  1   1A1    612.3 cm  -  type  1 Riser webbing l  20.00 mm",
        "  2   2A1    301.5 cm  -  type  2 PPSL 120          1.20 mm",
        "  3   3B12   151.2 cm  -  type  2 PPSL 120          1.20 mm",
        "",
        " Plan B",
        "",
        "  4   1B1    620.0 cm  -  type  1 Riser webbing l  20.00 mm",
        "  5   2F3    400.0 cm  -  type  2 PPSL 120          1.20 mm",
        "",
        " Brake lines",
        "",
        "  6   1F1    251.0 cm  -  type  2 PPSL 120          1.20 mm",
        "  7   2F15    90.0 cm  -  type  2 PPSL 120          1.20 mm",
        "",
        "Total line lengths (without loops) =    123.46 m",
        "Total line lengths (with loops) =    130.00 m",
        " (loops lengths according section 34 or internal predefined values)",
        "",
        " Minimal lengths by types, including loops:",
        "Type   2   24.69 m PPSL 120        Dyneema           1.20 mm loop  10.00 cm",
    };
    EXPECT_EQ(listed(), want);
    // Row-F lines keep their geometric length from here on; the others their corrected one.
    EXPECT_EQ(m.llene(5), 400.0);
    EXPECT_EQ(m.llene(7), 90.0);
    EXPECT_EQ(m.llene(6), 251.0);
    EXPECT_EQ(m.llene(4), 620.0);
    EXPECT_EQ(m.plan_first(2), 4);
    EXPECT_EQ(m.plan_first(3), 6);   // the brake plan starts there, with no plan heading
    EXPECT_EQ(m.plan_first(4), 0);
}

TEST_F(LinesList, LabelsByLevelRowAndPlan) {
    struct Case {
        Line line;
        int nlmain;
        const char* label;
    };
    const Case cases[] = {
        {{2, 2, 7, 4, 1, 9, 2, 0, 0}, 9, "2B7 "},    // lower line of a four-level cascade
        {{1, 4, 5, 4, 3, 3, 2, 0, 0}, 9, "4C3 "},    // top line names its rib
        {{1, 3, 5, 4, 3, 3, 2, 0, 0}, 9, "3C5 "},    // level 3 keeps the row
        {{3, 1, 1, 2, 2, 3, 2, 0, 0}, 9, "1C1 "},    // two-level cascade: plan letter at level 1
        {{3, 1, 12, 1, 2, 3, 2, 0, 0}, 9, "1B3 "},   // one-level path: top line, row letter
        {{1, 2, 11, 3, 2, 4, 2, 0, 0}, 0, "2F11"},   // brake line: F whatever the row
        {{1, 3, 1, 3, 2, 100, 2, 0, 0}, 9, "3B**"},  // rib 100 does not fit
    };
    for (const Case& c : cases) {
        table({c.line}, c.nlmain);
        EXPECT_EQ(line_label(m, 1, '?'), c.label) << c.label;
    }
    // A row outside A..F keeps the letter it is given.
    table({{1, 3, 1, 3, 9, 4, 2, 0, 0}}, 1);
    EXPECT_EQ(line_label(m, 1, 'D'), "3D4 ");
}

TEST_F(LinesList, LabelsDrawnAlongTheirLines) {
    table(two_plans, 5);
    m.xnod1(1, 1, 1) = 10.0;
    m.xnod2(1, 1, 1) = 20.0;
    m.znod1(1, 1, 1) = 100.0;
    m.znod2(1, 1, 1) = 50.0;
    m.xnod1(3, 1, 1) = 30.0;
    m.xnod2(3, 1, 1) = 50.0;
    m.znod1(3, 1, 1) = 200.0;
    m.znod2(3, 1, 1) = 301.0;
    lines_list(m);
    std::vector<dxftest::Entity> texts;
    for (const dxftest::Entity& e : parsed())
        if (e.name == "TEXT") texts.push_back(e);
    ASSERT_EQ(texts.size(), 7u);
    // At 70 % of a main line in its plan's cascade drawing; at mid-length of a brake line.
    EXPECT_EQ(texts[0].field(1), "1A1" + std::string(47, ' '));
    EXPECT_NEAR(texts[0].num(10), 1117.0, 1e-9);
    EXPECT_NEAR(texts[0].num(20), -1865.0, 1e-9);
    EXPECT_NEAR(texts[0].num(40), 2.5, 1e-9);
    EXPECT_EQ(texts[0].colour(), 7);
    EXPECT_EQ(texts[5].field(1).substr(0, 4), "1F1 ");
    EXPECT_NEAR(texts[5].num(10), 1100 + 2 * 1260 + 40.0, 1e-9);
    EXPECT_NEAR(texts[5].num(20), -(2690.95 + 250.5), 1e-2);
}

}  // namespace
}  // namespace cpw
