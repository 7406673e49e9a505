// The ballooned cells of the example: the cloth arcs of the surface mesh are as long as the flat
// panel is wide, and they span the two ribs of their cell.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

}  // namespace

}  // namespace cpw::paneltest
