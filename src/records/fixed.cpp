// F-field digits: a scaled-integer path for the common case, the exact conversion for the rest.
#include "records/fixed.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace cpw {

char* fixed_digits_exact(char* out, char* end, double a, int d) {
    // to_chars rounds the exact binary value to nearest, ties to even, as printf does.
    return std::to_chars(out, end, a, std::chars_format::fixed, d).ptr;
}

char* fixed_digits(char* out, char* end, double a, int d) {
    // At most 17 whole digits or 23 decimals: the text fits in `text`.
    constexpr int text = fixed_fast_room;
    if (end - out < text) return fixed_digits_exact(out, end, a, d);
    char tmp[2 * text];
    char* const last = tmp + text;
    char* q = fixed_digits_fast(last, a, d);
    if (!q) return fixed_digits_exact(out, end, a, d);
    // One copy of a fixed size (tmp runs on past `last`); only the digits count.
    std::memcpy(out, q, text);
    out += last - q;
    return out;
}

}  // namespace cpw
