// Record formatter, free-form writer and record files.
#include "records/records.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <unordered_map>

#include "records/errors.hpp"
#include "records/fixed.hpp"

namespace cpw {

namespace {

// One step of a parsed layout. A group holds the steps up to `end` (exclusive) and repeats
// them `rep` times.
struct Op {
    char kind;    // 'I', 'F', 'A', 'X', '/', '('
    int w = 0;    // field width; blanks for 'X'; 0 for a plain A
    int d = 0;    // decimals of F
    int rep = 1;  // repeat count of a group
    int end = 0;  // one past the group's last step
    // I and F: one more than the largest value (scaled by 10^d) whose digits fit the field,
    // without and with a minus sign; 0 when not even one digit fits.
    std::uint64_t fit[2] = {0, 0};
};

std::uint64_t fit_limit(char kind, int w, int d, bool neg) {
    const int room = w - neg - (kind == 'F');  // columns for digits beside sign and point
    if (room < 1 || (kind == 'F' && room <= d)) return 0;
    return room > 19 ? UINT64_MAX : fixed_detail::pow10u[room];
}

// A field of a flat layout with what comes before it: line feeds, then blanks.
struct Step {
    Op op;
    int feeds = 0;
    int blanks = 0;
};

struct Layout {
    std::vector<Op> ops;
    std::vector<Step> flat;  // the fields of a layout written in one pass (fields >= 0)
    std::vector<int> plain;  // the plain A fields among them, whose texts set their widths
    int revert = 0;         // where the layout starts again when items are left over
    bool has_data = false;  // holds at least one I, F or A
    int fields = 0;         // I, F and A steps of a layout without groups ending in one; else -1
    int fixed = 0;          // its columns but those of plain A fields, and its line feeds
};

[[noreturn]] void bad_layout(std::string_view text, const char* why) {
    throw RunError("record layout \"" + std::string(text) + "\": " + why);
}

struct Parser {
    std::string s;  // the layout without blanks, upper case
    std::string_view text;
    size_t i = 0;

    bool digits(int& n) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        long v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            v = v * 10 + (s[i++] - '0');
            if (v > 1000) bad_layout(text, "a count or width is too large");
        }
        n = static_cast<int>(v);
        return true;
    }

    // Parses steps up to the closing parenthesis of the current group and consumes it.
    void list(Layout& L, int depth) {
        for (;;) {
            if (i >= s.size()) bad_layout(text, "a parenthesis is not closed");
            char c = s[i];
            if (c == ')') {
                ++i;
                return;
            }
            if (c == ',') {
                ++i;
                continue;
            }
            if (c == '/') {
                L.ops.push_back({'/'});
                ++i;
                continue;
            }
            int n = 1;
            bool counted = digits(n);
            if (i >= s.size()) bad_layout(text, "a parenthesis is not closed");
            c = s[i++];
            if (counted && n < 1 && c != 'X') bad_layout(text, "a repeat count of zero");
            if (c == '(') {
                int at = static_cast<int>(L.ops.size());
                L.ops.push_back({'('});
                L.ops[at].rep = n;
                if (depth == 0) L.revert = at;
                list(L, depth + 1);
                L.ops[at].end = static_cast<int>(L.ops.size());
                continue;
            }
            Op op{c};
            if (c == 'X') {
                op.w = n;
                L.ops.push_back(op);
                continue;
            }
            if (c == 'I' || c == 'F') {
                if (!digits(op.w) || op.w < 1) bad_layout(text, "a field without a width");
                if (c == 'F') {
                    if (i >= s.size() || s[i] != '.') bad_layout(text, "an F field without decimals");
                    ++i;
                    if (!digits(op.d) || op.d > 100) bad_layout(text, "an F field without decimals");
                }
                op.fit[0] = fit_limit(c, op.w, op.d, false);
                op.fit[1] = fit_limit(c, op.w, op.d, true);
            } else if (c == 'A') {
                digits(op.w);
            } else {
                bad_layout(text, "an unknown edit descriptor");
            }
            L.has_data = true;
            for (int k = 0; k < n; ++k) L.ops.push_back(op);
        }
    }
};

