// SPDX-License-Identifier: MIT
#include "data/model.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>

#include "data/text.h"
#include "scenario/layout.h"
#include "scenario/mapgrid.h"
#include "scenario/unit_name.h"
#include "scenario/vocab.h"

namespace vk::data {

namespace L = layout;
using fields::Refers;

namespace {

// The slots that lie inside every column of the table: first..end - 1.
struct Slots {
    int first, end;
};
Slots inside_slots(const Table& table) {
    Slots s{INT_MIN, INT_MAX};
    for (const Field& f : table.fields) {
        s.first = std::max(s.first, f.column.first);
        s.end = std::min(s.end, f.column.first + f.column.count);
    }
    // Columns with no slot in common give an empty range, never a reversed one, so a test for
    // first <= slot < end fails for every slot.
    if (s.end < s.first) s.end = s.first;
    return s;
}

// fields::record_in_table of every number the editor reaches: those whose slot lies inside every
// column, one run of numbers first..last.
struct ListedRun {
    long first, last;
    // A run whose last is below its first counts as 0. listed_records casts the count to size_t,
    // where a negative number would turn into a huge reservation.
    long count() const { return std::max(0L, last - first + 1); }
};
ListedRun listed_run(const Table& table) {
    const Slots inside = inside_slots(table);
    const int offset = table.numbers.slot_offset;
    // Slot bounds become record numbers by taking the offset away, then are narrowed to the
    // numbers the editor can select. With slots 0..99 inside and an offset of -1, the slots allow
    // the numbers 1..100.
    return {std::max<long>(table.numbers.first, static_cast<long>(inside.first) - offset),
            std::min<long>(table.numbers.last_selectable, static_cast<long>(inside.end) - 1 - offset)};
}

// Runs while the table's entry in facts_of is still empty. The helpers here therefore work from
// inside_slots and listed_run; one that called facts_of for the same table would start this work
// again without end.
TableFacts facts_worked_out(const Table& table) {
    TableFacts t;
    const Slots inside = inside_slots(table);
    t.inside_first = inside.first;
    t.inside_end = inside.end;
    for (const Field& f : table.fields) {
        const Refers r = fields::refers(table, f);
        const fields::Named n = fields::named(table, f);
        // The values are given by position, in the order FieldFacts declares its members, and one
        // entry is added per field in table order, because field_index finds the entry by the
        // field's place. A division mark gets no name column of its own kind here; has_shown_name
        // covers it.
        t.fields.push_back(
            {r, n, home_field(table, f),
             (r != Refers::Nothing && r != Refers::DivisionMark) || n != fields::Named::Nothing,
             written_ranges(f)});
        // The first name field wins if a table has several.
        if (f.kind == Kind::Name && !t.name) t.name = &f;
        if (r != Refers::Nothing) t.references.push_back(&f);
    }
    return t;
}

}  // namespace

// The table must be the element of the fields arrays itself, not a copy, since its address gives
// the index. The vector of facts never changes size after it is built, so a returned reference
// stays good.
const TableFacts& facts_of(const Table& table) {
    // The scenario tables, then the map tables, in the order fields lists them; a table is found
    // by its place in its array. A table's facts are worked out the first time they are asked for
    // (a command that reads one table needs the facts of few others).
    struct All {
        uintptr_t scenario, maps;
        size_t scenario_count;
        std::vector<std::optional<TableFacts>> tables;
    };
    static All all{reinterpret_cast<uintptr_t>(fields::scenario_tables().data()),
                   reinterpret_cast<uintptr_t>(fields::map_tables().data()), fields::scenario_tables().size(),
                   std::vector<std::optional<TableFacts>>(fields::scenario_tables().size() +
                                                          fields::map_tables().size())};
    const uintptr_t at = reinterpret_cast<uintptr_t>(&table);
    // Addresses are compared as integers because the two arrays are separate objects. A map table
    // placed below the scenario array makes this subtraction wrap round, which is why the next
    // test also looks at the address itself. The third map table ends up at scenario_count + 2.
    size_t i = (at - all.scenario) / sizeof(Table);
    if (at < all.scenario || i >= all.scenario_count)
        i = all.scenario_count + (at - all.maps) / sizeof(Table);
    std::optional<TableFacts>& facts = all.tables[i];
    if (!facts) facts = facts_worked_out(table);
    return *facts;
}

namespace {

// Only for names that find_table knows, since the result is dereferenced at once.
const Table& table_named(std::string_view name) { return *fields::find_table(name); }

// Numbering thresholds of the references, as the editors read them.
constexpr int kAttachmentLastDivision = 800;  // up to it a division slot
constexpr int kAttachmentCorpsBase = 1000;  // below kAttachmentHqBase a corps/division unit v - 1000
constexpr int kAttachmentHqBase = 2000;  // from it an HQ v - 2000
constexpr int kDivisionHqLastCorps = 200;  // up to it a corps/division unit slot, above HQ v - 200
constexpr int kDelayBase = 100;  // an air unit's HQ/delay above it is a delay
constexpr std::string_view kSingleUnit = "Single Unit";

// A table a reference names, with the slots inside all its columns, looked up once.
struct Referred {
    // Must stay declared before the slot bounds: members are initialised in the order of
    // declaration, and both bounds are read through this reference.
    const Table& table;
    int inside_first, inside_end;
    explicit Referred(std::string_view name)
        : table(table_named(name)),
          inside_first(facts_of(table).inside_first),
          inside_end(facts_of(table).inside_end) {}
};

// The tables references name.
struct AllReferred {
    // target_of unpacks these members by position. They all have one type, so a changed order here
    // would still compile there and silently send references to the wrong tables.
    Referred weapons{"weapons"}, aircraft{"aircraft"}, hqs{"hqs"}, commanders{"commanders"}, cities{"cities"},
        divisions{"divisions"}, corps{"corps"};
};
const AllReferred& referred() {
    static const AllReferred all;
    return all;
}

// Sorts a number by its slot first and by the editor's range second. A slot outside the columns is
// PastTable even if the number is in range; What::Record therefore means the same as is_listed.
Target in_table(const Referred& r, int number) {
    const Table& table = r.table;
    Target t;
    t.table = &table;
    t.number = number;
    const int slot = slot_of(table, number);
    if (slot < r.inside_first || slot >= r.inside_end)
        t.what = Target::What::PastTable;
    else if (number >= table.numbers.first && number <= table.numbers.last_selectable)
        t.what = Target::What::Record;
    else
        t.what = Target::What::Unshown;
    return t;
}

// Call it only for a slot that is_division_mark accepts: the two bytes after the mark are a
// division's reference only then, and otherwise letters of a name.
int division_of_mark(const Image& image, int corps_slot) {
    const int32_t at = L::corps_name.at(corps_slot);
    return unit_name::referenced_division(image.byte(at + 1), image.byte(at + 2));
}

bool is_division_mark(const Image& image, int corps_slot) {
    // The slot is tested before its byte is read, so a number past the name column is simply not a
    // mark.
    return L::corps_name.has(corps_slot) &&
           unit_name::is_division_reference(image.byte(L::corps_name.at(corps_slot)));
}

// The bytes of the name of a slot of the table's name column, or empty past it.
std::string slot_name_bytes(const Image& image, const Table& table, int slot) {
    const Field* f = name_field(table);
    // Covers both a table without names and a slot that other columns reach but the name column
    // does not.
    if (!f || !f->column.has(slot)) return {};
    return name_bytes(image, f->column, slot);
}

std::string slot_name(const Image& image, const Table& table, int slot) {
    return decode_name(slot_name_bytes(image, table, slot));
}

}  // namespace

bool is_map(const Table& table) { return kind_of_table(table) != FileKind::Scenario; }

// Worked out once per table and kept by the table's address. Entries of a std::map do not move
// when others are added, so callers may hold on to the returned reference.
const std::vector<int>& listed_records(const Table& table) {
    static std::map<const Table*, std::vector<int>> cache;
    auto it = cache.find(&table);
    if (it != cache.end()) return it->second;
    const ListedRun run = listed_run(table);
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(run.count()));
    for (long n = run.first; n <= run.last; ++n) numbers.push_back(static_cast<int>(n));
    return cache.emplace(&table, std::move(numbers)).first->second;
}

