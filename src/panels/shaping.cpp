// The ballooned shape of every cell: the ribs in the wing frame, the developed seam lines over
// the whole contour, the middle and crest airfoils, the zone lengths the 3D-shaping cuts take up
// and, when a 3D output asks for it, the surface mesh.

#include "geometry/geometry.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"

namespace cpw {

namespace {

// Rib i's contour in the wing frame as stage k3d.
void ribs_in_wing_frame(Model& m, int i) {
    for (int j = 1; j <= m.np(i, np_total); ++j) {
        m.u(i, j, k3d) = m.x(i, j);
        m.v(i, j, k3d) = m.y(i, j);
        m.w(i, j, k3d) = m.z(i, j);
    }
}

// The developed seam lines of panel i over the whole contour: the upper panel, the inlet span
// and the lower panel, each in its own flat frame; at the inlet ends the later part wins.
void developed_seams(Model& m, int i) {
    const pan::Contour c = pan::contour_of(m, i);
    auto put = [&](int j, const Table3<double>& us, const Table3<double>& vs, int p) {
        m.u(i, j, kflatl) = us(i, p, kind_seam1);
        m.v(i, j, kflatl) = vs(i, p, kind_seam1);
        m.u(i, j, kflatr) = us(i, p, kind_seam2);
        m.v(i, j, kflatr) = vs(i, p, kind_seam2);
    };
    for (int j = 1; j <= c.b; ++j) put(j, m.ufe, m.vfe, j);
    for (int j = c.b; j <= c.e; ++j) put(j, m.ufv, m.vfv, j - c.b + 1);
    for (int j = c.e; j <= c.n; ++j) put(j, m.ufi, m.vfi, j - c.e + 1);
}

bool mesh_wanted(const Model& m) {
    return m.print3d(3, 1) == 1 || m.print3d(4, 1) == 1 || m.print3d(5, 1) == 1;
}

}  // namespace

void shape3d(Model& m) {
    if (m.shaping3d != 1) return;
    for (int i = 0; i <= m.nribs; ++i) ribs_in_wing_frame(m, i);
    for (int i = 0; i <= m.nribs - 1; ++i) developed_seams(m, i);
    for (int i = 1; i <= m.nribs; ++i) panels3d(m, i);
    for (int i = 0; i <= m.nribs; ++i) czinf(m, i);
    if (mesh_wanted(m))
        for (int i = 1; i <= m.nribs; ++i)
            if (static_cast<float>(m.rib(i, xflat)) >= 0.01f) tessella(m, i, m.n_arc_seg);
    middle_airfoils(m);
}

}  // namespace cpw
