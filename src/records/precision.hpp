#pragma once
// Intermediates the design holds in single precision.

namespace cpw {

// to_single: a value rounded to single precision and widened back; the cut lengths of the
// pieces that use it were fixed with that rounding.
// The empty asm hands the float through a register the optimiser cannot see into, so no pass
// folds the rounding away whatever the build's flags.
inline double to_single(double v) {
    float f = static_cast<float>(v);
#if defined(__GNUC__)
    __asm__("" : "+g"(f));
#endif
    return static_cast<double>(f);
}

}  // namespace cpw
