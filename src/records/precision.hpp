#pragma once
// Intermediates the design holds in single precision.

namespace cpw {

// to_single: a value rounded to single precision and widened back; the cut lengths of the
// pieces that use it were fixed with that rounding.
inline double to_single(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace cpw
