// The scaled-integer path of F fields against the exact conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "records/fixed.hpp"

namespace cpw {
namespace {

std::string fast(double a, int d) {
    char buf[520];
    return std::string(buf, fixed_digits(buf, buf + sizeof buf, a, d));
}

std::string exact(double a, int d) {
    char buf[520];
    return std::string(buf, fixed_digits_exact(buf, buf + sizeof buf, a, d));
}

// Every decimal count the program's layouts use, and a few past them.
constexpr int decimal_counts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 22, 23};

TEST(FixedDigits, AgreeWithTheExactConversion) {
    std::mt19937_64 rng(20261226);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-9, 15);
    for (int d : decimal_counts) {
        const double scale = std::pow(10.0, d);
        const auto top = static_cast<std::uint64_t>(std::fmax(0x1p54 / std::pow(5.0, d), 2.0));
        int checked = 0;
        auto check = [&](double a) {
            if (!(a >= 0) || !std::isfinite(a)) return;
            ASSERT_EQ(fast(a, d), exact(a, d))
                << "value " << std::hexfloat << a << " decimals " << d;
            ++checked;
        };
        for (int n = 0; n < 20000; ++n) {
            // any magnitude
            const double a = mantissa(rng) * std::pow(10.0, exponent(rng));
            check(a);
            // near a tie: half-way between two d-decimal values, as close as a double gets,
            // and its neighbours
            const double k = std::floor(a * scale);
            const double near = (k + 0.5) / scale;
            check(near);
            check(std::nextafter(near, 0.0));
            check(std::nextafter(near, INFINITY));
            // exact ties: an odd multiple of 2^-(d+1) is half-way at d decimals; most are
            // kept small enough for the scaled value to stay below 2^53
            const std::uint64_t below = std::max<std::uint64_t>(top >> (rng() % 48), 2);
            const std::uint64_t odd = rng() % below | 1;
            const double tie = std::ldexp(static_cast<double>(odd), -(d + 1));
            check(tie);
            check(std::nextafter(tie, 0.0));
            check(std::nextafter(tie, INFINITY));
        }
        // where the scaled value leaves the exact integers, and the smallest values
        for (double a : {0.0, 5e-324, 1e-300, 0.5, 1.5, 2.5, 0x1p53 / scale, 0x1p52 / scale,
                         std::nextafter(0x1p53 / scale, 0.0), 1e22, 1e300, 1.7976931348623157e308})
            check(a);
        EXPECT_GT(checked, 100000) << d;
    }
}

}  // namespace
}  // namespace cpw
