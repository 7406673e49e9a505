// The ballooned cells of the example: the cloth arcs of the surface mesh are as long as the flat
// panel is wide, and they span the two ribs of their cell.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "panel_fixture.hpp"

namespace cpw::paneltest {

namespace {

double arc_length(const Model& m, int i, int j) {
    double s = 0;
    for (int k = 1; k <= m.n_arc_seg; ++k) {
        double d2 = 0;
        for (int c = 1; c <= 3; ++c)
            d2 += std::pow(m.tesse3d(c, i, j, k + 1) - m.tesse3d(c, i, j, k), 2);
        s += std::sqrt(d2);
    }
    return s;
}

TEST(BalloonedCells, MeshArcsAreAsLongAsTheFlatPanelIsWide) {
    PanelRun run;
    const Model& m = run.m;
    ASSERT_EQ(m.print3d(4, 1), 1);
    int ballooned = 0;
    double worst = 0;
    for (int i = 1; i <= m.nribs; ++i) {
        if (static_cast<float>(m.rib(i, xflat)) < 0.01f) continue;
        for (int j = 1; j <= m.np(i, np_total); ++j) {
            SCOPED_TRACE("cell " + std::to_string(i) + " point " + std::to_string(j));
            // The arc runs from rib i's point to rib i-1's.
            for (int c = 1; c <= 3; ++c) {
                const double a = c == 1 ? m.x(i, j) : c == 2 ? m.y(i, j) : m.z(i, j);
                const double b = c == 1 ? m.x(i - 1, j) : c == 2 ? m.y(i - 1, j) : m.z(i - 1, j);
                EXPECT_NEAR(m.tesse3d(c, i, j, 1), a, 1e-9);
                EXPECT_NEAR(m.tesse3d(c, i, j, m.n_arc_seg + 1), b, 1e-9);
            }
            // The panel between ribs i-1 and i, developed flat, at the same contour point.
            const double width =
                std::hypot(m.u(i - 1, j, kflatl) - m.u(i - 1, j, kflatr),
                           m.v(i - 1, j, kflatl) - m.v(i - 1, j, kflatr));
            if (m.hautok(i, j) < 0.01) continue;
            ++ballooned;
            worst = std::max(worst, std::fabs(arc_length(m, i, j) - width));
        }
    }
    EXPECT_GT(ballooned, 500);
    EXPECT_LT(worst, 0.05) << worst;   // half a millimetre
}

TEST(BalloonedCells, NoMeshWithoutA3DOutputAskingForIt) {
    PanelRun run("ds-40", [](std::string s) {
        for (const char* row : {"ballooned_surface   1", "surface_dxf         1",
                                "openscad_stl        1"})
            s.replace(s.find(row), std::string(row).size(),
                      std::string(row).substr(0, std::string(row).size() - 1) + "0");
        return s;
    });
    const Model& m = run.m;
    for (int i = 1; i <= m.nribs; ++i)
        for (int j = 1; j <= m.np(i, np_total); ++j)
            for (int c = 1; c <= 3; ++c) ASSERT_EQ(m.tesse3d(c, i, j, 1), 0.0);
    // The cells are ballooned all the same: the cut arcs need their sagittas.
    EXPECT_GT(m.zinf(2, 6), 0.0);
}

// The middle airfoil (colour 7) and the ballooned one (colour 4) of every cell at its place on
// the grid of sheet 1-8, six to a column, with the cut positions in their colours; a single
// skin has no lower surface to draw.
TEST(BalloonedCells, MiddleAirfoilsOnTheirGridWithTheCutPositions) {
    for (const char* example : {"ds-40", "ss-small", "ds-full"}) {
        SCOPED_TRACE(example);
        PanelRun run(example);
        const Model& m = run.m;
        const bool ss = m.wtype == "ss";
        std::map<int, SegSet> by_colour;
        int airfoil_lines = 0;
        for (const Ent& e : run.entities()) {
            if (e.type != "LINE" || e.x1 < 8000 * m.xkf) continue;
            by_colour[e.colour].insert(e.x1, e.y1, e.x2, e.y2);
            airfoil_lines += e.colour == 7;
        }
        int expected_lines = 0;
        for (int i = 1; i <= m.nribs; ++i) {
            SCOPED_TRACE("cell " + std::to_string(i));
            const int col = (i - 1) / 6, row = (i - 1) % 6;
            const double x0 =
                8260 * m.xkf + static_cast<double>(static_cast<float>(col) * m.ribpitchx);
            const double y0 =
                100 * m.xkf + static_cast<double>(static_cast<float>(row) * m.ribpitchy);
            auto at = [&](int j, int k) {
                return std::pair{x0 + m.v(i, j, k), -(y0 - m.w(i, j, k))};
            };
            auto drawn = [&](int colour, std::pair<double, double> a, std::pair<double, double> b) {
                return by_colour[colour].near(a.first, a.second, b.first, b.second);
            };
            const int last = ss ? m.np(i, np_inlet1) : m.np(i, np_total);
            for (int j = 1; j < last; ++j) {
                EXPECT_TRUE(drawn(7, at(j, kmidloc), at(j + 1, kmidloc))) << j;
                EXPECT_TRUE(drawn(4, at(j, kcrestloc), at(j + 1, kcrestloc))) << j;
                ++expected_lines;
            }
            const int g = static_cast<int>(m.rib(i, shapegrp));
            std::vector<std::pair<int, int>> cuts;   // point, colour
            if (m.ishape_up(g) >= 1)
                cuts.insert(cuts.end(), {{m.iupp(1, 2, g), 3}, {m.iupp(1, 3, g), 6}});
            if (m.ishape_up(g) == 2) cuts.push_back({m.iupp(2, 3, g), 2});
            if (m.ishape_low(g) == 1 && !ss)
                cuts.insert(cuts.end(), {{m.ilow(1, 2, g), 32}, {m.ilow(1, 3, g), 5}});
            for (auto [j, colour] : cuts)
                EXPECT_TRUE(drawn(colour, at(j, kmidloc), at(j, kcrestloc))) << j << " " << colour;
        }
        EXPECT_EQ(airfoil_lines, expected_lines);
    }
}

}  // namespace

}  // namespace cpw::paneltest
