/*
 * Feeds complete design texts to the section readers and checks what they leave in the model, down
 * to exact numbers and console lines. Each test starts from a new eight-rib model, since a read
 * changes it, and replaces just the section blocks it is about; the remaining blocks stay valid,
 * so the reader can get through to section 37. One read call then fills the model, and the
 * expectations compare its fields with values worked out by hand from the text and the fixture's
 * geometry. Tests that need a second case build a second model rather than read twice into one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design_fixture.hpp"
#include "records/errors.hpp"
#include "progress.hpp"

namespace cpw {
namespace {

using design_fixture::model;
using design_fixture::read;
using design_fixture::text;

// Splits at each newline and drops it. Blank lines in the middle are kept as empty strings, so an
// unexpected blank console line makes a comparison fail: "a\n\nb\n" gives "a", "", "b".
std::vector<std::string> lines_of(const std::string& s) {
    std::vector<std::string> out;
    size_t a = 0;
    // b is assigned in the condition, before the body uses it; a then moves to the character after
    // the newline.
    for (size_t b; (b = s.find('\n', a)) != std::string::npos; a = b + 1) out.push_back(s.substr(a, b - a));
    // Holds just for text without a final newline. When the text ends in one, a equals s.size()
    // and no empty last entry is added.
    if (a < s.size()) out.push_back(s.substr(a));
    return out;
}

// 1-based line of the first line holding `what`.
int line_of(const std::string& file, const std::string& what) {
    // `what` must occur in the file: the position found is used as an iterator offset below, and
    // npos would be no valid one.
    const size_t at = file.find(what);
    // Counts the newlines before the match and adds 1, so a match on the first line gives 1.
    return 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(at), '\n'));
}

// The whole console output is compared, so a missing, swapped or additional line, such as a
// warning on valid input, fails the test.
TEST(DesignSections, ValidFileGivesEveryProgressMessageInOrder) {
    auto m = model();
    const std::string out = read(*m, text());
    // Sections 1 to 4 are read before this phase; the closing line comes after it.
    const std::vector<std::string> expected(testing::progress.begin() + 4,
                                            testing::progress.end() - 1);
    // Four entries are dropped at the front of the shared list and one at its end, which leaves
    // those of sections 5 to 37.
    EXPECT_EQ(lines_of(out), expected);
    EXPECT_TRUE(m->design.at_end());
}

// With wscale 2 a scaled value differs from the one in the text, so each expectation also shows
// whether the reader multiplies. Brake values are scaled as well: the length 120 becomes 240 and
// the last deformation 40 becomes 80.
TEST(DesignSections, Sections5To8StoreTheirValuesAndScaleOnlyTheLineHeight) {
    auto m = model(2.0);
    read(*m, text());
    // Indices are row, then column, both from 1: row 3 of the block is "40 1.5 40 1.0", and its
    // first value is 40.
    EXPECT_EQ(m->skin_tension(3, 1), 40.0);
    EXPECT_EQ(m->skin_tension(6, 4), 0.2);
    EXPECT_EQ(m->skin_param, 0.013);
    // The same parameter is also held rounded to single precision. 0.013f and 0.013 are different
    // numbers once widened to double, so the two fields can't stand in for each other.
    EXPECT_EQ(m->skin_param4, 0.013f);
    EXPECT_EQ(m->ndif, 1000);
    EXPECT_EQ(m->sewin_te, 21.0);
    EXPECT_EQ(m->sewrib, 8.0);
    EXPECT_EQ(m->sewvrib, 12.0);
    EXPECT_EQ(m->dinset, 0.3);
    EXPECT_EQ(m->finesse, 9.0);
    EXPECT_EQ(m->calage_pct, 31.0);
    EXPECT_EQ(m->riser_length, 45.5);       // not scaled
    EXPECT_EQ(m->line_height, 1500.0);      // 750 times wscale 2
    EXPECT_EQ(m->karab_dist, 42.0);         // not scaled
    EXPECT_EQ(m->brake_length, 240.0);
    EXPECT_EQ(m->brake_y(5), 80.0);
    EXPECT_EQ(m->brake_x(5), 100.0);        // % of the half span, not scaled
    EXPECT_EQ(m->ram_h2(4), 70.0);
}

// A path row is the level count, pairs of numbers, then the anchor row and the rib. In "2 1 1 2 3
// 0 0 0 0 1 8" the pairs are (1,1), (2,3) and two unused (0,0), followed by row 1 and rib 8.
TEST(DesignSections, ClassicPathsCarryFourPairsAndTheLevelAsLineType) {
    auto m = model();
    const std::string file = text({{9, "9. LINES\nt\nt\n2\n1\n"
                       "4\n"
                       "2 1 1 2 3 0 0 0 0 1 8\n"
                       "5 1 1 2 1 3 1 4 2 5 7 3 5\n"
                       "4 1 1 2 1 3 2 4 1 2 4 trailing words\n"
                       "1 1 2 0 0 0 0 0 0 6 1\n"}});
    read(*m, file);
    EXPECT_EQ(m->linesext, 0);
    EXPECT_EQ(m->lines_mode, 2.0);
    EXPECT_EQ(m->npaths(1), 4);
    EXPECT_EQ(m->mc(1, 1, mnlev), 2);
    // Pairs are stored two columns apart, so mord + 2 belongs to the second pair (2,3) and mord +
    // 8 below to the fifth.
    EXPECT_EQ(m->mc(1, 1, mord + 2), 3);
    EXPECT_EQ(m->mc(1, 1, mrib), 8);
    // Types have one column per level. Without types in the file, level 2 gets type 2, and the
    // columns past the path's last level stay 0.
    EXPECT_EQ(m->mc(1, 1, mtype + 1), 2);
    EXPECT_EQ(m->mc(1, 1, mtype + 2), 0);
    // A 5-level row of the classic layout takes its fifth pair from columns 10 and 11.
    EXPECT_EQ(m->mc(1, 2, mlev + 8), 5);
    EXPECT_EQ(m->mc(1, 2, mord + 8), 7);
    EXPECT_EQ(m->mc(1, 2, mrow), 3);
    EXPECT_EQ(m->mc(1, 2, mrib), 5);
    EXPECT_EQ(m->mc(1, 2, mtype + 4), 5);
    EXPECT_EQ(m->mc(1, 3, mrib), 4);
    EXPECT_EQ(m->mc(1, 4, mrow), 6);
    // The row's line number in the whole file is stored with the path. The trailing words don't
    // disturb the reading and make the row easy to find in the text.
    EXPECT_EQ(m->mc_line(1, 3), line_of(file, "4 1 1 2 1 3 2 4 1 2 4 trailing"));
}

// The section's first value is 0 here, against 2 in the classic test. The numbers after the word
// are taken as types in level order, so the two-level row with "types 1 5" gets type 5 on its
// second level, where the classic layout would give 2.
TEST(DesignSections, ExtendedPathsGiveTheirLineTypes) {
    auto m = model();
    read(*m, text({{9, "9. LINES\nt\nt\n0\n1\n"
                       "3\n"
                       "4 1 1 2 1 3 1 4 1 1 3 types 1 2 3 4\n"
                       "2 1 1 2 2 0 0 0 0 2 5 types 1 5\n"
                       "3 1 1 2 3 3 3 0 0 3 6 types 1 2 6\n"}}));
    EXPECT_EQ(m->linesext, 1);
    EXPECT_EQ(m->mc(1, 1, mtype + 3), 4);
    EXPECT_EQ(m->mc(1, 2, mtype), 1);
    EXPECT_EQ(m->mc(1, 2, mtype + 1), 5);
    EXPECT_EQ(m->mc(1, 2, mtype + 2), 0);
    EXPECT_EQ(m->mc(1, 3, mtype + 2), 6);
    EXPECT_EQ(m->mc(1, 3, mrib), 6);
}

// Brakes are stored as one more plan after those of section 9: the default block has two plans, so
// the brake paths are found under plan 3.
TEST(DesignSections, BrakeRowsSplitTheirAttachmentRib) {
    auto m = model();
    read(*m, text());
    EXPECT_EQ(m->ibplan, 3);
    EXPECT_EQ(m->npaths(3), 2);
    EXPECT_EQ(m->brakesext, 0);
    // The attachment may lie between two ribs. 7.25 is kept whole and also split into rib 7 and
    // fraction 0.25, and the path's rib column holds the whole part.
    EXPECT_EQ(m->brake_pos(1), 7.25);
    EXPECT_EQ(m->brake_int(1), 7.0);
    EXPECT_EQ(m->brake_frac(1), 0.25);
    EXPECT_EQ(m->mc(3, 1, mrib), 7);
    EXPECT_EQ(m->mc(3, 2, mrib), 8);
    EXPECT_EQ(m->mc(3, 1, mrow), 6);
    EXPECT_EQ(m->mc(3, 1, mtype + 2), 3);

    // The second model has types on its brake row, so levels 1 and 2 get types 6 and 3 instead of
    // their own numbers. Position 4.5 gives rib 4.
    auto e = model();
    read(*e, text({{10, "10. BRAKES\nt\nt\n120\n1\n"
                        "2 1 1 2 1 0 0 0 0 6 4.5 types 6 3\n"
                        "t\n0 25 50 75 100\n5 10 20 30 40\n"}}));
    EXPECT_EQ(e->brakesext, 1);
    EXPECT_EQ(e->mc(3, 1, mtype), 6);
    EXPECT_EQ(e->mc(3, 1, mtype + 1), 3);
    EXPECT_EQ(e->mc(3, 1, mrib), 4);
}

// Rows of 10 and 12 values mixed: the second pass steps back to the first row and reads the
// type-6 row whole, and the rows after it stay in step.
TEST(DesignSections, Section12ReadsTypeSixRowsWholeOnTheSecondPass) {
    // wscale 2 separates the columns that are scaled from those kept as read; the spacing 100 in
    // the section's second line stays 100.
    auto m = model(2.0);
    read(*m, text({{12, "12. H V VH RIBS\nt\nt\n5\n100 50\n"
                        "1 1 3 2 4 2 5 0 0 0 extra values 9 9\n"
                        "2 6 3 50 50 4 5 6 30 50 3 4\n"
                        "3 2 5 2 1 1 8 10 0 45\n"
                        "4 5 4 1 1 1 20 25 30 2\n"
                        "5 5 4 4 1 1 20 25 30 2\n"}}));
    EXPECT_EQ(m->nhvr, 5);
    EXPECT_EQ(m->hvr_dx, 100.0);
    // type 1: half width follows wscale; the second rib and anchor as read
    EXPECT_EQ(m->hvr(1, hvtype), 1.0);
    // The half width 5 becomes 10, while the 4 in hvp5 is an index and must not be multiplied.
    EXPECT_EQ(m->hvr(1, hvp7), 10.0);
    EXPECT_EQ(m->hvr(1, hvp5), 4.0);
    // type 6: twelve values, the widths scaled
    EXPECT_EQ(m->hvr(2, hvp6), 8.0);
    EXPECT_EQ(m->hvr(2, hvp7), 10.0);
    // hvp8 stays 6 although it lies among scaled columns: 4 and 5 before it become 8 and 10, and 3
    // and 4 at the row's end become 6 and 8.
    EXPECT_EQ(m->hvr(2, hvp8), 6.0);
    EXPECT_EQ(m->hvr(2, hvp11), 6.0);
    EXPECT_EQ(m->hvr(2, hvp12), 8.0);
    // type 2 after it, in step
    EXPECT_EQ(m->hvr(3, hvnum), 3.0);
    // Columns 7 and 8 go from 8 and 10 to 16 and 20, but column 10 keeps its 45. Had the type-6
    // row been read as ten values, this row would start with that row's leftovers.
    EXPECT_EQ(m->hvr(3, hvp7), 16.0);
    EXPECT_EQ(m->hvr(3, hvp8), 20.0);
    EXPECT_EQ(m->hvr(3, hvp10), 45.0);
    // type 5 scales its tab width only
    EXPECT_EQ(m->hvr(4, hvp7), 20.0);
    EXPECT_EQ(m->hvr(4, hvp10), 4.0);
    // The hvw columns hold chord corrections for the percent types; a plain type leaves this one
    // at 0.
    EXPECT_EQ(m->hvr(4, hvw15), 0.0);
}

// Types 11 and 13 to 16 are percent forms of types 1 and 3 to 6: the reader converts the widths to
// centimetres and stores the type less 10. wscale 3 is there to show that converted widths are not
// scaled again, since the chords are already real lengths.
TEST(DesignSections, PercentRowsBecomeWidthsOfTheirRibsChords) {
    // chords: rib 4 170, rib 5 160, rib 6 150, rib 7 140 cm
    auto m = model(3.0);
    read(*m, text({{12, "12. H V VH RIBS\nt\nt\n7\n100 50\n"
                        "1 13 5 2 1 1 4 10 0 0\n"
                        "2 11 5 2 6 2 5 0 0 0\n"
                        "3 14 5 2 1 1 10 20 30 0\n"
                        "4 16 5 40 50 10 20 6 50 50 30 40\n"
                        "5 3 5 2 0 0 10 20 1 0\n"
                        "6 15 5 1 1 1 20 25 30 10\n"
                        "7 15 5 4 1 1 20 25 30 10\n"}}));
    // The conversions multiply and divide by values with no exact binary form, so they get a
    // tolerance; the type numbers are compared exactly.
    const double eps = 1e-12;
    // type 13 on rib 5, column 8 = 10 %: widths in % of each rib's own chord
    EXPECT_EQ(m->hvr(1, hvtype), 3.0);
    // Rib 5 has chord 160, so 4 % is 6.4 and 10 % is 16. The corrections are the neighbours'
    // widths less that 16: 10 % of 170 is 17, giving +1 on rib 4, and 10 % of 150 is 15, giving -1
    // on rib 6.
    EXPECT_NEAR(m->hvr(1, hvp7), 6.4, eps);
    EXPECT_NEAR(m->hvr(1, hvp8), 16.0, eps);
    EXPECT_NEAR(m->hvr(1, hvw15), 1.0, eps);
    EXPECT_NEAR(m->hvr(1, hvw16), -1.0, eps);
    // type 11: the second rib gets the same percentage of its own chord; wscale plays no part
    EXPECT_EQ(m->hvr(2, hvtype), 1.0);
    EXPECT_NEAR(m->hvr(2, hvp7), 8.0, eps);
    // hvw20 holds the difference between the two ribs' widths: 5 % of 150 is 7.5 on rib 6, against
    // 8 on rib 5.
    EXPECT_NEAR(m->hvr(2, hvw20), 7.5 - 8.0, eps);
    // type 14: both side widths from the column-7 percentage, the right one on rib r+2
    EXPECT_EQ(m->hvr(3, hvtype), 4.0);
    EXPECT_NEAR(m->hvr(3, hvp7), 16.0, eps);
    EXPECT_NEAR(m->hvr(3, hvp8), 32.0, eps);
    EXPECT_NEAR(m->hvr(3, hvw15), 17.0 - 16.0, eps);
    EXPECT_NEAR(m->hvr(3, hvw16), 14.0 - 16.0, eps);
    // type 16: widths on the second rib from its chord
    EXPECT_EQ(m->hvr(4, hvtype), 6.0);
    // The first pair of widths uses rib 5: 10 % and 20 % of 160 are 16 and 32. The second pair
    // uses rib 6: 30 % and 40 % of 150 are 45 and 60.
    EXPECT_NEAR(m->hvr(4, hvp6), 16.0, eps);
    EXPECT_NEAR(m->hvr(4, hvp7), 32.0, eps);
    EXPECT_NEAR(m->hvr(4, hvp11), 45.0, eps);
    EXPECT_NEAR(m->hvr(4, hvp12), 60.0, eps);
    // type 3 with hvp9 = 1 and (0, 0): only the foot width is converted, nothing scaled
    EXPECT_NEAR(m->hvr(5, hvp7), 16.0, eps);
    // Kept as the 20 in the text: neither 20 % of the chord, which would be 32, nor three times
    // 20.
    EXPECT_EQ(m->hvr(5, hvp8), 20.0);
    // type 15: the tab width in % of the centre rib's chord
    EXPECT_EQ(m->hvr(6, hvtype), 5.0);
    EXPECT_NEAR(m->hvr(6, hvp10), 16.0, eps);
    EXPECT_EQ(m->hvr(6, hvp7), 20.0);
}

// Four sections that hold lists are filled in one read. Sections 15 and 16 nest marks inside rib
// groups, so a wrong mark count in one group would shift everything read after it.
TEST(DesignSections, ColourMarksRibPointsAndMarkKinds) {
    auto m = model();
    read(*m, text({{15, "15. EXTRADOS COLORS\nt\nt\n2\n3 2\n1 30 0\n2 60 0\n5 0\n"},
                   {16, "16. INTRADOS COLORS\nt\nt\n-2\n1\n4 1\n7 10 20 30 40\n"},
                   {17, "17. POINTS\nt\nt\n2\n10 5\n90 1\n"},
                   {20, "20. MARKS TYPES\nt\nt\n2\nkind1 1 5 1 2 3 1\nkind2 3 4.5 2 1 2 2\n"}}));
    EXPECT_EQ(m->ncol_ext, 2);
    EXPECT_EQ(m->cole_rib(1), 3);
    EXPECT_EQ(m->xpc1e(1, 2), 60.0);
    EXPECT_EQ(m->cole_rib(2), 5);     // a group of no marks is its header line only
    EXPECT_EQ(m->cole_nm(2), 0);
    // The value -2 selects another layout for section 16: a group count follows on its own line,
    // and each mark is a code with four percentages. The fields with a 4 in their names hold these
    // marks.
    EXPECT_EQ(m->ncol_int, -2);
    EXPECT_EQ(m->ncol_int4, 1);
    EXPECT_EQ(m->coli4_rib(1), 4);
    EXPECT_EQ(m->coli4_code(1, 1), 7);
    EXPECT_EQ(m->xpac4i(1, 1), 40.0);
    EXPECT_EQ(m->nextra_pts, 2);
    EXPECT_EQ(m->extra_y(2), 1.0);
    EXPECT_EQ(m->typm1(2), 3);
    EXPECT_EQ(m->typm2(2), 4.5);
    EXPECT_EQ(m->typm6(2), 2.0);
    // Only two kinds are given, so the third entry stays 0.
    EXPECT_EQ(m->typm1(3), 0);
    EXPECT_EQ(m->load_share(4, 4), 15.0);
    EXPECT_EQ(m->elcoef(5, 4), 0.4);
    EXPECT_EQ(m->wload, 90.0);
    // One layer gives two entries because names are indexed from 1. This is an ASSERT so that the
    // test stops before indexing a vector that is too short.
    ASSERT_EQ(m->layer_name.size(), 2u);
    EXPECT_EQ(m->layer_name[1].substr(0, 6), "lines ");
}

// Rod and mylar groups are given as rib ranges and stored per rib as a group number, with 0 for a
// rib in no group. The rod ranges 2 to 5 and 4 to 8 overlap on purpose.
TEST(DesignSections, RodGroupsMylarsAndColours) {
    auto m = model();
    const std::string groups =
        "2\n"
        "1 2 5\n1 2 3 4\n5 6 7 8\n1 1 1 1\n"
        "2 4 8\n1 2 3 4\n5 6 7 8\n2 2 2 2\n";
    read(*m, text({{21, "21. JONCS\nt\nt\n1\n" + groups},
                   {22, "22. MYLARS\nt\nt\n1\n1\n1 3 4\n1 2 3 4 5 6\n"},
                   {24, "24. 2D\nt\nt\n1\na 11\nb 12\nc 13\nd 14\ne 15\nf 16\n"}}));
    EXPECT_EQ(m->rib(1, joncgrp), 0.0);
    EXPECT_EQ(m->rib(2, joncgrp), 1.0);
    EXPECT_EQ(m->rib(3, joncgrp), 1.0);
    EXPECT_EQ(m->rib(4, joncgrp), 2.0);   // the later group wins
    EXPECT_EQ(m->rib(8, joncgrp), 2.0);
    EXPECT_EQ(m->nblocs, 1);
    EXPECT_EQ(m->bloc_ngr(1), 2);
    // Indices are block, group, value: the last row of group 2 in block 1 is "2 2 2 2".
    EXPECT_EQ(m->sjoo(1, 2, 4), 2.0);
    EXPECT_EQ(m->xintraa(1, 1, 1), 5.0);
    EXPECT_EQ(m->rib(2, mylargrp), 0.0);
    EXPECT_EQ(m->rib(3, mylargrp), 1.0);
    EXPECT_EQ(m->rib(4, mylargrp), 1.0);
    EXPECT_EQ(m->rib(5, mylargrp), 0.0);
    EXPECT_EQ(m->mylar_par(1, 6), 6.0);
    EXPECT_EQ(m->color2d(6), 16);
    EXPECT_EQ(m->color2d(7), 12);         // plans past 6 reuse the colours of plans 2 on
    // Section 25 is switched off here, so the 3D colours are the built-in ones although section 24
    // sets its own 2D colours.
    EXPECT_EQ(m->color3d(6), 30);
    EXPECT_EQ(m->colsurf3d(1), 5);

    auto b = model();
    // Layout 2 gives a block count and then a number and type for each block. Block 1 reuses the
    // rows above as type 1; block 2 is type 2, whose group has one row of five values and one of
    // four, where type 1 has three rows of four.
    read(*b, text({{21, "21. JONCS\nt\nt\n2\n2\n1 1\n" + groups + "2 2\n1\n3 1 8\n1 2 3 4 5\n9 9 9 9\n"}}));
    EXPECT_EQ(b->nblocs, 2);
    EXPECT_EQ(b->bloc_type(2), 2);
    EXPECT_EQ(b->x21(2, 1, 5), 5.0);
    EXPECT_EQ(b->sjoo(2, 1, 1), 9.0);
    EXPECT_EQ(b->jgr_rib2(2, 1), 8);
    EXPECT_EQ(b->rib(4, joncgrp), 0.0);   // set while the ribs are drawn
}

// The type decides how many percentages follow on a rib's row: two for 4 and 6, three for -5, and
// none for the others used here. The check on rib 6 shows that the ribs after the longer rows get
// their own values.
TEST(DesignSections, VentTypesReadTheirPercentages) {
    auto m = model();
    read(*m, text({{26, "26. GLUE VENTS\nt\nt\n1\n"
                        "1 4 30 70\n2 -5 20 60 15\n3 1\n4 6 40 50\n5 0\n6 -2\n7 3\n8 1\n"}}));
    EXPECT_EQ(m->rib(1, venttype), 4.0);
    EXPECT_EQ(m->vpar(1, 19), 30.0);
    EXPECT_EQ(m->vpar(1, 20), 30.0);      // rib 1 takes its first percentage twice
    // Row 0 mirrors rib 1, so it has to receive rib 1's vent type too.
    EXPECT_EQ(m->rib(0, venttype), 4.0);
    EXPECT_EQ(m->rib(2, venttype), -5.0);
    EXPECT_EQ(m->vpar(2, 18), 15.0);
    // For type -5 the percentages 20, 60 and 15 don't go into consecutive columns in file order:
    // the third goes to column 18 and the second to column 20.
    EXPECT_EQ(m->vpar(2, 20), 60.0);
    EXPECT_EQ(m->vpar(4, 20), 50.0);
    EXPECT_EQ(m->rib(6, venttype), -2.0);
}

TEST(DesignSections, SpecialWingtipAndCalageVariation) {
    auto m = model();
    read(*m, text({{27, "27. WINGTIP\nt\nt\n1\nle 0\nte 0\n"},
                   {28, "28. CALAGE VARIATION\nt\nt\n1\n4\n0 20 45 70 0 0\n10 3 8 4\n"}}));
    // Both angles 0: the tip takes the edges of the rib before it.
    EXPECT_EQ(m->rib(8, yle), m->rib(7, yle));
    EXPECT_EQ(m->rib(8, chord), m->rib(7, chord));
    EXPECT_EQ(m->calvar_nr, 4);
    EXPECT_EQ(m->calvar_pos(3), 45.0);
    EXPECT_EQ(m->trim_steps, 4);

    auto a = model();
    read(*a, text({{27, "27. WINGTIP\nt\nt\n1\nle 45\nte -45\n"}}));
    // Ribs 7 and 8 are 60 cm apart and the tangent of 45 degrees is 1, so the leading edge moves
    // by +60 and the trailing edge by -60. The chord loses both: 140 - 120 = 20 cm.
    EXPECT_NEAR(a->rib(8, yle), a->rib(7, yle) + 60.0, 1e-9);
    EXPECT_NEAR(a->rib(8, chord), a->rib(7, chord) - 120.0, 1e-9);
}

// A section switched off still leaves a usable shaping state: shaping3d is 1 and one group covers
// ribs 1 to 8, with row 0 included. Code that goes through the groups therefore finds each rib in
// one.
TEST(DesignSections, ShapingOffPutsEveryRibInOneGroupWithoutCuts) {
    auto m = model();
    read(*m, text());
    EXPECT_EQ(m->shaping3d, 1);
    EXPECT_EQ(m->nshape, 1);
    EXPECT_EQ(m->shp_rib2(1), 8);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(m->rib(i, shapegrp), 1.0);
    for (int j = 1; j <= 5; ++j) {
        // The same default print settings are expected in all five rows.
        const int row[5] = {0, 0, 1, 1, 0};
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(m->print3d(j, c), row[c - 1]);
    }
}

// Group 1 has two upper cuts and one lower, group 2 has none. Zero counts have no cut rows after
// them, so the next header follows directly.
TEST(DesignSections, ShapingGroupsWithCuts) {
    const std::string print = "t\nrow1 1 1 8 0\nrow2 0 1 8 0\nrow3 1 1 8 1\nrow4 1 1 8 1\nrow5 1 2 8 1\n";
    auto m = model();
    read(*m, text({{29, "29. 3D SHAPING\nt\nt\n1\n0\ngroups 2\n"
                        "g 1 1 3\nup 2 0\n1 10 20 0.8\n2 20 30 0.7\nlow 1 0\n1 70 80 0.6\n"
                        "g 2 4 7\nup 0 0\nlow 0 0\n" + print}}));
    EXPECT_EQ(m->shaping3d, 1);
    EXPECT_EQ(m->nshape, 2);
    EXPECT_EQ(m->rib(0, shapegrp), 1.0);
    EXPECT_EQ(m->rib(3, shapegrp), 1.0);
    EXPECT_EQ(m->rib(4, shapegrp), 2.0);
    EXPECT_EQ(m->rib(8, shapegrp), 0.0);   // in no group: a rib without cuts
    EXPECT_EQ(m->ishape_up(1), 2);
    // Indices are cut, column, group. The second upper cut of group 1 is "2 20 30 0.7": columns 2
    // and 3 are 20 and 30, and the factor goes to a separate array.
    EXPECT_EQ(m->iupp(2, 2, 1), 20);
    EXPECT_EQ(m->iupp(2, 3, 1), 30);
    EXPECT_EQ(m->shp_dup(2, 1), 0.7);
    EXPECT_EQ(m->ilow(1, 3, 1), 80);
    EXPECT_EQ(m->shp_dlow(1), 0.6);
    EXPECT_EQ(m->print3d(5, 2), 2);
    EXPECT_EQ(m->print3d(3, 4), 1);

    // Layout 2 keeps only the cut number and the factor of each cut row.
    auto d = model();
    read(*d, text({{29, "29. 3D SHAPING\nt\nt\n2\n0\ngroups 1\ng 1 1 8\nup 1 0\n3 10 20 0.8\n"
                        "low 0 0\n" + print}}));
    EXPECT_EQ(d->shaping3d, 1);
    EXPECT_EQ(d->iupp(1, 1, 1), 3);
    EXPECT_EQ(d->iupp(1, 2, 1), 0);
    EXPECT_EQ(d->iupp(1, 3, 1), 0);
    EXPECT_EQ(d->shp_dup(1, 1), 0.8);
}

// Section 31 gives its points per range of ribs, and the reader copies them to each rib: ribs 1 to
// 4 get two points and ribs 5 to 8 get one. Row 0 must follow rib 1.
TEST(DesignSections, ThicknessAndPerRibSkinTension) {
    auto m = model();
    read(*m, text({{30, "30. THICKNESS\nt\nt\n1\n1 1\n2 1\n3 1.1\n4 1\n5 1\n6 1\n7 1\n8 0.9\n"},
                   {31, "31. NEW SKIN TENSION\nt\nt\n1\n2\nt\n0 1 4 2 0\n1 10 1 10 0.5\n"
                        "2 90 0.5 90 0.2\nt\n0 5 8 1 0\n1 50 1 50 1\n"}}));
    EXPECT_EQ(m->rib(3, thickf), 1.1);
    EXPECT_EQ(m->rib(8, thickf), 0.9);
    EXPECT_EQ(m->skinnew_np(0), 2);
    EXPECT_EQ(m->skinnew(0, 2, 4), 0.2);
    EXPECT_EQ(m->skinnew(4, 2, 1), 90.0);
    EXPECT_EQ(m->skinnew_np(5), 1);
    EXPECT_EQ(m->skinnew(8, 1, 3), 50.0);

    auto d = model();
    read(*d, text());
    // With section 30 off, the thickness factor is 1, which leaves the airfoil as it is.
    EXPECT_EQ(d->rib(5, thickf), 1.0);
}

TEST(DesignSections, PartSeparationAndRisersCoverEveryPlan) {
    auto m = model();
    read(*m, text());
    EXPECT_EQ(m->sep_f1, 1.0);
    EXPECT_EQ(m->sep_f6, 1.0);
    // Without its own values in section 33, each possible plan gets the riser length 45.5 of
    // section 8, including plans the design doesn't use.
    for (int p = 1; p <= max_plans; ++p) EXPECT_EQ(m->riser_plan(p), 45.5);

    auto c = model();
    read(*c, text({{32, "32. SEPARATION\nt\nt\n1\na 1.1\nb 1.2\nc 1.3\nd 1.4\ne 1.5\nf 1.6\n"
                        "w w\nw w\nw w\nw w\n"},
                   {33, "33. RISERS\nt\nt\n1\n1\nA 48\nB 47\n"}}));
    EXPECT_EQ(c->sep_f6, 1.6);
    EXPECT_EQ(c->nrisers, 2);
    EXPECT_EQ(c->riser_plan(2), 47.0);
}

// Values that read nothing more or that the layout and the marks use as they stand.
TEST(DesignSections, ValuesWithAMeaningOfTheirOwnAreRead) {
    auto m = model();
    read(*m, text({{15, "15. EXTRADOS COLORS\nt\nt\n-3\n"},
                   {16, "16. INTRADOS COLORS\nt\nt\n1\n3 1\n1 30 0\n"},
                   {20, "20. MARKS TYPES\nt\nt\n1\nkind1 1 0 -2 2 -0.5 0\n"},
                   {32, "32. SEPARATION\nt\nt\n1\na 0\nb 0\nc 1\nd 1\ne 1\nf 0\n"
                        "w w\nw w\nw w\nw w\n"}}));
    EXPECT_EQ(m->ncol_ext, -3);       // below -2: nothing more of section 15
    EXPECT_EQ(m->coli_rib(1), 3);     // and section 16 reads from its own first line
    // Zero and negative values must come through unchanged and not be replaced by a default.
    EXPECT_EQ(m->typm2(1), 0.0);
    EXPECT_EQ(m->typm3(1), -2.0);
    EXPECT_EQ(m->typm5(1), -0.5);
    EXPECT_EQ(m->sep_f1, 0.0);
    EXPECT_EQ(m->sep_f2, 0.0);
    EXPECT_EQ(m->sep_f6, 0.0);

    // Any other part-separation switch leaves the factors 0.
    auto c = model();
    read(*c, text({{32, "32. SEPARATION\nt\nt\n2\n"}}));
    EXPECT_EQ(c->sep_f1, 0.0);
    EXPECT_EQ(c->sep_f6, 0.0);

    // Switches other than 0 and 1 (and a rod layout past 2) read nothing more: the section
    // after each reads from its own first line.
    auto e = model();
    read(*e, text({{21, "21. JONCS\nt\nt\n3\n"},
                   {22, "22. NOSE MYLARS\nt\nt\n2\n"},
                   {26, "26. GLUE VENTS\nt\nt\n2\n"},
                   {27, "27. SPECIAL WINGTIP\nt\nt\n-1\n"},
                   {28, "28. CALAGE VARIATION\nt\nt\n2\n"},
                   {31, "31. NEW SKIN TENSION\nt\nt\n2\n"},
                   {32, "32. PART SEPARATION\nt\nt\n0\n"},
                   {35, "35. EQUILIBRIUM\nt\nt\n3\n"},
                   {36, "36. XFLR5\nt\nt\n2\n"}}));
    EXPECT_EQ(e->nblocs, 0);
    EXPECT_EQ(e->nmylar, 0);
    EXPECT_EQ(e->equil_on, 3);
    EXPECT_EQ(e->sep_f1, 1.0);

    // No path has four levels: their ramification distances are not held to the line height.
    auto d = model();
    // 900, 800 and 760 all exceed the default line height of 750, but the default paths have at
    // most three levels, so the read must still succeed.
    read(*d, text({{11, "11. RAMIFICATIONS\nt\nt\n3 40\n4 900 800\n3 50\n4 70 760\n"}}));
    EXPECT_EQ(d->ram_h1(2), 900.0);
}

// Plans 6 to 9 have no rows of their own in sections 18, 24, 25 and 33.
TEST(DesignSections, PlansPastFiveGetRisersColoursAndAWarning) {
    std::string lines = "9. LINES\nt\nt\n1\n7\n";
    // Each of the seven plans gets one two-level path. The plan number is used as the second
    // level's order, which keeps the paths distinct.
    for (int p = 1; p <= 7; ++p) lines += "1\n2 1 1 2 " + std::to_string(p) + " 0 0 0 0 1 2\n";
    auto m = model();
    const std::string out = read(*m, text({{9, lines}}));
    EXPECT_EQ(m->nplans, 7);
    EXPECT_EQ(m->riser_plan(7), 45.5);
    EXPECT_EQ(m->color2d(7), 30);
    EXPECT_EQ(m->color3d(7), 8);
    EXPECT_EQ(m->elcoef(7, 2), 0.0);
    // A design with more than five plans is still read to the end: the console gets a warning, and
    // the coefficients of plan 7 stay 0.
    EXPECT_NE(out.find(" Warning: the design file gives elastic coefficients for plans 1 to 5"),
              std::string::npos);
}

// The built-in numbers are single-precision constants widened to double, so 1.9 is held as
// 1.899999976158142. An exact comparison with 1.9 would fail, and replacing the constants by
// doubles would change results.
TEST(DesignSections, BuiltInLineTypesHoldTheirSinglePrecisionValues) {
    auto m = model();
    read(*m, text());
    EXPECT_EQ(m->ntypes, 6);
    EXPECT_EQ(m->lta(2), 1.899999976158142);
    EXPECT_EQ(m->lta(3), 1.399999976158142);
    EXPECT_EQ(m->lta(4), 1.149999976158142);
    EXPECT_EQ(m->lta(5), 0.800000011920929);
    EXPECT_EQ(m->ltweight(2), 2.259999990463257);
    EXPECT_EQ(m->ltweight(3), 1.340000033378601);
    EXPECT_EQ(m->ltweight(5), 0.4300000071525574);
    EXPECT_EQ(m->ltweight(6), 0.20000000298023224);
    EXPECT_EQ(m->lta(1), 25.0);
    EXPECT_EQ(m->ltstrength(6), 160.0);
    EXPECT_EQ(m->ltcol(3), 30.0);
    EXPECT_EQ(m->ltnum(4), 4);
    // Text fields are padded with blanks to 30 characters. The other text checks compare a prefix
    // with its following blank, so a longer word wouldn't match.
    EXPECT_EQ(m->ltsec[1], std::string("r") + std::string(29, ' '));
    EXPECT_EQ(m->ltloop[5].substr(0, 2), "p ");
    EXPECT_EQ(m->ltlabel[6].substr(0, 9), "Line200B ");
    EXPECT_EQ(m->ltmat[5].substr(0, 9), "u_dyneem ");
}

// An "r" row has two dimensions and a "c" row one, so the columns after them shift by one place.
// The strength, loop and colour checks on "c" rows depend on that shift being right.
TEST(DesignSections, CustomLineTypesByTheirSection) {
    auto m = model();
    read(*m, text({{34, "34. LINE TYPES\nt\nt\n1\n6\n"
                        "1 r 20 1.5 Riser 800 daN polyester 18 g s 10 cm 7\n"
                        "2 c 1.8 L250 250 daN dyneema 2.1 g s 11 cm 1\n"
                        "3 c 1.3 L140 140 daN dyneema 1.2 g p 9 cm 30\n"
                        "4 c 1.1 L100 100 daN dyneema 0.9 g s 9 cm 5\n"
                        "5 c 0.7 L80 80 daN aramid 0.4 g p 8 cm 2\n"
                        "6 c 2 B200 200 daN dyneema 2.3 g s 12 cm 6\n"}}));
    EXPECT_EQ(m->custom_types, 1);
    EXPECT_EQ(m->ntypes, 6);
    EXPECT_EQ(m->ltb(1), 1.5);
    EXPECT_EQ(m->ltb(2), 0.0);            // a round line has no second dimension
    // Values from the file keep double precision, so 1.8 compares equal here, unlike the built-in
    // types.
    EXPECT_EQ(m->lta(2), 1.8);
    EXPECT_EQ(m->ltstrength(3), 140.0);
    EXPECT_EQ(m->ltmat[5].substr(0, 7), "aramid ");
    EXPECT_EQ(m->ltlooplen(3), 9.0);
    EXPECT_EQ(m->ltcol(6), 6.0);
    EXPECT_EQ(m->ltloop[3][0], 'p');
}

TEST(DesignSections, EquilibriumInputsAndAngleInRadians) {
    auto m = model();
    std::string s = "35. EQUILIBRIUM\nt\nt\n1\n";
    const double v[18] = {9.8, 1.2, 18, 11, 6, 0.9, 0.8, 0.1, 0.09, -0.1,
                          0.6, 0.7, 5, 85, 0.3, 500, 0.4, 0.5};
    // std::to_string writes six decimals. The values have at most two, so they reach the reader
    // without loss and can be compared exactly.
    for (double x : v) s += "value " + std::to_string(x) + "\n";
    read(*m, text({{35, s}, {36, "36. XFLR5\nt\nt\n1\nxflr5\n13\n25\n1\n2\nlabel\n0\n"}}));
    EXPECT_EQ(m->grav, 9.8);
    EXPECT_EQ(m->mu, 18.0);
    // The fifth value is 6 degrees. The expectation uses the model's own pi and the factor pi /
    // 180 as one term, because another order of operations could differ in the last bit.
    EXPECT_EQ(m->alpha, 6.0 * (m->pi / 180));
    EXPECT_EQ(m->qlmass, 500.0);
    EXPECT_EQ(m->zcp, 0.5);
    EXPECT_EQ(m->xflr5_on, 1);
    EXPECT_EQ(m->xflr5_ny, 25);
    EXPECT_EQ(m->xflr5_yd, 2);
}

TEST(DesignSections, SpecialCodesInAnyOrderTheLastValueKeptUntilAnUnknownCode) {
    auto m = model();
    const std::string out =
        read(*m, text({{37, "37. SPECIAL\nt\nt\n1\n8\n1353 2\n2003 4.5\n1291 20\n1291 24\n"
                            "4711 3 unknown\n1146 40.5\n1291 16\n1341 1\n"}}));
    EXPECT_EQ(m->eq_layout, 2);
    EXPECT_EQ(m->fassiette, 4.5);
    EXPECT_EQ(m->ifassiette, 1);
    // The second 1291 row replaces the 20 of the first. The later row with 16 lies behind the
    // unknown code 4711 and must have no effect.
    EXPECT_EQ(m->n_arc_seg, 24);
    // The unknown code reads nothing, and the codes after it are not read.
    EXPECT_EQ(m->wcg_pct, 36.0);
    EXPECT_EQ(m->icoltype, 0);
    EXPECT_EQ(m->solve_method, 1);
    EXPECT_EQ(m->eq_area, 2);
    EXPECT_NE(out.find(" Warning: canopywrights.txt:"), std::string::npos);
    EXPECT_NE(out.find("section 37 (special parameters): unknown special code 4711; it and the "
                       "lines after it are not read"),
              std::string::npos);
    // The warning must come before the section's closing message. A missing warning fails here
    // too, since npos is not less than any position.
    EXPECT_LT(out.find("4711"), out.find("37-Some special parameters read"));

    // The defaults with section 37 switched off, for comparison with the values set above.
    auto d = model();
    read(*d, text());
    EXPECT_EQ(d->n_arc_seg, 12);
    EXPECT_EQ(d->wcg_pct, 36.0);
    EXPECT_EQ(d->ifassiette, 0);
}

}  // namespace
}  // namespace cpw
