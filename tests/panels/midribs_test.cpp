// Middle ribs on the example's panels: the line a partial middle rib is sewn to is as long as
// the rib's run and lies on the pieces it crosses; a full middle rib's marks run along the
// panel's middle line every dmarks from the trailing edge, on both copies.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../dxf/fixture.hpp"
#include "panel_fixture.hpp"
#include "panels/panel_common.hpp"

namespace cpw::paneltest {

namespace {

// The example with middle ribs: partial ones at 60 % on ribs 5 and 6 and at 85 % on rib 7 (its
// run crosses the first upper cut and the lower cut), a full one on rib 10.
std::string with_midribs(const std::string& text) {
    std::vector<std::string> lines = testing::split_lines(text);
    std::size_t head = 0;
    while (lines[head].rfind("*  rib  airfoil", 0) != 0) ++head;
    for (auto [r, pct] : std::map<int, int>{{5, 60}, {6, 60}, {7, 85}, {10, 100}}) {
        std::string& l = lines[head + static_cast<std::size_t>(r)];
        l = l.substr(0, l.find_last_not_of(' ', l.find_last_of(' ')) + 1) + " " +
            std::to_string(pct);
    }
    return testing::join_lines(lines);
}

double panel_x(const Model& m, int p) { return 1970 * m.xkf + m.pattern_x(p); }
double row_y(const Model& m, bool lower) {
    return 500 * m.xkf + (lower ? static_cast<double>(890.95f) * m.xkf : 0.0);
}
bool on_panel(const Model& m, int p, double x) {
    return x > panel_x(m, p) - 5 && x < panel_x(m, p + 1) - 5;
}

TEST(MiddleRibs, PartialRibLineIsAsLongAsTheRibAndLiesOnThePiecesItCrosses) {
    PanelRun run("ds-40", with_midribs);
    const Model& m = run.m;
    const std::vector<Ent> all = run.entities();
    for (auto [r, parts] : std::map<int, int>{{5, 1}, {6, 1}, {7, 2}}) {
        const int p = r - 1;
        for (bool lower : {false, true}) {
            SCOPED_TRACE("rib " + std::to_string(r) + (lower ? " lower" : " upper"));
            std::vector<Ent> lines;
            int cut_marks = 0;
            for (const Ent& e : all) {
                const bool row = lower ? -e.y1 > 1000 : -e.y1 < 700;
                if (!row) continue;
                if (e.type == "LINE" && e.colour == 5 && on_panel(m, p, e.x1)) lines.push_back(e);
                if (e.type == "POINT" && e.colour == 1 && on_panel(m, p, e.x1 - 2520 * m.xkf))
                    ++cut_marks;
            }
            ASSERT_EQ(static_cast<int>(lines.size()), parts);
            double len = 0;
            for (const Ent& e : lines) len += std::hypot(e.x2 - e.x1, e.y2 - e.y1);
            EXPECT_NEAR(len, m.rib(r, lower ? mrlenin : mrlenex), 1e-3);
            EXPECT_EQ(cut_marks, 2);

            // It starts at the panel's middle at the trailing edge, on the trailing-edge piece.
            const int j = lower ? m.np(p, np_total) : 1;
            const double mu = (m.u(p, j, kseaml) + m.u(p, j, kseamr)) / 2;
            const double mv = (m.v(p, j, kseaml) + m.v(p, j, kseamr)) / 2;
            const int g = static_cast<int>(m.rib(r, shapegrp));
            const double y0 = row_y(m, lower) - (lower ? m.ishape_low(g) : 0) * m.piece_gap;
            EXPECT_NEAR(lines[0].x1, panel_x(m, p) + mu, 1e-3);
            EXPECT_NEAR(lines[0].y1, -(y0 - mv), 1e-3);
            // A part on the next piece starts one piece_gap from where the last part ended.
            if (parts == 2) {
                EXPECT_NEAR(lines[1].y1 - lines[0].y2, lower ? -m.piece_gap : m.piece_gap, 1e-3);
            }
        }
    }
}

// The middle line of cell c as drawn on its panel, point by point from the trailing edge, each
// segment on the piece that holds it.
struct Drawn {
    std::vector<double> ax, ay, bx, by;
};
Drawn middle_line(const Model& m, int c, bool lower) {
    const int p = c - 1, g = static_cast<int>(m.rib(c, shapegrp));
    const int b = m.np(c, np_inlet1), e = b + m.np(c, np_ninlet) - 1, n = m.np(c, np_total);
    Drawn d;
    const int first = lower ? n : 1, last = lower ? e : b, dir = lower ? -1 : 1;
    for (int j = first; j != last; j += dir) {
        const int lo = std::min(j, j + dir);
        int steps = 0;
        if (!lower && m.ishape_up(g) >= 1 && lo >= m.iupp(1, 3, g))
            steps = m.ishape_up(g) == 2 && lo >= m.iupp(2, 3, g) ? 2 : 1;
        if (lower && m.ishape_low(g) == 1 && lo >= m.ilow(1, 3, g)) steps = 1;
        const double y0 = row_y(m, lower) - steps * m.piece_gap;
        d.ax.push_back(panel_x(m, p) + m.u(c, j, kmidribml));
        d.ay.push_back(-(y0 - m.v(c, j, kmidribml)));
        d.bx.push_back(panel_x(m, p) + m.u(c, j + dir, kmidribml));
        d.by.push_back(-(y0 - m.v(c, j + dir, kmidribml)));
    }
    return d;
}

TEST(MiddleRibs, FullRibMarksRunAlongThePanelsMiddleEveryDmarks) {
    PanelRun run("ds-40", with_midribs);
    const Model& m = run.m;
    const int c = 10;
    ASSERT_EQ(m.rib(c, midrib), 100);
    const std::vector<Ent> all = run.entities();
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const Drawn d = middle_line(m, c, lower);
        double total = 0;
        for (std::size_t s = 0; s < d.ax.size(); ++s)
            total += std::hypot(d.bx[s] - d.ax[s], d.by[s] - d.ay[s]);
        std::vector<double> regular;
        int ends = 0;
        std::vector<std::pair<double, double>> copy1, copy2;
        // Where along the drawn middle line a point stands, and how far beside it.
        auto locate = [&](double x, double y, double& at) {
            double best = 1e9, run_len = 0;
            for (std::size_t s = 0; s < d.ax.size(); ++s) {
                const double l = std::hypot(d.bx[s] - d.ax[s], d.by[s] - d.ay[s]);
                const double off =
                    testing::point_segment(x, y, d.ax[s], d.ay[s], d.bx[s], d.by[s]);
                if (off < best) {
                    best = off;
                    const double t = ((x - d.ax[s]) * (d.bx[s] - d.ax[s]) +
                                      (y - d.ay[s]) * (d.by[s] - d.ay[s])) / (l * l);
                    at = run_len + t * l;
                }
                run_len += l;
            }
            return best;
        };
        for (const Ent& e : all) {
            if (e.type != "POINT" || (e.colour != 1 && e.colour != 4)) continue;
            double at = 0;
            if (locate(e.x1 - 2520 * m.xkf, e.y1, at) < 1)
                copy2.push_back({e.x1 - 2520 * m.xkf, e.y1});
            if (locate(e.x1, e.y1, at) > 1) continue;
            copy1.push_back({e.x1, e.y1});
            EXPECT_NEAR(locate(e.x1, e.y1, at), m.dinset, 0.02) << e.x1 << " " << e.y1;
            if (e.colour == 4) ++ends;
            else regular.push_back(at);
        }
        EXPECT_EQ(ends, 2);
        ASSERT_EQ(static_cast<int>(regular.size()), static_cast<int>(total / m.dmarks));
        for (std::size_t k = 0; k < regular.size(); ++k)
            EXPECT_NEAR(regular[k], (k + 1) * m.dmarks, 0.1) << k;
        ASSERT_EQ(copy1.size(), copy2.size());
        for (std::size_t k = 0; k < copy1.size(); ++k) {
            EXPECT_NEAR(copy1[k].first, copy2[k].first, 1e-6);
            EXPECT_NEAR(copy1[k].second, copy2[k].second, 1e-6);
        }
    }
}

// Past the limit of marks a full middle rib and the panel's middle line it is sewn to both stop
// at sixty a run, and the run goes on, saying so once.
TEST(MiddleRibs, FullRibAndItsPanelLineStopTogetherAtTheLimit) {
    PanelRun run("ds-40", [](const std::string& t) {
        std::string d = with_midribs(t);
        const std::string marks = "\n10.0 0.4 0.5\n";
        d.replace(d.find(marks), marks.size(), "\n2.0 0.4 0.5\n");
        return d;
    });
    const Model& m = run.m;
    const int c = 10;
    ASSERT_EQ(m.dmarks, 2.0);
    const std::vector<Ent> panels = run.entities();
    const std::vector<Ent> ribs = read_entities((run.scratch.root() / "wing.dxf").string());
    // The middle rib's place: its cell's grid place right of the ribs, half a row up.
    const double x0 = 5040 * m.xkf + 700 * m.xkf + static_cast<float>((c - 1) / 6) * m.ribpitchx;
    const double y0 = 100 * m.xkf + static_cast<float>((c - 1) % 6) * m.ribpitchy -
                      0.5f * m.ribpitchy;
    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const Drawn d = middle_line(m, c, lower);
        int on_panel = 0;
        for (const Ent& e : panels) {
            if (e.type != "POINT" || e.colour != 1) continue;
            double best = 1e9;
            for (std::size_t k = 0; k < d.ax.size(); ++k)
                best = std::min(best, testing::point_segment(e.x1, e.y1, d.ax[k], d.ay[k],
                                                             d.bx[k], d.by[k]));
            on_panel += std::fabs(best - m.dinset) < 0.02;
        }
        const int b = m.np(c, np_inlet1), e = b + m.np(c, np_ninlet) - 1, n = m.np(c, np_total);
        const int first = lower ? n : 1, last = lower ? e : b, dir = lower ? -1 : 1;
        int on_rib = 0;
        for (const Ent& p : ribs) {
            if (p.type != "POINT" || p.colour != 7) continue;
            double best = 1e9;
            for (int j = first; j != last; j += dir)
                best = std::min(best, testing::point_segment(
                                          p.x1, -p.y1, x0 + m.u(c, j, kmidrib), y0 - m.v(c, j, kmidrib),
                                          x0 + m.u(c, j + dir, kmidrib),
                                          y0 - m.v(c, j + dir, kmidrib)));
            on_rib += std::fabs(best - m.dinset) < 0.02;
        }
        EXPECT_EQ(on_panel, 60);
        EXPECT_EQ(on_rib, 60);
    }
    const std::string out = testing::slurp(run.console);
    const std::string says = "WARNING: the middle rib of cell 10 would need ";
    ASSERT_NE(out.find(says), std::string::npos) << out;
    EXPECT_EQ(out.find(says, out.find(says) + 1), std::string::npos) << out;
}

