#pragma once
// What the report writers share: ratios that may have nothing to divide by, and records whose
// figures are never hidden: a length wider than its field still reads in full, and a figure
// that cannot be computed reads as such instead of Inf or NaN.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "records/fitted.hpp"
#include "model/model.hpp"

namespace cpw {

// The text of a figure that could not be computed (a zero divisor).
inline constexpr std::string_view not_computed_text = "n/a";

// a / b; not a number, shown as not computed, when b is 0 or the ratio is not finite.
inline double ratio(double a, double b) {
    const double r = b != 0.0 ? a / b : std::numeric_limits<double>::quiet_NaN();
    return std::isfinite(r) ? r : std::numeric_limits<double>::quiet_NaN();
}

// One record of the report; a figure that is not a finite number shows `missing` in its field
// and is counted in m.not_computed.
inline void put(Model& m, std::string_view layout, std::initializer_list<Item> items,
                std::string_view missing = not_computed_text) {
    m.report.record(format_fitted(layout, items, {}, missing, &m.not_computed));
}

// The same for a record of the lengths a workshop cuts from, to the report or the lines list,
// and of the wing's main figures: the items at positions `lengths` (from 0) take the narrowest
// field that holds them when theirs is too narrow.
inline void put_lengths(Model& m, RecordFile& f, std::string_view layout,
                        std::initializer_list<Item> items, std::initializer_list<int> lengths) {
    f.record(format_fitted(layout, items, lengths, not_computed_text, &m.not_computed));
}

}  // namespace cpw
