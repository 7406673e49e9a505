// Value-by-value reader of the design file and the "txt" airfoil files.
#include "records/reader.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/errors.hpp"

namespace cpw {

namespace {

// Cuts text into records and takes values from them one at a time, converting each to the type of
// its target. Reader::open hands the bytes to open_text, which fills records_; Reader::read then
// runs a Scan from next_, calling next() for a value and separator() between values, and passes
// the text to parse_int, parse_real or store. Afterwards last_ and next_ are set from the record
// the Scan ended on. Faults go through fail(), which takes its line from last_, so last_ must be
// set first. split_words runs the same Scan over a single row.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
// An unquoted value ends at a blank, a comma, a slash or the end of its record.
bool ends_token(char c) { return blank(c) || c == ',' || c == '/'; }

// One value as found in the records.
struct Value {
    // Quoted stays apart from Word so that read() can refuse a quoted number for an integer or
    // real target. End is what next() returns when no value is left.
    enum Kind { Null, Word, Quoted, Slash, End, Open, BadRepeat } kind = End;  // Open: a quote never closed
    std::string text;  // the value; the raw token for BadRepeat
    long repeat = 1;
    bool comma = false;  // a null value made by a comma, which is its own separator
    int rec = 0;         // record the value starts in
};

// A position in the records; the end of a record reads as a blank.
struct Scan {
    const std::string* recs;
    size_t count;
    size_t r = 0, c = 0;
    size_t last = 0;   // record of the last thing taken

    bool eof() const { return r >= count; }
    // Needs r < count; ch() also needs c inside the record, so callers test eol() or call
    // skip_blanks() first.
    bool eol() const { return c >= recs[r].size(); }
    char ch() const { return recs[r][c]; }

    // Skips blanks and record ends; false at the end of the file.
    bool skip_blanks() {
        for (; r < count; ++r, c = 0) {
            const std::string& s = recs[r];
            while (c < s.size() && blank(s[c])) ++c;
            if (c < s.size()) return true;
        }
        return false;
    }

    // A quoted text from its opening quote; it may go on into the next records.
    // False when the file ends first.
    bool quoted(std::string& out) {
        // Only the quote character that opened the text closes it; the other kind is an ordinary
        // character inside.
        const char q = ch();
        ++c;
        for (;;) {
            if (eof()) return false;
            const std::string& s = recs[r];
            // Nothing is put in for the record end: 'ab at the end of one record and cd' at the
            // start of the next give abcd.
            if (c >= s.size()) {
                ++r;
                c = 0;
                continue;
            }
            if (s[c] == q) {
                // A doubled quote counts only within one record: 'it''s' gives it's, but a quote
                // in the last column closes the text even if the next record starts with one.
                if (c + 1 < s.size() && s[c + 1] == q) {
                    out += q;
                    c += 2;
                    continue;
                }
                ++c;
                last = r;
                return true;
            }
            out += s[c++];
        }
    }

    // Takes characters up to a blank, comma, slash or record end, so a quote inside a word is kept
    // as it is.
    void word(std::string& out) {
        const std::string& s = recs[r];
        size_t b = c;
        while (c < s.size() && !ends_token(s[c])) ++c;
        out.assign(s, b, c - b);
        last = r;
    }

