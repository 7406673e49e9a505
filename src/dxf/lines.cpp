// The drawings' header and trailer, and the LINE entity in 2D and 3D.

#include "dxf/dxf.hpp"
#include "dxf/entity.hpp"

namespace cpw {

void dxfinit(Drawing& d) {
    // The extents are fixed single-precision constants, the same for every drawing and design.
    dxfput(d, "(I1,/,A,/,I1)", {0, "SECTION", 2});
    dxfput(d, "(A)", {"HEADER"});
    dxfput(d, "(I1,/,A)", {9, "$EXTMAX"});
    dxfput(d, "(I2,/,F12.3,/,I2,/,F12.3)", {10, 7000.0f, 20, 120.0f});
    dxfput(d, "(I1,/,A)", {9, "$EXTMIN"});
    dxfput(d, "(I2,/,F12.3,/,I2,/,F12.3)", {10, -670.0f, 20, -3630.0f});
    dxfput(d, "(I1,/,A,/,I1)", {0, "ENDSEC", 0});
    dxfput(d, "(A,/,I1)", {"SECTION", 2});
    dxfput(d, "(A,/,I1)", {"ENTITIES", 0});
}

void dxfend(Drawing& d) {
    dxfput(d, "(A,/,I1,/,A)", {"ENDSEC", 0, "EOF"});
}

namespace {

// The 2D LINE of `line` and `linevent`: y negated so the sheet y grows downwards. Each entity
// is one write (one item per record), its layout parsed once.
void line2d(Drawing& d, bool vents, double x1, double y1, double x2, double y2, int colour) {
    if (!dxfkeep(d, {x1, y1, x2, y2})) return;
    static const RecordLayout lines(
        "(A,/,I1,/,A,/,I1,/,A,/,I2,/,F14.4,/,I2,/,F14.4,/,I2,/,F14.4,/,I2,/,F14.4,/,"
        "I2,/,I2,/,I2,/,I3,/,I2)"),
        vent_lines("(A,/,I1,/,A,/,I1,/,A,/,I2,/,F14.4,/,I2,/,F14.4,/,I2,/,F14.4,/,I2,/,F14.4,/,"
                   "I2,/,I2,/,I2,/,I2,/,I2)");
    dxfput(d, vents ? vent_lines : lines,
           {"LINE", 8, vents ? "vents" : "default", 6, "CONTINUOUS", 10, x1, 20, -y1, 11, x2, 21,
            -y2, 39, 0, 62, colour, 0});
}

void line3(Drawing& d, double x1, double y1, double z1, double x2, double y2, double z2,
           int colour) {
    if (!dxfkeep(d, {x1, y1, z1, x2, y2, z2})) return;
    // Most of the 3D drawings: one write per entity.
    static const RecordLayout lines(
        "(A,/,I1,/,A,/,I1,/,A,/,I2,/,F8.3,/,I2,/,F8.3,/,I2,/,F8.3,/,I2,/,F8.3,/,I2,/,F8.3,/,"
        "I2,/,F8.3,/,I2,/,I2,/,I2,/,I3,/,I2)");
    dxfput(d, lines,
           {"LINE", 8, "default", 6, "CONTINUOUS", 10, x1, 20, y1, 30, z1, 11, x2, 21, y2, 31, z2,
            39, 0, 62, colour, 0});
}

}  // namespace

void line(Model& m, double x1, double y1, double x2, double y2, int colour) {
    line2d(m.dxf2d, false, x1, y1, x2, y2, colour);
}

void linevent(Model& m, double x1, double y1, double x2, double y2, int colour) {
    line2d(m.dxf2d, true, x1, y1, x2, y2, colour);
}

void line3d(Model& m, double x1, double y1, double z1, double x2, double y2, double z2,
            int colour) {
    line3(m.dxf3d, x1, y1, z1, x2, y2, z2, colour);
}

void line3dn(Model& m, double x1, double y1, double z1, double x2, double y2, double z2,
             int colour) {
    line3(m.dxf3ds, x1, y1, z1, x2, y2, z2, colour);
}

void print01(Model& m, int i, double x0, double y0, const Table3<double>& u,
             const Table3<double>& v, int flag) {
    if (flag != 1) return;
    line(m, x0 + u(i, 1, kind_seam1), y0 - v(i, 1, kind_seam1), x0 + u(i, 1, kind_seam2),
         y0 - v(i, 1, kind_seam2), 1);
}

void dxfdropped(Model& m) {
    const Drawing* drawings[] = {&m.dxf2d, &m.dxf3d, &m.dxf3ds};
    for (const Drawing* d : drawings) {
        if (d->dropped == 0) continue;
        m.console.free({"WARNING:", static_cast<int>(d->dropped), "entities left out of ",
                        std::string_view(d->file.path()),
                        ": a coordinate or size was not a finite number",
                        " (degenerate geometry in the design)"});
    }
}

}  // namespace cpw
