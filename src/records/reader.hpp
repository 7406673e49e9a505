#pragma once
// Value-by-value input of the design file and of "txt" airfoil files.
//
// One call of read() is one read: it takes as many values as it has targets, moving on to the
// next record when the current one runs out, and skips what is left of its last record. Values
// are separated by blanks, commas or tabs (a semicolon is part of a value); a text in single or
// double quotes is one value, a doubled quote inside standing for one, and it may go on into the
// next record; a slash, also one ending an unquoted word, ends the read and leaves the remaining
// targets unchanged (so file names with a directory must be quoted); two commas in a row give a
// null value that leaves its target unchanged; r*v is r values v and r* is r null values; blank
// records are skipped; a read of no value skips one record. A CR before a LF is dropped. Integer targets
// take only integer forms ("5." and "1e2" are faults); real targets take any number form,
// including the d exponent letter, and "nan" and "inf" unless finite_reals is set. Text targets
// are left-aligned and blank-padded to their field length, a longer token keeping its first
// characters.
//
// Faults end the run: a RunError naming the file, the line, the current section and what was
// expected, e.g.  canopywrights.txt:112: section 9 (line plans): expected an integer for the
// number of paths, found "3.0".

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cpw {

struct Text {
    std::string* s;
    int len;  // field length
};
using Target = std::variant<int*, double*, Text>;

class Reader {
  public:
    // Loads the whole file; throws RunError when it cannot be opened.
    void open(const std::string& path);
    // Reads from a string instead of a file (tests); `name` is used in messages.
    void open_text(std::string name, std::string_view content);
    void rewind();

    // One read. `what` names the values for error messages ("the number of paths").
    void read(std::initializer_list<Target> targets, std::string_view what = {});
    void read(const std::vector<Target>& targets, std::string_view what = {});
    // A read of no value: skips one record (a title line).
    void skip(int n = 1, std::string_view what = "a title line");
    // Steps back n records.
    void back(int n = 1);
    // Reads the next record whole as text (its first 1000 characters) and moves past it.
    std::string line_text(std::string_view what = "a line");

    bool at_end() const;
    int line() const { return next_ + 1; }   // 1-based number of the next record to read
    int last_line() const { return last_ + 1; }  // 1-based number of the record last read
    const std::string& name() const { return name_; }

    // Current section, used in every message: "section 9 (line plans)".
    std::string section;
    // When set, a real target takes only finite values: "nan", "inf" and a number past the
    // range of a double are faults. The design and airfoil files set it; no wing has such a value.
    bool finite_reals = false;

    // Builds a RunError at the record last read (for checks made by the section readers).
    [[noreturn]] void fail(const std::string& message) const;

  private:
    std::string name_;
    std::vector<std::string> records_;
    int next_ = 0;          // index of the next record to read
    int last_ = -1;         // index of the last record a read used, -1 before the first

    void read(const Target* targets, size_t n, std::string_view what);
};

// Splits a row into words by the reading rules (blanks, commas or tabs separate, a quoted
// string is one word, a slash ends the list); at most 1000 words of at most 100 characters.
std::vector<std::string> split_words(std::string_view text);
// The number of non-blank words of a row (the layout probe).
int count_words(std::string_view text);

}  // namespace cpw
