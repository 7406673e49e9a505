// The texts of the 2D drawing's sheets and its trailer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dxf/entity_reader.hpp"
#include "report/report.hpp"

namespace cpw {
namespace {

using dxftest::Entity;

// Gives a small model known values, lets sheet_notes draw it, and reads the TEXT entities back in
// the order written to check content, place, height and colour. Several tests find a sheet's title
// and step on from it by index, so they pin the order of writing as well as the words. Sheet
// origins come from X and Y, on a grid of four rows by eight columns. Expected content is padded
// to 50 characters here; a longer string would wrap the unsigned subtraction and throw.
std::string field50(const std::string& s) { return s + std::string(50 - s.size(), ' '); }

class Sheets : public dxftest::EntityTest {
  protected:
    void SetUp() override {
        EntityTest::SetUp();
        // A scale other than 1 tells offsets that are multiplied by xkf from those added unscaled.
        m.xkf = 0.5;
        m.brand = "Halcyon";
        m.model = "Kestrel 22";
        m.version = "2.04";
        m.nribs = 3;
        // The three heights differ so that a text's height shows which setting it took: 5 for rod
        // bloc headings, 3 for their rows, 2.5 for the line lists.
        m.text_h1 = 5.0;
        m.text_h2 = 3.0;
        m.typm3(9) = 2.5;
    }

    // The TEXT entities written, in order.
    std::vector<Entity> texts() {
        std::vector<Entity> out;
        for (const Entity& e : parsed())
            if (e.name == "TEXT") out.push_back(e);
        return out;
    }

    // The first text whose content starts with `start`.
    static const Entity* find(const std::vector<Entity>& t, const std::string& start) {
        // The result points into the caller's vector, so index 1 from it is the text written next.
        // It is good only while that vector lives, and null when nothing matches.
        for (const Entity& e : t)
            if (e.field(1).compare(0, start.size(), start) == 0) return &e;
        return nullptr;
    }

    // Left edge of sheet column j, counted from 1: at scale 0.5 columns are 630 apart, so column 7
    // starts at 3780.
    double X(int j) { return 1260 * m.xkf * (j - 1); }
    // Sheet row i measured downwards from 400 at this scale; the drawing's y grows upwards, so the
    // tests negate it.
    double Y(int i) { return 800 * m.xkf + static_cast<double>(890.95f) * m.xkf * (i - 1); }
};

TEST_F(Sheets, TitlesAtTheSheetOriginsThenTheTrailer) {
    sheet_notes(m);
    const std::vector<Entity> t = texts();
    ASSERT_GE(t.size(), 3u);
    // The wing's identity above the grid.
    EXPECT_EQ(t[0].field(1), field50("Halcyon"));
    EXPECT_EQ(t[1].field(1), field50("Kestrel 22"));
    EXPECT_EQ(t[2].field(1), field50("2.04"));
    EXPECT_EQ(t[0].colour(), 3);
    EXPECT_EQ(t[1].colour(), 1);
    EXPECT_NEAR(t[1].num(10), 300.0, 1e-9);
    EXPECT_NEAR(t[1].num(20), 50.0, 1e-9);
    EXPECT_NEAR(t[1].num(40), 50.0, 1e-9);

    std::vector<const Entity*> titles;
    for (const Entity& e : t)
        if (e.num(40) == 12.0) titles.push_back(&e);
    // Titles are told from other texts by their height of 12 alone, so a note given that height
    // would be counted here too.
    ASSERT_EQ(titles.size(), 32u);
    // The first string is the title's index in writing order, row by row: sheet 2-7 is 8 * (2 - 1)
    // + 7 - 1 = 14.
    const char* some[][3] = {{"0", "1-1 PLANFORM AND VAULT", ""},
                             {"6", "1-7 NYLON RODS POCKETS, NOSE MYLARS", ""},
                             {"14", "2-7", ""},
                             {"17", "3-2 LINES A", ""},
                             {"21", "3-6 V-rib Type-6", ""},
                             {"27", "4-4", ""},
                             {"31", "4-8", ""}};
    for (const auto& s : some) EXPECT_EQ(titles[std::stoul(s[0])]->field(1), field50(s[1]));
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 8; ++j) {
            const Entity& e = *titles[static_cast<std::size_t>(8 * (i - 1) + j - 1)];
            EXPECT_NEAR(e.num(10), X(j), 0.006) << i << "-" << j;
            EXPECT_NEAR(e.num(20), -Y(i), 0.006) << i << "-" << j;
            EXPECT_EQ(e.colour(), 7);
        }
    // Sheet 4-8's title is the last text, and the drawing is closed and reads clean.
    EXPECT_EQ(&t.back(), titles.back());
    // A DXF file is pairs of group code and value, so the end mark is checked together with its
    // code 0.
    const std::vector<std::string> r = records();
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[r.size() - 2], "0");
    EXPECT_EQ(r.back(), "EOF");
    // The audit opens the file by its path, so buffered output has to reach the disk first.
    m.dxf2d.file.close();
    const dxftest::DxfSummary a = dxftest::audit_dxf(m.dxf2d.file.path());
    EXPECT_TRUE(a.loaded) << a.load_error;
    EXPECT_EQ(a.errors, 0) << a.json;
}

