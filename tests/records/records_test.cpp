#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <unistd.h>
#include <sstream>

#include "records/errors.hpp"
#include "records/records.hpp"
#include "vectors.hpp"

namespace cpw {
namespace {

// Items decoded from a vector cell; texts point into `texts`, which must outlive them.
struct Items {
    std::vector<std::string> texts;
    std::vector<Item> items;

    explicit Items(const std::string& cell) {
        std::vector<std::string> parts = vectors::split_items(cell);
        texts.reserve(parts.size());
        for (const std::string& p : parts) {
            std::string v = p.substr(2);
            switch (p[0]) {
                case 'i': items.emplace_back(std::stoi(v)); break;
                case 'd': items.emplace_back(vectors::real(v)); break;
                case 'r': items.emplace_back(std::strtof(v.c_str(), nullptr)); break;
                default:
                    texts.push_back(v);
                    items.emplace_back(std::string_view(texts.back()));
                    break;
            }
        }
    }
};

TEST(FormatVectors, EveryRowWritesItsRecords) {
    // Fewer items than descriptors, with a slash after the last item: the record ends after
    // that item, so the slash is not carried out and only the first record is written.
    const std::set<std::string> slash_after_last = {"fmt-0020", "fmt-0324", "fmt-0337", "fmt-0347",
                                                    "fmt-0357", "fmt-0367", "fmt-0377", "fmt-0430"};
    auto rows = vectors::load("format.tsv");
    ASSERT_FALSE(rows.empty());
    size_t seen_slash = 0;
    for (auto& r : rows) {
        Items it(r["values"]);
        std::string expected = vectors::records(r["output"]);
        if (slash_after_last.count(r["id"])) {
            ++seen_slash;
            ASSERT_EQ(expected.back(), '\n') << r["id"];
            expected.pop_back();
        }
        std::string got = format(r["layout"], std::span<const Item>(it.items));
        EXPECT_EQ(got, expected) << r["id"] << " " << r["layout"] << " " << r["values"];
        // format_records gives the same records one by one
        std::vector<std::string> recs = format_records(r["layout"], it.items);
        std::string joined;
        for (size_t i = 0; i < recs.size(); ++i) joined += (i ? "\n" : "") + recs[i];
        EXPECT_EQ(joined, got) << r["id"];
    }
    EXPECT_EQ(seen_slash, slash_after_last.size());
}

// A layout parsed once at its call site writes what its text writes, overflow flag included;
// a bad layout stops the run where it is made, a mismatched item at the write.
TEST(RecordLayout, WritesWhatItsTextWrites) {
    auto dir = std::filesystem::temp_directory_path() / ("cpw_layout_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    RecordFile f;
    f.open((dir / "out.txt").string());
    auto rows = vectors::load("format.tsv");
    ASSERT_FALSE(rows.empty());
    for (auto& r : rows) {
        Items it(r["values"]);
        const std::string text = format(r["layout"], std::span<const Item>(it.items));
        f.write(r["layout"], it.items);
        const bool overflow = f.overflowed();
        const RecordLayout layout(r["layout"]);
        f.write(layout, it.items);
        EXPECT_EQ(f.last_records(), text) << r["id"] << " " << r["layout"];
        EXPECT_EQ(f.overflowed(), overflow) << r["id"];
    }
    EXPECT_THROW(RecordLayout("(F5)"), RunError);
    const RecordLayout two("(I2,x,F6.2)");
    f.write(two, {1, 2.5});
    EXPECT_THROW(f.write(two, {1, 2}), RunError);
    f.record("end");
    f.close();
    std::ifstream in(dir / "out.txt");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.substr(all.size() - 15), "\n 1   2.50\nend\n");
    std::filesystem::remove_all(dir);
}

TEST(FreeformVectors, EveryRowWritesItsRecord) {
    auto rows = vectors::load("freeform.tsv");
    ASSERT_FALSE(rows.empty());
    for (auto& r : rows) {
        Items it(r["values"]);
        EXPECT_EQ(freeform(std::span<const Item>(it.items)), vectors::records(r["output"]))
            << r["id"] << " " << r["values"];
    }
}

struct Case {
    const char* layout;
    std::vector<Item> items;
    std::string expected;
};

TEST(Format, HandWorkedRecords) {
    const std::string pad45(45, ' ');
    const Case cases[] = {
        // lines-list heading: A right-aligns short texts, A50 pads in front
        {"(A14,1x,A6,1x,A7,1x,A50)", {"Line", "A1", "2.5 mm", "Liros"},
         "          Line     A1  2.5 mm " + pad45 + "Liros"},
        {"(A14,1x,A6,1x,A7,1x,A50)", {"a-very-long-line-name", "1234567", "x", ""},
         "a-very-long-li 123456       x " + std::string(50, ' ')},
        // a rib row: the record ends after the last item, blanks of x included
        {"(I3,7(x,F9.2))", {7, 1.0, -2.5, 0.125}, "  7      1.00     -2.50      0.12"},
        {"(I3,7(x,F9.2))", {7}, "  7"},
        // asterisks, also when rounding pushes a value over
        {"(I2)", {100}, "**"},
        {"(I3)", {-100}, "***"},
        {"(F5.2)", {99.996}, "*****"},
        {"(F5.2)", {99.994}, "99.99"},
        {"(F5.2)", {-10.0}, "*****"},
        // the minus sign of zero stays
        {"(F6.2)", {-0.0}, " -0.00"},
        {"(F6.2)", {-0.004}, " -0.00"},
        {"(F5.0)", {-0.4}, "  -0."},
        // Fw.0 keeps its point
        {"(F5.0)", {1000.0}, "1000."},
        {"(F5.0)", {2.5}, "   2."},
        // the leading zero goes only when it alone does not fit
        {"(F4.2)", {-0.5}, "-.50"},
        {"(F5.2)", {-0.5}, "-0.50"},
        {"(F3.2)", {0.5}, ".50"},
        {"(F3.2)", {-0.5}, "***"},
        // rounding of the exact binary value, ties to even
        {"(F4.2)", {0.125}, "0.12"},
        {"(F4.2)", {0.375}, "0.38"},
        {"(F4.2)", {2.675}, "2.67"},
        {"(F4.2)", {0.015}, "0.01"},
        {"(F12.9)", {0.1f}, " 0.100000001"},
        // slashes and the end of the items
        {"(I2,3x,I2,/,I2)", {1}, " 1"},
        {"(I2,3x,I2,/,I2)", {1, 2}, " 1    2"},
        {"(I2,3x,I2,/,I2)", {1, 2, 3}, " 1    2\n 3"},
        {"(A,1x,F5.2)", {"a"}, "a"},
        {"(A)", {}, ""},
        {"(/,I2)", {4}, "\n 4"},
        {"(I1//I1)", {1, 2}, "1\n\n2"},
        // case and blanks in a layout do not matter; counts repeat descriptors and groups
        {"( i3 , 1X , a )", {5, "x"}, "  5 x"},
        {"(2(I1,2(x,A1)))", {1, "a", "b", 2, "c", "d"}, "1 a b2 c d"},
        {"(3I2)", {1, 2, 3}, " 1 2 3"},
        {"(A4,A2)", {"ab", "abcd"}, "  abab"},
        // more items than descriptors: new records, from the last top-level group
        {"(I2)", {1, 2}, " 1\n 2"},
        {"(A,2(1x,I1))", {"n", 1, 2, 3, 4, 5}, "n 1 2\n 3 4\n 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(format(c.layout, std::span<const Item>(c.items)), c.expected) << c.layout;
}

// An F field as printf's exact conversion gives it, with the formatter's rules: the point kept
// with no decimals, the zero before the point dropped when only it keeps the value from fitting,
// the minus sign of a negative zero, asterisks when nothing fits.
std::string f_reference(double v, int w, int d) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(v));
    std::string t = buf;
    if (d == 0) t += '.';
    const bool neg = std::signbit(v);
    if (static_cast<int>(t.size()) + neg > w && d > 0 && t[0] == '0') t.erase(0, 1);
    if (neg) t.insert(0, "-");
    if (static_cast<int>(t.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

std::string i_reference(int v, int w) {
    const std::string t = std::to_string(v);
    if (static_cast<int>(t.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - t.size(), ' ') + t;
}

// Random values of every size around what the fields hold (so that some drop their zero, some
// fill the field exactly and some overflow), with neighbours on both sides of each field.
TEST(Format, FieldsAgreeWithAReferenceOverRandomValues) {
    std::mt19937_64 g(17);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 9), any_int(-2000000000, 2000000000),
        small_int(-120, 1200);
    struct Field {
        int w, d;
    };
    for (const Field f : {Field{8, 3}, Field{12, 3}, Field{12, 6}, Field{14, 4}, Field{6, 0},
                          Field{5, 1}, Field{7, 2}, Field{4, 3}, Field{25, 8}, Field{40, 2}}) {
        const std::string layout =
            "(A2,F" + std::to_string(f.w) + "." + std::to_string(f.d) + ",I3,/,I2,F" +
            std::to_string(f.w) + "." + std::to_string(f.d) + ")";
        SCOPED_TRACE(layout);
        for (int k = 0; k < 20000; ++k) {
            double a = mantissa(g) * std::pow(10.0, exponent(g));
            double b = k % 7 == 0 ? std::nearbyint(a) : -a / 3;
            if (k % 101 == 0) a = -0.0;
            const int i = k % 3 == 0 ? any_int(g) : small_int(g), j = small_int(g);
            const std::string expected = "ab" + f_reference(a, f.w, f.d) + i_reference(i, 3) +
                                         "\n" + i_reference(j, 2) + f_reference(b, f.w, f.d);
            const std::string got = format(layout, {"ab", a, i, j, b});
            if (got != expected) {
                ADD_FAILURE() << a << " " << i << " " << j << " " << b << "\n"
                              << got << "\n" << expected;
                return;
            }
        }
    }
}

TEST(Format, FaultyLayoutsAndItemsStopTheRun) {
    const Case cases[] = {
        {"(I)", {1}, ""},      {"(F5)", {1.0}, ""},   {"(I2", {1}, ""},
        {"I2", {1}, ""},       {"(Q2)", {1}, ""},     {"(I2)", {1.5}, ""},
        {"(F5.2)", {1}, ""},   {"(A)", {1}, ""},      {"(5x)", {1}, ""},
        {"(I2),", {1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_THROW(format(c.layout, std::span<const Item>(c.items)), RunError) << c.layout;
    EXPECT_THROW(format(std::string_view(), {1}), RunError);
}

// Layouts are found again by the address of their text: a text changed in place is a new layout.
TEST(Format, LayoutTextChangedInPlaceIsParsedAgain) {
    std::string layout = "(I3)";
    EXPECT_EQ(format(layout, {7}), "  7");
    layout[2] = '5';
    EXPECT_EQ(format(layout, {7}), "    7");
}

TEST(Freeform, NumbersAndTextsShareOneRecord) {
    EXPECT_EQ(freeform({"Cells", 40, "ribs:", 21}), " Cells          40 ribs:          21");
    EXPECT_EQ(freeform({}), "");
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(RecordFile, WritesRecordsWithLineFeedsAndTruncates) {
    auto dir = std::filesystem::temp_directory_path() / ("cpw_records_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "out.txt").string();
    {
        std::ofstream old(path);
        old << "old content that must go away\n";
    }
    RecordFile f;
    f.open(path);
    f.write("(I2,/,F12.2)", {3, 1.5});
    f.free({"01-Planform read"});
    f.record("0");
    f.write("(A)", {});
    f.close();
    EXPECT_EQ(slurp(path), " 3\n        1.50\n 01-Planform read\n0\n\n");
    std::filesystem::remove_all(dir);
}

// Records cross the blocks the file goes out in whole, and a write that stops the run leaves
// nothing of itself behind.
TEST(RecordFile, ManyRecordsAndAFailedWrite) {
    auto dir = std::filesystem::temp_directory_path() / ("cpw_records_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "many.txt").string();
    RecordFile f;
    f.open(path);
    std::string expected;
    for (int k = 0; k < 150000; ++k) {
        const double x = k * 0.37 - 1000;
        f.write("(I2,/,F14.4)", {10 + k % 90, x});
        expected += format("(I2,/,F14.4)", {10 + k % 90, x}) + "\n";
        if (k == 70000) {
            EXPECT_THROW(f.write("(I2,/,F14.4)", {1, 2}), RunError);
            f.free({"after the failed write"});
            expected += " after the failed write\n";
        }
    }
    f.close();
    EXPECT_GT(expected.size(), 2u << 20);
    EXPECT_TRUE(slurp(path) == expected);
    std::filesystem::remove_all(dir);
}

TEST(RecordFile, RefusedWriteNamesTheFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    RecordFile f;
    f.open("/dev/full");
    f.write("(A)", {"x"});
    try {
        f.close();
        FAIL() << "a refused write passed unnoticed";
    } catch (const RunError& e) {
        EXPECT_EQ(e.file, "/dev/full");
    }
    EXPECT_THROW(f.open("/nonexistent-dir/out.txt"), RunError);
}

// Full blocks go out in the background while the next fills: a block the disk refuses ends the
// run at the file's next block or at its close, naming the file, and nothing waits for ever.
TEST(RecordFile, RefusedBlockInTheBackgroundNamesTheFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    RecordFile f;
    f.open("/dev/full");
    const std::string line(99, 'x');
    bool raised = false;
    try {
        for (int k = 0; k < 40000; ++k) f.record(line);  // 4 MB, four blocks
        f.close();
    } catch (const RunError& e) {
        raised = true;
        EXPECT_EQ(e.file, "/dev/full");
        EXPECT_NE(e.message.find("cannot be written"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(raised) << "a refused block passed unnoticed";
}

}  // namespace
}  // namespace cpw
