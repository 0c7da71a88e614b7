// SPDX-License-Identifier: MIT
// vkdata tables [TABLE]: the tables, or one table's fields, as text or JSON.
#include <ostream>

#include <nlohmann/json.hpp>

#include "data/commands.h"
#include "data/model.h"
#include "data/names.h"
#include "data/text.h"

namespace vk::data {

namespace {

using json = nlohmann::ordered_json;

// How the editor numbers the records, in words.
std::string numbering_text(const Table& t) {
    const fields::Numbering& n = t.numbers;
    // A map record is a location rather than a stepped record, so it gets its own wording before
    // the others are tried: x 5, y 2 is location 225, and the last one, 10999, is x 109, y 99.
    if (is_map(t)) return "locations 0..10999 (x,y as y * 110 + x)";
    if (n.first == n.last_selectable) return "one record, " + std::to_string(n.first);
    std::string s = "record n in slot n";
    // The sign is written as a word of its own and the number through abs, so an offset of -1
    // reads "slot n - 1" and not "slot n + -1". An offset of 0 adds nothing.
    if (n.slot_offset) s += (n.slot_offset < 0 ? " - " : " + ") + std::to_string(std::abs(n.slot_offset));
    // The two upper limits are given apart because stepping and selecting may end at different
    // records.
    s += "; steps " + std::to_string(n.first) + ".." + std::to_string(n.last_stepped) + ", selects up to " +
         std::to_string(n.last_selectable);
    return s;
}

// A name is limited by its length, so it has no ranges of values; the other kinds list what
// written_ranges allows. range_json makes the same choice, so a new kind without ranges has to be
// added to both.
std::string range_text(const Field& f) {
    if (f.kind == Kind::Name) return "up to " + std::to_string(f.name_slot) + " characters";
    return ranges_text(written_ranges(f));
}

// The shape depends on the kind: a name gives an object with max_length, anything else an array of
// [lo, hi] pairs. A field that takes 0..99 gives [[0, 99]], and one with two ranges gives two
// pairs.
json range_json(const Field& f) {
    if (f.kind == Kind::Name) return {{"max_length", f.name_slot}};
    json r = json::array();
    for (Range x : written_ranges(f)) r.push_back({x.lo, x.hi});
    return r;
}

// The names a field's values go by that hold in every file (a vocabulary's, a fixed product's):
// those of a file of zeros.
const std::vector<NamedValue>& fixed_names(const Table& t, const Field& f) {
    // Both statics are built on the first call and reused by later ones. The names are made from
    // the blank image, so it has to be declared first. The zeros reach to the end of a scenario's
    // tables.
    static const Image blank = [] {
        Image im;
        im.bytes.assign(static_cast<size_t>(tables_end(FileKind::Scenario)), 0);
        return im;
    }();
    static ValueNames names(blank);
    return names.of(t, f);
}

// "Pz Army (1), Pz Korps (2), ...", "of weapons (1..99)", "Hvy Industry (0), ..., Railyard (6), and the
// names of weapons (101..199) and of aircraft (200..253)"
std::string names_text(const Table& t, const Field& f) {
    std::string out;
    // The fixed names come first, since whether there were any decides how the first range below
    // is joined on.
    for (const NamedValue& v : fixed_names(t, f)) {
        if (!out.empty()) out += ", ";
        out += v.name + " (" + std::to_string(v.value) + ")";
    }
    const std::vector<StoredRange>& ranges = stored_ranges(facts_of(t, f).refers, f.kind);
    for (size_t i = 0; i < ranges.size(); ++i) {
        // The test for the first range comes before the test for the last, so a single range never
        // starts with " and of ". Three ranges without fixed names read "of a (..), of b (..) and
        // of c (..)".
        if (i == 0)
            out += out.empty() ? "of " : ", and the names of ";
        else
            out += i + 1 == ranges.size() ? " and of " : ", of ";
        out += std::string(ranges[i].table->name) + " (" + std::to_string(ranges[i].lo) + ".." +
               std::to_string(ranges[i].hi) + ")";
    }
    return out;
}

// An array of pairs rather than an object keyed by name, so two values that share a name both
// stay. It is empty when the field has no fixed names.
json fixed_names_json(const Table& t, const Field& f) {
    json j = json::array();
    for (const NamedValue& v : fixed_names(t, f)) j.push_back({{"name", v.name}, {"value", v.value}});
    return j;
}

// The bounds are the numbers names_text prints, 101..199 for the weapons in its example. Both take
// them from stored_ranges with the same arguments, so the text and the JSON agree.
json names_of_records_json(const Table& t, const Field& f) {
    json j = json::array();
    for (const StoredRange& r : stored_ranges(facts_of(t, f).refers, f.kind))
        j.push_back({{"table", r.table->name}, {"first", r.lo}, {"last", r.hi}});
    return j;
}

json table_json(const Table& t) {
    // The list must hold at least one record, because front() and back() are taken from it below.
    const std::vector<int>& n = listed_records(t);
    json j;
    j["name"] = t.name;
    j["editor"] = t.editor;
    j["file"] = kind_name(kind_of_table(t));
    j["numbering"] = {{"first", t.numbers.first},
                      {"last_stepped", t.numbers.last_stepped},
                      {"last_selectable", t.numbers.last_selectable},
                      {"slot_offset", t.numbers.slot_offset}};
    // The count is the length of the list and not last - first + 1, so it holds even where the
    // numbers have gaps.
    j["records"] = {{"first", n.front()}, {"last", n.back()}, {"count", n.size()}};
    j["field_count"] = t.fields.size();
    json fs = json::array();
    for (const Field& f : t.fields) {
        json jf;
        jf["name"] = f.name;
        jf["label"] = f.label;
        jf["base"] = f.column.base;
        jf["width"] = f.column.width;
        jf["kind"] = fields::kind_name(f.kind);
        jf["slots"] = {{"first", f.column.first}, {"count", f.column.count}};
        jf["writes"] = range_json(f);
        // This key and the three below are left out, not set to null, when the field has no such
        // column; a reader of the JSON has to test for them.
        if (has_shown_name(t, f)) jf["shown_name_column"] = kShownNameColumn;
        if (has_name_column(t, f)) {
            jf["name_column"] = name_column_heading(f);
            jf["names"] = fixed_names_json(t, f);
            jf["names_of_records"] = names_of_records_json(t, f);
        }
        fs.push_back(std::move(jf));
    }
    j["fields"] = std::move(fs);
    return j;
}

// Rows padded to the widest cell of each column, two spaces apart.
void print_rows(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<size_t> width;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so a two-byte
    // "ü" counts as one. Padding by size() would push the columns after such a cell out of line.
    auto length = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s) n += (c & 0xC0) != 0x80;
        return n;
    };
    for (const auto& r : rows)
        for (size_t i = 0; i < r.size(); ++i) {
            // Rows may differ in length. As i rises by one at a time, one push_back is enough to
            // make width[i] exist.
            if (width.size() <= i) width.push_back(0);
            width[i] = std::max(width[i], length(r[i]));
        }
    for (const auto& r : rows) {
        std::string line;
        for (size_t i = 0; i < r.size(); ++i) {
            line += r[i];
            // The last cell of a row is not padded, so lines carry no trailing spaces. In a column
            // 7 wide, a cell of 4 characters is followed by 7 - 4 + 2 = 5 spaces.
            if (i + 1 < r.size()) line += std::string(width[i] - length(r[i]) + 2, ' ');
        }
        out << line << "\n";
    }
}

}  // namespace

