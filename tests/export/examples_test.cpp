// The example designs run as a user runs them: the 3D drawings read clean in a DXF reader, the
// STL meshes are well formed with one quad's two facets per mesh cell and face out of the canopy
// in a mesh reader, the OpenSCAD faces name listed points and the model renders.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "mesh_tools.hpp"

namespace cpw {
namespace {

using exporttest::admesh;
using exporttest::AdmeshReport;
using exporttest::openscad_png;
using exporttest::ScadRender;
using testing::Scratch;
using testing::slurp;
using testing::split_lines;

void audit_clean(const std::string& path, int min_lines) {
    SCOPED_TRACE(path);
    const dxftest::DxfSummary a = dxftest::audit_dxf(path);
    ASSERT_TRUE(a.loaded) << a.load_error;
    EXPECT_EQ(a.errors, 0) << a.json;
    EXPECT_GE(a.entities.count("LINE") ? a.entities.at("LINE") : 0, min_lines);
}

struct StlCheck {
    std::vector<std::string> solids;
    std::vector<long> facets;
    std::string fault;
};

// Solids in order, their facet counts, and the first fault of form: a facet outside a solid,
// a loop without three vertices, a normal neither unit nor zero.
StlCheck check_stl(const std::string& text) {
    StlCheck c;
    bool in_solid = false;
    int vertices = -1;
    const auto fail = [&](const std::string& why) {
        if (c.fault.empty()) c.fault = why;
    };
    for (const std::string& s : split_lines(text)) {
        std::istringstream in(s);
        std::string w;
        in >> w;
        if (w == "solid") {
            in >> w;
            c.solids.push_back(w);
            c.facets.push_back(0);
            in_solid = true;
        } else if (w == "endsolid") {
            in_solid = false;
        } else if (w == "facet") {
            if (!in_solid) fail("facet outside a solid");
            double n[3] = {0, 0, 0};
            in >> w >> n[0] >> n[1] >> n[2];
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (!(len == 0 || std::fabs(len - 1) < 2e-6)) fail("normal of length " + s);
            ++c.facets.back();
        } else if (w == "outer") {
            vertices = 0;
        } else if (w == "vertex") {
            double v[3] = {NAN, NAN, NAN};
            in >> v[0] >> v[1] >> v[2];
            if (!(std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2])))
                fail("vertex " + s);
            ++vertices;
        } else if (w == "endloop") {
            if (vertices != 3) fail("a loop of " + std::to_string(vertices) + " vertices");
            vertices = -1;
        }
    }
    if (in_solid) fail("a solid without its endsolid");
    return c;
}

// The double-surface examples: the cells of the whole wing, and the lines their 3D drawings hold
// at least. Both have 81 points on every rib, the inlet from point 45 over 5 points.
struct DsExample {
    const char* name;
    long cells;        // ds-40: cells 2 to 21 on both halves (rib 1 on the centre line);
                       // ds-full: cells 2 to 19 on both halves and the centre cell
    // The centre cell's arcs run from its mirrored rib to rib 1, their crests set off along
    // normals that lean with the contour, so the cell is not its own mirror image.
    double centre_half_width;
    int wire_lines;
    int surface_lines;
};
const DsExample ds_examples[] = {{"ds-40", 40, 0.0, 80000, 80000},
                                 {"ds-full", 37, 15.0, 80000, 70000}};

