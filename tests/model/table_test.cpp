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

#ifdef CPW_CHECKED
TEST(TableDeathTest, StopsOutsideItsBounds) {
    Table<int, 2> t("np", {{0, 100}, {1, 6}});
    EXPECT_DEATH(t(101, 1) = 1, "table np");
    EXPECT_DEATH(t(0, 0) = 1, "outside 1..6");
}
#endif

}  // namespace cpw
