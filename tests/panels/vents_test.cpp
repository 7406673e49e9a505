// Glue vents of every type on the example's cells: the panel the vent opens stays open at its
// inlet end and the vent piece closes it, so every cut outline still closes; the lower panel's
// anchors that fall on the inlet are marked there.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "panel_fixture.hpp"
#include "panels/panel_common.hpp"

namespace cpw::paneltest {

namespace {

// Cell types by rib 1..21: every drawn type, and 2 and 3 (no vent piece drawn).
const int types[] = {1, -1, -2, -3, 4, 5, 6, -6, -4, -5, 2, 3, -1, -2, -3, 4, 5, 6, -6, 1, -1};

std::string glue_vents(const std::string& text) {
    std::string body = "1\n";
    for (int r = 1; r <= 21; ++r) {
        const int t = types[r - 1];
        body += std::to_string(r) + " " + std::to_string(t);
        if (t == 4 || t == -4 || t == 6 || t == -6) body += " 30 30";
        if (t == 5 || t == -5) body += " 30 30 20";
        body += "\n";
    }
    return with_section(text, "*  26. GLUE VENTS", body);
}

int first_panel(const Model& m) { return static_cast<float>(m.xrib1) < 0.01f ? 1 : 0; }

TEST(GlueVents, EveryCutOutlineClosesWithItsVentPiece) {
    PanelRun run("ds-40", glue_vents);
    const Model& m = run.m;
    ASSERT_EQ(m.gluevents, 1);
    const double split = (1970 - 100) * m.xkf + 2520 * m.xkf;
    std::map<Key, int> ends;
    int lines = 0;
    for (const Ent& e : run.entities()) {
        if (e.type != "LINE" || e.x1 < split || e.x1 >= shaped_x * m.xkf) continue;
        ++lines;
        ++ends[key(e.x1, e.y1)];
        ++ends[key(e.x2, e.y2)];
    }
    int open_ends = 0;
    for (const auto& [k, n] : ends)
        if (n % 2 != 0 && ++open_ends <= 6)
            ADD_FAILURE() << "open end at " << std::get<0>(k) * 1e-4 << ", "
                          << std::get<1>(k) * 1e-4;
    EXPECT_EQ(open_ends, 0);
    EXPECT_GT(lines, 1000);
}

TEST(GlueVents, LowerAnchorsOnTheInletAreMarkedOnTheVentPiece) {
    PanelRun run("ds-40", glue_vents);
    const Model& m = run.m;
    const double split = (1970 - 100) * m.xkf + 2520 * m.xkf;
    int ticks = 0;
    for (const Ent& e : run.entities()) ticks += e.type == "LINE" && e.colour == 30 && e.x1 < split;

    int expected = 0, on_vents = 0;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const int g = static_cast<int>(m.rib(i + 1, shapegrp));
        const bool vent = types[i] < 0;   // the cell on rib i+1
        for (int side = 0; side < 2; ++side) {
            const Table3<double>& len = side == 0 ? m.llarl : m.llarr;
            double panel = 0;
            for (int p = 1; p <= 1 + m.ishape_low(g); ++p) panel += len(i, 2, p);
            const double reach = panel + (vent ? len(i, 2, 4) : 0.0);
            const int r = i + side;
            for (int k = 1; k <= static_cast<int>(m.rib(r, nanchor)); ++k) {
                const double s = m.rib(r, anchs + k - 1);
                expected += s <= reach;
                on_vents += vent && s > panel && s <= reach;
            }
        }
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_GT(on_vents, 10);
}

TEST(GlueVents, LowerAnchorsOnTheInletSitOnTheDrawnVentSeam) {
    // The A anchors at 8 % lie on the inlet, 2 to 9 %, of every cell.
    PanelRun run("ds-40", glue_vents);
    const Model& m = run.m;
    // The seam lines of every lower vent piece as drawn, in the drawing's coordinates.
    std::vector<std::array<double, 4>> seams;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        if (types[i] >= 0) continue;
        const pan::Place p = pan::panel_place(m, i, true);
        for (int k : {kind_seam1, kind_seam2})
            for (int j = 2; j <= m.np(i, np_ninlet); ++j)
                seams.push_back({p.x + m.ufa(i, j - 1, k), m.vfa(i, j - 1, k) - p.y,
                                 p.x + m.ufa(i, j, k), m.vfa(i, j, k) - p.y});
    }
    auto to_seam = [&](double x, double y) {
        double best = 1e30;
        for (const auto& s : seams) {
            const double dx = s[2] - s[0], dy = s[3] - s[1];
            const double t = std::clamp(((x - s[0]) * dx + (y - s[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
            best = std::min(best, std::hypot(x - s[0] - t * dx, y - s[1] - t * dy));
        }
        return best;
    };
    const double split = (1970 - 100) * m.xkf + 2520 * m.xkf;
    int on_seam = 0, near_seam = 0;
    for (const Ent& e : run.entities()) {
        if (e.type != "LINE" || e.colour != 30 || e.x1 >= split) continue;
        const double d = to_seam(e.x1, e.y1);
        // Ticks of the panels themselves lie far from any vent seam.
        if (d < 2.0) ++near_seam;
        if (d < 2e-4) ++on_seam;
    }
    EXPECT_GT(on_seam, 10);
    EXPECT_EQ(on_seam, near_seam);
}

}  // namespace

}  // namespace cpw::paneltest