// The drawn marks at the ends of a partial middle rib's line stand on one side of it, whichever
// way the line leans off upright on the panel.
class PartialRibLine : public dxftest::DrawingTest {};

TEST_F(PartialRibLine, EndMarksKeepTheirSideWhicheverWayTheLineLeans) {
    m.wtype = "ds";
    m.xkf = 1;
    m.nribs = 3;
    m.np(1, np_total) = 10;
    m.typm1(1) = 2;   // drawn marks as circles, cutting marks as points
    m.typm2(1) = 5;
    m.typm4(1) = 1;
    m.dinset = 0.5;
    m.rib(2, mrlenex) = 50;
    m.rib(2, mrlenin) = 50;
    m.mrcutex(2) = 5;
    m.mrcutin(2) = 6;
    for (bool lower : {false, true})
        for (double lean : {0.5, -0.5}) {
            SCOPED_TRACE(std::string(lower ? "lower" : "upper") + " lean " + std::to_string(lean));
            m.dxf2d.file.close();
            m.dxf2d.file.open(dir.file("canopywrights.dxf"));
            dxfinit(m.dxf2d);
            // The panel's middle runs from (0, 0) at its trailing edge to (lean, +-100) at the cut.
            const int jm = lower ? 10 : 1, jk = lower ? 6 : 5;
            const double vk = lower ? -100 : 100;
            for (int j : {jm, jk}) {
                const double du = j == jk ? lean : 0, dv = j == jk ? vk : 0;
                m.u(1, j, kseaml) = du - 10;
                m.u(1, j, kseamr) = du + 10;
                m.v(1, j, kseaml) = m.v(1, j, kseamr) = dv;
            }
            pan::partial_midrib_line(m, 1, lower, pan::Group{});
            m.dxf2d.file.flush();
            const pan::Place at = pan::panel_place(m, 1, lower);
            const double l = std::hypot(lean, vk);
            const double eu = 50 * lean / l, ev = 50 * vk / l;
            int marks = 0;
            for (const Ent& e : read_entities(m.dxf2d.file.path())) {
                if (e.type != "CIRCLE") continue;
                ++marks;
                // Square to the line, on the side of seam line 1, at either end.
                const double u = e.x1 - at.x, v = at.y + e.y1;
                const bool at_e = std::fabs(v - ev) < 1;
                const double cu = at_e ? eu : 0, cv = at_e ? ev : 0;
                EXPECT_NEAR(std::hypot(u - cu, v - cv), m.dinset, 0.02) << u << " " << v;
                EXPECT_LT(u - cu, -0.4) << u << " " << v;
            }
            EXPECT_EQ(marks, 2);
        }
}

