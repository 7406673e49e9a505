// Fitted records: the layout is written out step by step, the fields that would hide their
// value are changed, and the result goes through the one formatter.

#include "records/fitted.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace cpw {

namespace {

// The layout as a flat list of steps ("I3", "F6.2", "A", "3X", "/"): repeat counts written
// out, groups opened. False for a text this does not follow; it is then used as it stands.
bool flatten(const std::string& s, std::size_t& i, std::vector<std::string>& out) {
    // A count or width; `n` keeps its value when none is written.
    auto digits = [&](int& n) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
        n = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 1000) n = 10 * n + (s[i++] - '0');
        return true;
    };
    // The index i is shared with the nested calls, so each level resumes just past the bracket its
    // inner group closed.
    while (i < s.size()) {
        const char c = s[i];
        if (c == ')') {
            ++i;
            return true;
        }
        if (c == ',') {
            ++i;
            continue;
        }
        if (c == '/') {
            out.push_back("/");
            ++i;
            continue;
        }
        // Without a written count the step stands once; "2(I3,1X)" opens to I3, 1X, I3, 1X, while
        // "3X" stays a single step because it takes no item.
        int n = 1;
        digits(n);
        if (i >= s.size()) return false;
        const char d = s[i++];
        if (d == '(') {
            std::vector<std::string> group;
            if (!flatten(s, i, group)) return false;
            for (int k = 0; k < n; ++k) out.insert(out.end(), group.begin(), group.end());
        } else if (d == 'X') {
            out.push_back(std::to_string(n) + "X");
        } else if (d == 'I' || d == 'F' || d == 'A') {
            // i already stands past the letter, so the step's text starts one back. The digits are
            // read only to move i over them; w itself is not used.
            const std::size_t from = i - 1;
            int w = 0;
            digits(w);
            if (i < s.size() && s[i] == '.') {
                ++i;
                digits(w);
            }
            const std::string step = s.substr(from, i - from);
            for (int k = 0; k < n; ++k) out.push_back(step);
        } else {
            return false;
        }
    }
    // The text ran out before this level's closing bracket.
    return false;
}

bool is_data(const std::string& step) {
    return step[0] == 'I' || step[0] == 'F' || step[0] == 'A';
}

int width(const std::string& step) {
    int w = 0;
    // Starts after the kind letter and stops at the point: "F6.2" gives 6, a bare "A" gives 0.
    for (std::size_t k = 1; k < step.size() && step[k] >= '0' && step[k] <= '9'; ++k)
        w = 10 * w + (step[k] - '0');
    return w;
}

bool all_stars(const std::string& rec) {
    return !rec.empty() && rec.find_first_not_of('*') == std::string::npos;
}

// Only the two real types can fail; integers and text pass.
bool finite(const Item& it) {
    if (const double* d = std::get_if<double>(&it)) return std::isfinite(*d);
    if (const float* f = std::get_if<float>(&it)) return std::isfinite(*f);
    return true;
}

}  // namespace

std::string narrowest(const Item& number, char kind, int decimals) {
    const std::string layout =
        kind == 'F' ? "(F60." + std::to_string(decimals) + ")" : std::string("(I40)");
    // The number is laid out in a field far wider than usual, so that stripping the leading blanks
    // leaves exactly the characters it needs.
    const std::string rec = format(layout, std::span<const Item>(&number, 1));
    return rec.substr(rec.find_first_not_of(' '));
}

std::string format_fitted(std::string_view layout, std::span<const Item> items,
                          std::initializer_list<int> widen, std::string_view missing,
                          int* missed) {
    std::string s;
    // Blanks go and letters become capitals, since flatten knows only capitals and no blanks.
    for (char c : layout)
        if (c != ' ' && c != '\t') s += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    std::vector<std::string> steps;
    // The opening bracket is taken here, so flatten starts at 1 and must end exactly at the text's
    // end; anything after the closing bracket sends the layout to format() untouched.
    std::size_t i = 1;
    if (s.empty() || s[0] != '(' || !flatten(s, i, steps) || i != s.size())
        return format(layout, items);
    // Maps item k to its step: "(I3,2X,F6.2)" gives 0 and 2, so item 1 changes steps[2].
    std::vector<std::size_t> fields;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (is_data(steps[k])) fields.push_back(k);
    // Past this test each item has a field of its own, so changing a step touches one value only.
    if (items.size() > fields.size()) return format(layout, items);

    std::vector<Item> fitted(items.begin(), items.end());
    bool changed = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
        std::string& step = steps[fields[k]];
        const Item& it = items[k];
        if (step[0] == 'A' || std::holds_alternative<std::string_view>(it)) continue;
        if (!finite(it)) {
            // With "n/a", F6.2 becomes A6 and keeps its columns, while F2.0 becomes A3. This
            // applies whether or not the item is in `widen`.
            const int w = std::max(width(step), static_cast<int>(missing.size()));
            step = 'A';
            step += std::to_string(w);
            fitted[k] = missing;
            // Added to, never reset, so a caller can total over several records.
            if (missed) ++*missed;
            changed = true;
            continue;
        }
        if (std::find(widen.begin(), widen.end(), static_cast<int>(k)) == widen.end()) continue;
        const Item one[] = {it};
        // The item is tried alone in its own field; a result of nothing but asterisks means it
        // does not fit.
        if (!all_stars(format("(" + step + ")", one))) continue;
        // The narrowest field of the same kind and decimals that holds the value.
        const std::size_t point = step.find('.');
        const int decimals = step[0] == 'F' ? std::stoi(step.substr(point + 1)) : 0;
        const std::size_t used = narrowest(it, step[0], decimals).size();
        // 1234.5 in F5.1 needs six characters, so the step becomes F6.1 and whatever follows on
        // the line moves right by one.
        step = step[0] + std::to_string(used) +
               (step[0] == 'F' ? step.substr(point) : std::string());
        changed = true;
    }
    if (!changed) return format(layout, items);
    std::string flat = "(";
    // The steps are joined again without groups, one per field, to match the items in `fitted`.
    for (std::size_t k = 0; k < steps.size(); ++k) flat += (k ? "," : "") + steps[k];
    flat += ")";
    return format(flat, fitted);
}

std::string format_fitted(std::string_view layout, std::initializer_list<Item> items,
                          std::initializer_list<int> widen, std::string_view missing,
                          int* missed) {
    return format_fitted(layout, std::span<const Item>(items.begin(), items.size()), widen,
                         missing, missed);
}

}  // namespace cpw