Layout parse(std::string_view text) {
    Parser p;
    p.text = text;
    for (char c : text)
        if (c != ' ' && c != '\t') p.s += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (p.s.empty() || p.s[0] != '(') bad_layout(text, "a layout opens with a parenthesis");
    p.i = 1;
    Layout L;
    p.list(L, 0);
    if (p.i != p.s.size()) bad_layout(text, "text after the closing parenthesis");
    // A layout of plain steps that ends in a field is written in one pass when the items
    // match its fields one for one (most writes).
    for (const Op& op : L.ops) {
        if (op.kind == '(') L.fields = -1;
        if (L.fields >= 0 && (op.kind == 'I' || op.kind == 'F' || op.kind == 'A')) ++L.fields;
        L.fixed += op.kind == '/' ? 1 : op.w;
    }
    if (L.ops.empty() || L.ops.back().kind == 'X' || L.ops.back().kind == '/') L.fields = -1;
    if (L.fields >= 0) {
        Step st;
        for (const Op& op : L.ops) {
            if (op.kind == 'X') {
                st.blanks += op.w;
            } else if (op.kind == '/') {
                ++st.feeds;
                st.blanks = 0;
            } else {
                st.op = op;
                if (op.kind == 'A' && op.w == 0) L.plain.push_back(static_cast<int>(L.flat.size()));
                L.flat.push_back(st);
                st = Step{};
            }
        }
    }
    return L;
}

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Layouts are literals written over and over (millions of drawing records): each is parsed
// once and then found by the address of its text. A layout built at run time may come back at
// the same address with other text, so a hit also compares the text.
const Layout& parsed(std::string_view text) {
    struct Slot {
        const char* at = nullptr;
        size_t size = 0;
        const std::string* text = nullptr;
        const Layout* layout = nullptr;
    };
    constexpr size_t nslots = 1024;
    thread_local std::unordered_map<std::string, Layout, TextHash, std::equal_to<>> cache;
    thread_local Slot slots[nslots];
    const auto key = reinterpret_cast<std::uintptr_t>(text.data());
    Slot& slot = slots[(key ^ (key >> 10) ^ text.size()) % nslots];
    if (slot.text && slot.at == text.data() && slot.size == text.size() &&
        std::memcmp(slot.text->data(), text.data(), text.size()) == 0)
        return *slot.layout;
    auto it = cache.find(text);
    if (it == cache.end()) it = cache.emplace(std::string(text), parse(text)).first;
    slot = {text.data(), text.size(), &it->first, &it->second};
    return it->second;
}

// A record file's records go out in blocks of about this size.
constexpr size_t block = 1 << 20;

// Records are appended at the end of a buffer: the string's size is its room, `n` the part in
// use, so a field is copied in without the string's own bookkeeping.
struct Out {
    std::string& s;
    size_t n;

    char* room(size_t k) {
        if (s.size() - n < k) grow(k);
        return s.data() + n;
    }
    void grow(size_t k) {
        // Doubling, but a record file's buffer stops a little past the block it goes out in.
        const size_t cap = block + block / 16;
        const size_t twice = s.size() < cap ? std::min(2 * s.size(), cap) : 2 * s.size();
        s.resize(std::max(twice, n + k + 4096));
    }
    void append(const char* p, size_t k) {
        std::memcpy(room(k), p, k);
        n += k;
    }
    void append(size_t k, char c) {
        std::memset(room(k), c, k);
        n += k;
    }
    void append(std::string_view t) { append(t.data(), t.size()); }
    Out& operator+=(char c) {
        *room(1) = c;
        ++n;
        return *this;
    }
};

// The field writers write at d, which has room for the field and 2 * span characters more,
// and return the end of the field; `ok` turns false when a number does not fit its field and
// the field is asterisks.
constexpr size_t span = 32;

char* stars_at(char* d, int w) {
    std::memset(d, '*', static_cast<size_t>(w));
    return d + w;
}