// The regular marks of a full middle rib are set off dinset by (-sin a, cos a), a being the
// principal slope of the segment that holds the mark, so a segment leaning the other way puts
// them across the line; on the upper run a mark below the line's base (v < 0) is set off the
// opposite way. A zig-zag middle line starting below its base shows each case.
TEST(MiddleRibs, FullRibRegularMarksTakeTheirSegmentsSignedSlope) {
    PanelRun run("ds-40", with_midribs);
    Model& m = run.m;
    const int c = 10;
    const int b = m.np(c, np_inlet1), e = b + m.np(c, np_ninlet) - 1, n = m.np(c, np_total);
    const double u0 = m.u(c, 1, kmidribml);
    for (int j = 1; j <= b; ++j) {
        m.u(c, j, kmidribml) = u0 + (j % 2 == 0 ? 2.0 : 0.0);
        m.v(c, j, kmidribml) = -15.0 + 6.0 * (j - 1);
    }
    for (int j = n; j >= e; --j) {
        m.u(c, j, kmidribml) = u0 + (j % 2 == 0 ? 2.0 : 0.0);
        m.v(c, j, kmidribml) = 5.0 * (n - j);
    }
    m.dmarks = 5;
    const std::string again = (run.scratch.root() / "marks.dxf").string();
    {
        testing::InDir here(run.scratch.dir());
        m.dxf2d.file.open(again);
        dxfinit(m.dxf2d);
        midrib_marks(m);
        dxfend(m.dxf2d);
        m.dxf2d.file.close();
    }
    std::vector<std::pair<double, double>> drawn;
    for (const Ent& e2 : read_entities(again))
        if (e2.type == "POINT" && e2.colour == 1 && e2.x1 < (1970 + 2520) * m.xkf)
            drawn.push_back({e2.x1, e2.y1});

    for (bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower" : "upper");
        const Drawn d = middle_line(m, c, lower);
        const int first = lower ? n : 1, dir = lower ? -1 : 1;
        int expected = 0, found = 0, across = 0;
        // As many as the middle rib sewn there carries, the shorter of the two lines.
        long long needed = 0;
        const int count = midrib_mark_count(m, c, lower, needed);
        for (int k = 1; k <= count; ++k) {
            const double at = static_cast<float>(k) * m.dmarks;
            double before = 0;
            for (std::size_t s = 0; s < d.ax.size(); ++s) {
                const int j = first + dir * static_cast<int>(s);
                const double du = m.u(c, j + dir, kmidribml) - m.u(c, j, kmidribml);
                const double dv = m.v(c, j + dir, kmidribml) - m.v(c, j, kmidribml);
                const double l = std::hypot(du, dv);
                if (before <= at && at < before + l) {
                    const double t = (at - before) / l;
                    const double a = std::atan(dv / du);
                    const double qv = m.v(c, j, kmidribml) + t * dv;
                    const int side = !lower && qv < 0 ? -1 : 1;
                    const double off = side * m.dinset;
                    const double x = d.ax[s] + t * (d.bx[s] - d.ax[s]) - off * std::sin(a);
                    const double y = d.ay[s] + t * (d.by[s] - d.ay[s]) + off * std::cos(a);
                    ++expected;
                    if (side * a < 0) ++across;
                    for (const auto& [px, py] : drawn)
                        if (std::hypot(px - x, py - y) < 0.01) {  // the drawing's decimals
                            ++found;
                            break;
                        }
                }
                before += l;
            }
        }
        EXPECT_GT(expected, 10);
        EXPECT_GT(across, 2);
        EXPECT_EQ(found, expected);
    }
}

}  // namespace

}  // namespace cpw::paneltest
