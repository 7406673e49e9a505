#pragma once
// Shared by the rod, pocket and mylar routines: the regions beside the rib grid, the console
// note for a piece left out, and the neighbours that give a polyline its direction.

#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "records/errors.hpp"
#include "model/model.hpp"

namespace cpw {

// Regions on the rows of the rib grid, times xkf along x: the ribs' cutting copy, the rod
// pocket pieces and the nose mylar pieces.
constexpr double lay_ribscut_shift = 2530.0;
constexpr double lay_rods_shift = 6300.0;
constexpr double lay_mylars_shift = 6380.0;

// Pocket offsets come in mm and are turned into cm with a double 0.1.
constexpr double pocket_mm_to_cm = 0.1;
// The dot step of a rib number comes in mm and is turned into cm with a single-precision 0.1.
constexpr double number_mm_to_cm = static_cast<double>(0.1f);
// Mark kind of the rib numbers; its typm5 is the dot step.
constexpr int mark_rib_number = 9;

// "WARNING: rib  5, rod group   2: <why>; rod left out, length 0" on the console; what is
// "rod" or "mylar".
inline void piece_left_out(Model& m, int i, std::string_view what, int k, std::string_view why) {
    const std::string_view tail = what == "rod" ? "; rod left out, length 0" : "; mylar left out";
    m.console.write("(A,I2,A,A,A,I3,A,A,A)",
                    {" WARNING: rib ", i, ", ", what, " group ", k, ": ", why, tail});
}

// A polyline longer than a rib's point store stops the run at the row of the rib's airfoil.
inline void check_rod_points(const Model& m, int i, int n) {
    if (n > max_points)
        rib_fault(m, i, 2,
                  "rib " + std::to_string(i) + ": the nylon rod takes " + std::to_string(n) +
                      " points, more than the " + std::to_string(max_points) +
                      " a rib holds; shorten the rod or use fewer airfoil points");
}

// Vertex k of a polyline is at index k - 1.
struct RodLine {
    std::span<const double> x;
    std::span<const double> y;
    int n;

    double px(int k) const { return x[static_cast<std::size_t>(k - 1)]; }
    double py(int k) const { return y[static_cast<std::size_t>(k - 1)]; }
    bool same(int a, int b) const { return px(a) == px(b) && py(a) == py(b); }
    // The nearest vertex before (after) k that is not on k: 0 (n + 1) when there is none.
    // Coincident vertices have no direction between them, so they are passed over.
    int before(int k) const {
        int b = k - 1;
        while (b >= 1 && same(b, k)) --b;
        return b;
    }
    int after(int k) const {
        int f = k + 1;
        while (f <= n && same(f, k)) ++f;
        return f;
    }
    // Arc tangent of the slope from vertex a to vertex b; a vertical step gives +-pi/2.
    double slope_angle(int a, int b) const { return std::atan((py(b) - py(a)) / (px(b) - px(a))); }
};

}  // namespace cpw
