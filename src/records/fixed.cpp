// F-field digits: a scaled-integer path for the common case, the exact conversion for the rest.
#include "records/fixed.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace cpw {

namespace {

// Powers of ten that are exact doubles.
constexpr double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int max_fast_decimals = 22;

}  // namespace

char* fixed_digits_exact(char* out, char* end, double a, int d) {
    // to_chars rounds the exact binary value to nearest, ties to even, as printf does.
    return std::to_chars(out, end, a, std::chars_format::fixed, d).ptr;
}

char* fixed_digits(char* out, char* end, double a, int d) {
    if (d > max_fast_decimals) return fixed_digits_exact(out, end, a, d);
    // The product carries at most half an ulp of error, below s * 2^-53: when the scaled
    // value lies further than that from the half-way point between two integers, the exact
    // value rounds to the same integer. Below 2^53 the split into whole and fraction is exact.
    const double s = a * pow10[d];
    if (!(s < 0x1p53)) return fixed_digits_exact(out, end, a, d);
    const double whole = std::floor(s);
    const double frac = s - whole;
    if (!(std::fabs(frac - 0.5) > s * 0x1p-52)) return fixed_digits_exact(out, end, a, d);
    std::uint64_t n = static_cast<std::uint64_t>(whole) + (frac > 0.5 ? 1 : 0);

    // n's digits from the last, with zeros up to one whole digit and d decimals.
    char tmp[32];
    int k = 0;
    do {
        tmp[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (k < d + 1) tmp[k++] = '0';
    if (end - out < k + 1) return fixed_digits_exact(out, end, a, d);
    for (int i = k - 1; i >= d; --i) *out++ = tmp[i];
    if (d > 0) {
        *out++ = '.';
        for (int i = d - 1; i >= 0; --i) *out++ = tmp[i];
    }
    return out;
}

}  // namespace cpw
