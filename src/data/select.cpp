// SPDX-License-Identifier: MIT
#include "data/select.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "data/text.h"
#include "scenario/cp437_case.h"

namespace vk::data {

namespace {

// Parses the texts that choose records and change them, then applies the parsed forms to an
// image's values. Each parser resolves a field by name and hands its operand to a reader suited to
// the field's kind; on failure it returns false with a message in `error`. The resulting Condition
// and Assignment keep a pointer to the Field found, so that field must outlive them.
// condition_holds and assigned_value expect structures that a parser has accepted, and do not
// check them again.
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A factor has at most this many digits after the point, and its digits make a number below
// kMaxMantissa: times any 16-bit value the product stays well inside 64 bits.
constexpr int kMaxFractionDigits = 14;
// This is 10^14; times 65535 it comes to about 6.6e18, below the 9.2e18 an int64_t can hold. The
// scale is at most 10^14 too, so doubling a remainder in assigned_value also fits.
constexpr int64_t kMaxMantissa = 100'000'000'000'000;

std::string no_record(const Table& table, std::string_view text) {
    return in_quotes(text) + " is no record of " + std::string(table.name) + " (" + listed_range_text(table) +
           ")";
}

// The bytes a condition on a name field compares: the name as the editors show it.
std::string shown_name_bytes(const Image& image, const Table& table, const Field& field, int number) {
    // The table's own name field is recognised by address, so a copy of the Field would take the
    // second path and read the column's bytes directly.
    if (&field == name_field(table)) return record_name_bytes(image, table, number);
    return name_bytes(image, field.column, slot_of(table, number));
}

// Reads a factor as an exact fraction: "-1.25" gives mantissa -125 and scale 100. "5." and ".5"
// are accepted, while an empty text, a lone sign or a lone point is not. The outputs may already
// be changed when it returns false.
bool parse_factor(std::string_view text, int64_t& mantissa, int64_t& scale) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // A second point fails here, because it stays in the fraction and is no digit.
    if (!digits(whole) || !digits(fraction) || fraction.size() > static_cast<size_t>(kMaxFractionDigits))
        return false;
    mantissa = 0;
    scale = 1;
    for (char c : whole) {
        mantissa = mantissa * 10 + (c - '0');
        // Testing after each digit keeps the next multiplication by ten far from overflow. The
        // limit covers both parts together: 0.00000000000001 passes, but 1.00000000000001 has the
        // same 14 places and a mantissa beyond the limit.
        if (mantissa >= kMaxMantissa) return false;
    }
    for (char c : fraction) {
        mantissa = mantissa * 10 + (c - '0');
        scale *= 10;
        if (mantissa >= kMaxMantissa) return false;
    }
    if (negative) mantissa = -mantissa;
    return true;
}

}  // namespace

// ---- Values ----

ValueRead read_number(std::string_view text, int& value) {
    text = trimmed(text);
    if (text.empty()) return ValueRead::Empty;
    // std::from_chars takes a leading minus but no plus, so the plus is removed here. The next
    // check stops "+-5" from being read as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return ValueRead::NotANumber;
    }
    long long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end is tested before the error code because from_chars also moves past all the digits of
    // a number too large for it. A long run of digits followed by "x" is therefore NotANumber, and
    // the same digits alone are TooLarge.
    if (end != text.data() + text.size()) return ValueRead::NotANumber;
    if (ec == std::errc::result_out_of_range) return ValueRead::TooLarge;
    if (ec != std::errc{}) return ValueRead::NotANumber;
    // 3000000000 fits a long long but not 32 bits. `value` is written on success alone.
    if (v < INT32_MIN || v > INT32_MAX) return ValueRead::TooLarge;
    value = static_cast<int>(v);
    return ValueRead::Ok;
}

// A number is tried first, so a name made up of digits is read as a number. Name lookup is reached
// just for text that is not a number, and `error` is set on each failure.
ValueRead read_value(ValueNames& names, const Table& table, const Field& field, std::string_view text,
                     int& value, std::string& error) {
    const std::string name(field.name);
    const std::string_view t = trimmed(text);
    const ValueRead read = read_number(t, value);
    switch (read) {
    case ValueRead::Ok: return read;
    case ValueRead::Empty: error = name + ": the value is empty"; return read;
    case ValueRead::TooLarge: error = name + ": " + std::string(t) + " is too large a number"; return read;
    default: break;
    }
    if (!has_name_column(table, field)) {
        error = name + ": " + in_quotes(text) + " is not a number";
        return ValueRead::NotANumber;
    }
    // A single whole match settles the value, even when longer names also hold the text. Part of a
    // name never does: it serves to list candidates in the message, and the result stays NoName
    // even if there is one candidate. Ambiguous means that several names match whole.
    const std::vector<const NamedValue*> whole = names.whole(table, field, t);
    if (whole.size() == 1) {
        value = whole.front()->value;
        return ValueRead::Ok;
    }
    const std::vector<const NamedValue*> holding = names.holding(table, field, t);
    if (holding.empty()) {
        error = name + " " + in_quotes(t) + ": not a number, and no name holds it";
        return ValueRead::NoName;
    }
    error = name + " " + in_quotes(t) + ": one of " + candidates_text(holding);
    return whole.empty() ? ValueRead::NoName : ValueRead::Ambiguous;
}

