#pragma once
// The digits of an F field: a non-negative finite value rounded to d decimals, to nearest on
// the exact binary value, ties to even; written as "123.450" ("123" when d is 0, "0.5" below
// one). No sign, no padding.

namespace cpw {

// Fast where the rounding is sure (a scaled integer below 2^53, far from a tie), exact
// otherwise; the same digits as fixed_digits_exact. Writes into [out, end); returns the end of
// the digits.
char* fixed_digits(char* out, char* end, double a, int d);
// The exact conversion.
char* fixed_digits_exact(char* out, char* end, double a, int d);

}  // namespace cpw
