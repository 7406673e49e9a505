// The panel patterns of the example design as the plotter and the cutting table get them: seams
// where the development put them, cut outlines that close, pieces that add up to their panel.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "panel_fixture.hpp"

namespace cpw::paneltest {

namespace {

// The cuts of panel i's cell, from the design tables.
struct Cuts {
    int up = 0, low = 0, c1 = 0, c2 = 0, cl = 0;
};
Cuts cuts_of(const Model& m, int i) {
    const int g = static_cast<int>(m.rib(i + 1, shapegrp));
    return {m.ishape_up(g), m.ishape_low(g), m.iupp(1, 3, g), m.iupp(2, 3, g), m.ilow(1, 3, g)};
}

int first_panel(const Model& m) { return static_cast<float>(m.xrib1) < 0.01f ? 1 : 0; }

double row_y(const Model& m, bool lower) {
    return 500 * m.xkf + (lower ? static_cast<double>(890.95f) * m.xkf : 0.0);
}

// Upper piece (0, 1, 2 from the trailing edge) that holds contour segment j..j+1.
int upper_piece(const Cuts& c, int j) {
    if (c.up >= 1 && j >= c.c1) return (c.up == 2 && j >= c.c2) ? 2 : 1;
    return 0;
}
// Lower pieces: 0 the leading-edge piece at the panel's place, 1 the trailing-edge piece above.
int lower_piece(const Cuts& c, int j) { return c.low == 1 && j >= c.cl ? 1 : 0; }

SegSet lines_of(const std::vector<Ent>& ents, int colour) {
    SegSet s;
    for (const Ent& e : ents)
        if (e.type == "LINE" && e.colour == colour) s.insert(e.x1, e.y1, e.x2, e.y2);
    return s;
}

// Walks the seam lines of every drawn panel, each contour segment with the store, the store
// index, the panel's row and the piece that holds it.
void each_seam_segment(
    const Model& m,
    const std::function<void(int i, bool lower, const Table3<double>& u, const Table3<double>& v,
                             int q, int piece)>& f) {
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const Cuts c = cuts_of(m, i);
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1, n = m.np(i, np_total);
        for (int j = 1; j < b; ++j) f(i, false, m.ufe, m.vfe, j, upper_piece(c, j));
        if (m.wtype == "ss") continue;
        for (int j = e; j < n; ++j) f(i, true, m.ufi, m.vfi, j - e + 1, lower_piece(c, j));
    }
}

TEST(PanelPatterns, EachPiecesSeamsAreTheDevelopedSeamsAtThePiecesPlace) {
    for (const char* example : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(example);
        PanelRun run(example);
        const Model& m = run.m;
        const SegSet seams = lines_of(run.entities(), 1);
        int missing = 0, checked = 0;
        each_seam_segment(m, [&](int i, bool lower, const Table3<double>& u,
                                 const Table3<double>& v, int q, int piece) {
            const double x0 = 1970 * m.xkf + m.pattern_x(i);
            const double y0 = row_y(m, lower) - piece * m.piece_gap;
            for (int k : {kind_seam1, kind_seam2}) {
                ++checked;
                // The records hold minus the sheet y.
                if (!seams.near(x0 + u(i, q, k), -(y0 - v(i, q, k)), x0 + u(i, q + 1, k),
                                -(y0 - v(i, q + 1, k))) &&
                    ++missing <= 5)
                    ADD_FAILURE() << "panel " << i << (lower ? " lower" : " upper") << " point "
                                  << q << " kind " << k << " piece " << piece;
            }
        });
        EXPECT_EQ(missing, 0);
        EXPECT_GT(checked, 100);
    }
}

TEST(PanelPatterns, CutCopyIsThePlotterCopyShiftedAndEveryCutOutlineCloses) {
    PanelRun run;
    const Model& m = run.m;
    const double shift = 2520 * m.xkf;
    const double split = (1970 - 100) * m.xkf + shift;
    std::vector<Ent> copy2;
    for (const Ent& e : run.entities())
        if (e.type == "LINE" && e.x1 >= split && e.x1 < shaped_x * m.xkf) copy2.push_back(e);
    ASSERT_FALSE(copy2.empty());

    // Copy 2 holds the cut outlines only, each a line of copy 1 moved 2520 * xkf along x.
    const SegSet cut1 = lines_of(run.entities(), 3);
    for (const Ent& e : copy2) {
        EXPECT_EQ(e.colour, 3);
        EXPECT_TRUE(cut1.exact(e.x1 - shift, e.y1, e.x2 - shift, e.y2))
            << e.x1 << " " << e.y1 << " - " << e.x2 << " " << e.y2;
    }

    // Every end of an outline line meets exactly one other line: closed outlines.
    std::map<Key, int> ends;
    std::map<Key, Key> parent;
    std::function<Key(Key)> root = [&](Key k) {
        while (parent[k] != k) k = parent[k] = parent[parent[k]];
        return k;
    };
    for (const Ent& e : copy2) {
        const Key a = key(e.x1, e.y1), b = key(e.x2, e.y2);
        ++ends[a];
        ++ends[b];
        if (!parent.count(a)) parent[a] = a;
        if (!parent.count(b)) parent[b] = b;
        parent[root(a)] = root(b);
    }
    int open_ends = 0;
    for (const auto& [k, n] : ends) open_ends += n != 2;
    EXPECT_EQ(open_ends, 0);

    // One closed outline per piece.
    std::set<Key> loops;
    for (const auto& [k, n] : ends) loops.insert(root(k));
    int pieces = 0;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const Cuts c = cuts_of(m, i);
        pieces += 1 + c.up + 1 + c.low;
    }
    EXPECT_EQ(static_cast<int>(loops.size()), pieces);
}