// Without a name the JSON is an array of tables; with a name it is that one table's object, not an
// array of one. Both come from table_json, so a key added there shows up in both.
int run_tables(const std::optional<std::string>& name, bool as_json, Io& io) {
    if (!name) {
        if (as_json) {
            json j = json::array();
            for (const Table* t : fields::all_tables()) j.push_back(table_json(*t));
            io.out << j.dump(2) << "\n";
            return kExitOk;
        }
        // The headings are an ordinary first row, so they count towards the column widths too.
        std::vector<std::vector<std::string>> rows{{"table", "file", "editor", "records", "fields"}};
        for (const Table* t : fields::all_tables())
            rows.push_back({std::string(t->name), std::string(kind_name(kind_of_table(*t))),
                            std::string(t->editor), listed_range_text(*t), std::to_string(t->fields.size())});
        print_rows(io.out, rows);
        return kExitOk;
    }
    const Table* t = fields::find_table(*name);
    // Tested before anything goes to the output, so an unknown name leaves it empty and only the
    // error stream gets a line.
    if (!t) {
        io.err << "vkdata: no table is named " << in_quotes(*name) << "\n";
        return kExitTrouble;
    }
    if (as_json) {
        io.out << table_json(*t).dump(2) << "\n";
        return kExitOk;
    }
    io.out << t->name << " (" << kind_name(kind_of_table(*t)) << " file, editor " << t->editor
           << "): records " << listed_range_text(*t) << "; " << numbering_text(*t) << "\n";
    std::vector<std::vector<std::string>> rows{
        {"field", "label", "base", "width", "kind", "slots", "writes"}};
    for (const Field& f : t->fields) {
        std::string field(f.name);
        // The (+...) marks tell which extra columns go with the field, by the same two tests
        // table_json uses for its optional keys.
        if (has_shown_name(*t, f)) field += " (+" + std::string(kShownNameColumn) + ")";
        if (has_name_column(*t, f)) field += " (+" + name_column_heading(f) + ")";
        // Slots are written here as first..last, while the JSON gives the first and the count.
        rows.push_back({field, std::string(f.label), std::to_string(f.column.base),
                        std::to_string(f.column.width), std::string(fields::kind_name(f.kind)),
                        std::to_string(f.column.first) + ".." + std::to_string(f.column.last()),
                        range_text(f)});
    }
    // The rows are collected before printing because the widths depend on all of them.
    print_rows(io.out, rows);
    // The names a value may be given by, in place of its number.
    for (const Field& f : t->fields)
        if (has_name_column(*t, f)) io.out << f.name << " takes the names " << names_text(*t, f) << "\n";
    return kExitOk;
}

}  // namespace vk::data
