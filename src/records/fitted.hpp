#pragma once
// Records that keep every figure readable, for the lengths a workshop cuts from and the ratios
// that may have nothing to divide by. Laid out as format() lays them out, except that:
// - a number of the items listed in `widen` (positions from 0) that is too wide for its I or F
//   field takes the narrowest field that holds it, with the same decimals: 1234.5 in F5.1 reads
//   "1234.5" where format() gives "*****"; the other numbers keep their asterisks;
// - a real that is not a finite number shows the text `missing` in its field, right-aligned
//   (the field grows when the text is longer).
// A record with nothing to fit is exactly format()'s. A write whose items outrun the layout's
// fields (the layout starting again) is format()'s too.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "records/records.hpp"

namespace cpw {

// A number in the narrowest field of its kind ('I', or 'F' with `decimals`) that holds it:
// the field's text without its leading blanks.
std::string narrowest(const Item& number, char kind, int decimals);

// `missed`, when given, grows by the number of values shown as `missing`.
std::string format_fitted(std::string_view layout, std::span<const Item> items,
                          std::initializer_list<int> widen, std::string_view missing,
                          int* missed = nullptr);
std::string format_fitted(std::string_view layout, std::initializer_list<Item> items,
                          std::initializer_list<int> widen, std::string_view missing = "n/a",
                          int* missed = nullptr);

}  // namespace cpw