TEST(ExportExamples, DoubleSurfaceWingWithEveryThreeDOutput) {
    for (const DsExample& ex : ds_examples) {
        SCOPED_TRACE(ex.name);
        Scratch s;
        testing::copy_example(s, ex.name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out.find("WARNING"), std::string::npos);
        audit_clean((s / "cpw-3d.dxf").string(), ex.wire_lines);
        audit_clean((s / "cpw-3d-surfaces.dxf").string(), ex.surface_lines);

        // 12 arc segments, two facets each, per cell and contour segment.
        const std::string stl = slurp(s.root() / "stl" / "cpw-3d-surfaces.stl");
        const StlCheck c = check_stl(stl);
        EXPECT_EQ(c.fault, "");
        EXPECT_EQ(c.solids, (std::vector<std::string>{"extrados", "vents", "intrados"}));
        const long per_row = 2 * 12 * ex.cells;
        EXPECT_EQ(c.facets, (std::vector<long>{44 * per_row, 4 * per_row, 32 * per_row}));
        EXPECT_EQ(stl, slurp(s.root() / "stl" / "Upper-surface.stl") +
                           slurp(s.root() / "stl" / "Vents-surface.stl") +
                           slurp(s.root() / "stl" / "Lower-surface.stl"));

        // Each polyhedron's faces name the points it lists; its closing point follows them.
        const std::vector<std::string> scad =
            split_lines(slurp(s.root() / "stl" / "cpw-3d-surfaces.scad"));
        int polyhedra = 0;
        long points = 0, highest = -1;
        for (const std::string& r : scad) {
            if (r.find("PolPoints_") == 1) {
                ++polyhedra;
                points = 0;
                highest = -1;
            } else if (r.find("// Point ") != std::string::npos) {
                ++points;
            } else if (r.find("// End ") != std::string::npos) {
                EXPECT_EQ(std::stol(r.substr(r.rfind(' '))), points);
            } else if (r.find("// Face number") != std::string::npos) {
                std::string t = r;
                for (char& ch : t)
                    if (ch == '[' || ch == ',') ch = ' ';
                std::istringstream in(t);
                for (int k = 0; k < 4; ++k) {
                    long idx = -1;
                    in >> idx;
                    highest = std::max(highest, idx);
                }
            } else if (r.find(" [ 0,0,0,0 ]]") == 1) {
                EXPECT_LT(highest, points);
                EXPECT_GT(highest, 0);
            }
        }
        EXPECT_EQ(polyhedra, 3);
        EXPECT_EQ(scad.back(), " polyhedron ( PolPoints_Int, PolFaces_Int );");
    }
}

// Half the vector area of each half of a mesh: the sum of (Q - P) x (R - P) / 2 over its facets
// on x >= 0 (right) and x < 0 (left), those of a centre cell across x = 0 (|x| below its half
// width) apart. A surface facing up has a positive z component.
struct VectorAreas {
    double right[3] = {0, 0, 0};
    double left[3] = {0, 0, 0};
    double centre[3] = {0, 0, 0};
};

VectorAreas vector_areas(const std::string& text, double centre_half_width) {
    VectorAreas a;
    std::vector<std::array<double, 3>> v;
    for (const std::string& s : split_lines(text)) {
        std::istringstream in(s);
        std::string w;
        in >> w;
        if (w == "vertex") {
            std::array<double, 3> p{};
            in >> p[0] >> p[1] >> p[2];
            v.push_back(p);
        } else if (w == "endloop") {
            if (v.size() != 3) return {};
            double u[3], t[3];
            for (int k = 0; k < 3; ++k) {
                u[k] = v[1][k] - v[0][k];
                t[k] = v[2][k] - v[0][k];
            }
            const double c[3] = {u[1] * t[2] - u[2] * t[1], u[2] * t[0] - u[0] * t[2],
                                 u[0] * t[1] - u[1] * t[0]};
            const double x = (v[0][0] + v[1][0] + v[2][0]) / 3;
            double* half = std::fabs(x) < centre_half_width ? a.centre : x >= 0 ? a.right : a.left;
            for (int k = 0; k < 3; ++k) half[k] += c[k] / 2;
            v.clear();
        }
    }
    return a;
}