std::string record_label(const Table& table, int number) {
    if (is_map(table))
        return std::to_string(mapgrid::x_of(number)) + "," + std::to_string(mapgrid::y_of(number));
    return std::to_string(number);
}

std::string listed_range_text(const Table& table) {
    // The table must list at least one record, because the first and last elements are read
    // directly.
    const std::vector<int>& n = listed_records(table);
    if (n.size() == 1) return record_label(table, n.front());
    return record_label(table, n.front()) + ".." + record_label(table, n.back());
}

std::string cell_name(const Table& table, int number, const Field& field) {
    return std::string(table.name) + " " + record_label(table, number) + " " + std::string(field.name);
}

namespace {
bool parse_int(std::string_view text, int& value) {
    if (text.empty()) return false;
    // std::from_chars takes a minus sign but no plus sign, so one plus is dropped first. A plus
    // alone leaves empty text, which from_chars rejects.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops at the x and is refused. A number too large for
    // an int comes back with an error code and is refused as well.
    return ec == std::errc{} && end == text.data() + text.size();
}
}  // namespace

// Look at the result before using the number: a plain number that the table does not list is still
// written to it when the answer is false.
bool parse_record(const Table& table, std::string_view text, int& number) {
    if (is_map(table)) {
        const size_t comma = text.find(',');
        if (comma != std::string_view::npos) {
            int x = 0, y = 0;
            if (!parse_int(text.substr(0, comma), x) || !parse_int(text.substr(comma + 1), y)) return false;
            // The grid bounds are checked before the index is made, so a location off the map
            // never becomes a cell number. This path does not go through record_in_table.
            if (x < 0 || x >= mapgrid::kWidth || y < 0 || y >= mapgrid::kHeight) return false;
            number = mapgrid::index(x, y);
            return true;
        }
    }
    return parse_int(text, number) && fields::record_in_table(table, number);
}