// ---- Which records ----

bool parse_which(const Table& table, std::string_view text, std::vector<int>& numbers, std::string& error) {
    numbers.clear();
    if (text == "all") {
        numbers = listed_records(table);
        return true;
    }
    // In a map table the comma separates x from y, so lists and ranges are not read there.
    if (is_map(table)) {
        int n = 0;
        if (!parse_record(table, text, n)) {
            error = in_quotes(text) + " is no location of the map (x,y with x 0..109 and y 0..99, or all)";
            return false;
        }
        numbers.push_back(n);
        return true;
    }
    // The bound is <= so that the text after a final comma is still looked at: "3," yields the
    // items "3" and "", and the empty one goes to parse_record instead of being dropped. After the
    // last item start is size + 1, which ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view item = text.substr(start, comma - start);
        start = comma + 1;
        // The search begins at the second character, so a leading minus belongs to the number and
        // does not mark a range.
        const size_t dash = item.find('-', 1);
        int first = 0, last = 0;
        if (dash == std::string_view::npos) {
            if (!parse_record(table, item, first)) {
                error = no_record(table, item);
                return false;
            }
            last = first;
        } else {
            const std::string_view a = item.substr(0, dash), b = item.substr(dash + 1);
            if (!parse_record(table, a, first)) {
                error = no_record(table, a);
                return false;
            }
            if (!parse_record(table, b, last)) {
                error = no_record(table, b);
                return false;
            }
            if (first > last) {
                error = in_quotes(item) + " is no range of records: " + std::string(a) + " lies after " +
                        std::string(b);
                return false;
            }
        }
        // Numbers inside a range that the table does not list are skipped without an error: if 5
        // is unlisted, 3-6 gives 3, 4 and 6.
        for (int n = first; n <= last; ++n)
            if (is_listed(table, n)) numbers.push_back(n);
    }
    // Items may overlap or come in any order: "10-12,11,3" ends as 3, 10, 11, 12.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return true;
}

// The field name is the longest run of name characters at the start, and the operator must follow
// it directly, without a space. `c` is left untouched until both the operator and the field are
// known.
bool parse_condition(ValueNames& names, const Table& table, std::string_view text, Condition& c,
                     std::string& error) {
    using Op = Condition::Op;
    size_t end = 0;
    while (end < text.size() && is_name_char(text[end])) ++end;
    const std::string_view field_name = text.substr(0, end);
    struct Spelling {
        std::string_view text;
        Op op;
    };
    // Two-character operators first.
    constexpr Spelling kOps[] = {{"!=", Op::Ne}, {"<=", Op::Le}, {">=", Op::Ge},  {"=", Op::Eq},
                                 {"<", Op::Lt},  {">", Op::Gt},  {"~", Op::Holds}};
    const Spelling* op = nullptr;
    // The first match wins: were "<" tried before "<=", the condition "a<=5" would become Lt with
    // the operand "=5".
    for (const Spelling& s : kOps)
        if (text.substr(end, s.text.size()) == s.text) {
            op = &s;
            break;
        }
    if (field_name.empty() || !op) {
        error = in_quotes(text) +
                " is not a condition: FIELD=V, FIELD!=V, FIELD<V, FIELD<=V, FIELD>V, "
                "FIELD>=V or FIELD~TEXT";
        return false;
    }
    const Field* f = fields::find_field(table, field_name);
    if (!f) {
        error = std::string(text) + ": " + std::string(table.name) + " has no field " + in_quotes(field_name);
        return false;
    }
    c = Condition{f, op->op, 0, {}};
    const std::string_view operand = text.substr(end + op->text.size());
    const bool is_name = f->kind == Kind::Name;
    if (op->op == Op::Holds || is_name) {
        // On a number field, ~ searches the name looked up for the value, so the field needs a
        // name column.
        if (!is_name && !has_name_column(table, *f)) {
            error = std::string(text) + ": " + std::string(f->name) + " is a number without a name to search";
            return false;
        }
        if (is_name && op->op != Op::Eq && op->op != Op::Ne && op->op != Op::Holds) {
            error = std::string(text) + ": a name is compared with =, != or ~ only";
            return false;
        }
        // A whole name is compared without the spaces around it, as a name given for a value is.
        if (!folded_text(op->op == Op::Holds ? operand : trimmed(operand), c.folded)) {
            error = std::string(text) +
                    ": bytes that are not UTF-8, or a character the file's character set "
                    "has no byte for";
            return false;
        }
        return true;
    }
    return read_value(names, table, *f, operand, c.value, error) == ValueRead::Ok;
}