// The meshes as a mesh reader and OpenSCAD see them: each surface file read whole with the
// facet count of its cells, no facet turned round with both halves joined at the centre, every
// surface facing out of the canopy on both halves; the model renders a preview image.
TEST(ExportExamples, MeshesFaceOutInAMeshReaderAndTheModelRenders) {
    CPW_NEED_PROGRAM("admesh");
    CPW_NEED_PROGRAM("openscad");
    CPW_NEED_PROGRAM("xvfb-run");
    for (const DsExample& ex : ds_examples) {
        SCOPED_TRACE(ex.name);
        Scratch s;
        testing::copy_example(s, ex.name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;

        const long per_row = 2 * 12 * ex.cells;
        struct Surface {
            const char* file;
            long facets;
            int axis;       // the component of the vector area that shows the outside
            double sign;    // upper surface up, lower surface down, inlets forward
        };
        for (const Surface& f : {Surface{"Upper-surface.stl", 44 * per_row, 2, 1.0},
                                 Surface{"Vents-surface.stl", 4 * per_row, 1, -1.0},
                                 Surface{"Lower-surface.stl", 32 * per_row, 2, -1.0}}) {
            SCOPED_TRACE(f.file);
            const std::filesystem::path path = s.root() / "stl" / f.file;
            const AdmeshReport r = admesh(path);
            ASSERT_TRUE(r.read) << r.text;
            EXPECT_EQ(r.facets, f.facets);
            EXPECT_EQ(r.reversed, 0) << r.text;
            const VectorAreas a = vector_areas(slurp(path), ex.centre_half_width);
            EXPECT_GT(f.sign * a.right[f.axis], 1000.0);
            EXPECT_GT(f.sign * a.left[f.axis], 1000.0);
            // The halves are mirror images, facing out on either side.
            EXPECT_NEAR(a.right[0], -a.left[0], 1.0);
            EXPECT_NEAR(a.right[f.axis], a.left[f.axis], 1.0);
            if (ex.centre_half_width > 0) {
                EXPECT_GT(f.sign * a.centre[f.axis], 100.0);
            }
        }

        const ScadRender r =
            openscad_png(s.root() / "stl" / "cpw-3d-surfaces.scad", s.root() / "wing.png");
        EXPECT_EQ(r.status, 0) << r.text;
        EXPECT_GT(r.png_bytes, 1000u) << r.text;
        EXPECT_EQ(r.text.find("ERROR"), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("WARNING"), std::string::npos) << r.text;
    }
}

// Every example that writes meshes, as a user opens them: the three surface files read in the
// mesh reader with no facet turned round, and the model renders.
TEST(ExportExamples, EveryExampleMeshReadsAndItsModelRenders) {
    CPW_NEED_PROGRAM("admesh");
    CPW_NEED_PROGRAM("openscad");
    CPW_NEED_PROGRAM("xvfb-run");
    int with_meshes = 0;
    for (const std::string& name : testing::example_names()) {
        SCOPED_TRACE(name);
        Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        if (!std::filesystem::exists(s.root() / "stl")) continue;
        ++with_meshes;
        for (const char* file : {"Upper-surface.stl", "Vents-surface.stl", "Lower-surface.stl"}) {
            SCOPED_TRACE(file);
            const AdmeshReport r = admesh(s.root() / "stl" / file);
            ASSERT_TRUE(r.read) << r.text;
            EXPECT_GT(r.facets, 0);
            EXPECT_EQ(r.reversed, 0) << r.text;
        }
        const ScadRender r = openscad_png(s.root() / "stl" / "cpw-3d-surfaces.scad", s.root() / "wing.png");
        EXPECT_EQ(r.status, 0) << r.text;
        EXPECT_GT(r.png_bytes, 1000u) << r.text;
        EXPECT_EQ(r.text.find("ERROR"), std::string::npos) << r.text;
    }
    EXPECT_GE(with_meshes, 1);
}

// A design that asks for no cell of the OpenSCAD model and the STL meshes runs: three solids
// without facets, and a model OpenSCAD opens.
TEST(ExportExamples, AnEmptyMeshRangeWritesEmptyModels) {
    CPW_NEED_PROGRAM("openscad");
    CPW_NEED_PROGRAM("xvfb-run");
    Scratch s;
    testing::copy_example(s, "ds-40");
    std::vector<std::string> design = split_lines(slurp(s / "canopywrights.txt"));
    const auto row = std::find(design.begin(), design.end(), "openscad_stl        1 1 21 1");
    ASSERT_NE(row, design.end());
    *row = "openscad_stl        1 5 4 1";
    testing::spit(s / "canopywrights.txt", testing::join_lines(design));
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    const StlCheck c = check_stl(slurp(s.root() / "stl" / "cpw-3d-surfaces.stl"));
    EXPECT_EQ(c.fault, "");
    EXPECT_EQ(c.solids, (std::vector<std::string>{"extrados", "vents", "intrados"}));
    EXPECT_EQ(c.facets, (std::vector<long>{0, 0, 0}));
    const ScadRender r = openscad_png(s.root() / "stl" / "cpw-3d-surfaces.scad", s.root() / "empty.png");
    EXPECT_EQ(r.status, 0) << r.text;
    EXPECT_GT(r.png_bytes, 0u) << r.text;
    EXPECT_EQ(r.text.find("ERROR"), std::string::npos) << r.text;
}

TEST(ExportExamples, SingleSkinAndParachuteWireModels) {
    for (const char* name : {"ss-small", "pc-small"}) {
        SCOPED_TRACE(name);
        Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        audit_clean((s / "cpw-3d.dxf").string(), 100);
        const std::vector<std::string> r = split_lines(slurp(s / "cpw-3d.dxf"));
        ASSERT_GE(r.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(r.end() - 3, r.end()),
                  (std::vector<std::string>{"ENDSEC", "0", "EOF"}));
        EXPECT_FALSE(std::filesystem::exists(s / "cpw-3d-surfaces.dxf"));
        EXPECT_FALSE(std::filesystem::exists(s.root() / "stl"));
    }
}

}  // namespace
}  // namespace cpw
