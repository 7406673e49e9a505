// The 3D surface drawing: the ballooned cells of the asked range as a line mesh.

#include "dxf/dxf.hpp"
#include "export/cells.hpp"
#include "export/export.hpp"

namespace cpw {

void surfaces3d(Model& m) {
    if (m.print3d(4, 1) != 1) return;
    for (int i = 1; i <= m.nribs; ++i)
        if (m.print3d(4, 2) <= i && i <= m.print3d(4, 3)) cell_mesh(m, i, true, m.print3d(4, 4) == 1);
    dxfend(m.dxf3ds);
}

}  // namespace cpw