bool record_cut(const Image& image, const Table& table, int number) {
    static const int32_t scenario_end = tables_end(FileKind::Scenario);
    // An image that reaches the end of the scenario tables is answered here, without a walk over
    // the columns.
    if (image.size() >= scenario_end) return false;
    const int slot = slot_of(table, number);
    // One cell that sticks out is enough. In a file of 100 bytes a cell of 4 bytes at 96 is whole,
    // while one at 98 would end at 102 and counts as cut.
    return std::any_of(table.fields.begin(), table.fields.end(),
                       [&](const Field& f) { return f.column.at(slot) + f.column.width > image.size(); });
}

// Compares listed_run counts rather than cached facts, as it is itself called while facts are
// being worked out.
bool home_field(const Table& table, const Field& field) {
    const Table* home = &table;
    for (FileKind kind : {FileKind::Scenario, FileKind::Terrain, FileKind::MapData})
        for (const Table& t : tables_of(kind))
            for (const Field& f : t.fields)
                if (same_column(f.column, field.column) && listed_run(t).count() > listed_run(*home).count())
                    home = &t;
    return home == &table;
}

bool record_blank(const Image& image, const Table& table, int number) {
    const int slot = slot_of(table, number);
    const TableFacts& facts = facts_of(table);
    for (size_t i = 0; i < table.fields.size(); ++i) {
        const Field& f = table.fields[i];
        // A cell whose home is another table does not count, so a record may be blank while a
        // column it shares holds data.
        if (!facts.fields[i].home) continue;
        const int32_t at = f.column.at(slot);
        // Compares raw bytes over the full width, so bytes left in a name cell after its zero byte
        // also keep the record from being blank.
        for (int32_t k = 0; k < f.column.width; ++k)
            if (image.byte(at + k) != 0) return false;
    }
    return true;
}

int number_value(const Image& image, const Field& field, int slot) {
    const int32_t at = field.column.at(slot);
    return field.kind == Kind::Word ? image.word(at) : image.byte(at);
}