    // The next value, where one may begin.
    Value next() {
        Value v;
        if (!skip_blanks()) return v;
        v.rec = static_cast<int>(r);
        const std::string& s = recs[r];
        // A comma met here has no value before it, since separator() already took the one after
        // the previous value. In 1,,3 the first comma separates and the second becomes the null
        // value.
        if (s[c] == ',') {
            ++c;
            last = r;
            v.kind = Value::Null;
            v.comma = true;
            return v;
        }
        if (s[c] == '/') {
            ++c;
            last = r;
            v.kind = Value::Slash;
            return v;
        }
        // r*value and r* (r null values)
        size_t d = c;
        while (d < s.size() && s[d] >= '0' && s[d] <= '9') ++d;
        // Without the asterisk c has not moved, so a plain 12 is read from its first digit as a
        // word.
        if (d > c && d < s.size() && s[d] == '*') {
            long n = 0;
            // The count stops growing once it passes 100000000, so it stays at or below 1000000009
            // and cannot overflow a 32-bit long.
            for (size_t k = c; k < d; ++k) n = n > 100000000 ? n : n * 10 + (s[k] - '0');
            if (n == 0) {
                v.kind = Value::BadRepeat;
                // c is still at the first digit, so the message shows the whole token, such as
                // 0*5.
                word(v.text);
                return v;
            }
            v.repeat = n;
            c = d + 1;
            // The character that ends r* is left for separator(). With 2*,5 and three targets, two
            // are passed over, the comma is taken as the separator and the third gets 5.
            if (eol() || ends_token(ch())) {
                last = r;
                v.kind = Value::Null;
                return v;
            }
        }
        if (ch() == '\'' || ch() == '"') {
            v.kind = Value::Quoted;
            if (!quoted(v.text)) v.kind = Value::Open;
            return v;
        }
        v.kind = Value::Word;
        word(v.text);
        return v;
    }

    // The separator after a value: blanks, then at most one comma. True when it is a slash.
    bool separator() {
        // The search goes on into later records, so a comma or slash at the start of the next
        // record still belongs to the value before it.
        if (!skip_blanks()) return false;
        if (ch() == ',') {
            ++c;
            return false;
        }
        if (ch() == '/') {
            ++c;
            last = r;
            return true;
        }
        return false;
    }
};

bool digit(char c) { return c >= '0' && c <= '9'; }

// Takes an optional sign and digits only, and writes out only on success, so a refused token
// leaves the target as it was.
bool parse_int(const std::string& t, int& out) {
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i == t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (!digit(t[i])) return false;
        v = v * 10 + (t[i] - '0');
        // Stopping here keeps v from overflowing however long the token is. 2147483648 itself must
        // pass, because with a minus sign it is the smallest int; the range test below refuses it
        // without one.
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    out = static_cast<int>(v);
    return true;
}

// b must be given in lower case; setting bit 0x20 lowers the ASCII letters of a, so INF and Inf
// both match "inf".
bool same_word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != b[i]) return false;
    return true;
}

// Any number form: 5, 5., .5, 1.5e3, 1.5d0, 1+2 (exponent without its letter), inf, nan.
bool parse_real(const std::string& t, double& out) {
    // A copy in the form strtod accepts: 1.5d0 becomes 1.5e0, and 1+2 becomes 1e+2, which is 100.
    std::string n;
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) n += t[i++];
    std::string_view rest(t.data() + i, t.size() - i);
    if (same_word(rest, "inf") || same_word(rest, "infinity")) {
        out = n == "-" ? -INFINITY : INFINITY;
        return true;
    }
    if (same_word(rest, "nan")) {
        out = std::nan("");
        return true;
    }
    // Counts digits on both sides of the point, so 5. and .5 pass while a lone point or sign is
    // refused.
    size_t mant = 0;
    while (i < t.size() && digit(t[i])) n += t[i++], ++mant;
    if (i < t.size() && t[i] == '.') {
        n += t[i++];
        while (i < t.size() && digit(t[i])) n += t[i++], ++mant;
    }
    if (mant == 0) return false;
    if (i < t.size()) {
        char c = t[i];
        // A sign directly after the mantissa is not consumed here; it is copied below as the sign
        // of the exponent.
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D') ++i;
        else if (c != '+' && c != '-') return false;
        n += 'e';
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) n += t[i++];
        size_t ed = 0;
        while (i < t.size() && digit(t[i])) n += t[i++], ++ed;
        if (ed == 0 || i != t.size()) return false;
    }
    // strtod rounds correctly; past the range it gives an infinity or zero, which is kept.
    out = std::strtod(n.c_str(), nullptr);
    return true;
}

