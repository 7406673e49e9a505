#pragma once
// The digits of an F field: a non-negative finite value rounded to d decimals, to nearest on
// the exact binary value, ties to even; written as "123.450" ("123" when d is 0, "0.5" below
// one). No sign, no padding.

#include <cmath>
#include <cstdint>
#include <cstring>

namespace cpw {

namespace fixed_detail {

// Powers of ten that are exact doubles.
inline constexpr double pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int max_fast_decimals = 22;

inline constexpr char pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline constexpr std::uint64_t pow10u[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};

// Writes n with d decimals backwards, ending at `last`; returns the first character.
template <typename U>
[[gnu::always_inline]] inline char* backwards(char* const last, U n, int d) {
    char* q = last;
    int i = d;
    for (; i >= 2; i -= 2) {
        const auto r = static_cast<unsigned>(n % 100);
        n /= 100;
        q -= 2;
        std::memcpy(q, pairs + 2 * r, 2);
    }
    if (i == 1) {
        *--q = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    if (d > 0) *--q = '.';
    while (n >= 100) {
        const auto r = static_cast<unsigned>(n % 100);
        n /= 100;
        q -= 2;
        std::memcpy(q, pairs + 2 * r, 2);
    }
    if (n >= 10) {
        q -= 2;
        std::memcpy(q, pairs + 2 * n, 2);
    } else {
        *--q = static_cast<char>('0' + n);
    }
    return q;
}

// The same for any scaled value: most fields hold fewer than ten digits, and 32-bit steps are
// the cheaper ones.
[[gnu::always_inline]] inline char* backwards_any(char* const last, std::uint64_t n, int d) {
    return n <= 0xFFFFFFFFu ? backwards(last, static_cast<std::uint32_t>(n), d)
                            : backwards(last, n, d);
}

}  // namespace fixed_detail


// The scaled integer itself: a rounded to d decimals times 10^d, in n; false when the
// rounding is not sure and only the exact conversion will do.
inline bool fixed_scaled(double a, int d, std::uint64_t& n) {
    using namespace fixed_detail;
    if (d > max_fast_decimals) return false;
    // The product carries at most half an ulp of error, below s * 2^-53: when the scaled
    // value lies further than that from the half-way point between two integers, the exact
    // value rounds to the same integer. Below 2^53 the split into whole and fraction is exact.
    const double s = a * pow10[d];
    if (!(s < 0x1p53)) return false;
    const auto whole = static_cast<std::uint64_t>(s);
    const double frac = s - static_cast<double>(whole);
    if (!(std::fabs(frac - 0.5) > s * 0x1p-52)) return false;
    n = whole + (frac > 0.5 ? 1 : 0);
    return true;
}

// The scaled-integer path alone: the digits of a (as fixed_digits writes them) backwards,
// ending at `last`, at most fixed_fast_room characters before it; returns their first
// character, or nullptr when the rounding is not sure (or a is not finite) and only the exact
// conversion will do.
inline constexpr int fixed_fast_room = 40;
inline char* fixed_digits_fast(char* last, double a, int d) {
    using namespace fixed_detail;
    std::uint64_t n;
    if (!fixed_scaled(a, d, n)) return nullptr;
    return backwards_any(last, n, d);
}

// Fast where the rounding is sure (a scaled integer below 2^53, far from a tie), exact
// otherwise; the same digits as fixed_digits_exact. Writes into [out, end); returns the end of
// the digits.
char* fixed_digits(char* out, char* end, double a, int d);
// The exact conversion.
char* fixed_digits_exact(char* out, char* end, double a, int d);

}  // namespace cpw
