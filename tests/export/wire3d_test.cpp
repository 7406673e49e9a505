// The 3D wire model: rib contours, trailing edge, inlet edges, suspension lines, H ribs and the
// 3D-shaping drawings, each with its mirror image, then the trailer.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "mesh_fixture.hpp"

namespace cpw::exporttest {
namespace {

class Wire3d : public MeshTest {
  protected:
    void SetUp() override {
        MeshTest::SetUp();
        contours_from_mesh();
        rows(1, 3, 0);
        for (int r = 1; r <= 3; ++r) m.print3d(r, 1) = 0;
        for (int p = 1; p <= 10; ++p) m.color3d(p) = 10 + p;
    }
    P3 P(int i, int j) const { return {m.x(i, j), m.y(i, j), m.z(i, j)}; }
    std::vector<Line3> drawn() { return lines3(entities(m.dxf3d)); }
    static bool has(const std::vector<Line3>& ls, const P3& a, const P3& b, int colour) {
        return std::any_of(ls.begin(), ls.end(), [&](const Line3& l) {
            return l.colour == colour && near(l.a, a) && near(l.b, b);
        });
    }
    static long with_colour(const std::vector<Line3>& ls, int colour) {
        return std::count_if(ls.begin(), ls.end(), [&](const Line3& l) { return l.colour == colour; });
    }
};

TEST_F(Wire3d, WingOutlineRecordByRecordAndInOrder) {
    m.rib(2, ventopen) = 1;
    wire3d(m);
    const std::vector<std::string> r = entities(m.dxf3d);
    // The first segment of rib 1's upper surface, then its mirror image.
    const std::vector<std::string> first = {
        "LINE", "8", "default", "6", "CONTINUOUS", "10", "  40.000", "20", "  10.400", "30",
        "   0.500", "11", "  40.000", "21", "  20.400", "31", "   1.000", "39", " 0", "62",
        "  1", " 0", "LINE", "8", "default", "6", "CONTINUOUS", "10", " -40.000"};
    ASSERT_GE(r.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + static_cast<long>(first.size())),
              first);
    EXPECT_EQ(std::vector<std::string>(r.end() - 3, r.end()),
              (std::vector<std::string>{"ENDSEC", "0", "EOF"}));

    const std::vector<Line3> ls = drawn();
    // Per rib 2 upper, 2 inlet and 2 lower segments; 2 trailing-edge segments and the centre
    // one; two inlet edges per cell; everything twice but the centre line.
    ASSERT_EQ(ls.size(), 3 * 6 * 2 + 2 * 2 + 1 + 3 * 2 * 2u);
    EXPECT_EQ(with_colour(ls, 1), 3 * 2 * 2 + 2 * 2 + 1);
    EXPECT_EQ(with_colour(ls, 2), 3 * 2 * 2 + 2 * 2);   // inlet contours, open cell 2's edges
    EXPECT_EQ(with_colour(ls, 3), 3 * 2 * 2);
    EXPECT_EQ(with_colour(ls, 9), 2 * 2 * 2);            // closed cells 1 and 3
    // Trailing edge after the ribs: rib 1 to 2, its mirror, rib 2 to 3, its mirror, the centre.
    const std::size_t te = 3 * 6 * 2;
    EXPECT_TRUE(near(ls[te].a, P(1, 1)) && near(ls[te].b, P(2, 1)));
    EXPECT_TRUE(near(ls[te + 1].a, mirrored(P(1, 1))));
    EXPECT_TRUE(near(ls[te + 4].a, P(1, 1)) && near(ls[te + 4].b, mirrored(P(1, 1))));
    // Classic inlets: the upper edges of every cell, then the lower edges.
    EXPECT_TRUE(near(ls[te + 5].a, P(0, 3)) && near(ls[te + 5].b, P(1, 3)));
    EXPECT_EQ(ls[te + 5].colour, 9);
    EXPECT_TRUE(near(ls[te + 9].a, P(2, 3)) && near(ls[te + 9].b, P(3, 3)));
    EXPECT_TRUE(near(ls[te + 11].a, P(0, 5)) && near(ls[te + 11].b, P(1, 5)));
    EXPECT_TRUE(has(ls, P(1, 3), P(2, 3), 2));