// The cases follow the order of the alternatives in Target, as does the index test for reals in
// read(); reordering the variant means changing both.
const char* kind_of(const Target& t) {
    switch (t.index()) {
        case 0: return "an integer";
        case 1: return "a number";
        default: return "a text";
    }
}

// Shown in messages: long tokens are cut.
std::string shown(const std::string& s) {
    if (s.size() <= 60) return "\"" + s + "\"";
    return "\"" + s.substr(0, 60) + "...\"";
}

// With a length of 5, abc is stored with two blanks after it and abcdefg as abcde. A negative
// length counts as zero.
void store(const Text& t, const std::string& v) {
    size_t len = t.len > 0 ? static_cast<size_t>(t.len) : 0;
    t.s->assign(v, 0, std::min(len, v.size()));
    t.s->resize(len, ' ');
}

}  // namespace

void Reader::open(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw RunError(path, 0, "", std::string("cannot be opened: ") + std::strerror(errno));
    std::string content;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) content.append(buf, n);
    // The error state has to be read before fclose, after which the stream may no longer be used.
    bool bad = std::ferror(f);
    std::fclose(f);
    if (bad) throw RunError(path, 0, "", "cannot be read");
    // Reached only when the whole file was read, so a failed open leaves the earlier records and
    // position in place.
    open_text(path, content);
}

void Reader::open_text(std::string name, std::string_view content) {
    name_ = std::move(name);
    records_.clear();
    size_t start = 0;
    // A final line feed adds no empty record: "a\n" is one record, while "a\n\nb" is three, the
    // middle one empty.
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        size_t end = nl == std::string_view::npos ? content.size() : nl;
        size_t e = end;
        if (e > start && content[e - 1] == '\r') --e;  // CRLF files
        records_.emplace_back(content.substr(start, e - start));
        start = end + 1;
    }
    rewind();
}

void Reader::rewind() {
    next_ = 0;
    last_ = -1;
}

bool Reader::at_end() const { return next_ >= static_cast<int>(records_.size()); }

// Callers inside the class set last_ to the record at fault before calling; the 0-based index
// becomes a 1-based line here.
void Reader::fail(const std::string& message) const {
    throw RunError(name_, last_ + 1, section, message);
}

void Reader::read(std::initializer_list<Target> targets, std::string_view what) {
    read(targets.begin(), targets.size(), what);
}

void Reader::read(const std::vector<Target>& targets, std::string_view what) {
    read(targets.data(), targets.size(), what);
}

