// The 3D surface drawing: the cell mesh as lines, by surface and cell, with its mirror image.

#include <gtest/gtest.h>

#include <algorithm>

#include "mesh_fixture.hpp"

namespace cpw::exporttest {
namespace {

class Surfaces3d : public MeshTest {
  protected:
    std::vector<Line3> drawn() { return lines3(entities(m.dxf3ds)); }

    // Whether the mesh edge from (j1, l1) to (j2, l2) of cell i is drawn, in that direction.
    static bool has(const std::vector<Line3>& ls, const P3& a, const P3& b, int colour) {
        return std::any_of(ls.begin(), ls.end(), [&](const Line3& l) {
            return l.colour == colour && near(l.a, a) && near(l.b, b);
        });
    }
};

TEST_F(Surfaces3d, OneCellRecordByRecord) {
    rows(2, 2, 0);
    arcs(1);
    m.rib(2, ventopen) = 1;   // open: no inlet mesh
    shape(2, 4, 2, 2);        // upper 1..2, inlet 2..3, lower 3..4
    surfaces3d(m);
        std::vector<std::string> r = entities(m.dxf3ds);
    const std::vector<std::string> first = {
        "LINE", "8", "default", "6", "CONTINUOUS", "10", " 120.000", "20", "  11.200", "30",
        "   0.500", "11", "  40.000", "21", "  10.400", "31", "   0.500", "39", " 0", "62",
        "  1", " 0"};
    ASSERT_GE(r.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 22), first);
    // Upper: 2 arcs, 1 chordwise segment at 2 arc points; lower the same; then the trailer.
    const std::vector<Line3> ls = drawn();
    EXPECT_EQ(ls.size(), 8u);
    EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const Line3& l) { return l.colour == 1; }), 4);
    EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const Line3& l) { return l.colour == 3; }), 4);
    EXPECT_EQ(std::vector<std::string>(r.end() - 3, r.end()),
              (std::vector<std::string>{"ENDSEC", "0", "EOF"}));
}

TEST_F(Surfaces3d, EverySurfaceEdgeOfTheRangeIsDrawnAndMirrored) {
    rows(1, 3, 1);
    m.rib(1, ventopen) = 0;   // closed inlet: meshed
    m.rib(2, ventopen) = 1;   // open: not meshed
    m.rib(2, venttype) = 0;
    m.rib(3, ventopen) = 1;   // open but a one-sided vent: meshed
    m.rib(3, venttype) = -1;
    surfaces3d(m);
    const std::vector<Line3> ls = drawn();
    const int n = m.n_arc_seg;
    std::size_t expected = 0;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        // Surface by surface: points first..last, chordwise from first..last_chord.
        const bool inlet = i != 2;
        const struct {
            int first, last, last_chord, colour;
            bool on;
        } parts[] = {{1, 3, 2, 1, true}, {3, 5, 5, 2, inlet}, {5, 7, 6, 3, true}};
        for (const auto& p : parts) {
            for (int j = p.first; j <= p.last; ++j)
                for (int l = 1; l <= n + 1; ++l) {
                    for (int side = 0; side < 2; ++side) {
                        const auto at = [&](int jj, int ll) {
                            const P3 q = mesh(i, jj, ll);
                            return side == 0 ? q : mirrored(q);
                        };
                        if (l <= n) {
                            EXPECT_EQ(has(ls, at(j, l), at(j, l + 1), p.colour), p.on)
                                << "arc " << j << " " << l;
                        }
                        // On the ribs the neighbour cell's lines lie in the same place.
                        const bool on_rib = l == 1 || l == n + 1;
                        if (j <= p.last_chord && (p.on || !on_rib)) {
                            EXPECT_EQ(has(ls, at(j, l), at(j + 1, l), p.colour), p.on)
                                << "chord " << j << " " << l;
                        }
                    }
                }
            if (p.on)
                expected += 2 * static_cast<std::size_t>((p.last - p.first + 1) * n +
                                                         (p.last_chord - p.first + 1) * (n + 1));
        }
    }
    EXPECT_EQ(ls.size(), expected);
    // The inlet's last chordwise line runs on to the first point after it.
    EXPECT_TRUE(has(ls, mesh(1, 5, 1), mesh(1, 6, 1), 2));
    m.dxf3ds.file.close();
    const dxftest::DxfSummary audit = dxftest::audit_dxf(dir.file("cpw-3d-surfaces.dxf"));
    EXPECT_TRUE(audit.loaded) << audit.load_error;
    EXPECT_EQ(audit.errors, 0) << audit.json;
}

TEST_F(Surfaces3d, SingleSkinHasNoLowerSurfaceAndEmptyRangesNoLines) {
    const struct {
        const char* wtype;
        int first, last, on;
        std::size_t lines;
    } cases[] = {
        // upper 3*2 + 2*3 = 12 lines; the closed inlet 3*2 + 3*3 = 15
        {"ss", 2, 2, 1, 27},
        {"ds", 3, 2, 1, 0},
        {"ds", 4, 9, 1, 0},
        {"ds", 1, 3, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wtype) + " " + std::to_string(c.first) + ".." +
                     std::to_string(c.last));
        m.dxf3ds.file.close();
        m.dxf3ds.file.open(dir.file("cpw-3d-surfaces.dxf"));
        dxfinit(m.dxf3ds);
        m.wtype = c.wtype;
        rows(c.first, c.last, 0);
        m.print3d(4, 1) = c.on;
        surfaces3d(m);
        EXPECT_EQ(drawn().size(), c.lines);
        const std::vector<std::string> r = entities(m.dxf3ds);
        EXPECT_EQ(r.empty() ? std::string() : r.back(), c.on ? "EOF" : "");
    }
}

}  // namespace
}  // namespace cpw::exporttest
