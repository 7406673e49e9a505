#pragma once
// A small ballooned wing filled straight into the surface mesh tesse3d: three cells, contours
// of seven points (upper surface 1..3, inlet 3..5, lower surface 5..7), arcs of two segments.
// Rib i stands at x = xr(i), rib 0 mirrors rib 1; the arcs sag in z between the ribs. The
// drawings and the OpenSCAD and STL files are open in a fresh directory.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../dxf/fixture.hpp"
#include "export/export.hpp"

namespace cpw::exporttest {

using P3 = std::array<double, 3>;

class MeshTest : public dxftest::DrawingTest {
  protected:
    static double xr(int i) { return i == 0 ? -40.0 : 40.0 + 80.0 * (i - 1); }

    void SetUp() override {
        DrawingTest::SetUp();
        m.scad.open(dir.file("cpw-3d-surfaces.scad"));
        const char* stl[4] = {"cpw-3d-surfaces.stl", "Upper-surface.stl", "Vents-surface.stl",
                              "Lower-surface.stl"};
        for (int k = 0; k < 4; ++k) m.stl[k].open(dir.file(stl[k]));
        m.nribs = 3;
        m.wtype = "ds";
        m.version = std::string("1.0.0") + std::string(45, ' ');
        for (int i = 0; i <= 3; ++i) {
            m.rib(i, xflat) = xr(i);
            shape(i, 7, 3, 3);
        }
        for (int k = 1; k <= 3; ++k) m.colsurf3d(k) = k;
        arcs(2);
    }

    void shape(int i, int n, int inlet1, int ninlet) {
        m.np(i, np_total) = n;
        m.np(i, np_inlet1) = inlet1;
        m.np(i, np_ninlet) = ninlet;
        m.np(i, np_nlower) = n - (inlet1 + ninlet - 1) + 1;
    }

    // The mesh point of cell i, contour point j, arc point l, as tesse3d holds it (z down).
    P3 mesh(int i, int j, int l) const {
        const int n = m.n_arc_seg;
        const double t = static_cast<double>(l - 1) / n;
        const double x = xr(i) + (xr(i - 1) - xr(i)) * t;
        return {x, 10.0 * j + 0.01 * std::fabs(x), 0.5 * j - 12.0 * t * (1 - t)};
    }

    // Fills tesse3d for every cell with n arc segments.
    void arcs(int n) {
        m.n_arc_seg = n;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 8; ++j)
                for (int l = 1; l <= n + 1; ++l) {
                    const P3 p = mesh(i, j, l);
                    for (int c = 1; c <= 3; ++c) m.tesse3d(c, i, j, l) = p[c - 1];
                }
    }

    // The rib contours x, y, z as the mesh's rib points; row 0 mirrors rib 1.
    void contours_from_mesh() {
        for (int i = 0; i <= 3; ++i)
            for (int j = 1; j <= 7; ++j) {
                const P3 p = i == 0 ? mesh(1, j, m.n_arc_seg + 1) : mesh(i, j, 1);
                m.x(i, j) = p[0];
                m.y(i, j) = p[1];
                m.z(i, j) = p[2];
            }
    }

    // Every cell of the 3D outputs' rows: on, first and last cell, option.
    void rows(int first, int last, int option) {
        for (int r = 1; r <= 5; ++r) {
            m.print3d(r, 1) = 1;
            m.print3d(r, 2) = first;
            m.print3d(r, 3) = last;
            m.print3d(r, 4) = option;
        }
    }

    std::vector<std::string> file(const std::string& name, RecordFile& f) {
        f.flush();
        return dxftest::read_records(dir.file(name));
    }
};

// A LINE of a 3D drawing as read back.
struct Line3 {
    P3 a;
    P3 b;
    int colour;
};

// The LINE entities of a drawing's records after its header.
inline std::vector<Line3> lines3(const std::vector<std::string>& r) {
    std::vector<Line3> out;
    for (std::size_t k = 0; k + 21 < r.size(); ++k) {
        if (r[k] != "LINE") continue;
        Line3 l{};
        for (int c = 0; c < 3; ++c) {
            l.a[static_cast<std::size_t>(c)] = std::stod(r[k + 6 + 2 * c]);
            l.b[static_cast<std::size_t>(c)] = std::stod(r[k + 12 + 2 * c]);
        }
        l.colour = std::stoi(r[k + 20]);
        out.push_back(l);
    }
    return out;
}

inline bool near(const P3& a, const P3& b, double tol = 6e-4) {
    return std::fabs(a[0] - b[0]) <= tol && std::fabs(a[1] - b[1]) <= tol &&
           std::fabs(a[2] - b[2]) <= tol;
}

inline P3 mirrored(P3 p) {
    p[0] = -p[0];
    return p;
}

}  // namespace cpw::exporttest
