// SPDX-License-Identifier: MIT
#include "data/changes.h"

#include <algorithm>
#include <charconv>

#include "data/text.h"

namespace vk::data {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

enum class Parsed { Ok, NotANumber, TooLarge };

Parsed parse_number(std::string_view text, long long& value) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return Parsed::NotANumber;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size()) return Parsed::NotANumber;
    if (ec == std::errc::result_out_of_range) return Parsed::TooLarge;
    if (ec != std::errc{}) return Parsed::NotANumber;
    if (value < INT32_MIN || value > INT32_MAX) return Parsed::TooLarge;
    return Parsed::Ok;
}

std::string cell_bytes(Kind kind, int value) {
    std::string b(1, static_cast<char>(value & 0xFF));
    if (kind == Kind::Word) b += static_cast<char>((value >> 8) & 0xFF);
    return b;
}

}  // namespace

const Field* field_named(const Table& table, std::string_view name, bool& ignored) {
    ignored = false;
    if (const Field* f = fields::find_field(table, name)) return f;
    constexpr std::string_view kSuffix = "_name";
    if (name.size() > kSuffix.size() && name.substr(name.size() - kSuffix.size()) == kSuffix) {
        const Field* f = fields::find_field(table, name.substr(0, name.size() - kSuffix.size()));
        if (f && has_name_column(table, *f)) ignored = true;
    }
    return nullptr;
}

void Plan::record(int number, const std::vector<Given>& values) {
    number_ = number;
    const int slot = slot_of(table_, number);
    for (const Given& g : values) {
        if (g.field->kind == Kind::Name)
            name(slot, g);
        else
            this->number(slot, g);
    }
}

void Plan::number(int slot, const Given& g) {
    const Field& f = *g.field;
    const std::string head = g.where + ": " + std::string(f.name) + ": ";
    long long typed = 0;
    switch (parse_number(g.text, typed)) {
    case Parsed::NotANumber:
        errors_.push_back(head + in_quotes(g.text) + " is not a number");
        return;
    case Parsed::TooLarge:
        errors_.push_back(head + std::string(trimmed(g.text)) + " is too large a number");
        return;
    case Parsed::Ok:
        break;
    }
    const int current = number_value(image_, f, slot);
    const int v = static_cast<int>(typed);
    if (v == current) return;
    int stored = v;
    if (!f.choices.empty()) {
        // A menu entry: the value must be one that one of its choices stores.
        if (!in_ranges(written_ranges(f), v)) {
            errors_.push_back(head + std::to_string(v) + " is not a value the entry stores (" +
                              ranges_text(written_ranges(f)) + ")");
            return;
        }
    } else {
        stored = f.clamp.apply(v);
        if (f.kind == Kind::Word && (stored < INT16_MIN || stored > INT16_MAX)) {
            errors_.push_back(head + std::to_string(v) + " does not fit a 16-bit word");
            return;
        }
        if (f.kind == Kind::Byte) stored &= 0xFF;  // an entry without a lower bound keeps its low 8 bits
        if (f.kind == Kind::Word) stored = static_cast<int16_t>(stored);
        if (stored != v) notes_.push_back(head + std::to_string(v) + " clamped to " + std::to_string(stored));
        if (stored == current) return;
    }
    changes_.push_back({&table_, number_, &f, f.column.at(slot), cell_bytes(f.kind, stored)});
}

void Plan::name(int slot, const Given& g) {
    const Field& f = *g.field;
    const std::string head = g.where + ": " + std::string(f.name) + ": ";
    std::string bytes, bad;
    if (!encode_name(g.text, bytes, bad)) {
        errors_.push_back(head + (bad == "bytes that are not UTF-8"
                                      ? bad
                                      : in_quotes(bad) + " has no byte in the "
                                                         "file's character set"));
        return;
    }
    const std::string current = name_bytes(image_, f.column, slot);
    if (bytes == current) return;
    const size_t k = static_cast<size_t>(f.name_slot);
    if (bytes.size() > k) {
        bytes.resize(k);
        notes_.push_back(head + in_quotes(g.text) + " cut to " + std::to_string(k) + " characters: " +
                         in_quotes(decode_name(bytes)));
        if (bytes == current) return;
    }
    // The slot-fill form: a shorter name with its zero byte, a full one without.
    if (bytes.size() < k) bytes += '\0';
    changes_.push_back({&table_, number_, &f, f.column.at(slot), bytes});
}

Image applied(const Image& image, const std::vector<Change>& changes) {
    Image out = image;
    for (const Change& c : changes) {
        const size_t end = static_cast<size_t>(c.offset) + c.bytes.size();
        if (end > out.bytes.size()) out.bytes.resize(end, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), out.bytes.begin() + c.offset);
    }
    return out;
}

}  // namespace vk::data