// Three ribs a half wing give 2 * 3 - 1 = 5 cells, or 4 when the central one is left out. The
// cases place the cut-off between 0.009 and 0.02.
TEST_F(Sheets, PlanformDataLeavesOutACentralCellOfNoWidth) {
    struct Case {
        double xflat1;
        const char* cells;
    };
    for (const Case c : {Case{0.0, "  4"}, Case{0.009, "  4"}, Case{0.02, "  5"}}) {
        fresh();
        m.rib(1, xflat) = c.xflat1;
        m.flat_area = 21.456;
        m.flat_span = 10.5;
        m.flat_ar = 5.138;
        sheet_notes(m);
        const std::vector<Entity> t = texts();
        // The title of sheet 1-1, then its data in pairs of caption and value.
        std::size_t k = 3;
        ASSERT_EQ(t[k].field(1), field50("1-1 PLANFORM AND VAULT"));
        const char* want[] = {"Halcyon", "Kestrel 22", "Flat area (m2) :", "21.46",
                              "Flat span (m) :", "10.50", "Flat aspect ratio :", " 5.14",
                              "Cells number :", c.cells};
        for (int n = 0; n < 10; ++n) {
            const Entity& e = t[k + 1 + static_cast<std::size_t>(n)];
            EXPECT_EQ(e.field(1), field50(want[n])) << c.xflat1;
            EXPECT_NEAR(e.num(10), n == 1 ? 190.0 : n % 2 ? 170.0 : 0.0, 1e-9);
            // Integer division puts a caption and its value on one row: n = 8 and 9 both give row
            // 4, at -(500 + 80) * 0.5 = -290.
            EXPECT_NEAR(e.num(20), -(500 + 20 * (n / 2)) * 0.5, 1e-9);
            EXPECT_NEAR(e.num(40), 10.0, 1e-9);
        }
    }
}

TEST_F(Sheets, PlanListsEndWhereTheNextPlanStarts) {
    m.nplans = 2;
    m.nlmain = 5;
    m.nltot = 7;
    m.plan_first(2) = 4;
    m.plan_first(3) = 6;   // the brake plan, as the lines list records it
    // Entry 0 is filler because lines count from 1. Each label fills the four characters of its A4
    // field.
    const char* labels[] = {"", "1A1 ", "2A1 ", "3B12", "1B1 ", "2F3 ", "1F1 ", "2F15"};
    for (int i = 1; i <= 7; ++i) {
        m.llabel[i] = labels[i];
        m.llene(i) = 100.0 + i;
    }
    sheet_notes(m);
    EXPECT_EQ(m.plan_first(3), 6);   // the last plan ends at the last main line
    const std::vector<Entity> t = texts();
    // Each list under its sheet's title: heading, then one line each 18 lower.
    struct Sheet {
        std::string title;
        int j, i, first, last;
    };
    for (const Sheet& s : {Sheet{"3-2 LINES A", 2, 3, 1, 3}, Sheet{"3-3 LINES B", 3, 3, 4, 5},
                           Sheet{"4-5 BRAKES", 5, 4, 6, 7}}) {
        std::size_t k = 0;
        while (k < t.size() && t[k].field(1) != field50(s.title)) ++k;
        ASSERT_LT(k + 1, t.size()) << s.title;
        EXPECT_EQ(t[k + 1].field(1), field50("Line - Label - Length"));
        EXPECT_NEAR(t[k + 1].num(20), -(Y(s.i) - 718 * 0.5), 0.006);
        for (int n = s.first; n <= s.last; ++n) {
            const Entity& e = t[k + 2 + static_cast<std::size_t>(n - s.first)];
            const std::string want =
                format("(I3,3x,A4,3x,F5.1)", {n, std::string_view(labels[n]), 100.0 + n});
            EXPECT_EQ(e.field(1), field50(want));
            EXPECT_NEAR(e.num(10), X(s.j) - 250, 0.006);
            EXPECT_NEAR(e.num(20), -(Y(s.i) + (18.0 * (n - s.first + 1) - 700) * 0.5), 0.006);
            EXPECT_NEAR(e.num(40), 2.5, 1e-9);
        }
        // The next text is the next sheet's title.
        EXPECT_NEAR(t[k + 3 + static_cast<std::size_t>(s.last - s.first)].num(40), 12.0, 1e-9);
    }
    // Sheets 3-4 and 3-5 only have their titles.
    EXPECT_EQ(find(t, "3-5 LINES D")[1].field(1), field50("3-6 V-rib Type-6"));
    EXPECT_EQ(find(t, "3-4 LINES C")[1].field(1), field50("3-5 LINES D"));
}

