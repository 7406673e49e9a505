#pragma once
// Record output. Every text the program writes (drawings, report, lines list, console) goes
// through here: layouts in edit-descriptor notation such as "(I2,/,F12.2)" and free-form records.
//
// Layout rules: Iw, Fw.d, A, Aw, x, nx, /, n(...) repeat groups; blanks inside a layout are
// insignificant. A value too wide for its field is a row of asterisks; a negative zero, and a
// negative value that rounds to zero, keep the minus sign; Fw.0 keeps the point ("1000.");
// the zero before the point goes when only it does not fit ("-.50"); rounding is to nearest on
// the exact binary value. A record ends at the first data descriptor without an item (blanks
// from x that would follow the last item are not written). With more items than descriptors the
// layout starts again on a new record, from its last top-level group (or from its start).

#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace cpw {

// One item of a write. float is a single-precision value (free form writes it with 9 digits;
// in an F field it is widened exactly).
using Item = std::variant<int, double, float, std::string_view>;

// The records one formatted write produces.
std::vector<std::string> format_records(std::string_view layout, std::span<const Item> items);
// The same records joined by '\n' (no trailing newline); handy in tests.
std::string format(std::string_view layout, std::initializer_list<Item> items);
std::string format(std::string_view layout, std::span<const Item> items);

// One free-form record: a leading blank; integers as one blank plus 11 columns; doubles as one
// blank plus 25 columns (17 significant digits, fixed or exponent form); floats as one blank
// plus 16 columns (9 digits); texts joined directly, set off by one blank after a number.
// A write with no items is an empty record.
std::string freeform(std::span<const Item> items);
std::string freeform(std::initializer_list<Item> items);

struct ParsedLayout;

// A layout parsed once, for a call site that writes it over and over:
//   static const RecordLayout vertex("(A15,x,F12.3,x,F12.3,x,F12.3)");
// Its writes give the same records as those of its text.
class RecordLayout {
  public:
    explicit RecordLayout(std::string_view text);  // throws RunError for a bad layout
    RecordLayout(const RecordLayout&) = delete;
    RecordLayout& operator=(const RecordLayout&) = delete;
    ~RecordLayout();
    std::string_view text() const { return text_; }

  private:
    friend class RecordFile;
    std::string text_;
    const ParsedLayout* parsed_;
};

// A text file written record by record. Opening truncates. A refused write ends the run
// (RunError naming the file). Records gather in the file's own buffer and go out about a
// megabyte at a time, written in the background while the next megabyte fills (a refused one
// is reported at the file's next block, flush or close); the console's go out write by write.
class RecordFile {
  public:
    RecordFile() = default;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;
    ~RecordFile();

    void open(const std::string& path);   // throws RunError when the file cannot be created
    void attach_stdout();                  // the console
    void close();
    bool is_open() const { return f_ != nullptr; }
    const std::string& path() const { return path_; }

    void write(std::string_view layout, std::initializer_list<Item> items);
    void write(std::string_view layout, std::span<const Item> items);
    void write(const RecordLayout& layout, std::initializer_list<Item> items);
    void write(const RecordLayout& layout, std::span<const Item> items);
    void free(std::initializer_list<Item> items);
    void free(std::span<const Item> items);
    void record(std::string_view text);    // one record exactly as given
    void flush();

    // True when the last formatted write had a number too wide for its field (asterisks).
    bool overflowed() const { return overflow_; }
    // Puts other records (joined by '\n') in place of those of the last write.
    void replace_last(std::string_view records);
    // The records of the last write, joined by '\n' (no final one); good until the next write.
    std::string_view last_records() const {
        return {buf_.data() + last_, used_ > last_ ? used_ - last_ - 1 : 0};
    }

  private:
    std::FILE* f_ = nullptr;
    bool owned_ = false;
    std::string path_;
    std::string buf_;        // its first used_ characters are records not yet written out
    std::size_t used_ = 0;
    std::size_t last_ = 0;   // where the last write's records start in buf_
    bool overflow_ = false;
    std::string out_;        // a block on its way out, written by writer_
    std::thread writer_;
    int writer_errno_ = 0;   // set by writer_ when the block was refused (-1: no errno)

    void begin();                 // before a write: sends out a full buffer
    void put();                   // ends the write's records with a line feed
    void spill();                 // writes out buf_ and waits for it
    void send();                  // hands buf_ to writer_ and goes on with an empty one
    void settle();                // waits for writer_; a refused block ends the run
    [[noreturn]] void fault(int err);  // a refused write ends the run
};

// Makes a directory such as "../stl"; an existing one is fine. Stops the run when it cannot.
void make_directory(const std::string& path);

}  // namespace cpw