char* right_at(char* d, const char* p, size_t n, int w, bool& ok) {
    const size_t width = static_cast<size_t>(w);
    if (n > width) {
        ok = false;
        return stars_at(d, w);
    }
    std::memset(d, ' ', width - n);
    std::memcpy(d + width - n, p, n);
    return d + width;
}

// The same for the digits of a number, with `span` readable characters at p: a narrow field
// is written by copies of a fixed size (whatever lands past the field is room not yet in use).
inline char* number_at(char* d, const char* p, size_t n, int w, bool& ok) {
    const size_t width = static_cast<size_t>(w);
    if (n > width || width > span) return right_at(d, p, n, w, ok);
    std::memset(d, ' ', span);
    std::memcpy(d + width - n, p, span);
    return d + width;
}

// The digits of n with d decimals backwards from `last`, the decimal count a constant for the
// counts the layouts use most.
template <int D>
inline char* digits_with(char* last, std::uint64_t n) {
    return fixed_detail::backwards_any(last, n, D);
}

inline char* digits_backwards(char* last, std::uint64_t n, int d) {
    switch (d) {
        case 0: return digits_with<0>(last, n);
        case 1: return digits_with<1>(last, n);
        case 2: return digits_with<2>(last, n);
        case 3: return digits_with<3>(last, n);
        case 4: return digits_with<4>(last, n);
        case 6: return digits_with<6>(last, n);
        default: return fixed_detail::backwards_any(last, n, d);
    }
}

// Blanks over a field of w columns at d (a narrow one by one copy of a fixed size).
inline void blanks_at(char* d, int w) {
    if (static_cast<size_t>(w) <= span) std::memset(d, ' ', span);
    else std::memset(d, ' ', static_cast<size_t>(w));
}

// The sign before the digits at q. Without one, the store lands on the column just past the
// field, room not yet in use (every field writer has 2 * span of it): no branch on the sign.
inline void sign_at(char* q, char* end, bool neg) { *(neg ? q - 1 : end) = '-'; }

inline char* i_at(char* d, int v, int w, const std::uint64_t (&fit)[2], bool& ok) {
    const bool neg = v < 0;
    const std::uint32_t u = neg ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
    char* const end = d + w;
    if (u >= fit[neg]) [[unlikely]] {
        ok = false;
        return stars_at(d, w);
    }
    blanks_at(d, w);
    sign_at(fixed_detail::backwards(end, u, 0), end, neg);
    return end;
}

char* nonfinite_at(char* d, double v, int w, bool& ok) {
    if (std::isnan(v)) return right_at(d, "NaN", 3, w, ok);
    const bool neg = std::signbit(v);
    std::string_view s = neg ? "-Infinity" : "Infinity";
    if (s.size() > static_cast<size_t>(w)) s = neg ? "-Inf" : "Inf";
    return right_at(d, s.data(), s.size(), w, ok);
}

// What the scaled-integer path cannot write: values that do not fit their field, that are not
// finite, or whose rounding only the exact conversion settles.
[[gnu::noinline]] char* f_slow(char* d, double v, int w, int decimals, bool& ok) {
    if (!std::isfinite(v)) return nonfinite_at(d, v, w, ok);
    const bool neg = std::signbit(v);
    // Room for the widest double with the most decimals a layout may ask for.
    char buf[520];
    buf[0] = '-';
    char* p = buf + 1;
    char* e = fixed_digits(p, buf + sizeof buf - 1, std::fabs(v), decimals);
    if (decimals == 0) *e++ = '.';
    // The zero before the point goes when only it keeps the value from fitting.
    if (static_cast<int>(e - p) + neg > w && decimals > 0 && p[0] == '0') ++p;
    if (neg) *--p = '-';
    // buf holds far more than span characters after any p of a number narrow enough to fit
    return number_at(d, p, static_cast<size_t>(e - p), w, ok);
}

