// The closing messages: total line length, the verdict and the files to open.

#include "driver/driver.hpp"

namespace cpw {

void closing_messages(Model& m) {
    RecordFile& c = m.console;
    c.free({});
    if (m.wtype == "pc") {
        // Feet for the parachute riggers; the division is single precision.
        const float feet = m.totlen / 0.3048f;
        c.write("(A,1x,F6.2,A,F7.1,A)", {" Total line length = ", m.totlen, " m ", feet, " ft"});
    } else {
        c.write("(A,1x,F6.2,A)", {" Total line length = ", m.totlen, " m"});
    }
    c.free({});
    if (m.wtype == "ds" || m.wtype == "ss")
        c.free({"OK, paraglider calculated!"});
    else if (m.wtype == "pc")
        c.free({"OK, parachute calculated!"});
    c.free({});
    c.free({"Please open the following files:"});
    c.free({});
    c.free({"   canopywrights.dxf"});
    c.free({"   cpw-3d.dxf"});
    if (m.print3d(4, 1) == 1) c.free({"   cpw-3d-surfaces.dxf"});
    c.free({"   cpw-out.txt"});
    c.free({"   lines.txt"});
    if (m.print3d(5, 1) == 1) {
        c.free({"   ../stl/cpw-3d-surfaces.stl"});
        c.free({"   ../stl/cpw-3d-surfaces.scad"});
    }
    if (m.xflr5_on == 1) {
        c.free({"   ../xflr5/ *.xwimp"});
        c.free({"   ../xflr5/ *.dat"});
    }
    c.free({});
}

}  // namespace cpw
