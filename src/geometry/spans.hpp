#pragma once
// Range checks for the coordinate arrays handed to the toolkit, with the same verdict as a
// table index out of bounds: a caller's slip, caught in checked builds.

#include <cstddef>

#include "model/table.hpp"

namespace cpw {

// Stop when entries 1..want of an array of `have` entries are not all there.
inline void need_entries([[maybe_unused]] std::size_t have, [[maybe_unused]] long want,
                         [[maybe_unused]] const char* what) {
#ifdef CPW_CHECKED
    if (want > static_cast<long>(have))
        table_index_fault(what, 0, static_cast<int>(want), {1, static_cast<int>(have)});
#endif
}

}  // namespace cpw
