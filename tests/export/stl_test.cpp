// The STL meshes: facet records, facets that tile the cell surfaces of both halves wound one way
// with unit normals, and the combined file as the three surface files one after the other.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "mesh_fixture.hpp"

namespace cpw::exporttest {
namespace {

std::string right(std::size_t w, const std::string& s) { return dxftest::right(w, s); }

struct Facet {
    P3 normal;
    std::array<P3, 3> v;
};

struct Solid {
    std::string name;
    std::vector<Facet> facets;
    bool closed = false;        // its endsolid record seen
    bool loops_closed = true;   // every outer loop has three vertices and its endloop
};

std::vector<Solid> parse(const std::vector<std::string>& r) {
    std::vector<Solid> out;
    int in_loop = -1;
    for (const std::string& s : r) {
        std::istringstream in(s);
        std::string w;
        in >> w;
        if (w == "solid") {
            out.push_back({});
            in >> out.back().name;
        } else if (w == "endsolid") {
            out.back().closed = true;
        } else if (w == "facet") {
            in >> w;
            Facet f{};
            in >> f.normal[0] >> f.normal[1] >> f.normal[2];
            out.back().facets.push_back(f);
        } else if (w == "outer") {
            in_loop = 0;
        } else if (w == "vertex") {
            if (in_loop < 0 || in_loop > 2) {
                out.back().loops_closed = false;
                continue;
            }
            P3& p = out.back().facets.back().v[static_cast<std::size_t>(in_loop++)];
            in >> p[0] >> p[1] >> p[2];
        } else if (w == "endloop") {
            if (in_loop != 3) out.back().loops_closed = false;
            in_loop = -1;
        }
    }
    return out;
}

P3 cross(const P3& a, const P3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
P3 minus(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

std::string key(const P3& p) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f", p[0] + 0.0, p[1] + 0.0, p[2] + 0.0);
    return buf;
}

class Stl : public MeshTest {
  protected:
    std::vector<std::string> records(int k) {
        const char* name[4] = {"cpw-3d-surfaces.stl", "Upper-surface.stl", "Vents-surface.stl",
                               "Lower-surface.stl"};
        return file(name[k], m.stl[k]);
    }
};

TEST_F(Stl, OneQuadRecordByRecordWithItsMirror) {
    rows(2, 2, 1);
    arcs(1);
    shape(2, 4, 2, 2);
    // A plane quad 2x - y + 2z = 4 as the files show it (z up).
    const P3 quad[4] = {{1, 0, 1}, {1, 2, 2}, {0, 2, 3}, {0, 0, 2}};
    const int at[4][2] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (int q = 0; q < 4; ++q) {
        m.tesse3d(1, 2, at[q][0], at[q][1]) = quad[q][0];
        m.tesse3d(2, 2, at[q][0], at[q][1]) = quad[q][1];
        m.tesse3d(3, 2, at[q][0], at[q][1]) = -quad[q][2];
    }
    stl_meshes(m);
    const auto f12 = [](const char* a, const char* b, const char* c) {
        return " " + right(12, a) + " " + right(12, b) + " " + right(12, c);
    };
    const auto facet = [&](const std::string& normal, const std::vector<std::string>& v,
                           bool first) {
        std::vector<std::string> r = {"facet normal " + normal, "     outer loop"};
        for (const std::string& s : v) r.push_back("        vertex " + s);
        r.push_back("     endloop");
        r.push_back(first ? "endfacet" : " endfacet");
        r.push_back("");
        return r;
    };
    const std::string p00 = f12("1.000", "0.000", "1.000"), p10 = f12("1.000", "2.000", "2.000"),
                      p11 = f12("0.000", "2.000", "3.000"), p01 = f12("0.000", "0.000", "2.000");
    const std::string m00 = f12("-1.000", "0.000", "1.000"), m10 = f12("-1.000", "2.000", "2.000"),
                      m11 = f12("-0.000", "2.000", "3.000"), m01 = f12("-0.000", "0.000", "2.000");
    // The right half runs (Q00, Q11, Q10), (Q11, Q00, Q01); its mirror image the other way
    // round, so both face the same side of the canopy: normals (nx, ny, nz) and (-nx, ny, nz).
    const std::string direct = f12("-0.666667", "0.333333", "-0.666667");
    const std::string mirror = f12("0.666667", "0.333333", "-0.666667");
    std::vector<std::string> expected = {"solid extrados", ""};
    for (const auto& f : {facet(direct, {p00, p11, p10}, true), facet(mirror, {m00, m10, m11}, true),
                          facet(direct, {p11, p00, p01}, false),
                          facet(mirror, {m11, m01, m00}, false)})
        expected.insert(expected.end(), f.begin(), f.end());
    expected.push_back("endsolid extrados");
    expected.push_back("");
    EXPECT_EQ(records(1), expected);

    // The combined file holds the three surface files one after the other.
    std::vector<std::string> joined;
    for (int k = 1; k <= 3; ++k) {
        const std::vector<std::string> r = records(k);
        joined.insert(joined.end(), r.begin(), r.end());
    }
    EXPECT_EQ(records(0), joined);
    EXPECT_EQ(records(2).front(), "solid vents   ");
    EXPECT_EQ(records(2)[records(2).size() - 2], "endsolid vents   ");
}

// Every quad of the range as two facets, each with the unit normal of its winding. The right
// half (cells 1..3, cell 1 across the centre) and the left half (cells 2..3 mirrored) meet at
// the mirrored rib 1 and make one sheet, wound one way throughout: no edge is run twice in the
// same sense, so a mesh reader turns no facet round.
TEST_F(Stl, FacetsTileBothHalvesAsOneSheetWoundOneWay) {
    rows(1, 3, 1);
    stl_meshes(m);
    const std::vector<Solid> solids = parse(records(0));
    ASSERT_EQ(solids.size(), 3u);
    const char* names[3] = {"extrados", "vents", "intrados"};
    const int n = m.n_arc_seg;
    const int rows_of_quads = 2;        // points 1..3, 3..5 and 5..7
    const int strips = 3 * n + 2 * n;   // right half, then left half
    for (int s = 0; s < 3; ++s) {
        const Solid& so = solids[static_cast<std::size_t>(s)];
        SCOPED_TRACE(names[s]);
        EXPECT_EQ(so.name, names[s]);
        EXPECT_TRUE(so.closed);
        EXPECT_TRUE(so.loops_closed);
        EXPECT_EQ(so.facets.size(), static_cast<std::size_t>(2 * rows_of_quads * strips));
        std::map<std::pair<std::string, std::string>, int> directed;
        std::set<std::string> corners;
        for (std::size_t k = 0; k < so.facets.size(); ++k) {
            const Facet& f = so.facets[k];
            const P3 c = cross(minus(f.v[1], f.v[0]), minus(f.v[2], f.v[0]));
            const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            ASSERT_GT(len, 0.1);
            for (int q = 0; q < 3; ++q) EXPECT_NEAR(f.normal[q], c[q] / len, 2e-3);
            const bool left = f.v[0][0] < -39.9 && f.v[1][0] < -39.9 && f.v[2][0] < -39.9;
            if (left) {
                // It follows its twin, its mirror image wound back: the normal (-nx, ny, nz).
                const Facet& twin = so.facets[k - 1];
                EXPECT_TRUE(near(f.v[0], mirrored(twin.v[0])));
                EXPECT_TRUE(near(f.v[1], mirrored(twin.v[2])));
                EXPECT_TRUE(near(f.v[2], mirrored(twin.v[1])));
                EXPECT_NEAR(f.normal[0], -twin.normal[0], 1e-6);
                EXPECT_NEAR(f.normal[1], twin.normal[1], 1e-6);
                EXPECT_NEAR(f.normal[2], twin.normal[2], 1e-6);
            }
            for (int q = 0; q < 3; ++q) {
                ++directed[{key(f.v[q]), key(f.v[(q + 1) % 3])}];
                corners.insert(key(f.v[q]));
            }
        }
        int boundary = 0;
        for (const auto& [e, count] : directed) {
            EXPECT_EQ(count, 1) << e.first << " -> " << e.second;
            if (!directed.count({e.second, e.first})) ++boundary;
        }
        EXPECT_EQ(boundary, 2 * rows_of_quads + 2 * strips);
        EXPECT_EQ(corners.size(), static_cast<std::size_t>((rows_of_quads + 1) * (strips + 1)));
        // The sheet reaches the tip rib on both halves.
        const int j = s == 0 ? 1 : s == 1 ? 3 : 7;
        const P3 tip = {xr(3), mesh(3, j, 1)[1], -mesh(3, j, 1)[2]};
        EXPECT_EQ(corners.count(key(tip)), 1u);
        EXPECT_EQ(corners.count(key(mirrored(tip))), 1u);
    }
}

TEST_F(Stl, CellsWithoutAnInletSurfaceAndFacetsWithoutArea) {
    rows(1, 3, 0);
    m.rib(2, ventopen) = 2;    // neither open nor closed: no inlet facets
    shape(3, 7, 3, 1);         // a one-point inlet: no inlet quad
    // Cell 1's first upper quad folded onto a line: no area, no direction.
    for (int c = 1; c <= 3; ++c) m.tesse3d(c, 1, 2, 1) = m.tesse3d(c, 1, 1, 1);
    stl_meshes(m);
    const std::vector<Solid> solids = parse(records(0));
    ASSERT_EQ(solids.size(), 3u);
    EXPECT_EQ(solids[1].facets.size(), static_cast<std::size_t>(2 * 2 * m.n_arc_seg));
    EXPECT_EQ(records(1)[2], "facet normal      0.000000     0.000000     0.000000");
    for (const Solid& s : solids)
        for (const Facet& f : s.facets)
            for (double c : f.normal) EXPECT_TRUE(std::isfinite(c));

    // A single-skin wing surfaces every inlet, and still gets its lower surface.
    m.wtype = "ss";
    for (RecordFile& f : m.stl) f.close();
    for (int k = 0; k < 4; ++k) {
        const char* name[4] = {"cpw-3d-surfaces.stl", "Upper-surface.stl", "Vents-surface.stl",
                               "Lower-surface.stl"};
        m.stl[k].open(dir.file(name[k]));
    }
    stl_meshes(m);
    const std::vector<Solid> ss = parse(records(0));
    EXPECT_EQ(ss[1].facets.size(), static_cast<std::size_t>(2 * 2 * 2 * m.n_arc_seg));
    // Cell 3's lower surface starts at its one inlet point: four quads.
    EXPECT_EQ(ss[2].facets.size(), static_cast<std::size_t>((2 + 2 + 4) * 2 * m.n_arc_seg));
}

}  // namespace
}  // namespace cpw::exporttest
