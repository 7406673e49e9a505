/*
 * Feeds small texts to a Reader through open_text, reads them into typed targets and checks the
 * values stored, the record the reader then stands on and the wording of the RunError it throws.
 * One test takes its cases from a table, turning each row into input text, targets and expected
 * results; the others use records written out here. The position in the text is the state under
 * test: read, skip and line_text move it forward, back and rewind return it. The last tests check
 * how split_words and count_words divide a single row.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <set>

#include "records/errors.hpp"
#include "records/reader.hpp"
#include "vectors.hpp"

namespace cpw {
namespace {

// Targets start out with these values, so a target the read left alone can be told from one it
// stored into.
constexpr int kIntMarker = -77777;
constexpr double kRealMarker = 4242.4242;
const std::string kTextMarker = "MARKER";

// Gives the form a Text target is expected to have after a read, exactly len characters:
// padded("1;2", 10) is "1;2" and seven blanks, while a longer text loses its end.
std::string padded(const std::string& s, size_t len) {
    std::string out = s.substr(0, len);
    out.resize(len, ' ');
    return out;
}

TEST(ReadVectors, EveryRowReadsItsValues) {
    // Semicolons do not separate values here: "1;2" is one token, so not an integer.
    const std::set<std::string> semicolon = {"read-010"};
    auto rows = vectors::load("listread.tsv");
    ASSERT_FALSE(rows.empty());
    for (auto& r : rows) {
        SCOPED_TRACE(r["id"] + " " + r["note"]);
        std::string content;
        // "<no records>" leaves the content wholly empty; an empty cell would instead become "\n",
        // which is one blank record.
        if (r["records"] != "<no records>") content = vectors::records(r["records"], true) + "\n";
        Reader rd;
        rd.open_text("v.txt", content);

        std::vector<std::string> types = vectors::split_items(r["types"]);
        // The types cell may use commas instead of semicolons: "i,d,a5" comes back from
        // split_items as one part and is cut here into "i", "d" and "a5". The push after the loop
        // adds the part behind the last comma, which the loop never reaches.
        if (types.size() == 1 && types[0].find(',') != std::string::npos) {
            std::string t = types[0];
            types.clear();
            size_t s = 0;
            for (size_t c; (c = t.find(',', s)) != std::string::npos; s = c + 1)
                types.push_back(t.substr(s, c - s));
            types.push_back(t.substr(s));
        }
        if (types == std::vector<std::string>{"none"}) types.clear();

        // Each position gets a slot of every kind, so one index serves types, targets and want.
        // The vectors must not grow after this, because the targets hold pointers to their
        // elements.
        std::vector<int> ints(types.size(), kIntMarker);
        std::vector<double> reals(types.size(), kRealMarker);
        std::vector<std::string> texts(types.size(), kTextMarker);
        std::vector<Target> targets;
        for (size_t i = 0; i < types.size(); ++i) {
            if (types[i] == "i") targets.emplace_back(&ints[i]);
            else if (types[i] == "d") targets.emplace_back(&reals[i]);
            else targets.emplace_back(Text{&texts[i], std::stoi(types[i].substr(1))});
        }

        const std::string& result = r["result"];
        if (semicolon.count(r["id"])) {
            EXPECT_THROW(rd.read(targets), RunError);
            continue;
        }
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (result.rfind("ERROR", 0) == 0) {
            EXPECT_THROW(rd.read(targets), RunError);
            continue;
        }
        ASSERT_NO_THROW(rd.read(targets));
        std::vector<std::string> want = vectors::split_items(result);
        if (want == std::vector<std::string>{"none"}) want.clear();
        ASSERT_EQ(want.size(), types.size());
        for (size_t i = 0; i < types.size(); ++i) {
            const std::string& w = want[i];
            // This has to come before the tests on the first letter: "unchanged" would otherwise
            // fall through to the text branch and be compared as a value.
            if (w == "unchanged") {
                if (types[i] == "i") EXPECT_EQ(ints[i], kIntMarker) << i;
                else if (types[i] == "d") EXPECT_EQ(reals[i], kRealMarker) << i;
                else EXPECT_EQ(texts[i], kTextMarker) << i;
            } else if (w[0] == 'i') {
                EXPECT_EQ(ints[i], std::stoi(w.substr(2))) << i;
            } else if (w[0] == 'd') {
                double e = vectors::real(w.substr(2));
                // NaN never equals itself and needs its own check. Other reals are compared bit by
                // bit, which allows no rounding difference and tells -0.0 from 0.0.
                if (std::isnan(e)) EXPECT_TRUE(std::isnan(reals[i])) << i;
                else EXPECT_EQ(std::bit_cast<uint64_t>(reals[i]), std::bit_cast<uint64_t>(e)) << i;
            } else {
                size_t len = static_cast<size_t>(std::get<Text>(targets[i]).len);
                EXPECT_EQ(texts[i], padded(w.substr(2), len)) << i;
            }
        }
        // Shows how far the read went: the position must be at the end or just before the record
        // the table names.
        if (r["next_record"] == "EOF") EXPECT_TRUE(rd.at_end());
        else EXPECT_EQ(rd.line_text(), vectors::records(r["next_record"], true));
    }
}

TEST(Reader, SemicolonsBelongToTheValue) {
    Reader rd;
    rd.open_text("v.txt", "1;2 3\n");
    std::string t;
    int n = 0;
    rd.read({Text{&t, 10}, &n});
    EXPECT_EQ(t, padded("1;2", 10));
    EXPECT_EQ(n, 3);
}

// Runs one read on a fresh Reader and returns the error text. A read that succeeds gives "no
// error", which then shows up as a mismatch in the caller.
std::string message_of(const std::string& content, std::vector<Target> targets, std::string_view what,
                       int* line = nullptr) {
    Reader rd;
    rd.open_text("canopywrights.txt", content);
    rd.section = "section 9 (line plans)";
    try {
        rd.read(targets, what);
    } catch (const RunError& e) {
        if (line) *line = e.line;
        return e.what();
    }
    return "no error";
}

TEST(Reader, ErrorsNameFileLineSectionAndValue) {
    int i = 0;
    double d = 0;
    std::string s;
    struct Case {
        std::string content;
        std::vector<Target> targets;
        std::string_view what;
        std::string message;
    } cases[] = {
        {"title\n\n3.0 paths\n", {&i}, "the number of paths", ""},
        {"5\n", {&i, &i}, "the number of paths", ""},
        {"1 2\n\nabc\n", {&d, &d, &d}, "", ""},
        {"'1.5'\n", {&d}, "the riser length", ""},
        {"7 8\n", {&i, &i, Text{&s, 50}}, "", ""},
        {"1e2\n", {&i}, "", ""},
        {"1\n'Wing 23\n2\n", {&i, Text{&s, 50}}, "the model name", ""},
    };
    // Entry k belongs to cases[k], so both lists must keep the same order and length. When the
    // input runs out, the last record is named; for the unclosed quote it is record 2, where the
    // quote opens, not record 3, where the file ends.
    const char* expected[] = {
        "canopywrights.txt:1: section 9 (line plans): expected an integer for the number of paths, "
        "found \"title\"",
        "canopywrights.txt:1: section 9 (line plans): the file ends before the number of paths",
        "canopywrights.txt:3: section 9 (line plans): expected a number, found \"abc\"",
        "canopywrights.txt:1: section 9 (line plans): expected a number for the riser length, "
        "found \"'1.5'\"",
        "canopywrights.txt:1: section 9 (line plans): the file ends before a text could be read",
        "canopywrights.txt:1: section 9 (line plans): expected an integer, found \"1e2\"",
        "canopywrights.txt:2: section 9 (line plans): the file ends inside a quoted text, before "
        "the model name",
    };
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(message_of(cases[k].content, cases[k].targets, cases[k].what), expected[k]);

    // the line is the record of the fault, after skipped ones
    Reader rd;
    rd.open_text("canopywrights.txt", "title\n\n3.0 paths\n");
    rd.section = "section 9 (line plans)";
    rd.skip();
    try {
        rd.read({&i}, "the number of paths");
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.line, 3);
        EXPECT_EQ(e.file, "canopywrights.txt");
        // message holds only the fault itself; file, line and section are added in what().
        EXPECT_EQ(e.message, "expected an integer for the number of paths, found \"3.0\"");
    }
    // checks of the section readers report the record last read
    rd.rewind();
    // Passes the title and the blank record, so the read takes 3.0 from record 3 and fail then
    // names that record, although it has already been consumed.
    rd.skip(2);
    try {
        rd.read({&d});
        rd.fail("more than 100 paths");
    } catch (const RunError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "canopywrights.txt:3: section 9 (line plans): more than 100 paths");
    }
    EXPECT_THROW(rd.skip(), RunError);
    EXPECT_THROW(rd.line_text(), RunError);
}

// The design and airfoil files take finite reals only; the generic reader takes any number.
TEST(Reader, FiniteRealsWhereTheFileAsksForThem) {
    // "1e999" is too large for a double and counts as not finite, while 1.7e308 still fits.
    // "2*nan" is reported without its repeat count, and the d in "-4.9d-324" is an exponent
    // letter.
    struct Case {
        const char* value;
        const char* found;   // as the message shows it; null for a finite value
    } cases[] = {{"nan", "nan"},         {"-Inf", "-Inf"},       {"+infinity", "+infinity"},
                 {"1e999", "1e999"},     {"2*nan", "nan"},       {"1.7e308", nullptr},
                 {"-4.9d-324", nullptr}, {"0", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        double a = 0, b = 0;
        Reader any;
        any.open_text("any.txt", std::string("1 ") + c.value + "\n");
        EXPECT_NO_THROW(any.read({&a, &b}));
        Reader rd;
        rd.finite_reals = true;
        rd.open_text("wing.dat", std::string("head\n1 ") + c.value + "\n");
        rd.section = "airfoil of rib 2";
        rd.skip();
        if (!c.found) {
            EXPECT_NO_THROW(rd.read({&a, &b}, "the x and y of a point"));
            continue;
        }
        try {
            rd.read({&a, &b}, "the x and y of a point");
            // FAIL would return from the test and leave the remaining values untried.
            ADD_FAILURE() << "accepted";
        } catch (const RunError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("wing.dat:2: airfoil of rib 2: expected a finite number for the "
                                  "x and y of a point, found \"") + c.found + "\"");
        }
    }
}

TEST(Reader, ProbesARowThenReadsItAgain) {
    Reader rd;
    rd.open_text("d.txt", "title\n1 2.5 3 4 5 6 7 8 9\n-2.5 2\nnext\n");
    rd.skip();
    std::string row = rd.line_text();
    EXPECT_EQ(count_words(row), 9);
    // line_text has consumed the row, so it must be given back before its nine values can be read.
    rd.back();
    std::vector<double> v(9);
    std::vector<Target> t;
    for (double& x : v) t.emplace_back(&x);
    rd.read(t);
    EXPECT_EQ(v[1], 2.5);
    EXPECT_EQ(v[8], 9.0);
    // read two values, step back, read the same record as three
    double w = 0, c = 0;
    int law = 0;
    rd.read({&w, &law});
    // line() already counts the record that comes next: record 3 was read, and it gives 4.
    EXPECT_EQ(rd.line(), 4);
    rd.back();
    EXPECT_THROW(rd.read({&w, &law, &c}), RunError);  // the third value is the word "next"
    EXPECT_EQ(w, -2.5);
    EXPECT_EQ(law, 2);

    std::string longrow(1500, 'x');
    rd.open_text("d.txt", longrow + "\n");
    // The 500 characters beyond the limit are dropped rather than returned as a further record,
    // hence the end right after.
    EXPECT_EQ(rd.line_text().size(), 1000u);
    EXPECT_TRUE(rd.at_end());
    rd.rewind();
    EXPECT_FALSE(rd.at_end());
}

TEST(Reader, MissingFileCannotBeOpened) {
    Reader rd;
    try {
        rd.open("/nonexistent-dir/canopywrights.txt");
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.file, "/nonexistent-dir/canopywrights.txt");
    }
}

TEST(SplitWords, FollowsTheReadingRules) {
    // count can be smaller than the number of words, since empty and blank words are left out of
    // it: "1, ,3" splits into three words but counts 2.
    struct Case {
        std::string row;
        std::vector<std::string> words;
        int count;
    } cases[] = {
        {"1 0. 12.5 3 4 5 6 7 8", {"1", "0.", "12.5", "3", "4", "5", "6", "7", "8"}, 9},
        {" 'a b', c\t d", {"a b", "c", "d"}, 3},
        {"1, ,3", {"1", "", "3"}, 2},
        {"1 2 / 3 4", {"1", "2"}, 2},
        {"3*7 1", {"7", "7", "7", "1"}, 4},
        {"'  ' x", {"  ", "x"}, 1},
        {"", {}, 0},
        {"   ", {}, 0},
        {"'open quote", {"open quote"}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split_words(c.row), c.words) << c.row;
        EXPECT_EQ(count_words(c.row), c.count) << c.row;
    }
}

TEST(SplitWords, KeepsAtMostAThousandWordsOfAHundredCharacters) {
    std::string row;
    for (int i = 0; i < 1500; ++i) row += "w ";
    EXPECT_EQ(count_words(row), 1000);
    // The limit also holds for a repeat count, so a short row cannot expand into a huge list.
    EXPECT_EQ(count_words("999999999*1"), 1000);
    std::vector<std::string> w = split_words(std::string(150, 'y') + " z");
    // The 50 characters cut from the long word do not become a word of their own.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], std::string(100, 'y'));
}

}  // namespace
}  // namespace cpw
