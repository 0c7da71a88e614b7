// SPDX-License-Identifier: MIT
#include "data/changes.h"

#include <algorithm>
#include <climits>

#include "data/text.h"

namespace vk::data {

// Turns given values into a list of byte changes, measured against an image that the planning
// leaves as it is. A record's cells and single assignments both end in store_number or store_name,
// which drop what equals the image, then check or cut the rest and add to the changes, errors or
// notes. Since current values are read from the image, a planned change does not influence a later
// one. The changes take effect only when applied writes them into a copy.
std::string Plan::head(const std::string& where) const {
    return where + ": " + record_title(image_, table_, number_) + " ";
}

void Plan::record(int number, const std::vector<Given>& values) {
    // Set before anything else, because head and the stored changes read the record number from
    // here.
    number_ = number;
    const int slot = slot_of(table_, number);
    for (const Given& g : values) {
        // A name cell without a value leaves the name alone; a number goes on even then, since its
        // name cell may carry the change.
        if (g.field->kind == Kind::Name) {
            if (g.has_value) store_name(slot, *g.field, g.text, {&g, nullptr});
        } else {
            this->number(slot, g);
        }
    }
}

void Plan::assign(int number, const Assignment& a, const std::string& where) {
    number_ = number;
    const int slot = slot_of(table_, number);
    const Field& f = *a.field;
    // The assignment is worked out from the value in the image, not from a change already planned
    // for the same field.
    if (f.kind == Kind::Name)
        store_name(slot, f, a.text, {nullptr, &where});
    else
        store_number(slot, f, assigned_value(a, number_value(image_, f, slot)), {nullptr, &where});
}

void Plan::number(int slot, const Given& g) {
    const Field& f = *g.field;
    std::string message;
    int value = 0;
    if (g.has_value && read_value(names_, table_, f, g.text, value, message) != ValueRead::Ok) {
        errors_.push_back(head(g.value_where()) + message);
        return;
    }
    // The name cell counts where it was changed: not emptied, and not the name of the value the
    // file holds nor of the value the value cell gives.
    const int current = number_value(image_, f, slot);
    const bool name_changed =
        g.has_name && !trimmed(g.name_text).empty() &&
        !same_name(g.name_text, looked_up_name_of(image_, table_, f, current)) &&
        !(g.has_value && same_name(g.name_text, looked_up_name_of(image_, table_, f, value)));
    if (name_changed) {
        // Say the file holds 3. Value 3 with the name of 5 stores 5, since only the name was
        // changed; value 4 with the name of 5 is an error, as neither cell can be preferred.
        if (g.has_value && value != current) {
            // Both changed, and the name is not the value's.
            int named = 0;
            // A name that cannot be read adds no second error; the message just leaves out its
            // number.
            std::string ignored;
            const bool read = read_value(names_, table_, f, g.name_text, named, ignored) == ValueRead::Ok;
            const std::string value_name = looked_up_name_of(image_, table_, f, value);
            errors_.push_back(head(g.value_where()) + std::string(f.name) + ": " + std::to_string(value) +
                              (value_name.empty() ? std::string() : " (" + in_quotes(value_name) + ")") +
                              " and " + name_column_heading(f) + " " + in_quotes(trimmed(g.name_text)) +
                              (read ? " (" + std::to_string(named) + ")" : std::string()) + " disagree");
            return;
        }
        // The name replaces whatever the value cell gave, which at this point is absent or equal
        // to the current value.
        if (read_value(names_, table_, f, g.name_text, value, message) != ValueRead::Ok) {
            errors_.push_back(head(g.name_where()) + message);
            return;
        }
    } else if (!g.has_value) {
        return;
    }
    store_number(slot, f, value, {&g, nullptr});
}

void Plan::store_number(int slot, const Field& f, int64_t v, Where where) {
    const int current = number_value(image_, f, slot);
    // Comes before every check, so a value the file already holds raises no error or note, even
    // one outside the choices or the clamp.
    if (v == current) return;
    auto message = [&] { return head(where()) + std::string(f.name) + ": " + std::to_string(v); };
    int stored = 0;
    if (!f.choices.empty()) {
        // A menu entry: the value must be one that one of its choices stores.
        const std::vector<Range>& written = written_of(table_, f);
        // The int range is tested before the cast, or a large value could wrap round to one that
        // is allowed.
        if (v < INT_MIN || v > INT_MAX || !in_ranges(written, static_cast<int>(v))) {
            errors_.push_back(message() + " is not a value the entry stores (" + ranges_text(written) + ")");
            return;
        }
        stored = static_cast<int>(v);
    } else {
        // The value is first brought into int range, then into the field's own bounds; the word
        // check must see the result before the cast to 16 bits could hide an overflow.
        stored = f.clamp.apply(static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)));
        if (f.kind == Kind::Word && (stored < INT16_MIN || stored > INT16_MAX)) {
            errors_.push_back(message() + " does not fit a 16-bit word");
            return;
        }
        if (f.kind == Kind::Byte) stored &= 0xFF;  // an entry without a lower bound keeps its low 8 bits
        if (f.kind == Kind::Word) stored = static_cast<int16_t>(stored);
        // Covers the low-byte case too: 300 in a byte field without bounds is stored as 44, and
        // the note says so.
        if (stored != v) notes_.push_back(message() + " clamped to " + std::to_string(stored));
        // Clamping can lead back to the current value; then the note stays but no change is
        // recorded.
        if (stored == current) return;
    }
    changes_.push_back({&table_, number_, &f, f.column.at(slot), number_bytes(f.kind, stored)});
}

void Plan::store_name(int slot, const Field& f, const std::string& text, Where where) {
    auto message = [&] { return head(where()) + std::string(f.name) + ": "; };
    std::string bytes, bad;
    if (!encode_name(text, bytes, bad)) {
        // The text in bad is either this exact phrase or what could not be encoded, so the wording
        // must match what encode_name gives.
        errors_.push_back(message() + (bad == "bytes that are not UTF-8"
                                           ? bad
                                           : in_quotes(bad) + " has no byte in the file's character set"));
        return;
    }
    const std::string current = name_bytes(image_, f.column, slot);
    if (bytes == current) return;
    const size_t k = static_cast<size_t>(f.name_slot);
    if (bytes.size() > k) {
        // The cut is made after encoding, so it counts bytes as the file stores them: with a slot
        // of 8, a name of ten bytes loses its last two.
        bytes.resize(k);
        notes_.push_back(message() + in_quotes(text) + " cut to " + std::to_string(k) +
                         " characters: " + in_quotes(decode_name(bytes)));
        // A cut name can equal the one in the file, so it is compared again.
        if (bytes == current) return;
    }
    // The slot-fill form: a shorter name with its zero byte, a full one without.
    if (bytes.size() < k) bytes += '\0';
    // Only the name and its zero byte are written: "ABC" in a slot of 8 changes four bytes, and
    // the rest of the slot keeps its content.
    changes_.push_back({&table_, number_, &f, f.column.at(slot), bytes});
}

Image applied(const Image& image, const std::vector<Change>& changes) {
    Image out = image;
    for (const Change& c : changes) {
        const size_t end = static_cast<size_t>(c.offset) + c.bytes.size();
        // A change that reaches past the end lengthens the copy, with zeros in any gap. Changes
        // are written in list order, so where two overlap the later one stands.
        if (end > out.bytes.size()) out.bytes.resize(end, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), out.bytes.begin() + c.offset);
    }
    return out;
}

}  // namespace vk::data
