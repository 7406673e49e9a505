// The ballooned surface of a cell drawn as lines: the arcs across the cell at every contour
// point, and the chordwise lines through every arc point.

#include "export/cells.hpp"

#include <algorithm>

#include "dxf/dxf.hpp"

namespace cpw {

namespace {

struct Mesh {
    Model& m;
    int i;
    bool surfaces;
    bool mirror;

    double t(int c, int j, int l) const { return m.tesse3d(c, i, j, l); }

    void draw(int j1, int l1, int j2, int l2, int colour) {
        const double x1 = t(1, j1, l1), y1 = t(2, j1, l1), z1 = t(3, j1, l1);
        const double x2 = t(1, j2, l2), y2 = t(2, j2, l2), z2 = t(3, j2, l2);
        for (int side = 0; side < (mirror ? 2 : 1); ++side) {
            const double s = side == 0 ? 1.0 : -1.0;
            if (surfaces)
                line3dn(m, s * x1, y1, z1, s * x2, y2, z2, colour);
            else
                line3d(m, s * x1, y1, z1, s * x2, y2, z2, colour);
        }
    }

    // Arc lines at points first..last, then chordwise lines from each of first..last_chord.
    void surface(int first, int last, int last_chord, int colour) {
        const int n = m.n_arc_seg;
        for (int l = 1; l <= n; ++l)
            for (int j = first; j <= last; ++j) draw(j, l, j, l + 1, colour);
        for (int l = 1; l <= n + 1; ++l)
            for (int j = first; j <= last_chord; ++j) draw(j, l, j + 1, l, colour);
    }
};

}  // namespace

void cell_mesh(Model& m, int i, bool surfaces, bool mirror) {
    Mesh mesh{m, i, surfaces, mirror};
    const int b = m.np(i, np_inlet1);
    const int e = b + m.np(i, np_ninlet) - 1;
    const int last = m.np(i, np_total);
    mesh.surface(1, b, b - 1, m.colsurf3d(1));
    const double vt = m.rib(i, venttype);
    // An open inlet stays open in the mesh. The inlet's last chordwise line reaches the lower
    // surface's second point; a contour that ends with its inlet has no point there.
    if (vt == 1.0 || vt == -1.0 || m.rib(i, ventopen) == 0.0)
        mesh.surface(b, e, std::min(e, last - 1), m.colsurf3d(2));
    if (m.wtype != "ss") mesh.surface(e, last, last - 1, m.colsurf3d(3));
}

namespace {

// Written only when it changes: a range already in bounds is only read, so the OpenSCAD model
// and the STL meshes can work from it side by side.
void set(int& cell, int value) {
    if (cell != value) cell = value;
}

}  // namespace

void clamp_mesh_cells(Model& m) {
    set(m.print3d(5, 2), std::max(m.print3d(5, 2), 1));
    set(m.print3d(5, 3), std::min(m.print3d(5, 3), m.nribs));
}

void model_mesh_cells(Model& m) {
    clamp_mesh_cells(m);
    // A centre cell of no width is left out, in the OpenSCAD model and in the STL meshes.
    if (m.print3d(5, 2) == 1 && m.rib(1, xflat) < 0.1) set(m.print3d(5, 2), 2);
}

}  // namespace cpw