TEST_F(Sheets, RodListOnlyWithRods) {
    m.jonc_type = 0;
    sheet_notes(m);
    // The temporary list lives until this comparison ends, so the pointer into it is still good
    // here.
    EXPECT_EQ(find(texts(), "1-7 ")[1].field(1), field50("1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS"));

    fresh();
    m.jonc_type = 1;
    m.nblocs = 2;
    m.bloc_ngr(1) = 1;
    m.jgr_rib1(1, 1) = 2;
    m.jgr_rib2(1, 1) = 3;
    m.joncf(2, 1, 1, 6) = 12.34;
    // 100000.0 needs eight characters and the field has seven, so asterisks are printed in place
    // of the number.
    m.joncf(3, 1, 1, 6) = 100000.0;   // too wide for its field
    m.bloc_ngr(2) = 1;
    m.jgr_rib1(2, 1) = 1;
    m.jgr_rib2(2, 1) = 1;
    m.joncf(1, 2, 1, 6) = 7.0;
    sheet_notes(m);
    const std::vector<Entity> t = texts();
    const Entity* e = find(t, "1-7 ");
    ASSERT_NE(e, nullptr);
    // Offsets run on over blocs; each bloc lies a further 40 lower, unscaled.
    const struct {
        const char* text;
        // Only k is scaled. The second bloc's heading keeps the 45 of the row above it, so yb
        // alone moves it, from -327.5 to -287.5 relative to the sheet's origin.
        double k, yb, h;
    } want[] = {
        {"List of nylon rods (bloc  1)", 0, 0, 5.0}, {"Group  1", 15, 0, 3.0},
        {"Jonc   2     12.3", 30, 0, 3.0},           {"Jonc   3  *******", 45, 0, 3.0},
        {"List of nylon rods (bloc  2)", 45, 40, 5.0}, {"Group  1", 60, 40, 3.0},
        {"Jonc   1      7.0", 75, 40, 3.0},
    };
    for (std::size_t n = 0; n < 7; ++n) {
        EXPECT_EQ(e[1 + n].field(1), field50(want[n].text));
        EXPECT_NEAR(e[1 + n].num(10), X(7) + 200, 0.006);
        EXPECT_NEAR(e[1 + n].num(20), -(Y(1) + want[n].yb + (want[n].k - 700) * 0.5), 0.006);
        EXPECT_NEAR(e[1 + n].num(40), want[n].h, 1e-9);
    }
    // The next sheet's title straight after the seven texts proves that no further row was
    // written.
    EXPECT_EQ(e[8].field(1), field50("1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS"));
}

// The widths are held in different units: 12.5 and 3.0 print unchanged, while 0.8 is multiplied by
// ten to print as 8.00.
TEST_F(Sheets, GeneralNotesShowAllowancesInMmAndTheNumeralCode) {
    m.sewex_lat = 12.5;
    m.sewvrib = 0.8;   // cm, as the section-12 loop keeps it
    m.typm6(1) = 3.0;
    m.dmarks = 2.5;
    sheet_notes(m);
    const std::vector<Entity> t = texts();
    const char* want[] = {
        "Lateral width in extrados (mm):  12.50",
        "Lateral width in V-ribs (mm):   8.00",
        "General offset lateral points (mm):  3.00",
        "Distance between equidistant points (cm):   2.50",
        "\"ROMAN\" NUMBERS CODIFICATION",
        "     one side Units cm",
    };
    for (const char* w : want) EXPECT_NE(find(t, w), nullptr) << w;
    const Entity* h = find(t, "PLANS GENERAL NOTES");
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->num(10), X(7) - 250, 0.006);
    EXPECT_NEAR(h->num(20), -(Y(4) - 350), 0.006);
    // One code entry per rib of the half wing, and no more.
    EXPECT_NE(find(t, "Number   3 = "), nullptr);
    EXPECT_EQ(find(t, "Number   4 = "), nullptr);
    const Entity* n3 = find(t, "Number   3 = ");
    EXPECT_NEAR(n3->num(20), -(Y(4) + (75 - 700) * 0.5), 0.006);
}

}  // namespace
}  // namespace cpw