// Both sides of a name comparison are case folded: the operand once, in parse_condition, and the
// record's name here on each call.
bool condition_holds(const Image& image, const Table& table, const Condition& c, int number) {
    using Op = Condition::Op;
    const Field& f = *c.field;
    if (f.kind == Kind::Name) {
        const std::string name = cp437_fold(shown_name_bytes(image, table, f, number));
        if (c.op == Op::Holds) return name.find(c.folded) != std::string::npos;
        // Comparing the two truth values serves both operators: equal names give true for Eq and
        // false for Ne, and different names the reverse.
        return (trimmed(name) == c.folded) == (c.op == Op::Eq);
    }
    if (c.op == Op::Holds) {
        std::string folded;
        // A looked-up name that cannot be folded counts as not holding the text.
        return folded_text(looked_up_name(image, table, f, slot_of(table, number)), folded) &&
               folded.find(c.folded) != std::string::npos;
    }
    const int v = number_value(image, f, slot_of(table, number));
    switch (c.op) {
    case Op::Eq: return v == c.value;
    case Op::Ne: return v != c.value;
    case Op::Lt: return v < c.value;
    case Op::Le: return v <= c.value;
    case Op::Gt: return v > c.value;
    case Op::Ge: return v >= c.value;
    case Op::Holds: break;
    }
    return false;
}

// ---- What to do to them ----

bool parse_assignment(ValueNames& names, const Table& table, std::string_view text, Assignment& a,
                      std::string& error) {
    using Op = Assignment::Op;
    // The first "=" splits the text, so later ones stay in the operand and a new name may contain
    // them.
    const size_t eq = text.find('=');
    // Refusing an "=" at the start also makes the read of text[eq - 1] below valid.
    if (eq == std::string_view::npos || eq == 0) {
        error = in_quotes(text) + " is not FIELD=VALUE, FIELD+=N, FIELD-=N or FIELD*=F";
        return false;
    }
    a = Assignment{};
    size_t name_end = eq;
    // In "cost*=1.1" the "*" before the "=" selects Multiply, and name_end moves back by one so
    // that the field name is "cost".
    switch (text[eq - 1]) {
    case '+': a.op = Op::Add, name_end = eq - 1; break;
    case '-': a.op = Op::Subtract, name_end = eq - 1; break;
    case '*': a.op = Op::Multiply, name_end = eq - 1; break;
    default: break;
    }
    const std::string_view field_name = text.substr(0, name_end);
    const std::string_view operand = text.substr(eq + 1);
    a.field = fields::find_field(table, field_name);
    if (!a.field) {
        error = std::string(text) + ": " + std::string(table.name) + " has no field " + in_quotes(field_name);
        return false;
    }
    a.text = std::string(text);
    if (a.field->kind == Kind::Name) {
        if (a.op != Op::Set) {
            error = std::string(text) + ": a name is set with = only";
            return false;
        }
        // The new name is kept as given, with its spaces; neither its length nor its characters
        // are checked here.
        a.text = std::string(operand);
        return true;
    }
    switch (a.op) {
    case Op::Set: return read_value(names, table, *a.field, operand, a.value, error) == ValueRead::Ok;
    case Op::Add:
    case Op::Subtract:
        // Amounts go through read_number, not read_value, so a name is refused here. A signed
        // amount is accepted: "+=-5" adds -5.
        if (read_number(operand, a.value) != ValueRead::Ok) {
            error = std::string(text) + ": " + in_quotes(operand) + " is not a whole number within 32 bits";
            return false;
        }
        return true;
    case Op::Multiply:
        if (!parse_factor(trimmed(operand), a.mantissa, a.scale)) {
            error = std::string(text) + ": " + in_quotes(operand) +
                    " is not a decimal factor such as 1.1 (at most " + std::to_string(kMaxFractionDigits) +
                    " digits after the point)";
            return false;
        }
        return true;
    }
    return false;
}

// The sums are made in 64 bits, so a 32-bit amount cannot overflow them. For a factor, `current`
// must stay within a byte or 16-bit word, as the mantissa limit relies on that.
int64_t assigned_value(const Assignment& a, int current) {
    using Op = Assignment::Op;
    switch (a.op) {
    case Op::Set: return a.value;
    case Op::Add: return static_cast<int64_t>(current) + a.value;
    case Op::Subtract: return static_cast<int64_t>(current) - a.value;
    case Op::Multiply: break;
    }
    // Integer arithmetic keeps the decimal factor exact, which a binary floating-point 1.1 is not.
    // Rounding works on the magnitude, so both signs behave alike: 15 times 11/10 gives 165,
    // quotient 16 and remainder 5; twice 5 reaches 10, so the result is 17, and for -15 it is -17.
    const int64_t product = static_cast<int64_t>(current) * a.mantissa;
    const int64_t magnitude = product < 0 ? -product : product;
    int64_t q = magnitude / a.scale;
    if (2 * (magnitude % a.scale) >= a.scale) ++q;  // half away from zero
    return product < 0 ? -q : q;
}

}  // namespace vk::data