    m.dxf3d.file.close();
    const dxftest::DxfSummary audit = dxftest::audit_dxf(dir.file("cpw-3d.dxf"));
    EXPECT_TRUE(audit.loaded) << audit.load_error;
    EXPECT_EQ(audit.errors, 0) << audit.json;
}

TEST_F(Wire3d, SpanwiseLinesAndTheParachuteInletChord) {
    m.spanlin3d(1) = 1;
    m.spanlin3d(2) = 1;
    m.wtype = "pc";
    wire3d(m);
    const std::vector<Line3> ls = drawn();
    // Rib 1's span-wise lines start on its mirror image, across the centre line.
    EXPECT_TRUE(has(ls, P(0, 1), P(1, 1), 1));
    EXPECT_TRUE(has(ls, P(0, 2), P(1, 2), 1));
    EXPECT_TRUE(has(ls, P(2, 2), P(3, 2), 1));
    // One chord across each inlet, twice; no inlet contour and no span-wise inlet line.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(has(ls, P(i, 3), P(i, 5), 2));
        EXPECT_TRUE(has(ls, mirrored(P(i, 3)), mirrored(P(i, 5)), 2));
    }
    EXPECT_EQ(with_colour(ls, 2), 3 * 2);
    EXPECT_EQ(with_colour(ls, 1), 3 * (2 + 2) * 2 + 2 * 2 + 1);
}

TEST_F(Wire3d, VentTypesDrawTheirEdgesAndOpenings) {
    m.gluevents = 1;
    // Rib 3's inlet is points 3, 4, 5 of equal spacing: 50 % of its length is point 4.
    const struct {
        double type;
        double pct1, pct2;
        std::vector<std::pair<const char*, const char*>> lines;
    } cases[] = {
        {0, 0, 0, {{"P1", "P2"}, {"P3", "P4"}}},
        {1, 0, 0, {{"P3", "P4"}}},
        {6, 0, 0, {{"P3", "P4"}}},
        {-1, 0, 0, {{"P1", "P2"}}},
        {-6, 0, 0, {{"P1", "P2"}}},
        {-2, 0, 0, {{"P1", "P2"}, {"P3", "P2"}}},
        {-3, 0, 0, {{"P1", "P2"}, {"P1", "P4"}}},
        {4, 100, 50, {{"P1", "M4"}, {"P3", "P4"}}},
        {5, 0, 100, {{"P3", "P2"}, {"P3", "P4"}}},
        {-4, 50, 0, {{"M1", "P4"}, {"P1", "P2"}}},
        {-5, 120, -20, {{"P1", "P4"}, {"P1", "P2"}}},   // past the ends: the ends
        {2, 0, 0, {}},
        {3, 0, 0, {}},
    };
    const std::map<std::string, P3> at = {{"P1", P(2, 3)}, {"P2", P(3, 3)}, {"P3", P(2, 5)},
                                          {"P4", P(3, 5)}, {"M1", P(2, 4)}, {"M4", P(3, 4)}};
    for (const auto& c : cases) {
        SCOPED_TRACE("vent type " + std::to_string(c.type));
        m.dxf3d.file.close();
        m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
        dxfinit(m.dxf3d);
        for (int i = 1; i <= 3; ++i) m.rib(i, venttype) = 2;   // no edges but on rib 3
        m.rib(3, venttype) = c.type;
        m.vpar(3, vp_pct1) = c.pct1;
        m.vpar(3, vp_pct2) = c.pct2;
        wire3d(m);
        std::vector<Line3> ls = drawn();
        // The inlet edges come after the ribs (36 lines) and the trailing edge (5).
        ls.erase(ls.begin(), ls.begin() + 41);
        ASSERT_EQ(ls.size(), 2 * c.lines.size());
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            const P3 a = at.at(c.lines[k].first), b = at.at(c.lines[k].second);
            EXPECT_TRUE(near(ls[2 * k].a, a) && near(ls[2 * k].b, b)) << k;
            EXPECT_TRUE(near(ls[2 * k + 1].a, mirrored(a)) && near(ls[2 * k + 1].b, mirrored(b)));
            EXPECT_EQ(ls[2 * k].colour, 2);
        }
    }
}

