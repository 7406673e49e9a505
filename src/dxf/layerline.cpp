/*
 * Writes one LINE entity to the 2D drawing in five consecutive writes, with field widths worked
 * out beforehand from the values so that no number overflows. An entity with a value that is not
 * finite is only counted, in the same counter that dxfdropped reports.
 */
#include "dxf/layerline.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <variant>

namespace cpw {

namespace {

double value_of(const Item& it) {
    if (const double* d = std::get_if<double>(&it)) return *d;
    if (const float* f = std::get_if<float>(&it)) return static_cast<double>(*f);
    return 0.0;
}

// "Fw.d", widened until the value fits: a drawing never carries a field of asterisks.
std::string ffield(double v, int w, int d) {
    // With no buffer snprintf only returns the length: -1234567890.5 with 4 decimals needs 16
    // characters, so F14.4 becomes F16.4.
    const int need = std::snprintf(nullptr, 0, "%.*f", d, v);
    if (need > w) w = need;
    return "F" + std::to_string(w) + "." + std::to_string(d);
}

std::string ifield(int v, int w) {
    const int need = static_cast<int>(std::to_string(v).size());
    return "I" + std::to_string(need > w ? need : w);
}

}  // namespace

void layer_line(Model& m, std::string_view layer, Item x1, Item ny1, Item x2, Item ny2,
                int colour) {
    const double v[4] = {value_of(x1), value_of(ny1), value_of(x2), value_of(ny2)};
    // All four values are tested before the first write, so a dropped entity leaves no partial
    // records behind.
    for (double c : v) {
        if (!std::isfinite(c)) {
            ++m.dxf2d.dropped;
            return;
        }
    }
    RecordFile& f = m.dxf2d.file;
    f.write("(A,/,I1,/,A)", {"LINE", 8, layer});
    f.write("(I1,/,A)", {6, "CONTINUOUS"});
    const std::string p1 = "(I2,/," + ffield(v[0], 14, 4) + ",/,I2,/," + ffield(v[1], 14, 4) + ")";
    f.write(p1, {10, x1, 20, ny1});
    const std::string p2 = "(I2,/," + ffield(v[2], 14, 4) + ",/,I2,/," + ffield(v[3], 14, 4) + ")";
    f.write(p2, {11, x2, 21, ny2});
    // The last 0 is the group code that introduces the next entity, which is why the first write
    // starts directly with "LINE".
    f.write("(I2,/,I2,/,I2,/," + ifield(colour, 2) + ",/,I2)", {39, 0, 62, colour, 0});
}

}  // namespace cpw