std::string number_bytes(Kind kind, int value) {
    // Only the low bits are kept, so the caller must check the range first. As a word, -2 becomes
    // FE FF; as a byte, 300 would become 44.
    std::string bytes(1, static_cast<char>(value & 0xFF));
    if (kind == Kind::Word) bytes += static_cast<char>((value >> 8) & 0xFF);
    return bytes;
}

std::string name_bytes(const Image& image, const Column& column, int slot) {
    std::string out;
    const int32_t at = column.at(slot);
    // A name that fills its cell has no zero byte, so the width ends the loop.
    for (int32_t i = 0; i < column.width; ++i) {
        const int b = image.byte(at + i);
        if (b == 0) break;
        out += static_cast<char>(b);
    }
    return out;
}

std::string name_value(const Image& image, const Field& field, int slot) {
    return decode_name(name_bytes(image, field.column, slot));
}

// ---- What the editor writes ----

namespace {

// Sorting by the lower end means each range need only be compared with the last one kept.
std::vector<Range> merged(std::vector<Range> r) {
    std::sort(r.begin(), r.end(), [](Range a, Range b) { return a.lo < b.lo; });
    std::vector<Range> out;
    for (Range x : r) {
        if (x.lo > x.hi) continue;
        // Ranges that merely touch are joined too: 0..99 and 100..199 become 0..199. The larger
        // upper end is kept because a range may lie wholly inside the one before it.
        if (!out.empty() && static_cast<long>(x.lo) <= static_cast<long>(out.back().hi) + 1)
            out.back().hi = std::max(out.back().hi, x.hi);
        else
            out.push_back(x);
    }
    return out;
}

// The values clamp.apply gives, plus `add`, as far as the cell can hold them. An entry without a
// lower bound (a negative entry stored as its low 8 bits) is taken as writing from 0 up.
std::vector<Range> clamp_ranges(const Clamp& c, int add, Kind kind) {
    const Range cell = cell_range(kind);
    const long lo_bound = c.below == INT_MIN ? (kind == Kind::Word ? cell.lo : 0) : c.below;
    const long hi_bound = c.above == INT_MAX ? cell.hi : c.above;
    std::vector<Range> r;
    // Shifts a range by the amount added and then cuts it to the cell; what falls wholly outside
    // disappears. For a byte, 0..200 plus 100 is 100..300 and is stored as 100..255.
    auto add_range = [&](long lo, long hi) {
        lo = std::max<long>(lo + add, cell.lo);
        hi = std::min<long>(hi + add, cell.hi);
        if (lo <= hi) r.push_back({static_cast<int>(lo), static_cast<int>(hi)});
    };
    add_range(lo_bound, hi_bound);
    // The values put in place of entries out of bounds can lie outside those bounds, so they are
    // added separately. Bounds 1..99 with below_to 0 and above_to 99 give 1..99, 99 and 0, which
    // merge into 0..99.
    if (c.above != INT_MAX) add_range(c.above_to, c.above_to);
    if (c.below != INT_MIN) add_range(c.below_to, c.below_to);
    return merged(r);
}

}  // namespace

std::vector<Range> choice_ranges(const fields::Choice& choice, Kind kind) {
    return clamp_ranges(choice.clamp, choice.add, kind);
}

std::vector<Range> written_ranges(const Field& field) {
    if (field.kind == Kind::Name) return {{0, field.name_slot}};
    // The field's own clamp counts only when it has no choices; otherwise each choice brings its
    // own clamp and added amount.
    if (field.choices.empty()) return clamp_ranges(field.clamp, 0, field.kind);
    std::vector<Range> all;
    for (const fields::Choice& c : field.choices)
        for (Range r : choice_ranges(c, field.kind)) all.push_back(r);
    // Choices may overlap or touch, so the collected ranges are merged again to keep them ordered
    // and disjoint.
    return merged(all);
}

bool in_ranges(const std::vector<Range>& ranges, int value) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [value](Range r) { return value >= r.lo && value <= r.hi; });
}