TEST(PanelPatterns, CutPiecesAddUpToTheWholePanel) {
    PanelRun run;
    const Model& m = run.m;
    int cut_panels = 0;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        SCOPED_TRACE("panel " + std::to_string(i));
        const Cuts c = cuts_of(m, i);
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1, n = m.np(i, np_total);
        double up9 = 0, up10 = 0, low9 = 0, low10 = 0;
        for (int p = 1; p <= 1 + c.up; ++p) {
            up9 += m.llarl(i, 1, p);
            up10 += m.llarr(i, 1, p);
        }
        for (int p = 1; p <= 1 + c.low; ++p) {
            low9 += m.llarl(i, 2, p);
            low10 += m.llarr(i, 2, p);
        }
        using testing::store_length;
        EXPECT_NEAR(up9, store_length(m.ufe, m.vfe, i, kind_seam1, 1, b), 1e-9);
        EXPECT_NEAR(up10, store_length(m.ufe, m.vfe, i, kind_seam2, 1, b), 1e-9);
        EXPECT_NEAR(low9, store_length(m.ufi, m.vfi, i, kind_seam1, 1, n - e + 1), 1e-9);
        EXPECT_NEAR(low10, store_length(m.ufi, m.vfi, i, kind_seam2, 1, n - e + 1), 1e-9);
        cut_panels += c.up > 0 && c.low > 0;
    }
    EXPECT_GT(cut_panels, 5);
}

// Every anchor of both ribs is marked once on the lower panel, whichever piece holds it: the
// trailing-edge piece's seam length carries the count on into the leading-edge piece.
TEST(PanelPatterns, EveryAnchorIsMarkedOnceOnTheLowerPanel) {
    PanelRun run;
    const Model& m = run.m;
    int ticks = 0, expected = 0;
    const double split = (1970 - 100) * m.xkf + 2520 * m.xkf;
    for (const Ent& e : run.entities())
        ticks += e.type == "LINE" && e.colour == 30 && e.x1 < split;
    // Anchors in the classic inlet lie on no panel.
    int in_inlet = 0;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const Cuts c = cuts_of(m, i);
        double len9 = 0, len10 = 0;
        for (int p = 1; p <= 1 + c.low; ++p) {
            len9 += m.llarl(i, 2, p);
            len10 += m.llarr(i, 2, p);
        }
        for (auto [r, len] : {std::pair{i, len9}, std::pair{i + 1, len10}})
            for (int k = 1; k <= static_cast<int>(m.rib(r, nanchor)); ++k) {
                const bool on_panel = m.rib(r, anchs + k - 1) <= len;
                expected += on_panel;
                in_inlet += !on_panel;
            }
    }
    EXPECT_EQ(ticks, expected);
    EXPECT_GT(expected, 100);
    EXPECT_GT(in_inlet, 0);
}

TEST(PanelPatterns, WithoutCutsEveryPanelIsOneClosedPiece) {
    PanelRun run("ds-40", [](const std::string& s) {
        return with_section(s, "*  29. 3D SHAPING", "0\n");
    });
    const Model& m = run.m;
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const int b = m.np(i, np_inlet1);
        EXPECT_NEAR(m.llarl(i, 1, 1), testing::store_length(m.ufe, m.vfe, i, kind_seam1, 1, b),
                    1e-9);
    }
    // Upper and lower panel of every panel: the seam closings at both ends of both.
    int closings = 0;
    const SegSet seams = lines_of(run.entities(), 1);
    for (int i = first_panel(m); i <= m.nribs - 1; ++i) {
        const double x0 = 1970 * m.xkf + m.pattern_x(i);
        const int b = m.np(i, np_inlet1);
        const int nl = m.np(i, np_total) - b - m.np(i, np_ninlet) + 2;
        for (auto [u, v, y0, j] : {std::tuple{&m.ufe, &m.vfe, row_y(m, false), 1},
                                   std::tuple{&m.ufe, &m.vfe, row_y(m, false), b},
                                   std::tuple{&m.ufi, &m.vfi, row_y(m, true), 1},
                                   std::tuple{&m.ufi, &m.vfi, row_y(m, true), nl}})
            closings += seams.near(x0 + (*u)(i, j, kind_seam1), (*v)(i, j, kind_seam1) - y0,
                                   x0 + (*u)(i, j, kind_seam2), (*v)(i, j, kind_seam2) - y0);
    }
    EXPECT_EQ(closings, 4 * (m.nribs - first_panel(m)));
}

}  // namespace

}  // namespace cpw::paneltest
