// TEXT entities of the 2D drawing: a 50-character text or an integer.

#include <string>

#include "dxf/dxf.hpp"
#include "dxf/entity.hpp"

namespace cpw {

namespace {

// Writes one TEXT whose content record is `content` by `layout`. Each text gets a handle of its
// own: readers that audit the file keep only one entity of a handle.
void text_entity(Drawing& d, double x, double y, double height, double angle,
                 std::string_view layout, Item content, int colour) {
    if (!dxfkeep(d, {x, y, height, angle})) return;
    const std::string handle = dxfhandle(d);
    dxfput(d, "(A,/,I1,/,A)", {"TEXT", 5, handle});
    dxfput(d, "(I1,/,I1)", {8, 0});
    dxfput(d, "(I1,/,A)", {6, "CONTINUOUS"});
    dxfput(d, "(I2,/,I3)", {62, colour});
    dxfput(d, "(I2,/,F12.2,/,I2,/,F12.2)", {10, x, 20, -y});
    dxfput(d, "(I2,/,F12.2)", {30, 0.0f});
    dxfput(d, "(I2,/,F12.2)", {40, height});
    dxfput(d, layout, {1, content});
    dxfput(d, "(I2,/,F12.2,/I1)", {50, angle, 0});
}

}  // namespace

void txt(Model& m, double x, double y, double height, double angle, std::string_view text,
         int colour) {
    // The text is a 50-character field: padded on the right, never right-aligned.
    const std::string field = dxffield(text, 50);
    text_entity(m.dxf2d, x, y, height, angle, "(I2,/,A50)", std::string_view(field), colour);
}

void itxt(Model& m, double x, double y, double height, double angle, int number, int colour) {
    text_entity(m.dxf2d, x, y, height, angle, "(I2,/,I12)", number, colour);
}

void itxt2(Model& m, double x, double y, double height, double angle, int number, int colour) {
    text_entity(m.dxf2d, x, y, height, angle, "(I2,/,I2)", number, colour);
}

}  // namespace cpw