std::string ranges_text(const std::vector<Range>& ranges) {
    std::string out;
    for (Range r : ranges) {
        if (!out.empty()) out += ", ";
        out += std::to_string(r.lo);
        if (r.hi != r.lo) out += ".." + std::to_string(r.hi);
    }
    return out;
}

// ---- References ----

Target resolve(const Image& image, const Table& table, const Field& field, int slot) {
    return resolve_as(image, refers_of(table, field), field, slot);
}

Target resolve_as(const Image& image, Refers refers, const Field& field, int slot) {
    if (refers == Refers::Nothing) return {};
    // The one kind of reference that cannot be read from a single number: it needs the image for
    // the bytes behind the mark. A unit with an ordinary name refers to nothing.
    if (refers == Refers::DivisionMark) {
        if (!is_division_mark(image, slot)) return {};
        return in_table(referred().divisions, division_of_mark(image, slot));
    }
    return target_of(refers, number_value(image, field, slot));
}

Target target_of(Refers refers, int v) {
    const auto& [weapons, aircraft, hqs, commanders, cities, divisions, corps] = referred();
    switch (refers) {
    case Refers::Weapon: return in_table(weapons, v);
    case Refers::Aircraft: return in_table(aircraft, v);
    case Refers::Hq: return in_table(hqs, v);
    case Refers::Commander: return in_table(commanders, v);
    case Refers::City:
        // Zero means no city here, while the cases above pass a zero on to in_table like any other
        // number.
        if (v == 0) return {};
        return in_table(cities, v);
    case Refers::Product: {
        const vocab::ProductRef p = vocab::classify_product(v);
        // There is no table for a fixed product; the code itself travels in the number, and
        // looked_up_name_of takes the name from it.
        if (p.kind == vocab::ProductKind::Fixed) return {Target::What::Fixed, nullptr, v};
        if (p.kind == vocab::ProductKind::Aircraft) return in_table(aircraft, p.slot);
        if (p.kind == vocab::ProductKind::Weapon) return in_table(weapons, p.slot);
        return {};
    }
    case Refers::Attachment:
        // 800 is division 800, 1005 is corps/division unit 5 and 2003 is HQ 3. A value between the
        // bands, such as 900, gives unit number -100, which in_table has to sort out.
        if (v <= kAttachmentLastDivision) return in_table(divisions, v);
        if (v < kAttachmentHqBase) return in_table(corps, v - kAttachmentCorpsBase);
        return in_table(hqs, v - kAttachmentHqBase);
    case Refers::DivisionHq:
        // 200 is still corps/division unit 200, and 201 is HQ 1.
        if (v <= kDivisionHqLastCorps) return in_table(corps, v);
        return in_table(hqs, v - kDivisionHqLastCorps);
    case Refers::HqOrDelay:
        // 100 is still HQ 100, while 105 is a delay of 5 turns, with the turns in the number and
        // no table.
        if (v > kDelayBase) return {Target::What::Delay, nullptr, v - kDelayBase};
        return in_table(hqs, v);
    case Refers::Nothing:
    case Refers::DivisionMark: break;
    }
    return {};
}

const std::vector<StoredRange>& stored_ranges(Refers refers, Kind kind) {
    static std::map<std::pair<Refers, Kind>, std::vector<StoredRange>> cache;
    const auto key = std::make_pair(refers, kind);
    const auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::vector<StoredRange> out;
    // A mark has no numbering scheme to try values against, so its range is the listed division
    // numbers themselves.
    if (refers == Refers::DivisionMark) {
        const std::vector<int>& d = listed_records(referred().divisions.table);
        out.push_back({&referred().divisions.table, d.front(), d.back()});
    } else if (refers != Refers::Nothing) {
        const Range cell = cell_range(kind);
        // Tries every value the cell can hold, 65536 for a word, and keeps those that reach a
        // listed record. The cache makes this happen once per pair of reference and kind.
        for (int v = cell.lo; v <= cell.hi; ++v) {
            const Target t = target_of(refers, v);
            if (t.what != Target::What::Record) continue;
            auto r = std::find_if(out.begin(), out.end(),
                                  [&](const StoredRange& x) { return x.table == t.table; });
            if (r == out.end())
                out.push_back({t.table, v, v});
            else
                r->hi = v;
        }
    }
    return cache.emplace(key, std::move(out)).first->second;
}

