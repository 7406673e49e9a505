#pragma once
// Records that keep every figure readable, for the lengths a workshop cuts from and the ratios
// that may have nothing to divide by. Laid out as format() lays them out, except that:
// - a number too wide for its I or F field takes the narrowest field that holds it, with the
//   same decimals: 1234.5 in F5.1 reads "1234.5" where format() gives "*****";
// - a real that is not a finite number shows the text `missing` in its field, right-aligned
//   (the field grows when the text is longer).
// With `widen` false numbers too wide keep their asterisks and only the missing figures are
// fitted. A record with nothing to fit is exactly format()'s. A write whose items outrun the layout's
// fields (the layout starting again) is format()'s too.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "records/records.hpp"

namespace cpw {

// `missed`, when given, grows by the number of values shown as `missing`.
std::string format_fitted(std::string_view layout, std::span<const Item> items,
                          std::string_view missing, int* missed = nullptr, bool widen = true);
std::string format_fitted(std::string_view layout, std::initializer_list<Item> items,
                          std::string_view missing = "n/a", int* missed = nullptr,
                          bool widen = true);

}  // namespace cpw
