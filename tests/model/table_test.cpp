#include <gtest/gtest.h>

#include "model/table.hpp"

namespace cpw {

TEST(Table, IndexesFromItsLowerBounds) {
    Table<double, 3> t("t", {{0, 3}, {1, 4}, {1, 2}});
    t(0, 1, 1) = 1.0;
    t(3, 4, 2) = 2.0;
    t(2, 3, 1) = 3.0;
    EXPECT_EQ(t(0, 1, 1), 1.0);
    EXPECT_EQ(t(3, 4, 2), 2.0);
    EXPECT_EQ(t(2, 3, 1), 3.0);
    EXPECT_EQ(t(1, 1, 1), 0.0);  // starts zeroed
    EXPECT_EQ(t.size(), 4u * 4u * 2u);
}

// Stored in another order, every cell is still its own: each holds what was written to it and
// the cells fill the storage exactly, the sparse dimension outermost.
TEST(Table, AnotherStorageOrderKeepsEveryCellApart) {
    Table<int, 4> t;
    t.reset("t", {{1, 3}, {0, 4}, {1, 5}, {1, 6}}, {3, 2, 0, 1});
    auto id = [](int c, int i, int j, int l) { return ((c * 10 + i) * 10 + j) * 10 + l; };
    for (int c = 1; c <= 3; ++c)
        for (int i = 0; i <= 4; ++i)
            for (int j = 1; j <= 5; ++j)
                for (int l = 1; l <= 6; ++l) t(c, i, j, l) = id(c, i, j, l);
    for (int c = 1; c <= 3; ++c)
        for (int i = 0; i <= 4; ++i)
            for (int j = 1; j <= 5; ++j)
                for (int l = 1; l <= 6; ++l) ASSERT_EQ(t(c, i, j, l), id(c, i, j, l));
    // the last dimension outermost: its first value spans the first 3*5*5 cells
    EXPECT_EQ(&t(3, 4, 5, 1) - &t(1, 0, 1, 1), 3 * 5 * 5 - 1);
    EXPECT_EQ(&t(1, 0, 1, 2) - &t(1, 0, 1, 1), 3 * 5 * 5);
}

#ifdef CPW_CHECKED
TEST(TableDeathTest, StopsOutsideItsBounds) {
    Table<int, 2> t("np", {{0, 100}, {1, 6}});
    EXPECT_DEATH(t(101, 1) = 1, "table np");
    EXPECT_DEATH(t(0, 0) = 1, "outside 1..6");
}
#endif

}  // namespace cpw
