#pragma once
// Table<T, R>: an R-dimensional table indexed the way the design numbers it (rib 0..100,
// points and columns from 1). Bounds are checked when CPW_CHECKED is defined (debug and test
// builds). Storage comes from calloc: a large table is fresh zero pages that cost no memory
// until a phase writes into them, so a small wing does not pay for the table bounds. A table
// used only in a corner of its bounds (a few of 99 stages, a hundred of 500 points) may store
// its dimensions in another order, the sparse ones outermost, so that corner stays together.

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <new>

namespace cpw {

struct Bounds {
    int lo;
    int hi;
};

[[noreturn]] inline void table_index_fault(const char* name, int dim, int index, Bounds b) {
    std::fprintf(stderr, "internal error: index %d of dimension %d of table %s outside %d..%d\n",
                 index, dim + 1, name ? name : "?", b.lo, b.hi);
    std::abort();
}

template <typename T, int R>
class Table {
  public:
    Table() = default;
    Table(const char* name, std::initializer_list<Bounds> bounds) { reset(name, bounds); }

    // `outer_first` lists the dimensions (0-based) from the outermost of the storage to the
    // innermost; by default the last index runs fastest.
    void reset(const char* name, std::initializer_list<Bounds> bounds,
               std::initializer_list<int> outer_first = {}) {
        name_ = name;
        std::size_t n = 1;
        int d = 0;
        for (Bounds b : bounds) {
            b_[d] = b;
            n *= static_cast<std::size_t>(b.hi - b.lo + 1);
            ++d;
        }
        std::array<int, R> order{};
        for (int k = 0; k < R; ++k) order[k] = k;
        if (outer_first.size() == static_cast<std::size_t>(R)) {
            int k = 0;
            for (int dim : outer_first) order[k++] = dim;
        }
        for (int k = R - 1, s = 1; k >= 0; --k) {
            stride_[order[k]] = s;
            s *= b_[order[k]].hi - b_[order[k]].lo + 1;
        }
        size_ = n;
        void* p = std::calloc(n, sizeof(T));
        if (!p) throw std::bad_alloc();
        data_.reset(static_cast<T*>(p));
        offset_ = 0;
        for (int k = 0; k < R; ++k) offset_ += static_cast<std::ptrdiff_t>(b_[k].lo) * stride_[k];
    }

    // Back to all zeros, as at the start of a run.
    void clear() {
        if (data_) reset_zero();
    }

    template <typename... I>
    T& operator()(I... i) {
        static_assert(sizeof...(I) == R, "wrong number of indices");
        return data_.get()[at({static_cast<int>(i)...})];
    }
    template <typename... I>
    const T& operator()(I... i) const {
        static_assert(sizeof...(I) == R, "wrong number of indices");
        return data_.get()[at({static_cast<int>(i)...})];
    }

    Bounds bounds(int dim) const { return b_[dim]; }
    int lo(int dim = 0) const { return b_[dim].lo; }
    int hi(int dim = 0) const { return b_[dim].hi; }
    std::size_t size() const { return size_; }
    const char* name() const { return name_; }

  private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };

    std::ptrdiff_t at(std::array<int, R> idx) const {
        std::ptrdiff_t off = 0;
        for (int k = 0; k < R; ++k) {
#ifdef CPW_CHECKED
            if (idx[k] < b_[k].lo || idx[k] > b_[k].hi) table_index_fault(name_, k, idx[k], b_[k]);
#endif
            off += static_cast<std::ptrdiff_t>(idx[k]) * stride_[k];
        }
        return off - offset_;
    }

    void reset_zero() {
        for (std::size_t k = 0; k < size_; ++k) data_.get()[k] = T{};
    }

    const char* name_ = "";
    std::array<Bounds, R> b_{};
    std::array<int, R> stride_{};
    std::ptrdiff_t offset_ = 0;
    std::size_t size_ = 0;
    std::unique_ptr<T, Free> data_;
};

template <typename T> using Table1 = Table<T, 1>;
template <typename T> using Table2 = Table<T, 2>;
template <typename T> using Table3 = Table<T, 3>;
template <typename T> using Table4 = Table<T, 4>;

}  // namespace cpw