inline char* f_at(char* d, double v, const Op& op, bool& ok) {
    const bool neg = std::signbit(v);
    std::uint64_t n;
    // A NaN or an infinity has no scaled value.
    if (fixed_scaled(std::fabs(v), op.d, n) && n < op.fit[neg]) [[likely]] {
        char* const end = d + op.w;
        blanks_at(d, op.w);
        char* q = end;
        if (op.d == 0) *--q = '.';
        sign_at(digits_backwards(q, n, op.d), end, neg);
        return end;
    }
    return f_slow(d, v, op.w, op.d, ok);
}

// n characters from s to d: up to 32 by fixed-size copies that overlap, the short texts of
// the records without a call.
inline void copy_short(char* d, const char* s, size_t n) {
    if (n >= 16) {
        if (n > 32) {
            std::memcpy(d, s, n);
            return;
        }
        std::memcpy(d, s, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else if (n > 0) {
        d[0] = s[0];
        d[n / 2] = s[n / 2];
        d[n - 1] = s[n - 1];
    }
}

inline char* a_at(char* d, std::string_view s, int w) {
    const size_t width = static_cast<size_t>(w);
    if (w == 0) {
        copy_short(d, s.data(), s.size());
        return d + s.size();
    }
    if (s.size() >= width) {
        copy_short(d, s.data(), width);
        return d + width;
    }
    blanks_at(d, w);
    copy_short(d + width - s.size(), s.data(), s.size());
    return d + width;
}

// Right-aligned in w columns, at the end of out.
void right(Out& out, const char* p, size_t n, int w) {
    bool ok = true;
    char* d = out.room(std::max(n, static_cast<size_t>(w)) + 2 * span);
    out.n = static_cast<size_t>(right_at(d, p, n, w, ok) - out.s.data());
}

void put_i(Out& out, int v, int w) {
    bool ok = true;
    char* d = out.room(static_cast<size_t>(w) + 2 * span);
    const std::uint64_t fit[2] = {fit_limit('I', w, 0, false), fit_limit('I', w, 0, true)};
    out.n = static_cast<size_t>(i_at(d, v, w, fit, ok) - out.s.data());
}

const char* kind_name(const Item& it) {
    switch (it.index()) {
        case 0: return "an integer";
        case 1: return "a double";
        case 2: return "a float";
        default: return "a text";
    }
}

// One field of op from its item; nullptr when the item is of a kind the field cannot write.
inline char* put_field(char* d, const Op& op, const Item& it, bool& ok) {
    switch (op.kind) {
        case 'I':
            if (auto* v = std::get_if<int>(&it)) return i_at(d, *v, op.w, op.fit, ok);
            return nullptr;
        case 'F':
            if (auto* v = std::get_if<double>(&it)) return f_at(d, *v, op, ok);
            if (auto* f = std::get_if<float>(&it)) return f_at(d, static_cast<double>(*f), op, ok);
            return nullptr;
        default:
            if (auto* s = std::get_if<std::string_view>(&it)) return a_at(d, *s, op.w);
            return nullptr;
    }
}

struct Run {
    const Layout& L;
    std::string_view text;
    std::span<const Item> items;
    Out& out;
    size_t next = 0;
    int pending = 0;  // blanks from x, written only when a field follows
    bool ok = true;   // false once a number came out as asterisks

    [[noreturn]] void mismatch(const Op& op) const {
        std::string field(1, op.kind);
        if (op.w) field += std::to_string(op.w);
        if (op.kind == 'F') field += "." + std::to_string(op.d);
        bad_layout(text, ("item " + std::to_string(next + 1) + " is " + kind_name(items[next]) +
                          ", which " + field + " cannot write").c_str());
    }

    // Writes the field at d (room as the field writers want it); returns its end.
    char* field_at(char* d, const Op& op) {
        d = put_field(d, op, items[next], ok);
        if (!d) mismatch(op);
        ++next;
        return d;
    }

    void field(const Op& op) {
        size_t need = static_cast<size_t>(pending + op.w) + 2 * span;
        if (auto* s = std::get_if<std::string_view>(&items[next])) need += s->size();
        char* d = out.room(need);
        std::memset(d, ' ', static_cast<size_t>(pending));
        d += pending;
        pending = 0;
        out.n = static_cast<size_t>(field_at(d, op) - out.s.data());
    }

    // A layout of plain steps with one item per field: the room for the whole write is taken
    // once (`fixed` columns and the texts), then the fields go in one after another.
    void flat() {
        size_t need = static_cast<size_t>(L.fixed) + 2 * span;
        for (int k : L.plain)
            if (auto* s = std::get_if<std::string_view>(&items[static_cast<size_t>(k)]))
                need += s->size();
        char* const base = out.room(need);
        char* d = base;
        // Locals, not members: the compiler keeps them in registers across the character
        // stores, which may alias anything.
        bool fits = true;
        const Item* it = items.data();
        for (const Step& st : L.flat) {
            // Written whether a record ends here or not: without one the field overwrites it.
            *d = '\n';
            if (st.feeds > 1) [[unlikely]]
                std::memset(d, '\n', static_cast<size_t>(st.feeds));
            d += st.feeds;
            if (st.blanks) {
                blanks_at(d, st.blanks);
                d += st.blanks;
            }
            char* e = put_field(d, st.op, *it, fits);
            if (!e) {
                next = static_cast<size_t>(it - items.data());
                mismatch(st.op);
            }
            d = e;
            ++it;
        }
        next = items.size();
        ok = ok && fits;
        out.n += static_cast<size_t>(d - base);
    }

    // Carries out steps [from, to); false once a step finds no item left to write.
    bool steps(int from, int to) {
        for (int k = from; k < to; ++k) {
            const Op& op = L.ops[static_cast<size_t>(k)];
            switch (op.kind) {
                case '(':
                    for (int r = 0; r < op.rep; ++r)
                        if (!steps(k + 1, op.end)) return false;
                    k = op.end - 1;
                    break;
                case 'X':
                    pending += op.w;
                    break;
                case '/':
                    // The record ends after the last item: a slash beyond it is not carried out.
                    if (next == items.size() && L.has_data) return false;
                    out += '\n';
                    pending = 0;
                    break;
                default:
                    if (next == items.size()) return false;
                    field(op);
                    break;
            }
        }
        return true;
    }
};

// Appends the records of one write to out (joined by '\n', no final one); true when a number
// was too wide for its field.
bool format_into(Out& out, const Layout& L, std::string_view text, std::span<const Item> items) {
    if (!L.has_data && !items.empty()) bad_layout(text, "the layout has no field for its items");
    Run run{L, text, items, out};
    if (L.fields == static_cast<int>(items.size())) {
        run.flat();
        return !run.ok;
    }
    const int n = static_cast<int>(L.ops.size());
    run.steps(0, n);
    while (run.next < items.size()) {
        out += '\n';
        run.pending = 0;
        size_t before = run.next;
        run.steps(L.revert, n);
        if (run.next == before) bad_layout(text, "the layout repeats no field for its items");
    }
    return !run.ok;
}

bool format_into(Out& out, std::string_view text, std::span<const Item> items) {
    return format_into(out, parsed(text), text, items);
}

// Free-form reals: 17 (double) or 9 (float) significant digits; fixed form for zero and
// 0.1 <= |x| < 10^digits, in `fixw` columns followed by `trail` blanks; exponent form otherwise.
void put_real(Out& out, double v, int digits, int fixw, int trail, int expdigits) {
    const int fieldw = fixw + trail;
    out += ' ';
    if (std::isnan(v)) {
        right(out, "NaN", 3, fieldw);
        return;
    }
    if (std::isinf(v)) {
        std::string_view s = std::signbit(v) ? "-Infinity" : "Infinity";
        right(out, s.data(), s.size(), fieldw);
        return;
    }
    char buf[400];
    int e10 = 0;
    if (v != 0) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
        const char* ep = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(r.ptr - buf)));
        std::from_chars(ep + (ep[1] == '+' ? 2 : 1), r.ptr, e10);
        if (e10 < -1 || e10 >= digits) {
            // d.ddd...E+nnn with a fixed count of exponent digits
            char tmp[64];
            size_t m = static_cast<size_t>(ep - buf);
            std::memcpy(tmp, buf, m);
            tmp[m++] = 'E';
            tmp[m++] = e10 < 0 ? '-' : '+';
            int a = e10 < 0 ? -e10 : e10;
            char dig[8];
            int nd = 0;
            do {
                dig[nd++] = char('0' + a % 10);
                a /= 10;
            } while (a);
            while (nd < expdigits) dig[nd++] = '0';
            while (nd) tmp[m++] = dig[--nd];
            right(out, tmp, m, fieldw);
            return;
        }
    }
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, digits - 1 - e10);
    char* e = r.ptr;
    if (digits - 1 - e10 == 0) *e++ = '.';
    right(out, buf, static_cast<size_t>(e - buf), fixw);
    out.append(static_cast<size_t>(trail), ' ');
}

