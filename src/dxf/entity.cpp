/*
 * Writes the records of DXF entities and repairs a write in which a number did not fit its field.
 * The normal path is a single write; only when the file reports an overflow are the same items
 * formatted again, the asterisks replaced and the last write exchanged. The writers do not test
 * for finite values, so a caller asks dxfkeep first and skips the entity on false.
 */
#include "dxf/entity.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "records/fitted.hpp"

namespace cpw {

namespace {

struct Descriptor {
    char kind;  // 'I', 'F' or 'A'
    int width;  // 0 when the layout gives none
    int decimals;
};

// Leaves k on the first character that is not a digit. Without digits the result is 0, which is
// how a bare "A" gets width 0.
int digits(std::string_view s, std::size_t& k) {
    int n = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') n = 10 * n + (s[k++] - '0');
    return n;
}

// The data descriptors of a layout in order; DXF layouts carry no repeat groups.
std::vector<Descriptor> descriptors(std::string_view layout) {
    std::vector<Descriptor> out;
    std::size_t k = 0;
    while (k < layout.size()) {
        const char c = layout[k++];
        // Commas, slashes and parentheses fall through here, so "(I2,/,F14.4)" gives {I, 2, 0} and
        // {F, 14, 4}.
        if (c != 'I' && c != 'F' && c != 'A') continue;
        Descriptor d{c, digits(layout, k), 0};
        if (k < layout.size() && layout[k] == '.') {
            ++k;
            d.decimals = digits(layout, k);
        }
        out.push_back(d);
    }
    return out;
}

bool overflowed(const std::string& rec) {
    return !rec.empty() && rec.find_first_not_of('*') == std::string::npos;
}

// Puts the last write's records again, with every number that came out as asterisks widened.
[[gnu::noinline]] void widen_last(Drawing& d, std::string_view layout, std::span<const Item> all) {
    std::vector<std::string> recs = format_records(layout, all);
    const std::vector<Descriptor> descs = descriptors(layout);
    // Item, record and descriptor are matched by position, which holds only with one item per
    // record. With other counts the records go back as they were formatted.
    if (recs.size() == all.size() && descs.size() >= all.size()) {
        for (std::size_t k = 0; k < all.size(); ++k) {
            // A text made of asterisks is genuine content and stays; only numbers are widened.
            const bool number = !std::holds_alternative<std::string_view>(all[k]);
            if (number && descs[k].kind != 'A' && overflowed(recs[k]))
                recs[k] = narrowest(all[k], descs[k].kind, descs[k].decimals);
        }
    }
    std::string joined;
    for (std::size_t k = 0; k < recs.size(); ++k) {
        if (k) joined += '\n';
        joined += recs[k];
    }
    d.file.replace_last(joined);
}

}  // namespace

void dxfput(Drawing& d, std::string_view layout, std::initializer_list<Item> items) {
    const std::span<const Item> all(items.begin(), items.size());
    d.file.write(layout, all);
    // Overflow is rare: only then are the records taken apart and the layout's descriptors read.
    if (d.file.overflowed()) [[unlikely]]
        widen_last(d, layout, all);
}

void dxfput(Drawing& d, const RecordLayout& layout, std::initializer_list<Item> items) {
    const std::span<const Item> all(items.begin(), items.size());
    d.file.write(layout, all);
    if (d.file.overflowed()) [[unlikely]]
        widen_last(d, layout.text(), all);
}

// Stops at the first bad value, so an entity adds one to the count however many of its values are
// bad.
bool dxfkeep(Drawing& d, std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            ++d.dropped;
            return false;
        }
    }
    return true;
}

// Every call uses up a handle: the first gives "10A38", the next "10A39". to_chars writes
// lower-case digits, hence the conversion.
std::string dxfhandle(Drawing& d) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, d.next_handle++, 16);
    std::string h(buf, res.ptr);
    for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return h;
}

std::string dxffield(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, n));
    s.resize(n, ' ');
    return s;
}

}  // namespace cpw
