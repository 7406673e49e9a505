// Fitted records: a number too wide for its field takes the narrowest field that holds it, a
// figure that is not a number reads as a short text, and everything else is format()'s.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "records/fitted.hpp"
#include "records/records.hpp"

namespace cpw {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();
// Every item of a case may take a wider field.
const std::initializer_list<int> every = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

struct Fit {
    const char* layout;
    std::vector<Item> items;
    const char* missing;
    bool widen;
    std::string expected;
    int missed;
};

TEST(FormatFitted, WidensWhatOverflowsAndNamesWhatIsNotANumber) {
    const Fit cases[] = {
        // a lines-list row: 1336.34 cm in F5.1 keeps its decimal and pushes the rest along
        {"(I3,3x,A4,3x,F5.1,A)", {2, "2A1 ", 1336.34, " cm"}, "n/a", true,
         "  2   2A1    1336.3 cm", 0},
        {"(I3,3x,A4,3x,F5.1,A)", {2, "2A1 ", 999.94, " cm"}, "n/a", true,
         "  2   2A1    999.9 cm", 0},
        // rounding over the field's width counts as too wide
        {"(F5.1)", {999.96}, "n/a", true, "1000.0", 0},
        {"(F6.2)", {-1000.0}, "n/a", true, "-1000.00", 0},
        {"(I2)", {123}, "n/a", true, "123", 0},
        // inside repeat groups and repeated descriptors
        {"(2(I3,3x),A,3x,2(F6.2,3x),F7.2)", {1, 2, " L = ", 1337.0, 12.5, 9.9}, "n/a", true,
         "  1     2    L =    1337.00    12.50      9.90", 0},
        {"(3F6.1)", {1.0, 1e5, 2.0}, "n/a", true, "   1.0100000.0   2.0", 0},
        // figures that are not numbers, also in an integer's place and in a narrower field
        {"(A,1x,F5.2)", {"Proj_span/arrow = ", nan}, "n/a", true, "Proj_span/arrow =    n/a", 1},
        {"(A16,x,F10.4,x,A)", {"Wing lift=", -inf, "N"}, "no conv.", true,
         "      Wing lift=   no conv. N", 1},
        {"(F10.2,x,A,x,I5)", {nan, "%", nan}, "no conv.", true, "  no conv. % no conv.", 2},
        {"(F4.2)", {static_cast<float>(inf)}, "n/a", true, " n/a", 1},
        // without widening the asterisks stay; a missing figure is still named
        {"(F5.2,x,F5.2)", {123.0, nan}, "n/a", false, "*****   n/a", 1},
        // more items than fields: format()'s records, as they are
        {"(I3)", {1, 2000}, "n/a", true, "  1\n***", 0},
    };
    for (const Fit& c : cases) {
        SCOPED_TRACE(c.layout);
        int missed = 0;
        const std::string got =
            c.widen ? format_fitted(c.layout, c.items, every, c.missing, &missed)
                    : format_fitted(c.layout, c.items, {}, c.missing, &missed);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(missed, c.missed);
    }
    // Only the items named take a wider field: a cut length, not the load beside it.
    EXPECT_EQ(format_fitted("(F6.2,x,F7.2)", {1337.0, 10000.0}, {0}), "1337.00 *******");
}

TEST(FormatFitted, ARecordWithNothingToFitIsTheFormattersOwn) {
    const std::vector<std::vector<Item>> rows = {
        {1, 2, 3, 4, 5, 6, 7, 8, " L = ", 412.345, 410.5, 3.25, 2},
        {10, 1, 4, 32, 1, 4, 2, 21, " L = ", -0.004, 0.0, 0.0, 5},
        {500, 9, 4, 100, 42, 4, 6, 99, " L = ", 999.994, 999.99, 9999.99, 50},
    };
    const char* layout = "(8(I3,3x),A,3x,2(F6.2,3x),F7.2,7x,I2)";
    for (const std::vector<Item>& r : rows)
        EXPECT_EQ(format_fitted(layout, r, every, "n/a"), format(layout, r));
}

}  // namespace
}  // namespace cpw