void freeform_into(Out& out, std::span<const Item> items) {
    bool after_number = true;  // a record's first text takes the record's leading blank
    for (const Item& it : items) {
        switch (it.index()) {
            case 0:
                out += ' ';
                put_i(out, std::get<int>(it), 11);
                after_number = true;
                break;
            case 1:
                put_real(out, std::get<double>(it), 17, 20, 5, 3);
                after_number = true;
                break;
            case 2:
                put_real(out, static_cast<double>(std::get<float>(it)), 9, 12, 4, 2);
                after_number = true;
                break;
            default:
                if (after_number) out += ' ';
                out.append(std::get<std::string_view>(it));
                after_number = false;
                break;
        }
    }
}

}  // namespace

struct ParsedLayout {
    Layout layout;
};

RecordLayout::RecordLayout(std::string_view text)
    : text_(text), parsed_(new ParsedLayout{parse(text)}) {}

RecordLayout::~RecordLayout() { delete parsed_; }

std::vector<std::string> format_records(std::string_view layout, std::span<const Item> items) {
    const std::string all = format(layout, items);
    std::vector<std::string> recs;
    size_t start = 0;
    for (;;) {
        size_t nl = all.find('\n', start);
        if (nl == std::string::npos) {
            recs.push_back(all.substr(start));
            return recs;
        }
        recs.push_back(all.substr(start, nl - start));
        start = nl + 1;
    }
}

