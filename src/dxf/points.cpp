// POINT, CIRCLE and POLYLINE entities of the 2D drawing.

#include <algorithm>
#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "dxf/entity.hpp"

namespace cpw {

// Writes one POINT as group code and value pairs. Sheet y is negated on output, so y = 3.5 goes
// out as -3.50.
void point_entity(Drawing& d, std::string_view layer, double x, double y, int colour) {
    // The test comes before the first record, so a refused entity leaves no half-written group
    // behind.
    if (!dxfkeep(d, {x, y})) return;
    dxfput(d, "(A,/,I1,/,A)", {"POINT", 8, layer});
    dxfput(d, "(I1,/,A)", {6, "CONTINUOUS"});
    dxfput(d, "(I2,/,F12.2,/,I2,/,F12.2)", {10, x, 20, -y});
    // The closing 0 is the group code of whatever follows; the next entity's name is its value, so
    // nothing may be written in between.
    dxfput(d, "(I2,/,I2,/,I2,/,I3,/,I2)", {39, 0, 62, colour, 0});
}

void circle_entity(Drawing& d, std::string_view layer, double x, double y, double radius,
                   int colour) {
    if (!dxfkeep(d, {x, y, radius})) return;
    dxfput(d, "(A,/,I1,/,A)", {"CIRCLE", 8, layer});
    dxfput(d, "(I1,/,A)", {6, "CONTINUOUS"});
    dxfput(d, "(I2,/,F12.2,/,I2,/,F12.2)", {10, x, 20, -y});
    // The radius keeps three decimals, the centre only two.
    dxfput(d, "(I2,/,F12.3,/,I2,/,I3,/,I2)", {40, radius, 62, colour, 0});
}

// Layers named by the caller are 50-character fields: the name first, blanks after it.
void poinl(Model& m, double x, double y, std::string_view layer, int colour) {
    const std::string field = dxffield(layer, 50);
    point_entity(m.dxf2d, field, x, y, colour);
}

void poinc(Model& m, double x, double y, double radius, std::string_view layer, int colour) {
    const std::string field = dxffield(layer, 50);
    circle_entity(m.dxf2d, field, x, y, radius, colour);
}

void circle(Model& m, double x, double y, double radius, std::string_view layer, int colour) {
    poinc(m, x, y, radius, layer, colour);
}

void poly2d(Model& m, std::span<const double> xs, std::span<const double> ys, int n, int colour) {
    // The n > 0 test guards the casts: a negative n would turn into a huge unsigned count. With n
    // = 0 a polyline without vertices is still written.
    if (n > 0 && (static_cast<std::size_t>(n) > xs.size() || static_cast<std::size_t>(n) > ys.size()))
        throw RunError("polyline of " + std::to_string(n) + " vertices given only " +
                       std::to_string(std::min(xs.size(), ys.size())) + " points");
    Drawing& d = m.dxf2d;
    // All vertices are checked before anything is written, so one non-finite coordinate drops the
    // whole polyline and counts once.
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
            ++d.dropped;
            return;
        }
    }
    // The base point and the vertex z are single-precision zeros; y is written as given.
    dxfput(d, "(A,/,I1,/,I1,/,I2)", {"POLYLINE", 8, 0, 62});
    dxfput(d, "(I3,/,I2,/,I1)", {colour, 66, 1});
    dxfput(d, "(I2,/,F3.1,/,I2,/,F3.1,/,I2,/,F3.1,/,I1)", {10, 0.0f, 20, 0.0f, 30, 0.0f, 0});
    static const RecordLayout head("(A,/,I1,/,I1,/,I2)"), flags("(I3,/,I2,/,I1)"),
        point("(I2,/,F9.3,/,I2,/,F9.3,/,I2,/,F9.3,/,I1)");
    for (int i = 0; i < n; ++i) {
        // Code 62 ends this write and its value, the colour, opens the next, so the two calls must
        // stay together.
        dxfput(d, head, {"VERTEX", 8, 0, 62});
        dxfput(d, flags, {colour, 66, 1});
        dxfput(d, point, {10, xs[i], 20, ys[i], 30, 0.0f, 0});
    }
    // SEQEND closes the vertex list that the flag 66 = 1 announced.
    dxfput(d, "(A,/,I1,/,I1,/,I2)", {"SEQEND", 8, 0, 62});
    dxfput(d, "(I3,/,I1)", {colour, 0});
}

}  // namespace cpw