namespace {

// The vocabulary's name of the code, as the editor shows it.
std::string vocabulary_name(fields::Named named, int code) {
    using fields::Named;
    using vocab::ServiceVariant;
    using vocab::TypeVariant;
    switch (named) {
    case Named::UnitType: return vocab::unit_type_name(code, TypeVariant::Standard);
    case Named::SubUnitType: return vocab::unit_type_name(code, TypeVariant::SubUnit);
    case Named::Service: return vocab::service_name(code, ServiceVariant::Standard);
    case Named::HqService: return vocab::service_name(code, ServiceVariant::Hq);
    case Named::CommanderService: return vocab::service_name(code, ServiceVariant::Commander);
    case Named::Role: return vocab::role_long_name(code);
    case Named::Player: return vocab::player_name(code);
    case Named::Weather: return vocab::weather_name(code);
    case Named::MapControl: return vocab::map_control_name(code);
    case Named::Nothing: break;
    }
    return {};
}

}  // namespace

std::string looked_up_name(const Image& image, const Table& table, const Field& field, int slot) {
    // A name cell holds text, not a number that could be looked up.
    if (field.kind == Kind::Name) return {};
    return looked_up_name_of(image, table, field, number_value(image, field, slot));
}

std::string looked_up_name_of(const Image& image, const Table& table, const Field& field, int value) {
    static const Table& corps = table_named("corps");
    const FieldFacts& facts = facts_of(table, field);
    // The vocabulary is asked first, so a field that has both a vocabulary and a reference shows
    // the vocabulary's name.
    if (facts.named != fields::Named::Nothing)
        return std::string(trimmed(vocabulary_name(facts.named, value)));
    // The value alone cannot tell which division a mark stands for; that needs the slot, as in
    // resolve_as.
    if (facts.refers == Refers::DivisionMark) return {};
    const Target t = target_of(facts.refers, value);
    switch (t.what) {
    case Target::What::Fixed: return std::string(trimmed(vocab::product_fixed_name(t.number)));
    case Target::What::Record:
    // A slot the editor does not list may still hold a name, so it is read like a record's.
    // Delays, slots past the table and values that name nothing give an empty name.
    case Target::What::Unshown: break;
    default: return {};
    }
    // Must come before the general corps case, which would show the division's name instead. Other
    // kinds of reference to the same unit do show that name.
    if (t.table == &corps && facts.refers == Refers::DivisionHq && is_division_mark(image, t.number))
        return std::string(kSingleUnit);
    if (t.table == &corps) return record_name(image, corps, t.number);
    return slot_name(image, *t.table, slot_of(*t.table, t.number));
}

std::string record_name_bytes(const Image& image, const Table& table, int number) {
    static const Table& corps = table_named("corps");
    const int slot = slot_of(table, number);
    if (&table == &corps && L::corps_name.has(slot)) {
        std::string cell;
        // Copies the whole cell instead of using name_bytes, which stops at the first zero byte
        // and would lose part of a division reference that contains one.
        for (int32_t i = 0; i < L::corps_name.width; ++i)
            cell += static_cast<char>(image.byte(L::corps_name.at(slot) + i));
        return unit_name::shown(cell, [&](int d) {
            // A mark that points past the division names gives an empty name instead of a read
            // outside the column.
            return L::division_name.has(d) ? name_bytes(image, L::division_name, d) : std::string{};
        });
    }
    return slot_name_bytes(image, table, slot);
}

std::string record_name(const Image& image, const Table& table, int number) {
    return decode_name(record_name_bytes(image, table, number));
}

std::string record_title(const Image& image, const Table& table, int number) {
    std::string title = std::string(table.name) + " " + record_label(table, number);
    // Depends on whether the table has a name field, not on the name, so a record with an empty
    // name still gets its quotes.
    if (name_field(table)) (title += ' ') += in_quotes(record_name(image, table, number));
    return title;
}

}  // namespace vk::data