std::string format(std::string_view layout, std::span<const Item> items) {
    std::string text;
    Out out{text, 0};
    format_into(out, layout, items);
    text.resize(out.n);
    return text;
}

std::string format(std::string_view layout, std::initializer_list<Item> items) {
    return format(layout, std::span<const Item>(items.begin(), items.size()));
}

std::string freeform(std::span<const Item> items) {
    std::string text;
    Out out{text, 0};
    freeform_into(out, items);
    text.resize(out.n);
    return text;
}

std::string freeform(std::initializer_list<Item> items) {
    return freeform(std::span<const Item>(items.begin(), items.size()));
}

// ---- RecordFile

RecordFile::~RecordFile() {
    if (writer_.joinable()) writer_.join();
    if (!f_) return;
    // Nothing can be reported from here: what is refused is lost, as close() would have said.
    if (used_) std::fwrite(buf_.data(), 1, used_, f_);
    if (owned_) std::fclose(f_);
    else std::fflush(f_);
}

void RecordFile::open(const std::string& path) {
    close();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw RunError(path, 0, "", std::string("cannot be created: ") + std::strerror(errno));
    f_ = f;
    owned_ = true;
    path_ = path;
    // The records are gathered in buf_; a second buffer in the stream would only copy them again.
    std::setvbuf(f_, nullptr, _IONBF, 0);
}

void RecordFile::attach_stdout() {
    close();
    f_ = stdout;
    owned_ = false;
    path_ = "standard output";
}

void RecordFile::fault(int err) {
    used_ = 0;
    last_ = 0;
    throw RunError(path_, 0, "", std::string("cannot be written: ") +
                                     (err > 0 ? std::strerror(err) : "write refused"));
}

