#pragma once
// Shared by the rib passes: the regions of the rib grid, the units, and a profile point as the
// sheet takes it.

#include <cmath>
#include <string>

#include "model/model.hpp"
#include "records/precision.hpp"

namespace cpw {

// Regions along x, times xkf: the plotter copy of the ribs and, beside it, their cutting copy.
constexpr double lay_ribs = 700.0;
constexpr double lay_ribscut = 2530.0;
// The washin copy lies one sheet lower; the sheet height is a single-precision value.
constexpr double lay_washin = static_cast<double>(890.95f);

// Seam allowances and the dot step of numbers come in mm; the single-precision 0.1 turns them
// into cm, and the cut lengths depend on that value.
constexpr double rib_mm_to_cm = static_cast<double>(0.1f);

// Mark kind of the rib numbers: typm3 the text height, typm6 the dot step in mm.
constexpr int mark_ribno = 9;

// Colours of the rib drawings.
constexpr int col_seam = 1;     // profile, the whole cutting copy
constexpr int col_pcinlet = 2;  // a parachute's inlet closed on the cutting copy
constexpr int col_cut = 3;      // cutting outline and holes of the plotter copy
constexpr int col_join = 5;     // lines joining the cutting outline to the profile
constexpr int col_text = 7;     // rib numbers

// The one WARNING for a rib or middle rib (`who`, "rib 3") whose regular marks on its upper or
// lower `run` would pass the limit of a seam line; `carriers` stop with it. Nothing when both
// counts are within the limit.
void marks_past_limit(Model& m, const std::string& who, long long up, long long low,
                      const std::string& run, const std::string& carriers);

inline double span_of(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace cpw
