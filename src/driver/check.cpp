// After the input: the rib-count check and the optional 3D outputs the design asks for.

#include "driver/driver.hpp"
#include "records/errors.hpp"
#include "dxf/dxf.hpp"

namespace cpw {

void input_check(Model& m) {
    if (m.nribsdecl != m.ncells + 1)
        m.console.free({"ERROR: number of cells will be number of ribs -1"});
    m.console.free({"All data read! Calculus start..."});
    m.console.free({});

    const bool surfaces = m.print3d(4, 1) == 1;
    const bool stl = m.print3d(5, 1) == 1;
    if (stl) make_directory("../stl");
    if (surfaces) {
        m.dxf3ds.file.open("cpw-3d-surfaces.dxf");
        dxfinit(m.dxf3ds);
    }
    if (stl) {
        m.scad.open("../stl/cpw-3d-surfaces.scad");
        m.stl[0].open("../stl/cpw-3d-surfaces.stl");
        m.stl[1].open("../stl/Upper-surface.stl");
        m.stl[2].open("../stl/Vents-surface.stl");
        m.stl[3].open("../stl/Lower-surface.stl");
    }
}

}  // namespace cpw