void RecordFile::settle() {
    if (!writer_.joinable()) return;
    writer_.join();
    if (writer_errno_) {
        const int err = writer_errno_;
        writer_errno_ = 0;
        fault(err);
    }
}

void RecordFile::spill() {
    settle();
    if (used_ == 0) return;
    errno = 0;
    if (std::fwrite(buf_.data(), 1, used_, f_) != used_ || std::ferror(f_)) fault(errno);
    used_ = 0;
}

void RecordFile::send() {
    settle();
    std::swap(buf_, out_);
    const size_t n = used_;
    used_ = 0;
    try {
        writer_ = std::thread([this, n] {
            errno = 0;
            if (std::fwrite(out_.data(), 1, n, f_) != n || std::ferror(f_))
                writer_errno_ = errno ? errno : -1;
        });
    } catch (const std::system_error&) {
        // No thread to be had: the block goes out here.
        std::swap(buf_, out_);
        used_ = n;
        spill();
    }
}

void RecordFile::close() {
    if (!f_) return;
    try {
        spill();
    } catch (...) {
        std::FILE* f = f_;
        f_ = nullptr;
        if (owned_) std::fclose(f);
        throw;
    }
    last_ = 0;
    std::FILE* f = f_;
    f_ = nullptr;
    bool bad = owned_ ? std::fclose(f) != 0 : (std::fflush(f) != 0 || std::ferror(f));
    if (bad) fault(errno);
}

void RecordFile::begin() {
    // The console goes out at every write, as it is written, so it interleaves with messages.
    if (f_ && !owned_) spill();
    else if (f_ && used_ >= block) send();
    last_ = used_;
    overflow_ = false;
}

namespace {

[[noreturn, gnu::noinline, gnu::cold]] void not_open(const std::string& path) {
    throw RunError(path, 0, "", "write to a file that is not open");
}

}  // namespace

void RecordFile::put() {
    if (!f_) [[unlikely]] {
        used_ = last_;
        not_open(path_);
    }
    if (used_ == buf_.size()) [[unlikely]] {
        Out out{buf_, used_};
        out.room(1);
    }
    buf_[used_++] = '\n';
}

void RecordFile::write(std::string_view layout, std::span<const Item> items) {
    begin();
    Out out{buf_, used_};
    try {
        overflow_ = format_into(out, layout, items);
    } catch (...) {
        used_ = last_;  // a write that fails leaves nothing behind
        throw;
    }
    used_ = out.n;
    put();
}

void RecordFile::write(const RecordLayout& layout, std::span<const Item> items) {
    begin();
    Out out{buf_, used_};
    try {
        overflow_ = format_into(out, layout.parsed_->layout, layout.text(), items);
    } catch (...) {
        used_ = last_;
        throw;
    }
    used_ = out.n;
    put();
}

void RecordFile::write(const RecordLayout& layout, std::initializer_list<Item> items) {
    write(layout, std::span<const Item>(items.begin(), items.size()));
}

void RecordFile::write(std::string_view layout, std::initializer_list<Item> items) {
    write(layout, std::span<const Item>(items.begin(), items.size()));
}

void RecordFile::free(std::span<const Item> items) {
    begin();
    Out out{buf_, used_};
    freeform_into(out, items);
    used_ = out.n;
    put();
}

void RecordFile::free(std::initializer_list<Item> items) {
    free(std::span<const Item>(items.begin(), items.size()));
}

void RecordFile::record(std::string_view text) {
    begin();
    Out out{buf_, used_};
    out.append(text);
    used_ = out.n;
    put();
}

void RecordFile::replace_last(std::string_view records) {
    Out out{buf_, last_};
    out.append(records);
    out += '\n';
    used_ = out.n;
}

void RecordFile::flush() {
    if (!f_) return;
    spill();
    if (std::fflush(f_) != 0 || std::ferror(f_)) fault(errno);
}

}  // namespace cpw
