// The table of line segments: which path rows share a line, and the plans it refuses.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "records/errors.hpp"
#include "model/model.hpp"
#include "lines/line_common.hpp"

namespace cpw::linetest {

namespace {

using Row = std::vector<std::pair<int, int>>;   // pairs from level 1 up

// Fills plan p as if read from input, taking each path's level count from the length of its row.
// Every path gets anchor row 1, and each line type equals its level, so tests can predict both.
void set_plan(Model& m, int p, const std::vector<Row>& rows) {
    m.npaths(p) = static_cast<int>(rows.size());
    for (int j = 1; j <= m.npaths(p); ++j) {
        const Row& r = rows[static_cast<std::size_t>(j - 1)];
        m.mc(p, j, mnlev) = static_cast<int>(r.size());
        for (std::size_t l = 0; l < r.size(); ++l) {
            // Level and order numbers alternate in a path's row, hence the step of two per level,
            // while the types lie side by side.
            m.mc(p, j, mlev + 2 * static_cast<int>(l)) = r[l].first;
            m.mc(p, j, mord + 2 * static_cast<int>(l)) = r[l].second;
            m.mc(p, j, mtype + static_cast<int>(l)) = static_cast<int>(l) + 1;
        }
        m.mc(p, j, mrow) = 1;
        m.mc(p, j, mrib) = 10 * p + j;
        m.mc_line(p, j) = 100 * p + j;
    }
}

// (level, order, cnpath, defining row) of each table row, in table order.
using Line = std::tuple<int, int, int, int>;

// Checks and groups the plans in order. The running count n goes into each grouping and comes back
// increased, so a plan's lines follow those of the plan before. A RunError from either step passes
// to the caller.
std::vector<Line> table(Model& m, int plans) {
    int n = 0;
    for (int p = 1; p <= plans; ++p) {
        lines::check_paths(m, p);
        n = lines::group_lines(m, p, n);
    }
    std::vector<Line> out;
    for (int k = 1; k <= n; ++k) {
        out.emplace_back(m.corda(k, clev), m.corda(k, cord), m.corda(k, cnpath),
                         m.corda(k, cpath));
        // The rib must come from the line's defining row: a line of plan 1 defined by path 3 has
        // rib 13.
        EXPECT_EQ(m.corda(k, crib), 10 * m.corda(k, cplan) + m.corda(k, cpath));
        EXPECT_EQ(m.corda(k, ctyplev + m.corda(k, clev)), m.corda(k, clev));
    }
    return out;
}

TEST(LineTable, ConsecutiveRowsWithOnePairShareOneLine) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::vector<Line> lines;
    };
    // In the first case rows 1 and 2 both name 2 1, giving {2, 1, 2, 2}: two paths, defined by row
    // 2, the last of the run. In the second, row 2 separates the two uses of 2 1, so that pair
    // appears twice with one path each.
    const std::vector<Case> cases = {
        {"two adjacent rows, one line of two paths",
         {{{1, 1}, {2, 1}}, {{1, 1}, {2, 1}}, {{1, 1}, {2, 2}}},
         {{1, 1, 3, 3}, {2, 1, 2, 2}, {2, 2, 1, 3}}},
        {"the same pair apart, two lines",
         {{{1, 1}, {2, 1}}, {{1, 1}, {2, 2}}, {{1, 1}, {2, 1}}},
         {{1, 1, 3, 3}, {2, 1, 1, 1}, {2, 2, 1, 2}, {2, 1, 1, 3}}},
        {"the last row alone at a level still has its line",
         {{{1, 1}, {2, 1}}, {{1, 1}, {2, 2}, {3, 1}}},
         {{1, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 2}, {3, 1, 1, 2}}},
        {"a plan of one path",
         {{{1, 1}, {2, 1}, {3, 4}}},
         {{1, 1, 1, 1}, {2, 1, 1, 1}, {3, 4, 1, 1}}},
        {"a four-level run and its levels",
         {{{1, 1}, {2, 1}, {3, 1}, {4, 1}},
          {{1, 1}, {2, 1}, {3, 1}, {4, 2}},
          {{1, 1}, {2, 1}, {3, 2}, {4, 3}}},
         {{1, 1, 3, 3}, {2, 1, 3, 3}, {3, 1, 2, 2}, {3, 2, 1, 3}, {4, 1, 1, 1}, {4, 2, 1, 2},
          {4, 3, 1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        set_plan(m, 1, c.rows);
        EXPECT_EQ(table(m, 1), c.lines);
    }
}

TEST(LineTable, PlansFollowEachOtherLevelByLevel) {
    Model m;
    set_plan(m, 1, {{{1, 1}, {2, 1}}, {{1, 1}, {2, 2}}});
    set_plan(m, 2, {{{1, 1}, {2, 1}, {3, 1}}, {{1, 1}, {2, 1}, {3, 2}}});
    const std::vector<Line> got = table(m, 2);
    const std::vector<Line> want = {{1, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 2}, {1, 1, 2, 2},
                                    {2, 1, 2, 2}, {3, 1, 1, 1}, {3, 2, 1, 2}};
    EXPECT_EQ(got, want);
    // Path counts and defining rows start afresh in plan 2, so its riser repeats plan 1's {1, 1,
    // 2, 2}; only the plan number tells them apart.
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(m.corda(k, cplan), k <= 3 ? 1 : 2);
}

TEST(LineTable, PathsTheTableCannotHoldStopTheRun) {
    struct Case {
        const char* what;
        std::vector<Row> rows;
        // Fragments that must all occur in the error text; an empty list means the plan must be
        // accepted.
        std::vector<std::string> message;
    };
    const std::vector<Case> cases = {
        {"five levels",
         {{{1, 1}, {2, 1}}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}},
         {"canopywrights.txt:102: section 9 (line plans): path 2 of plan 1",
          "5 line levels", "at most 4 levels"}},
        {"a level of the path left empty (0 0) is no line",
         {{{1, 1}, {2, 1}}, {{1, 1}, {2, 1}, {0, 0}}},
         {}},
        {"a pair whose line number is not its level",
         {{{1, 1}, {3, 1}}},
         {"path 1 of plan 1", "level 2 names line 3 1", "the first number of a pair is its level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m;
        set_plan(m, 1, c.rows);
        std::string e = "no error";
        try {
            table(m, 1);
        } catch (const RunError& err) {
            e = err.what();
        }
        // With no fragments the loop below checks nothing, so acceptance needs its own test.
        if (c.message.empty()) {
            EXPECT_EQ(e, "no error");
        }
        for (const std::string& part : c.message) EXPECT_NE(e.find(part), std::string::npos) << e;
    }

    Model m;
    set_plan(m, 1, {{{1, 1}, {2, 1}}});
    // Set after set_plan, which would otherwise make the count match the pairs; the pair 2 1 stays
    // in place.
    m.mc(1, 1, mnlev) = 1;   // a riser path that names a level-2 line
    try {
        table(m, 1);
        ADD_FAILURE() << "no error";
    } catch (const RunError& err) {
        EXPECT_NE(std::string(err.what()).find("it has 1 line levels but names line 2 1 at level 2"),
                  std::string::npos)
            << err.what();
    }
}

TEST(LineTable, MoreThanFiveHundredSegmentsStopTheRun) {
    Model m;
    for (int p = 1; p <= 2; ++p) {
        std::vector<Row> rows;
        // All 100 paths share riser 1 1 but have their own lines at levels 2 to 4, so a plan needs
        // 1 + 3 * 100 = 301 segments. Plan 1 fits within 500; the two together need 602, so the
        // error must name plan 2.
        for (int j = 1; j <= 100; ++j) rows.push_back({{1, 1}, {2, j}, {3, j}, {4, j}});
        set_plan(m, p, rows);
    }
    try {
        table(m, 2);
        ADD_FAILURE() << "no error";
    } catch (const RunError& err) {
        const std::string e = err.what();
        EXPECT_NE(e.find("more than 500 line segments"), std::string::npos) << e;
        EXPECT_NE(e.find("plan 2"), std::string::npos) << e;
    }
}

}  // namespace

}  // namespace cpw::linetest