TEST_F(Wire3d, SuspensionLinesByPlanOrByLineType) {
    m.nplans = 2;
    m.nlmain = 2;
    m.nltot = 3;
    const int rows[3][4] = {{1, 1, 1, 2}, {2, 2, 3, 5}, {3, 1, 1, 4}};   // plan, level, order, type
    for (int k = 0; k < 3; ++k) {
        const int p = rows[k][0], l = rows[k][1], o = rows[k][2];
        m.corda(k + 1, cplan) = p;
        m.corda(k + 1, clev) = l;
        m.corda(k + 1, cord) = o;
        m.corda(k + 1, ctype) = rows[k][3];
        m.xnod1(p, l, o) = 10 * (k + 1);
        m.ynod1(p, l, o) = 100;
        m.znod1(p, l, o) = 700;
        m.xnod2(p, l, o) = 20 * (k + 1);
        m.ynod2(p, l, o) = 110;
        m.znod2(p, l, o) = 300;
    }
    m.ntypes = 6;
    m.ltcol(2) = 3.7;
    m.ltcol(5) = 6.0;
    m.ltcol(4) = 1.2;
    const struct {
        int icoltype;
        std::vector<int> colours;
    } cases[] = {{0, {11, 12, 16}}, {1, {3, 6, 1}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("icoltype " + std::to_string(c.icoltype));
        m.dxf3d.file.close();
        m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
        dxfinit(m.dxf3d);
        m.icoltype = c.icoltype;
        wire3d(m);
        std::vector<Line3> ls = drawn();
        ls.erase(ls.begin(), ls.begin() + 41 + 12);   // ribs, trailing edge, inlet edges
        ASSERT_EQ(ls.size(), 2 * c.colours.size());
        for (std::size_t k = 0; k < c.colours.size(); ++k) {
            const double d = 10.0 * static_cast<double>(k + 1);
            EXPECT_TRUE(near(ls[2 * k].a, {d, 100, 700}) && near(ls[2 * k].b, {2 * d, 110, 300}));
            EXPECT_TRUE(near(ls[2 * k + 1].a, {-d, 100, 700}));
            EXPECT_EQ(ls[2 * k].colour, c.colours[k]);
            EXPECT_EQ(ls[2 * k + 1].colour, c.colours[k]);
        }
    }
}

TEST_F(Wire3d, TypeOneHRibsAsRungsAndEdges) {
    m.nhvr = 2;
    m.hvr(1, hvtype) = 1;
    m.hvr(1, hvrib) = 2;
    m.hvr(1, hvanch) = 3;
    m.hvr(1, hvp5) = 3;     // to anchor 4 of the next rib: its edge is kept under rib 2
    m.hvr(1, hvp6) = 4;
    m.hvr(2, hvtype) = 2;   // drawn by its own phase
    for (int j = 1; j <= 21; ++j) {
        m.hx2(2, j, 3) = 120;
        m.hy2(2, j, 3) = 50 + j;
        m.hz2(2, j, 3) = 10;
        m.hx3(2, j, 4) = 200;
        m.hy3(2, j, 4) = 50 + j;
        m.hz3(2, j, 4) = 12;
    }
    wire3d(m);
    std::vector<Line3> ls = drawn();
    ls.erase(ls.begin(), ls.begin() + 41 + 12);
    ASSERT_EQ(ls.size(), 122u);
    EXPECT_EQ(with_colour(ls, 2), 122);
    const P3 e2{120, 51, 10}, e3{200, 51, 12}, e2n{120, 52, 10};
    EXPECT_TRUE(near(ls[0].a, mirrored(e3)) && near(ls[0].b, mirrored(e2)));
    EXPECT_TRUE(near(ls[1].a, e3) && near(ls[1].b, e2));
    EXPECT_TRUE(near(ls[2].a, mirrored(e2)) && near(ls[2].b, mirrored(e2n)));
    EXPECT_TRUE(near(ls[4].a, e2) && near(ls[4].b, e2n));
    EXPECT_TRUE(near(ls[121].a, P3{200, 71, 12}) && near(ls[121].b, P3{120, 71, 10}));
}

TEST_F(Wire3d, ShapingRowsMirrorByTheirOptions) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 7; ++j) {
            m.u(i, j, kmid3d) = xr(i) - 40;
            m.v(i, j, kmid3d) = 10 * j;
            m.w(i, j, kmid3d) = 1;
            m.u(i, j, kcrest) = xr(i) - 40;
            m.v(i, j, kcrest) = 10 * j;
            m.w(i, j, kcrest) = -2;
        }
    const struct {
        const char* wtype;
        int row, first, last, option;
        long colour7, colour4, mesh;
    } cases[] = {
        // Row 1, option 0: both halves; 6 segments a cell.
        {"ds", 1, 2, 3, 0, 2 * 6 * 2, 0, 0},
        {"ds", 1, 2, 3, 1, 2 * 6, 0, 0},
        // Row 2 likewise; a single skin stops at the end of its inlet (4 segments).
        {"ds", 2, 1, 1, 0, 0, 6 * 2, 0},
        {"ss", 2, 1, 3, 1, 0, 3 * 4, 0},
        // Row 3: the mesh, mirrored only with option 1 (upper 12, inlet 15, lower 12 lines).
        {"ds", 3, 3, 3, 0, 0, 0, 39},
        {"ds", 3, 3, 3, 1, 0, 0, 2 * 39},
        {"ss", 3, 3, 3, 0, 0, 0, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.wtype) + " row " + std::to_string(c.row) + " option " +
                     std::to_string(c.option));
        m.dxf3d.file.close();
        m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
        dxfinit(m.dxf3d);
        m.wtype = c.wtype;
        for (int r = 1; r <= 3; ++r) m.print3d(r, 1) = 0;
        m.print3d(c.row, 1) = 1;
        m.print3d(c.row, 2) = c.first;
        m.print3d(c.row, 3) = c.last;
        m.print3d(c.row, 4) = c.option;
        std::vector<Line3> all;
        wire3d(m);
        all = drawn();
        // Drop what comes before the shaping drawings: the same run with the row off.
        const std::size_t before = [&] {
            m.dxf3d.file.close();
            m.dxf3d.file.open(dir.file("cpw-3d.dxf"));
            dxfinit(m.dxf3d);
            m.print3d(c.row, 1) = 0;
            wire3d(m);
            return drawn().size();
        }();
        std::vector<Line3> ls(all.begin() + static_cast<long>(before), all.end());
        EXPECT_EQ(with_colour(ls, 7), c.colour7);
        EXPECT_EQ(with_colour(ls, 4), c.colour4);
        if (c.mesh) {
            EXPECT_EQ(static_cast<long>(ls.size()), c.mesh);
        }
        if (c.row == 1) {
            EXPECT_TRUE(near(ls[0].a, {xr(c.first) - 40, 10, 1}) &&
                        near(ls[0].b, {xr(c.first) - 40, 20, 1}));
        }
    }
}

}  // namespace
}  // namespace cpw::exporttest