void Reader::read(const Target* targets, size_t n, std::string_view what) {
    if (n == 0) return skip(1, what);
    // A quote never closed is reported where it opens.
    auto ends = [&](size_t k, bool open_quote = false, int rec = 0) {
        last_ = open_quote ? rec : static_cast<int>(records_.size()) - 1;
        std::string m = open_quote ? "the file ends inside a quoted text, " : "the file ends ";
        if (what.empty()) m += "before " + std::string(kind_of(targets[k])) + " could be read";
        else m += "before " + std::string(what);
        fail(m);
    };
    if (at_end()) ends(0);
    Scan sc{records_.data(), records_.size(), static_cast<size_t>(next_)};
    sc.last = sc.r;
    size_t k = 0;
    bool slash = false;
    while (k < n && !slash) {
        Value v = sc.next();
        if (v.kind == Value::End || v.kind == Value::Open) ends(k, v.kind == Value::Open, v.rec);
        if (v.kind == Value::Slash) break;
        // Repeats beyond the targets still open are dropped: 5*0 with two targets left fills those
        // two.
        size_t upto = k + static_cast<size_t>(std::min<long>(v.repeat, static_cast<long>(n - k)));
        if (v.kind == Value::Null) {
            k = upto;
            // A comma null must not call separator(), which would swallow the next comma and lose
            // a null value. With all targets served nothing more is looked for, so a read does not
            // run on into the next record.
            if (!v.comma && k < n) slash = sc.separator();
            continue;
        }
        // The text is converted afresh for each target, so 2*7 can fill an integer and then a
        // real.
        for (; k < upto; ++k) {
            const Target& t = targets[k];
            bool ok = v.kind != Value::BadRepeat;
            if (auto* ip = std::get_if<int*>(&t)) {
                ok = ok && v.kind == Value::Word && parse_int(v.text, **ip);
            } else if (auto* dp = std::get_if<double*>(&t)) {
                ok = ok && v.kind == Value::Word && parse_real(v.text, **dp);
            } else if (ok) {
                store(std::get<Text>(t), v.text);
            }
            // Tested after parse_real has stored the value, so the target already holds it when
            // the fault is thrown. A NaN is caught here too.
            const bool infinite =
                ok && finite_reals && t.index() == 1 && !std::isfinite(*std::get<double*>(t));
            if (!ok || infinite) {
                // A quoted text may span records; the fault names the one where it starts.
                last_ = v.rec;
                std::string found = v.kind == Value::Quoted ? "'" + v.text + "'" : v.text;
                std::string m =
                    std::string("expected ") + (infinite ? "a finite number" : kind_of(t));
                if (!what.empty()) m += " for " + std::string(what);
                fail(m + ", found " + shown(found));
            }
        }
        if (k < n) slash = sc.separator();
    }
    // What is left of the last record used is skipped.
    last_ = static_cast<int>(sc.last);
    // Of a record 1 2 3 read into two targets, the 3 is never seen: the next read starts on the
    // following record.
    next_ = last_ + 1;
}

// Counts every record, blank ones included, unlike read(), which passes over blank records while
// looking for a value.
void Reader::skip(int n, std::string_view what) {
    for (int i = 0; i < n; ++i) {
        if (at_end()) {
            last_ = static_cast<int>(records_.size()) - 1;
            fail("the file ends before " + std::string(what.empty() ? "a title line" : what));
        }
        last_ = next_++;
    }
}

// Stops at the first record. last_ is not moved, so fail() and last_line() still refer to the
// record used before stepping back.
void Reader::back(int n) {
    next_ = next_ > n ? next_ - n : 0;
}

std::string Reader::line_text(std::string_view what) {
    skip(1, what);
    const std::string& s = records_[static_cast<size_t>(last_)];
    return s.substr(0, 1000);
}

std::vector<std::string> split_words(std::string_view text) {
    constexpr size_t max_words = 1000, max_chars = 100;
    std::vector<std::string> words;
    const std::string rec(text);
    // The Scan points into rec, so rec must outlive it; with one record, a quote cannot run on
    // into another row.
    Scan sc{&rec, 1};
    while (words.size() < max_words) {
        Value v = sc.next();
        if (v.kind == Value::Slash) break;
        if (v.kind == Value::End) break;
        if (v.kind == Value::Open) {
            // an unclosed quote runs to the end of the row
            words.push_back(v.text.substr(0, max_chars));
            break;
        }
        if (v.kind == Value::Null) v.text.clear();
        v.text.resize(std::min(v.text.size(), max_chars));
        // A bad repeat such as 0*5 is kept once as a word in its raw form instead of being a
        // fault.
        size_t times = v.kind == Value::BadRepeat ? 1 : static_cast<size_t>(v.repeat);
        // The word limit is tested on each copy, so a huge repeat count stops at max_words.
        for (size_t i = 0; i < times && words.size() < max_words; ++i) words.push_back(v.text);
        // As in read(), a comma null is its own separator: ,,a gives two empty words and then a.
        if (!v.comma && sc.separator()) break;
    }
    return words;
}

// Null values and quoted blanks are words to split_words but are not counted here: a,,'  ' b gives
// 2.
int count_words(std::string_view text) {
    int n = 0;
    for (const std::string& w : split_words(text))
        if (w.find_first_not_of(' ') != std::string::npos) ++n;
    return n;
}

}  // namespace cpw
