// Triangle marks and broken lines: LINE entities on layers of their own, the colour in two
// columns, some points held in single precision (written at their exact widened value; the
// sheet y is negated after widening, which is the same as flipping the single's sign).

#include <cmath>
#include <string_view>

#include "dxf/dxf.hpp"
#include "dxf/entity.hpp"

namespace cpw {

namespace {

constexpr double pi = 3.141592653589793;
// Two thirds as the single-precision value the broken line is cut at.
constexpr double two_thirds_single = static_cast<double>(2.0f / 3.0f);

// One LINE of the 2D drawing on the given layer, colour in two columns, y negated.
void layer_line(Model& m, std::string_view layer, double x1, double y1, double x2, double y2,
                int colour) {
    Drawing& d = m.dxf2d;
    if (!dxfkeep(d, {x1, y1, x2, y2})) return;
    dxfput(d, "(A,/,I1,/,A)", {"LINE", 8, layer});
    dxfput(d, "(I1,/,A)", {6, "CONTINUOUS"});
    dxfput(d, "(I2,/,F14.4,/,I2,/,F14.4)", {10, x1, 20, -y1});
    dxfput(d, "(I2,/,F14.4,/,I2,/,F14.4)", {11, x2, 21, -y2});
    dxfput(d, "(I2,/,I2,/,I2,/,I2,/,I2)", {39, 0, 62, colour, 0});
}

}  // namespace

void mtriangle(Model& m, double x, double y, double size, double angle, int colour) {
    const float ax = static_cast<float>(x);
    const float ay = static_cast<float>(y);
    // Half-base and height are held in single precision; the corners too.
    const float h = static_cast<float>(size * std::tan(pi / 6.0));
    const float r = static_cast<float>(size);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const float b1x = static_cast<float>(x + h * c + r * s);
    const float b1y = static_cast<float>(y - h * s + r * c);
    const float b2x = static_cast<float>(x - h * c + r * s);
    const float b2y = static_cast<float>(y + h * s + r * c);
    layer_line(m, "triangles", ax, ay, b1x, b1y, colour);
    layer_line(m, "triangles", b1x, b1y, b2x, b2y, colour);
    layer_line(m, "triangles", b2x, b2y, ax, ay, colour);
}

void segment101(Model& m, double x1, double y1, double x2, double y2, int colour) {
    // The inner points are rounded to single precision; the end points stay as given.
    const float q1x = static_cast<float>(x1 + (x2 - x1) / 3.0);
    const float q1y = static_cast<float>(y1 + (y2 - y1) / 3.0);
    const float q2x = static_cast<float>(x1 + two_thirds_single * (x2 - x1));
    const float q2y = static_cast<float>(y1 + two_thirds_single * (y2 - y1));
    layer_line(m, "segment101", x1, y1, q1x, q1y, colour);
    layer_line(m, "segment101", q2x, q2y, x2, y2, colour);
}

}  // namespace cpw
