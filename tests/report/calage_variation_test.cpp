// Report section 7 and the calage chart: a two-riser central rib of 200 cm with its karabiner
// 550 cm below 30 % of the chord, turned a quarter turn, where the lengths and calages can be
// worked by hand.

#include <map>
#include <string>
#include <vector>

#include "records/errors.hpp"
#include "fixture.hpp"

namespace cpw::reporttest {

namespace {

using Records = std::vector<std::string>;

struct Line {
    double x1, y1, x2, y2;
    int colour;
};

void quarter_turn(Model& m) {
    m.calvar_on = 1;
    m.calvar_nr = 2;
    m.calvar_pos(1) = 0;
    m.calvar_pos(2) = 50;
    m.speed_max = 90;
    m.speed_steps = 1;
    m.trim_max = 90;
    m.trim_steps = 1;
}

// The LINE entities of a drawing without its header, as written (y negated).
std::vector<Line> lines_of(const std::string& dxf) {
    Records r = testing::split_lines("0\n" + dxf + "0\nEOF\n");
    std::vector<Line> out;
    std::map<int, std::string> e;
    bool in_line = false;
    for (std::size_t k = 0; k + 1 < r.size(); k += 2) {
        const int code = std::stoi(r[k]);
        if (code == 0) {
            if (in_line)
                out.push_back({std::stod(e[10]), std::stod(e[20]), std::stod(e[11]),
                               std::stod(e[21]), std::stoi(e[62])});
            in_line = r[k + 1] == "LINE";
            e.clear();
        } else {
            e[code] = r[k + 1];
        }
    }
    return out;
}

}  // namespace

TEST(ReportCalageVariation, QuarterTurnAboutEachRiser) {
    // About the last riser the front riser shortens by |K - p1| - |K - p1'| =
    // 553.263 - 451.774 cm and the chord meets the pilot's line 650 cm from the turned nose;
    // about the first riser the rear one: 453.982 - 551.453 cm, 550 cm from the nose.
    Wing w;
    quarter_turn(w.m);
    w.m.dxf2d.file.open((w.scratch / "canopywrights.dxf").string());
    report_calage_variation(w.m);
    const Records want = {
        "",
        " 7. CALAGE AND RISERS VARIATIONS WITH ANGLE",
        "",
        " a) Speed system pivot in last riser:",
        " -------------------------------------------",
        " i   alpha       A       B  Calage",
        " 1    0.00    0.00    0.00   30.00",
        " 2   90.00  101.49    0.00  325.00",
        "",
        " b) Speed system pivot in first riser:",
        " -------------------------------------------",
        " i   alpha       A       B  Calage",
        " 1    0.00    0.00    0.00   30.00",
        " 2   90.00    0.00  -97.47  275.00",
        "",
        " c) Trimer system pivot in first riser:",
        " -------------------------------------------",
        " i   alpha       A       B  Calage",
        " 1    0.00    0.00    0.00   30.00",
        " 2   90.00    0.00  -97.47  275.00",
        "",
        " d) Trimer system pivost in last riser:",
        " -------------------------------------------",
        " i   alpha       A       B  Calage",
        " 1    0.00    0.00    0.00   30.00",
        " 2   90.00  101.49    0.00  325.00",
    };
    EXPECT_EQ(w.records(), want);
}

TEST(ReportCalageVariation, LayoutsByRiserCount) {
    // At rest every column is 0 and the calage is the pilot centring; the first series of four
    // risers prints its calage in a field one column narrower.
    const struct {
        int n;
        Records first, second;   // header and row of series a and of series b
    } cases[] = {
        {3,
         {" i   alpha       A       B       C  Calage", " 1    0.00    0.00    0.00    0.00   30.00"},
         {" i   alpha       A       B       C  Calage", " 1    0.00    0.00    0.00    0.00   30.00"}},
        {4,
         {" i   alpha       A       B       C       D  Calage",
          " 1    0.00    0.00    0.00    0.00    0.00  30.00"},
         {" i   alpha       A       B       C       D  Calage",
          " 1    0.00    0.00    0.00    0.00    0.00   30.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Wing w;
        quarter_turn(w.m);
        w.m.calvar_nr = c.n;
        for (int j = 1; j <= c.n; ++j) w.m.calvar_pos(j) = 20 * (j - 1);
        w.m.speed_steps = 0;
        w.m.trim_steps = 0;
        w.m.dxf2d.file.open((w.scratch / "canopywrights.dxf").string());
        report_calage_variation(w.m);
        const Records r = w.records();
        const Records a = from(r, " a) Speed system pivot in last riser:", 4);
        const Records b = from(r, " b) Speed system pivot in first riser:", 4);
        ASSERT_EQ(a.size(), 4u);
        ASSERT_EQ(b.size(), 4u);
        EXPECT_EQ(Records(a.begin() + 2, a.end()), c.first);
        EXPECT_EQ(Records(b.begin() + 2, b.end()), c.second);
        EXPECT_EQ(from(r, " d) Trimer system pivot in last riser:", 1).size(), 1u);
    }
}

TEST(ReportCalageVariation, ChartCurvesFromTheCalageAndTheRiserChange) {
    Wing w;
    quarter_turn(w.m);
    w.m.xkf = 1.5;
    const std::string dxf = (w.scratch / "canopywrights.dxf").string();
    w.m.dxf2d.file.open(dxf);
    report_calage_variation(w.m);
    w.m.dxf2d.file.flush();
    const std::vector<Line> l = lines_of(testing::slurp(dxf));
    // Frame, 9 and 19 grid lines, one segment per curve.
    ASSERT_EQ(l.size(), 4u + 9u + 19u + 2u);
    const double x0 = -600, y0 = 2250, sx = 3;
    EXPECT_EQ(l[0].colour, 7);
    EXPECT_NEAR(l[0].x1, x0, 1e-4);
    EXPECT_NEAR(l[0].x2, x0 + 300, 1e-4);
    EXPECT_NEAR(l[0].y1, -y0, 1e-4);
    EXPECT_EQ(l[4].colour, 8);
    EXPECT_EQ(l[13].colour, 9);
    EXPECT_NEAR(l[13].y1, -(y0 - 5 * sx), 1e-4);
    // Speed curve: calage 30 -> 325 %, the front riser 101.49 cm shorter drawn below the base.
    const Line& s = l[32];
    EXPECT_EQ(s.colour, 1);
    EXPECT_NEAR(s.x1, x0 + 30 * sx, 1e-3);
    EXPECT_NEAR(s.y1, -y0, 1e-3);
    EXPECT_NEAR(s.x2, x0 + 325 * sx, 1e-3);
    EXPECT_NEAR(s.y2, -(y0 + 5 * sx * 101.4887), 1e-2);
    // Trimmer curve: calage 30 -> 275 %, the rear riser 97.47 cm shorter drawn above the base.
    const Line& t = l[33];
    EXPECT_EQ(t.colour, 5);
    EXPECT_NEAR(t.x2, x0 + 275 * sx, 1e-3);
    EXPECT_NEAR(t.y2, -(y0 - 5 * sx * 97.4702), 1e-2);
}

TEST(ReportCalageVariation, MoreStepsThanTheTablesHoldStopTheRun) {
    Wing w;
    quarter_turn(w.m);
    w.m.trim_steps = 100;
    w.m.dxf2d.file.open((w.scratch / "canopywrights.dxf").string());
    try {
        report_calage_variation(w.m);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("trimmer steps are 100"), std::string::npos);
    }
}

}  // namespace cpw::reporttest
